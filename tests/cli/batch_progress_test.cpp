// The progress line of many files, written into memory that stands in for stderr.
#include "app/cli/batch_progress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A FILE whose bytes end up in a string.
class MemoryFile {
public:
    MemoryFile() : m_file(open_memstream(&m_bytes, &m_size)) {}
    ~MemoryFile() {
        std::fclose(m_file);
        std::free(m_bytes);
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    std::FILE* file() const { return m_file; }
    std::string written() {
        std::fflush(m_file);
        return {m_bytes, m_size};
    }

private:
    char* m_bytes = nullptr;
    std::size_t m_size = 0;
    std::FILE* m_file;
};

TEST(BatchProgress, OnATerminalOnceTheWorkHasLastedItsQuietTime) {
    MemoryFile err;
    qv::BatchProgress progress(3, err.file(), true, std::chrono::seconds(0));
    progress.update(1);
    const std::string line = err.written();
    EXPECT_TRUE(line.starts_with("\r\033[KQorvex: 1 of 3 files, ")) << line;
    EXPECT_TRUE(line.ends_with(" files/s")) << line;
    // At most a few times a second: the next update at once keeps the line.
    progress.update(2);
    EXPECT_EQ(err.written(), line);
    progress.clear();
    EXPECT_EQ(err.written(), line + "\r\033[K");
}

TEST(BatchProgress, NothingForShortWorkOrOffATerminal) {
    const struct {
        const char* name;
        bool terminal;
        std::chrono::seconds quietFor;
    } cases[] = {
        {"short work on a terminal", true, std::chrono::seconds(3600)},
        {"long work into a pipe or a file", false, std::chrono::seconds(0)},
    };
    for (const auto& c : cases) {
        MemoryFile err;
        qv::BatchProgress progress(2, err.file(), c.terminal, c.quietFor);
        progress.update(1);
        progress.update(2);
        progress.clear();
        EXPECT_EQ(err.written(), "") << c.name;
    }
}

}  // namespace
