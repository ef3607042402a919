// Text with a byte order mark: UTF-16 is handed out as UTF-8, a UTF-8 mark is
// dropped, and everything else stays bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/input_reader.h"
#include "support/file_bytes.h"
#include "support/param_name.h"
#include "support/reader_lines.h"

namespace qv {
namespace {

using Lines = std::vector<std::string>;

// UTF-16 of an ASCII text, in the order asked for.
std::string Wide(std::string_view text, bool bigEndian) {
    std::string wide;
    // The braces pick the initializer-list constructor, which keeps the NUL: 'a' becomes 61 00 in
    // little-endian order and 00 61 in big-endian. Only ASCII works, since the high byte is fixed
    // at zero.
    for (const char c : text) wide += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    return wide;
}

struct EncodingCase {
    const char* name;
    std::string bytes;
    InputEncoding encoding;
    Lines lines;
    // GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its
    // raw bytes.
    friend void PrintTo(const EncodingCase& row, std::ostream* os) { *os << row.name; }
};

class InputEncodings : public testing::TestWithParam<EncodingCase> {
protected:
    // GoogleTest builds a new fixture for each row, so rows don't share this object.
    test::ScratchFolder folder;
};

TEST_P(InputEncodings, AreReadAsTheirMarkSays) {
    // The encoding and the lines must not depend on how much was learnt before the first line, so
    // each row runs under all three modes with a new reader.
    for (const FirstPass firstPass : {FirstPass::Length, FirstPass::LineEnds, FirstPass::None}) {
        test::WriteBytes(folder / "in.txt", GetParam().bytes);
        InputReader reader;
        ASSERT_FALSE(reader.openFile(folder / "in.txt", firstPass));
        EXPECT_EQ(reader.encoding(), GetParam().encoding);
        test::ReaderLines read = test::ReadLines(reader);
        // A CR changes which bytes end a line, so one met only while reading can make the lines
        // already handed out wrong. They are thrown away and read again from the start.
        if (reader.crFoundLate()) {
            ASSERT_FALSE(reader.rewind());
            read = test::ReadLines(reader);
        }
        EXPECT_EQ(read.lines, GetParam().lines) << "first pass " << static_cast<int>(firstPass);
        EXPECT_FALSE(reader.error());
    }
}

// Literals holding NULs are given a length, as they would otherwise end at the first one. In
// Utf16Letters the units 00E9, 20AC and the pair D83D DE00 become two, three and four bytes of
// UTF-8. In LoneSurrogatesAndOddByte the unpaired DC00, the unpaired D800 and the single byte left
// at the end each become U+FFFD, EF BF BD.
INSTANTIATE_TEST_SUITE_P(
    Marks, InputEncodings,
    testing::Values(
        EncodingCase{"Utf16LittleEndian",
                     "\xFF\xFE" + Wide("one\r\ntwo", false),
                     InputEncoding::Utf16LittleEndian,
                     {"one", "two"}},
        EncodingCase{"Utf16BigEndian",
                     "\xFE\xFF" + Wide("a\nb\n", true),
                     InputEncoding::Utf16BigEndian,
                     {"a", "b"}},
        EncodingCase{"Utf16Letters",
                     std::string("\xFF\xFE\xE9\x00\xAC\x20\x3D\xD8\x00\xDE", 10),
                     InputEncoding::Utf16LittleEndian,
                     {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"}},
        EncodingCase{"LoneSurrogatesAndOddByte",
                     std::string("\xFF\xFE\x00\xDCx\x00\x00\xD8", 8) + "y",
                     InputEncoding::Utf16LittleEndian,
                     {"\xEF\xBF\xBDx\xEF\xBF\xBD\xEF\xBF\xBD"}},
        EncodingCase{
            "Utf8MarkIsDropped", "\xEF\xBB\xBFHello\r\n", InputEncoding::Utf8WithMark, {"Hello"}},
        EncodingCase{"Utf8MarkAlone", "\xEF\xBB\xBF", InputEncoding::Utf8WithMark, {}},
        EncodingCase{"MarkLaterIsText", "x\xEF\xBB\xBF", InputEncoding::Bytes, {"x\xEF\xBB\xBF"}},
        // Without a mark, UTF-16 is told by the side its NULs fall on.
        EncodingCase{"Utf16LittleEndianWithoutMark",
                     Wide("one\r\ntwo", false),
                     InputEncoding::Utf16LittleEndian,
                     {"one", "two"}},
        EncodingCase{"Utf16BigEndianWithoutMark",
                     Wide("a\nb\n", true),
                     InputEncoding::Utf16BigEndian,
                     {"a", "b"}},
        EncodingCase{"StrayNulIsText",
                     std::string("ab\0cdefgh", 9),
                     InputEncoding::Bytes,
                     {std::string("ab\0cdefgh", 9)}}),
    test::RowName());

// Decoded as it is read, a block at a time: characters and line ends that
// straddle two blocks come out whole.
TEST(InputEncoding, LargeUtf16FileStreamsAcrossBlocks) {
    test::ScratchFolder folder;
    std::string line;
    for (int i = 0; i < 9000; ++i) line += "w\xC3\xA9\xF0\x9F\x98\x80";
    std::string wide = "\xFF\xFE";
    for (int n = 0; n < 20; ++n) {
        // The same three characters as in the expected line, 8 bytes here against 7 in UTF-8.
        for (int i = 0; i < 9000; ++i) wide += std::string("w\0\xE9\0\x3D\xD8\x00\xDE", 8);
        wide += std::string("\r\0\n\0", 4);
    }
    test::WriteBytes(folder / "in.txt", wide);
    InputReader reader;
    ASSERT_FALSE(reader.openFile(folder / "in.txt"));
    EXPECT_EQ(test::ReadLines(reader).lines, Lines(20, line));
    // The length counts decoded bytes plus two for each CR LF: 20 * 63,002 = 1,260,040, though the
    // file holds 1,440,082.
    EXPECT_EQ(reader.length(), 20 * (line.size() + 2));
}

}  // namespace
}  // namespace qv
