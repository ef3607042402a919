// A text handed over in pieces gives the body its lines give, wherever the
// pieces are cut.
#include "convert/live_stream.h"

#include <gtest/gtest.h>

#include <string>

#include "convert/conversion_options.h"
#include "support/recording_host.h"

namespace qv {
namespace {

// The fragment of `pieces` in "Retain original linefeeds".
std::string Streamed(const std::vector<std::string_view>& pieces) {
    ConversionOptions options;
    options.OutFormat = FormatFromText("Retain original linefeeds");
    test::RecordingHost host;
    LiveStream stream(host, options);
    std::string out;
    stream.start(out);
    for (const std::string_view piece : pieces) stream.feed(piece, out);
    stream.finish(out);
    return out;
}

TEST(LiveStream, EndsLinesAsTheyArriveWhereverThePiecesAreCut) {
    struct Case {
        std::string_view text;
        std::string_view body;
    };
    for (const Case& c : {
             Case{"a\nb", "a <BR>\r\nb <BR>\r\n"},
             Case{"a\r\nb\r\n", "a <BR>\r\nb <BR>\r\n"},
             Case{"a\rb\n", "a <BR>\r\nb <BR>\r\n"},  // a lone CR ends its line at once
             Case{"a\r\r\nb", "a <BR>\r\n <BR>\r\nb <BR>\r\n"},
             Case{"\xEF\xBB\xBF"
                  "a\n",
                  "a <BR>\r\n"},  // the byte order mark is no text
             Case{"\xEF\xBB", "\xEF\xBB <BR>\r\n"},
             Case{"", ""},
         }) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        EXPECT_EQ(Streamed({c.text}), c.body);
        for (std::size_t cut = 0; cut <= c.text.size(); ++cut)
            EXPECT_EQ(Streamed({c.text.substr(0, cut), c.text.substr(cut)}), c.body) << cut;
        std::vector<std::string_view> bytes;
        for (std::size_t i = 0; i < c.text.size(); ++i) bytes.push_back(c.text.substr(i, 1));
        EXPECT_EQ(Streamed(bytes), c.body);
    }
}

}  // namespace
}  // namespace qv
