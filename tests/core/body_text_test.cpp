// The body writer copies text as it stands up to the next byte that may
// change a piece, and only that byte's piece goes to link recognition: the
// shortcut must never pass over a piece that link recognition or escaping
// would change.
#include "convert/body_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "convert/conversion_options.h"
#include "text/entity_escaping.h"
#include "text/link_recognition.h"

namespace qv {
namespace {

TEST(BodyText, ShortcutNeverPassesOverAPieceThatChanges) {
    ConversionOptions options;
    options.ChangeWWW = options.ChangeFTP = options.EmailCheck = true;
    // Bytes that matter to link recognition, in every mix, up to 12 long,
    // with more or less text around: the writer's block scan looks at the
    // bytes before and after a block, and a short text (a line on its own)
    // has few or none of them.
    static constexpr std::string_view kAlphabet = "wWfFtTpP.:/@xa()[]{}*_~'\"&<>;!,-\xA3";
    static constexpr std::string_view kAround = "plain text around the piece ";
    std::mt19937 random(20261222);
    std::string piece, text, expected, out;
    const auto around = [&random] { return random() % (kAround.size() + 1); };
    int plain = 0;
    for (int round = 0; round < 300000; ++round) {
        piece.clear();
        const auto length = random() % 13;
        for (unsigned i = 0; i < length; ++i) piece += kAlphabet[random() % kAlphabet.size()];
        const bool punctuation = (round & 1) != 0;
        const std::string_view before = kAround.substr(kAround.size() - around());
        const std::string_view after = kAround.substr(0, around());
        expected.assign(before);
        if (!AppendLinked(piece, {true, true, true, punctuation}, expected)) {
            ++plain;
            AppendEscaped(piece, expected);
        }
        expected += ' ';
        expected += after;
        expected += ' ';
        text.assign(before).append(piece).append(" ").append(after);
        BodyText body(options);
        body.setRemovePunctuation(punctuation);
        out.clear();
        body.append(text, out);
        ASSERT_EQ(out, expected) << piece;
    }
    EXPECT_GT(plain, 10000);  // plain pieces, which the shortcut copies, are among them
}

// A piece at either end of a text, or in a text shorter than a block, is
// marked from the text's first or last block; the same holds for a field cut
// out of a line by its separators.
TEST(BodyText, ShortcutHoldsAtTheEdgesOfATextAndOfAField) {
    ConversionOptions options;
    options.ChangeWWW = options.ChangeFTP = options.EmailCheck = true;
    static constexpr std::string_view kAlphabet = "wWfFtTpP.:/@xa()[]{}*_~'\"&<>;!,-\xA3";
    static constexpr std::size_t kEdges[] = {0, 1, 2, 3, 4, 12, 15, 16, 17, 18, 19, 33};
    std::mt19937 random(20261223);
    std::string piece, text, expected, out, line;
    for (int round = 0; round < 100000; ++round) {
        piece.clear();
        const auto length = random() % 13;
        for (unsigned i = 0; i < length; ++i) piece += kAlphabet[random() % kAlphabet.size()];
        const std::size_t before = kEdges[random() % std::size(kEdges)];
        const std::size_t after = kEdges[random() % std::size(kEdges)];
        const std::string prefix = before == 0 ? "" : std::string(before - 1, 'a') + ' ';
        const std::string suffix = after == 0 ? "" : ' ' + std::string(after - 1, 'a');
        expected.assign(prefix);
        if (!AppendLinked(piece, {true, true, true, false}, expected))
            AppendEscaped(piece, expected);
        expected += suffix;
        text.assign(prefix).append(piece).append(suffix);
        BodyText body(options);
        out.clear();
        body.append(text, out);
        ASSERT_EQ(out, expected + ' ') << '[' << text << ']';
        line.assign("ab\t").append(text).append("\tcd");
        out.clear();
        ASSERT_EQ(body.appendField(line, 3, '\t', out), 3 + text.size());
        ASSERT_EQ(out, expected) << '[' << text << ']';
        out.clear();
        ASSERT_EQ(body.appendField(text, 0, '\t', out), text.size());
        ASSERT_EQ(out, expected) << '[' << text << ']';
    }
}

TEST(BodyText, KeepsSpacesAndTabsAroundEveryPiece) {
    ConversionOptions options;
    options.ChangeWWW = true;
    BodyText body(options);
    std::string out;
    body.append("\t a&b  www.x.org\t\tc ", out);
    EXPECT_EQ(out, "\t a&amp;b  <A HREF=\"http://www.x.org\">www.x.org</A>\t\tc  ");
}

// A line that comes in parts, each cut just after a space or a tab, must
// give the body line of the whole line: at every such cut, in every format
// written as body text, including the cut that leaves only the line end.
TEST(BodyText, ALineInPartsGivesTheWholeLinesBody) {
    ConversionOptions options;
    options.ChangeWWW = options.ChangeFTP = options.EmailCheck = true;
    const LineForm forms[] = {{"", " \r\n", "<P>\r\n"}, {"<LI>", " \r\n", ""}};
    const std::string lines[] = {
        "www.example.org ftp.example.org  a&b\t<c> me@example.com\thttp://x.org/y \xA3 z. \n",
        "\twww.x.org, .www.x  \t  \n",
        "http://x.org/?a=1&b=2 \"q\" \t\t\n",
    };
    BodyText body(options);
    body.setRemovePunctuation(true);
    for (const LineForm& form : forms) {
        for (const std::string& line : lines) {
            std::string whole;
            body.appendLines(line, false, form, whole, nullptr);
            for (std::size_t cut = 1; cut < line.size(); ++cut) {
                if (line[cut - 1] != ' ' && line[cut - 1] != '\t') continue;
                std::string parts;
                body.appendLines(std::string_view(line).substr(0, cut), false, form, parts, nullptr,
                                 {false, true});
                body.appendLines(std::string_view(line).substr(cut), false, form, parts, nullptr,
                                 {true, false});
                EXPECT_EQ(parts, whole) << "cut at " << cut << " of " << line;
            }
        }
    }
}

// A long piece is handed to the drain as it is escaped, and the document
// comes out the same.
TEST(BodyText, ALongPieceIsDrainedAsItIsEscaped) {
    struct Drain final : OutputDrain {
        explicit Drain(std::string& buffer) : m_buffer(buffer) {}
        void drain() override {
            most = std::max(most, m_buffer.size());
            taken += m_buffer;
            m_buffer.clear();
        }
        std::string& m_buffer;
        std::string taken;
        std::size_t most = 0;
    };
    ConversionOptions options;
    const std::string line = "a " + std::string(3 * OutputDrain::kDrainFrom, '&') + "x\xA3y" +
                             std::string(2 * OutputDrain::kDrainFrom, 'z') + " b\n";
    BodyText body(options);
    std::string expected;
    body.appendLines(line, false, {"", " \r\n", "<P>\r\n"}, expected, nullptr);

    std::string out;
    Drain drain(out);
    body.setDrain(&drain);
    body.appendLines(line, false, {"", " \r\n", "<P>\r\n"}, out, nullptr);
    EXPECT_TRUE(drain.taken + out == expected);
    EXPECT_GT(drain.taken.size(), 10 * OutputDrain::kDrainFrom);
    EXPECT_LE(drain.most, OutputDrain::kDrainFrom + 8);
}

}  // namespace
}  // namespace qv
