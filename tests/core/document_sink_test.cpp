#include "io/document_sink.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "io/file_descriptor.h"
#include "support/file_bytes.h"

namespace qv {
namespace {

constexpr std::size_t kBlock = std::size_t{1} << 16;

// `piece` cut into parts of uneven sizes, an empty one among them.
std::vector<std::string_view> Parts(std::string_view piece) {
    std::vector<std::string_view> parts;
    for (const std::size_t size :
         {piece.size() / 3, std::size_t{0}, piece.size() / 5, kBlock / 3}) {
        parts.push_back(piece.substr(0, size));
        piece.remove_prefix(parts.back().size());
    }
    parts.push_back(piece);
    return parts;
}

// Pieces of every size around a block, some appended whole, some in parts,
// some written into the buffer, each of bytes of its own: the file must hold
// them all, in order, however the sink splits them between the buffer and
// its writes.
std::string Feed(DocumentSink& document) {
    const std::vector<std::size_t> sizes = {
        1,      kBlock - 1, 1,          kBlock, kBlock + 1, 0,          3 * kBlock + 5,
        200000, 7,          kBlock - 8, 8,      2 * kBlock, kBlock / 2, kBlock / 2 + 1};
    std::string all;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        std::string piece(sizes[i], '\0');
        for (std::size_t j = 0; j < piece.size(); ++j)
            piece[j] = static_cast<char>('a' + (i * 7 + j % 251) % 26);
        all += piece;
        if (i % 3 == 2) {
            document.buffer() += piece;
            EXPECT_TRUE(document.flushIfFull()) << i;
        } else if (i % 3 == 1) {
            EXPECT_TRUE(document.append(Parts(piece))) << i;
        } else {
            EXPECT_TRUE(document.append(piece)) << i;
        }
    }
    return all;
}

TEST(DocumentSink, WritesEveryPieceInOrderToAFileAndToAStream) {
    test::ScratchFolder folder;
    {
        DocumentSink document;
        ASSERT_FALSE(document.openFile(folder / "out.html"));
        const std::string expected = Feed(document);
        ASSERT_FALSE(document.commit());
        EXPECT_EQ(test::ReadBytes(folder / "out.html"), expected);
    }
    {
        const std::string path = folder / "stream.html";
        FileDescriptor stream = OpenFile(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_TRUE(stream);
        DocumentSink document;
        document.openStream(stream.get(), "stream");
        const std::string expected = Feed(document);
        ASSERT_FALSE(document.commit());
        EXPECT_EQ(test::ReadBytes(path), expected);
    }
}

}  // namespace
}  // namespace qv
