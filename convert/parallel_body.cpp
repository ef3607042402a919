#include "convert/parallel_body.h"

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "convert/conversion_options.h"
#include "convert/format.h"
#include "convert/line_loop.h"
#include "convert/run_progress.h"
#include "convert/structured_headings.h"
#include "io/document_sink.h"
#include "io/input_reader.h"

namespace qv {
namespace {

// Large enough that handing a chunk over costs little against converting it,
// small enough that the chunks in flight stay a few MiB.
constexpr std::size_t kChunkSize = std::size_t{128} << 10;

// A run of lines this long (a very long line) is converted where it lies, by
// the caller's thread, rather than copied into a chunk.
constexpr std::size_t kInPlaceRun = 4 * kChunkSize;

// Below this the threads cost more than they save.
constexpr std::size_t kParallelFrom = std::size_t{2} << 20;

// From the line starting at `from`, "Remove trailing punctuation" stands at `on`.
struct PunctuationChange {
    std::size_t from;
    bool on;
};

struct Chunk {
    OwnedLines input;  // whole lines of the input, in the buffer they were read into
    LineCut cut;       // a long line's part at either end
    // "Remove trailing punctuation" for its first line, and where it changed
    // while its lines were told to the run's progress.
    bool removePunctuation = false;
    std::vector<PunctuationChange> changes;
    std::string body;   // their body lines
    UnnumberedIds ids;  // of headings in the body, numbered as it is written out
    bool converted = false;
    std::exception_ptr failure;  // what converting it threw (no memory), for the caller's thread
};

// Appends the chunk's body lines, each line in the state of "Remove trailing
// punctuation" it was told to take.
void ConvertChunk(LineLoop& loop, const Chunk& chunk, bool crEndsLines, std::string& out) {
    const std::string_view lines = chunk.input.lines;
    loop.setRemovePunctuation(chunk.removePunctuation);
    LineCut cut = chunk.cut;
    std::size_t from = 0;
    for (const PunctuationChange& change : chunk.changes) {
        loop.appendLines(lines.substr(from, change.from - from), crEndsLines, out, nullptr,
                         {.continuesLine = cut.continuesLine, .lineGoesOn = false});
        cut.continuesLine = false;
        loop.setRemovePunctuation(change.on);
        from = change.from;
    }
    loop.appendLines(lines.substr(from), crEndsLines, out, nullptr, cut);
}

// What the writing thread keeps from chunk to chunk to put a body together.
struct Splicing {
    struct Change {
        std::size_t at, replaced;  // in the body
        std::size_t from, size;    // of what goes in, in `inserted`
    };
    std::string number;
    std::string inserted;
    std::vector<Change> changes;
    std::vector<std::string_view> pieces;
};

// Appends a chunk's body to `document`, its headings placed and their ids
// numbered on from the chunks before it. Where headings change, the body goes
// out as pieces around the changes in one append: put together in a copy,
// or appended piece by piece, it would cost the writing thread (which a run
// waits for) another pass over the body or many more writes. False when
// writing failed.
bool AppendNumbered(const Chunk& chunk, HeadingIds& ids, DocumentSink& document,
                    Splicing& splicing) {
    const std::string_view body = chunk.body;
    splicing.inserted.clear();
    splicing.changes.clear();
    // `piece` in place of `replaced` bytes at `at`.
    const auto change = [&splicing](std::size_t at, std::string_view piece, std::size_t replaced) {
        splicing.changes.push_back({at, replaced, splicing.inserted.size(), piece.size()});
        splicing.inserted += piece;
    };
    for (std::size_t i = 0; i < chunk.ids.size(); ++i) {
        const UnnumberedIds::Heading& heading = chunk.ids.heading(i);
        const int level = ids.place(heading.level);
        splicing.number.clear();
        ids.appendNumber(chunk.ids.slug(i), splicing.number);
        if (level != heading.level) {
            const char digit = static_cast<char>('0' + level);
            change(heading.openDigit, {&digit, 1}, 1);
            change(heading.end, splicing.number, 0);
            change(heading.closeDigit, {&digit, 1}, 1);
        } else if (!splicing.number.empty()) {
            change(heading.end, splicing.number, 0);
        }
    }
    if (splicing.changes.empty()) return document.append(body);
    splicing.pieces.clear();
    std::size_t from = 0;
    for (const Splicing::Change& at : splicing.changes) {
        splicing.pieces.push_back(body.substr(from, at.at - from));
        splicing.pieces.push_back(std::string_view(splicing.inserted).substr(at.from, at.size));
        from = at.at + at.replaced;
    }
    splicing.pieces.push_back(body.substr(from));
    return document.append(splicing.pieces);
}

// Tells the run's progress of each line of a chunk, in the lengths a line
// loop would tell it, before the chunk is converted: events run where they
// would had the lines been converted one by one, and the chunk notes where
// "Remove trailing punctuation" changed meanwhile.
class LineTeller {
public:
    explicit LineTeller(RunProgress& progress) : m_progress(progress) {}

