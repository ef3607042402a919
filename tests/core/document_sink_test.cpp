#include "io/document_sink.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "io/file_descriptor.h"
#include "support/file_bytes.h"

namespace qv {
namespace {

constexpr std::size_t kBlock = std::size_t{1} << 16;

// Pieces of every size around a block, some appended, some written into the
// buffer, each of bytes of its own: the file must hold them all, in order,
// however the sink splits them between the buffer and its writes.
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
