// The lines an input reader hands out, one at a time, cut from its runs of
// lines by the same rules the line loop uses.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "io/input_reader.h"

namespace qv::test {

struct ReaderLines {
    std::vector<std::string> lines;        // without their line ends
    std::vector<std::uint64_t> positions;  // normalised read position after each line
};

inline ReaderLines ReadLines(InputReader& reader) {
    ReaderLines read;
    std::uint64_t position = 0;
    std::string_view run;
    while (reader.nextLines(run)) {
        const bool cr = reader.crEndsLines();
        for (std::size_t start = 0; start < run.size();) {
            const std::size_t stop = std::min(run.find(cr ? '\r' : '\n', start), run.size());
            const std::size_t next = NextLineStart(run, stop, cr);
            position += NormalisedLength(run, start, next, cr);
            read.lines.emplace_back(run.substr(start, stop - start));
            read.positions.push_back(position);
            start = next;
        }
    }
    return read;
}

}  // namespace qv::test
