#include "convert/parallel_body.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "convert/conversion_options.h"
#include "convert/format.h"
#include "convert/line_loop.h"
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
constexpr unsigned kMostWorkers = 4;

struct Chunk {
    OwnedLines input;  // whole lines of the input, in the buffer they were read into
    LineCut cut;       // a long line's part at either end
    std::string body;  // their body lines
    bool converted = false;
    std::exception_ptr failure;  // what converting it threw (no memory), for the caller's thread
};

// A ring of chunks: the caller fills them in order, the workers convert them
// in that order, and the caller writes them out in that order again.
class Pipeline {
public:
    Pipeline(const ConversionOptions& options, bool removePunctuation, bool crEndsLines,
             unsigned workers)
        : m_ring(2 * workers) {
        for (unsigned i = 0; i < workers; ++i)
            m_threads.emplace_back([this, &options, removePunctuation, crEndsLines] {
                work(options, removePunctuation, crEndsLines);
            });
    }

    ~Pipeline() {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_work.notify_all();
        for (std::thread& thread : m_threads) thread.join();
    }

    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;

    // The next chunk to fill, once the chunk that held its place in the ring
    // has been written out; null when writing failed.
    Chunk* nextToFill(DocumentSink& document) {
        while (m_submitted - m_written == m_ring.size())
            if (!writeOldest(document)) return nullptr;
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

    // Writes out every chunk handed over. False when writing failed.
    bool drain(DocumentSink& document) {
        while (m_written < m_submitted)
            if (!writeOldest(document)) return false;
        return true;
    }

private:
    void work(const ConversionOptions& options, bool removePunctuation, bool crEndsLines) {
        LineLoop loop(options);
        loop.setRemovePunctuation(removePunctuation);
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_work.wait(lock, [this] { return m_stopping || m_taken < m_submitted; });
            if (m_stopping) return;
            Chunk& chunk = m_ring[m_taken++ % m_ring.size()];
            lock.unlock();
            try {
                chunk.body.clear();
                loop.appendLines(chunk.input.lines, crEndsLines, chunk.body, nullptr, chunk.cut);
                loop.finish(chunk.body);
            } catch (...) {
                chunk.failure = std::current_exception();
            }
            lock.lock();
            chunk.converted = true;
            m_converted.notify_all();
        }
    }

    bool writeOldest(DocumentSink& document) {
        Chunk& chunk = m_ring[m_written % m_ring.size()];
        {
            std::unique_lock lock(m_mutex);
            m_converted.wait(lock, [&chunk] { return chunk.converted; });
        }
        ++m_written;
        if (chunk.failure) std::rethrow_exception(std::exchange(chunk.failure, nullptr));
        return document.append(chunk.body);
    }

    std::vector<Chunk> m_ring;
    std::uint64_t m_submitted = 0;  // chunks handed over; guarded by m_mutex
    std::uint64_t m_taken = 0;      // chunks a worker has begun; guarded by m_mutex
    std::uint64_t m_written = 0;    // chunks written out; the caller's thread alone
    bool m_stopping = false;        // guarded by m_mutex
    std::mutex m_mutex;
    std::condition_variable m_work;       // a chunk was handed over, or the workers must stop
    std::condition_variable m_converted;  // a chunk was converted
    std::vector<std::thread> m_threads;   // last: they start once the rest is ready
};

}  // namespace

unsigned BodyWorkersFor(std::size_t inputSize) {
    if (inputSize < kParallelFrom) return 0;
    const unsigned processors = std::thread::hardware_concurrency();
    return processors < 2 ? 0 : std::min(processors - 1, kMostWorkers);
}

bool WriteBodyInParallel(const ConversionOptions& options, bool removePunctuation,
                         InputReader& input, DocumentSink& document, unsigned workers) {
    const bool crEndsLines = input.crEndsLines();
    Pipeline pipeline(options, removePunctuation, crEndsLines, std::max(workers, 1u));
    LineLoop inPlace(options);
    inPlace.setRemovePunctuation(removePunctuation);
    inPlace.setDrain(&document);
    if (inPlace.takesLineParts()) input.cutLongLines(InputReader::kLinePartSize);

    // Where lines depend on each other, a chunk ends where the format allows
    // its body to be cut; one that cannot end there is converted here, and
    // so are the chunks after it up to the next such end.
    const LineCutFinder findCut =
        LinesDependOnEachOther(options) ? TraitsOf(options.OutFormat).chunkCut : nullptr;
    bool carried = false;  // the next chunk goes on from what inPlace took last

    // The chunks are read into where they lie, so this thread only reads
    // and writes: it copies no input and keeps up with the workers.
    for (;;) {
        Chunk* const chunk = pipeline.nextToFill(document);
        if (chunk == nullptr) return false;
        if (!input.nextLinesInto(chunk->input, kChunkSize, findCut)) break;
        chunk->cut = {input.continuesLine(), input.lineGoesOn()};
        const bool longRun = chunk->input.lines.size() >= kInPlaceRun;
        const bool endsAtCut = input.cutFound();
        if (!longRun && !carried && endsAtCut) {
            pipeline.submit();
            continue;
        }
        if (!pipeline.drain(document)) return false;
        inPlace.appendLines(chunk->input.lines, crEndsLines, document.buffer(), nullptr,
                            chunk->cut);
        if (endsAtCut) inPlace.finish(document.buffer());
        carried = !endsAtCut;
        if (!document.flushIfFull()) return false;
        // A buffer that held one very long line goes, rather than stay in the ring.
        if (longRun) chunk->input = OwnedLines{};
    }
    if (carried) inPlace.finish(document.buffer());
    if (input.error() || input.crFoundLate()) return false;
    return pipeline.drain(document);
}

}  // namespace qv