    // False when the progress stops the run.
    bool tell(Chunk& chunk, bool crEndsLines) {
        const std::string_view lines = chunk.input.lines;
        const char lineEnd = crEndsLines ? '\r' : '\n';
        chunk.removePunctuation = m_progress.removePunctuation();
        chunk.changes.clear();
        for (std::size_t start = 0; start < lines.size();) {
            const std::size_t stop = std::min(lines.find(lineEnd, start), lines.size());
            if (stop == lines.size() && chunk.cut.lineGoesOn) {
                m_partsLength += stop - start;
                break;
            }
            const std::size_t next = NextLineStart(lines, stop, crEndsLines);
            const bool before = m_progress.removePunctuation();
            if (!m_progress.lineDone(NormalisedLength(lines, start, next, crEndsLines) +
                                     std::exchange(m_partsLength, 0)))
                return false;
            if (m_progress.removePunctuation() != before && next < lines.size())
                chunk.changes.push_back({next, !before});
            start = next;
        }
        return true;
    }

private:
    RunProgress& m_progress;
    std::uint64_t m_partsLength = 0;  // of a line whose first parts came in the chunks before
};

// A ring of chunks: the caller fills them in order, the workers convert them
// in that order, and a writer thread writes them out in that order again. The
// caller reads while the writer writes: on a fast disk copying the bytes in
// and out is most of what is not converting, and one thread doing both would
// cap the speed of all.
class Pipeline {
public:
    // The chunks' heading ids are numbered on from `ids` as they are written
    // out; the caller converts none while chunks it handed over wait to be.
    Pipeline(const ConversionOptions& options, bool crEndsLines, unsigned workers,
             DocumentSink& document, HeadingIds& ids)
        : m_ring(2 * workers), m_ids(ids) {
        try {
            for (unsigned i = 0; i < workers; ++i)
                m_threads.emplace_back(
                    [this, &options, crEndsLines] { work(options, crEndsLines); });
            m_threads.emplace_back([this, &document] { write(document); });
        } catch (const std::system_error&) {
            // A thread's stack could not be had: the run is out of memory,
            // and the threads begun must end before their vector goes.
            stop();
            throw std::bad_alloc();
        }
    }

    ~Pipeline() { stop(); }

    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;

    // The next chunk to fill, once the chunk that held its place in the ring
    // has been written out; null when writing failed.
    Chunk* nextToFill() {
        std::unique_lock lock(m_mutex);
        if (m_submitted - m_writtenCount == m_ring.size()) {
            // A full ring waits for a quarter of it to be written: woken for
            // every chunk, the caller would cost the writing thread, which a
            // run waits for, a wake-up per chunk.
            m_callerWaits = true;
            m_written.wait(lock, [this] { return m_writeEnded || hasRoomToRefill(); });
            m_callerWaits = false;
        }
        if (m_writeEnded) {
            rethrowFailure();
            return nullptr;
        }
        Chunk& chunk = m_ring[m_submitted % m_ring.size()];
        chunk.converted = false;
        return &chunk;
    }

    // Hands the chunk from nextToFill() to the workers.
    void submit() {
        {
            const std::lock_guard lock(m_mutex);
            ++m_submitted;
        }
        m_work.notify_one();
    }

