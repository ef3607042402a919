// The shortcut that lets plain pieces skip link recognition must never skip
// a piece that link recognition would take.
#include "convert/body_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "convert/conversion_options.h"
#include "text/link_recognition.h"

namespace qv {
namespace {

TEST(BodyText, PiecesJudgedPlainAreNeverAddresses) {
    ConversionOptions options;
    options.ChangeWWW = options.ChangeFTP = options.EmailCheck = true;
    // Bytes that matter to link recognition, in every mix, up to 12 long.
    static constexpr std::string_view kAlphabet = "wWfFtTpP.:/@xa()[]'\"&<>;!,-\xA3";
    std::mt19937 random(20261222);
    std::string piece, out;
    int plain = 0;
    for (int round = 0; round < 300000; ++round) {
        piece.clear();
        const auto length = random() % 13;
        for (unsigned i = 0; i < length; ++i) piece += kAlphabet[random() % kAlphabet.size()];
        if (MayBeAddress(piece)) continue;
        ++plain;
        for (const bool punctuation : {false, true}) {
            out.clear();
            ASSERT_FALSE(AppendLinked(piece, options, punctuation, out)) << piece;
        }
    }
    EXPECT_GT(plain, 10000);  // the shortcut is actually taken
    for (const char* address : {"www.x", "FTP.x", "a://", "a@b.cd", "x:y"}) EXPECT_TRUE(MayBeAddress(address)) << address;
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
