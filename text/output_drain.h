// Where a writer empties its buffer while one long piece is written into it.
#pragma once

#include <cstddef>

namespace qv {

// A piece may be as long as the whole input, and its escaped form five times
// that: writers that append such a piece hand the bytes on as they go, so
// that the buffer never holds more than about kDrainFrom of it.
class OutputDrain {
public:
    static constexpr std::size_t kDrainFrom = std::size_t{1} << 20;

    virtual ~OutputDrain() = default;
    // Takes the bytes of the buffer being written, which may then be empty;
    // the writer appends on after whatever it leaves.
    virtual void drain() = 0;

protected:
    OutputDrain() = default;
    OutputDrain(const OutputDrain&) = default;
    OutputDrain& operator=(const OutputDrain&) = default;
};

}  // namespace qv