    // Waits until every chunk handed over is written out. False when writing
    // failed; then the document is not to be touched again.
    bool drain() {
        std::unique_lock lock(m_mutex);
        m_callerWaits = true;
        m_written.wait(lock, [this] { return m_writeEnded || m_writtenCount == m_submitted; });
        m_callerWaits = false;
        if (m_writeEnded) rethrowFailure();
        return !m_writeEnded;
    }

private:
    void stop() {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_work.notify_all();
        m_converted.notify_all();
        for (std::thread& thread : m_threads) thread.join();
    }

    void work(const ConversionOptions& options, bool crEndsLines) {
        LineLoop loop(options);
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_work.wait(lock, [this] { return m_stopping || m_taken < m_submitted; });
            if (m_stopping) return;
            Chunk& chunk = m_ring[m_taken++ % m_ring.size()];
            lock.unlock();
            try {
                chunk.body.clear();
                chunk.ids.clear();
                loop.leaveIdsUnnumbered(&chunk.ids);
                ConvertChunk(loop, chunk, crEndsLines, chunk.body);
                loop.finish(chunk.body);
            } catch (...) {
                chunk.failure = std::current_exception();
            }
            lock.lock();
            chunk.converted = true;
            m_converted.notify_all();
        }
    }

    // Writes the chunks out in order until the pipeline stops, or until
    // converting or writing one fails.
    void write(DocumentSink& document) {
        std::unique_lock lock(m_mutex);
        for (;;) {
            Chunk& chunk = m_ring[m_writtenCount % m_ring.size()];
            m_converted.wait(lock, [this, &chunk] {
                return m_stopping || (m_writtenCount < m_submitted && chunk.converted);
            });
            if (m_stopping) return;
            lock.unlock();
            bool written = false;
            try {
                if (chunk.failure) std::rethrow_exception(std::exchange(chunk.failure, nullptr));
                written = AppendNumbered(chunk, m_ids, document, m_splicing);
            } catch (...) {
                m_failure = std::current_exception();
            }
            lock.lock();
            if (!written) {
                m_writeEnded = true;
                m_written.notify_all();
                return;
            }
            ++m_writtenCount;
            if (m_callerWaits && (m_writtenCount == m_submitted || hasRoomToRefill()))
                m_written.notify_one();
        }
    }

    // Whether a quarter of the ring is free again. Called with the mutex held.
    bool hasRoomToRefill() const {
        return m_submitted - m_writtenCount + std::max<std::size_t>(m_ring.size() / 4, 1) <=
               m_ring.size();
    }

    // After writing ended, on the caller's thread: what converting or writing
    // threw, if anything; else writing failed (see the document's error()).
    // Called with the mutex held.
    void rethrowFailure() {
        if (m_failure) std::rethrow_exception(std::exchange(m_failure, nullptr));
    }

