// The progress figure and the yield points of a run.
#include "convert/progress_meter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace qv {
namespace {

TEST(ProgressMeter, FigureStartsWithThePercentSignAlone) {
    struct Case {
        std::uint64_t position, length;
        const char* text;
    };
    const Case cases[] = {
        {1, 1000, " Progress ... %"},       // B = 1: nothing done yet
        {128, 1000, " Progress ... %"},     // still B = 1
        {129, 1000, " Progress ... 13%"},   // B = 2: 128 of 1000
        {1000, 1000, " Progress ... 90%"},  // B = 8: 896 of 1000
        {384, 100000, " Progress ... %"},   // 256 of 100000 rounds to 0%
        {768, 100000, " Progress ... 1%"},  // 640 of 100000 rounds to 1%
    };
    for (const Case& c : cases) {
        ProgressMeter meter(c.length);
        meter.after(c.position);
        EXPECT_EQ(meter.text(), c.text) << c.position << " of " << c.length;
    }
}

TEST(ProgressMeter, TextChangesOnlyWhenTheFigureDoes) {
    ProgressMeter meter(100000);
    EXPECT_TRUE(meter.after(10).textChanged);
    EXPECT_FALSE(meter.after(20).textChanged);
    EXPECT_TRUE(meter.after(5000).textChanged);
    EXPECT_FALSE(meter.after(5001).textChanged);
}

// Positions at which events run, for a sequence of lines.
std::vector<std::uint64_t> Yields(const std::vector<std::uint64_t>& positions) {
    ProgressMeter meter(1 << 30);
    std::vector<std::uint64_t> at;
    for (const std::uint64_t position : positions)
        if (meter.after(position).yield) at.push_back(position);
    return at;
}

TEST(ProgressMeter, YieldsEvery16000BytesAndAfterLinesThatJumpThere) {
    // Short lines ending in unit 125 (bytes 15,873 to 16,000) each yield.
    EXPECT_EQ(Yields({15800, 15873, 15950, 16000, 16001, 20000}),
              (std::vector<std::uint64_t>{15873, 15950, 16000}));
    // A long line carrying B from 100 to 300 passes the mark at 125: one
    // yield; the next come at unit 375.
    EXPECT_EQ(Yields({12800, 38400, 40000, 47900, 48000, 48100}),
              (std::vector<std::uint64_t>{38400, 47900, 48000}));
    EXPECT_EQ(Yields({1, 100, 1000}), (std::vector<std::uint64_t>{}));
}

// The meter skips the lines that change nothing: over random line lengths,
// from a byte to long lines, and inputs short and long, every step must be
// the one the figure's formula gives when worked out afresh for each line.
TEST(ProgressMeter, SkipsNoStepTheFormulaTakes) {
    std::mt19937_64 random(7);
    for (const std::uint64_t length : {std::uint64_t{900}, std::uint64_t{123457},
                                       std::uint64_t{64} << 20, std::uint64_t{1} << 40}) {
        ProgressMeter meter(length);
        std::uint64_t position = 0, lastYieldBlock = 0;
        long percent = -1;
        for (int line = 0; line < 200000 && position < length + 50000; ++line) {
            const std::uint64_t longest = line % 1000 == 0 ? 40000 : random() % 4 == 0 ? 300 : 3;
            position += 1 + random() % longest;
            const std::uint64_t units = (position + 127) / 128;
            const bool yield = units % 125 == 0 || units / 125 > lastYieldBlock;
            if (yield) lastYieldBlock = units / 125;
            const long figure = std::lround(static_cast<double>((units - 1) * 128) /
                                            static_cast<double>(length) * 100.0);
            const ProgressMeter::Step step = meter.after(position);
            ASSERT_EQ(step.yield, yield) << position << " of " << length;
            ASSERT_EQ(step.textChanged, figure != percent) << position << " of " << length;
            percent = figure;
        }
    }
}

}  // namespace
}  // namespace qv
