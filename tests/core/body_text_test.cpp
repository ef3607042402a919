// The body writer copies text as it stands up to the next byte that may
// change a piece, and only that byte's piece goes to link recognition: the
// shortcut must never pass over a piece that link recognition or escaping
// would change.
#include "convert/body_text.h"

#include <gtest/gtest.h>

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
    // Bytes that matter to link recognition, in every mix, up to 12 long;
    // the writer's block scan needs text before and after the piece too.
    static constexpr std::string_view kAlphabet = "wWfFtTpP.:/@xa()[]'\"&<>;!,-\xA3";
    static constexpr std::string_view kAround = "plain text around the piece ";
    std::mt19937 random(20261222);
    std::string piece, text, expected, out;
    int plain = 0;
    for (int round = 0; round < 300000; ++round) {
        piece.clear();
        const auto length = random() % 13;
        for (unsigned i = 0; i < length; ++i) piece += kAlphabet[random() % kAlphabet.size()];
        const bool punctuation = (round & 1) != 0;
        expected.assign(kAround);
        if (!AppendLinked(piece, {true, true, true, punctuation}, expected)) {
            ++plain;
            AppendEscaped(piece, expected);
        }
        expected += ' ';
        expected += kAround;
        expected += ' ';
        text.assign(kAround).append(piece).append(" ").append(kAround);
        BodyText body(options);
        body.setRemovePunctuation(punctuation);
        out.clear();
        body.append(text, out);
        ASSERT_EQ(out, expected) << piece;
    }
    EXPECT_GT(plain, 10000);  // plain pieces, which the shortcut copies, are among them
}

TEST(BodyText, KeepsSpacesAndTabsAroundEveryPiece) {
    ConversionOptions options;
    options.ChangeWWW = true;
    BodyText body(options);
    std::string out;
    body.append("\t a&b  www.x.org\t\tc ", out);
    EXPECT_EQ(out, "\t a&amp;b  <A HREF=\"http://www.x.org\">www.x.org</A>\t\tc  ");
}

}  // namespace
}  // namespace qv
