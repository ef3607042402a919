// One conversion in the page: a text and its options in, a document out, on
// the calling thread and in memory.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace qv {

struct WebConversion {
    bool delivered = false;
    std::string document;  // the page's bytes, as the command line writes them
    std::string message;   // why there is no document: a refused option or value
};

// Converts `text` (bytes: UTF-8, or another 8-bit text the run reads as
// Windows-1252) with the options `words` give, the command line's long
// options. The credit gives `dateText` and `timeText`; the names of a links
// selection box come from the text, as they do on a reproducible command
// line, so that the same text and options always give the same page.
// `fileName`, when the text came from a file, names an HTML5 page that has
// no title and no heading, as the file's name names it on the command line.
WebConversion ConvertForPage(std::string text, std::span<const std::string> words,
                             std::string dateText, std::string timeText,
                             std::string_view fileName = {});

}  // namespace qv
