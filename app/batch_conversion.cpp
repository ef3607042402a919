/*
 * Pairs each input with an output path, then converts the pairs on a pool of threads while the
 * calling thread reports on them. Workers claim indices from one shared counter and leave their
 * results in a mutex-guarded table with a slot per job. The caller walks the table from first slot
 * to last, waiting at each, so messages come out in job order however the work finishes. The
 * totals gathered on the way decide the exit status.
 */
#include "app/batch_conversion.h"

#include "app/command_options.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <thread>

namespace qv {
namespace {

std::string BaseName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    // For "a/b.txt" the slash is at 1 and "b.txt" comes back; without a slash the whole path does.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The results as the workers finish them, taken in the jobs' order.
class Results {
public:
    explicit Results(std::size_t count) : m_results(count) {}

    void put(std::size_t index, FileResult result) {
        {
            const std::lock_guard lock(m_mutex);
            m_results[index] = std::move(result);
        }
        m_ready.notify_all();
    }

    FileResult take(std::size_t index) {
        std::unique_lock lock(m_mutex);
        m_ready.wait(lock, [&] { return m_results[index].has_value(); });
        // The slot stays engaged but now holds a moved-from result, so an index may be taken only
        // once.
        return std::move(*m_results[index]);
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::vector<std::optional<FileResult>> m_results;
};

}  // namespace

std::vector<FileJob> PlanJobs(const CommandOptions& command) {
    std::vector<FileJob> jobs;
    jobs.reserve(command.files.size());
    for (const std::string& input : command.files) {
        std::string output;
        if (!command.output.empty())
            output = command.output;
        else if (input == kStandardStream)
            output = kStandardStream;
        else if (!command.outputDir.empty())
            output = command.outputDir + '/' + BaseName(input) + ".html";
        else
            output = input + ".html";
        jobs.push_back(FileJob{input, std::move(output)});
    }
    return jobs;
}

int ConvertFiles(const std::vector<FileJob>& jobs, const CommandLineHost& host,
                 const ConversionOptions& options, unsigned workers) {
    Results results(jobs.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++)
            results.put(i, ConvertFile(jobs[i], host, options));
    };
    // Declared after the table and the counter, so the threads are joined before anything they
    // refer to is destroyed.
    std::vector<std::jthread> threads;
    // The inner max keeps the upper bound at 1 or more, as std::clamp needs when there are no
    // jobs; 8 workers for 3 files become 3.
    const std::size_t count = std::clamp<std::size_t>(workers, 1, std::max<std::size_t>(jobs.size(), 1));
    for (std::size_t i = 0; i < count; ++i) threads.emplace_back(work);

    std::size_t notFound = 0, failed = 0;
    bool outputClosed = false;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const FileResult result = results.take(i);
        switch (result.status) {
            case FileStatus::Converted: continue;
            case FileStatus::NotFound: ++notFound; break;
            case FileStatus::Failed: ++failed; break;
            case FileStatus::OutputClosed: outputClosed = true; continue;
        }
        std::fprintf(stderr, "%s\n", result.message.c_str());
    }
    threads.clear();
    if (notFound + failed > 0)
        std::fprintf(stderr, "Qorvex: %zu of %zu files not converted\n", notFound + failed,
                     jobs.size());
    if (failed > 0 || outputClosed) return 2;
    return notFound > 0 ? 1 : 0;
}

}  // namespace qv