    std::vector<Chunk> m_ring;
    HeadingIds& m_ids;    // the writer's, or the caller's after drain()
    Splicing m_splicing;  // the writer's
    // Guarded by m_mutex, as is every chunk's `converted`.
    std::uint64_t m_submitted = 0;     // chunks handed over
    std::uint64_t m_taken = 0;         // chunks a worker has begun
    std::uint64_t m_writtenCount = 0;  // chunks written out
    bool m_writeEnded = false;         // converting or writing a chunk failed
    bool m_callerWaits = false;        // for room in the ring, or for the ring to empty
    std::exception_ptr m_failure;      // what it threw, if anything
    bool m_stopping = false;
    std::mutex m_mutex;
    std::condition_variable m_work;       // a chunk was handed over, or the workers must stop
    std::condition_variable m_converted;  // a chunk was converted, or the writer must stop
    std::condition_variable m_written;    // a chunk was written out, or writing ended
    std::vector<std::thread> m_threads;   // last: they start once the rest is ready
};

// The caller's side of the pipeline: reads the chunks, tells the progress
// (if any) of their lines, and hands them over or converts them itself.
BodyEnd WriteChunks(const ConversionOptions& runOptions, bool removePunctuation,
                    RunProgress* progress, InputReader& input, DocumentSink& document,
                    unsigned workers) {
    // The workers read the options while events run on this thread, and the
    // window may change them there (the text of the format's option): they
    // read a copy, as the options stood when the body began, which is also
    // what one line loop reads.
    const ConversionOptions options = runOptions;
    const bool crEndsLines = input.crEndsLines();
    // Ids stay apart over the whole body: the chunks converted here take
    // their numbers in their turn, between the chunks the writer numbers.
    HeadingIds ids;
    Pipeline pipeline(options, crEndsLines, std::max(workers, 1u), document, ids);
    LineLoop inPlace(options);
    inPlace.numberIdsWith(&ids);
    inPlace.setDrain(&document);
    if (inPlace.takesLineParts()) input.cutLongLines(InputReader::kLinePartSize);
    std::optional<LineTeller> teller;
    if (progress != nullptr) teller.emplace(*progress);

    // Where lines depend on each other, a chunk ends where the format allows
    // its body to be cut, and grows to find such a place; one that cannot end
    // there all the same is converted here, and so are the chunks after it
    // up to the next such end.
    const LineCutFinder findCut =
        LinesDependOnEachOther(options) ? TraitsOf(options.OutFormat).chunkCut : nullptr;
    bool carried = false;  // the next chunk goes on from what inPlace took last

    // The chunks are read into where they lie, so this thread only reads:
    // it copies no input and keeps up with the workers.
    for (;;) {
        Chunk* const chunk = pipeline.nextToFill();
        if (chunk == nullptr) return BodyEnd::Failed;
        if (!input.nextLinesInto(chunk->input, kChunkSize, findCut, kInPlaceRun)) break;
        chunk->cut = {input.continuesLine(), input.lineGoesOn()};
        chunk->removePunctuation = removePunctuation;
        if (teller && !teller->tell(*chunk, crEndsLines)) return BodyEnd::Stopped;
        const bool longRun = chunk->input.lines.size() >= kInPlaceRun;
        const bool endsAtCut = input.cutFound();
        if (!longRun && !carried && endsAtCut) {
            pipeline.submit();
            continue;
        }
        if (!pipeline.drain()) return BodyEnd::Failed;
        ConvertChunk(inPlace, *chunk, crEndsLines, document.buffer());
        if (endsAtCut) inPlace.finish(document.buffer());
        carried = !endsAtCut;
        if (!document.flushIfFull()) return BodyEnd::Failed;
        // A buffer that held one very long line goes, rather than stay in the ring.
        if (longRun) chunk->input = OwnedLines{};
    }
    if (carried) inPlace.finish(document.buffer());
    if (input.error() || input.crFoundLate()) return BodyEnd::Failed;
    return pipeline.drain() ? BodyEnd::Written : BodyEnd::Failed;
}

// The processors this process may run on: fewer than the machine has when
// it was confined to some (taskset, a container's cpuset), where more threads
// than processors would only take turns.
unsigned UsableProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0)
        return static_cast<unsigned>(CPU_COUNT(&set));
    return std::thread::hardware_concurrency();
}

}  // namespace

unsigned BodyWorkersFor(std::uint64_t inputSize, unsigned mostWorkers) {
    if (inputSize < kParallelFrom) return 0;
    // The reading and the writing thread are busy nearly all the run, so
    // each keeps a processor where there are enough.
    const unsigned processors = UsableProcessors();
    if (processors < 2) return 0;
    return std::clamp(processors - 2, 1u, std::max(mostWorkers, 1u));
}

BodyEnd WriteBodyInParallel(const ConversionOptions& options, bool removePunctuation,
                            InputReader& input, DocumentSink& document, unsigned workers) {
    return WriteChunks(options, removePunctuation, nullptr, input, document, workers);
}

BodyEnd WriteBodyInParallel(const ConversionOptions& options, RunProgress& progress,
                            InputReader& input, DocumentSink& document, unsigned workers) {
    return WriteChunks(options, progress.removePunctuation(), &progress, input, document, workers);
}

}  // namespace qv
