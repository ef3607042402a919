/*
 * Plans an output for each input, can refuse a plan whose outputs collide, and converts the
 * planned jobs on several threads. Workers draw job indices from an atomic counter and store each
 * result in a locked table, which also counts the finished ones. The calling thread alone writes
 * the progress line and the failure messages: it takes the results in job order, refreshing the
 * progress while it waits. The collision check is separate from the conversion, so it has to be
 * called before ConvertFiles to have any effect.
 */
#include "app/cli/batch_conversion.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

#include "app/cli/batch_progress.h"
#include "app/cli/command_options.h"
#include "app/cli/output_folders.h"
#include "app/cli/terminal_text.h"

namespace qv {
namespace {

// The results as the workers finish them, taken in the jobs' order.
class Results {
public:
    explicit Results(std::size_t count) : m_results(count) {}

    void put(std::size_t index, FileResult result) {
        {
            const std::lock_guard lock(m_mutex);
            m_results[index] = std::move(result);
            // Counted under the same lock as the slot is filled, so done() never runs ahead of the
            // stored results.
            ++m_done;
        }
        m_ready.notify_all();
    }

    // The result of job `index`, or none when it is not in within `wait`.
    std::optional<FileResult> take(std::size_t index, std::chrono::milliseconds wait) {
        std::unique_lock lock(m_mutex);
        // The predicate is tested before waiting and after each wake-up, so a stored result
        // returns at once and another job's notification does not end the wait.
        if (!m_ready.wait_for(lock, wait, [&] { return m_results[index].has_value(); }))
            return std::nullopt;
        return std::move(*m_results[index]);
    }

    // How many jobs are done, whether taken or not.
    std::size_t done() {
        const std::lock_guard lock(m_mutex);
        return m_done;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::vector<std::optional<FileResult>> m_results;
    std::size_t m_done = 0;
};

// One spelling for every name of a file: its folders' links followed, "."
// and ".." gone. A name that cannot be resolved stays as it was given.
std::string FileKey(const std::string& path) {
    std::error_code error;
    // Made absolute first because weakly_canonical can leave a relative name relative when none of
    // it exists yet; "a.html" and "./a.html" must give one key.
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) return path;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, error);
    return (error ? absolute.lexically_normal() : resolved).string();
}

}  // namespace

std::optional<std::string> SharedOutputRefusal(const std::vector<FileJob>& jobs) {
    std::unordered_map<std::string, std::size_t> writer;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (jobs[i].output == kStandardStream) continue;
        // An existing entry is left alone, so on a clash `seen` leads to the earlier job, whose
        // input is named first.
        const auto [seen, added] = writer.try_emplace(FileKey(jobs[i].output), i);
        if (!added)
            return "Qorvex: " + jobs[seen->second].input + " and " + jobs[i].input +
                   " would both be written to " + jobs[i].output;
    }
    return std::nullopt;
}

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
            output = OutputInFolder(input, command.outputDir, command.keepFolders);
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
    std::vector<std::jthread> threads;
    const std::size_t count =
        std::clamp<std::size_t>(workers, 1, std::max<std::size_t>(jobs.size(), 1));
    for (std::size_t i = 0; i < count; ++i) threads.emplace_back(work);

    BatchProgress progress(jobs.size(), stderr, ::isatty(STDERR_FILENO) == 1);
    std::size_t notFound = 0, failed = 0;
    bool outputClosed = false;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        std::optional<FileResult> taken;
        // Gives up every 100 ms so that the progress line keeps moving while job i is slow. Later
        // jobs count as well: with job 0 still running and five others stored, the count passed is
        // 5.
        while (!(taken = results.take(i, std::chrono::milliseconds(100))))
            progress.update(results.done());
        progress.update(results.done());
        const FileResult& result = *taken;
        switch (result.status) {
            case FileStatus::Converted:
                continue;
            case FileStatus::NotFound:
                ++notFound;
                break;
            case FileStatus::Failed:
                ++failed;
                break;
            case FileStatus::OutputClosed:
                outputClosed = true;
                continue;
        }
        // Without this the message would run on from the end of the progress line.
        progress.clear();
        PrintLine(stderr, result.message);
    }
    progress.clear();
    // Joins the workers, which have no jobs left to claim once every result has been taken.
    threads.clear();
    if (notFound + failed > 0)
        std::fprintf(stderr, "Qorvex: %zu of %zu files not converted\n", notFound + failed,
                     jobs.size());
    // One missing input and one failure among five files print "2 of 5" and return 2, since a
    // failure outranks a missing input. A closed output also returns 2 but is not counted in the
    // summary.
    if (failed > 0 || outputClosed) return 2;
    return notFound > 0 ? 1 : 0;
}

}  // namespace qv
