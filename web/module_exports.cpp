// The module's functions, called from JavaScript with bytes in the module's
// memory (module_api.js wraps them).
#include <cstddef>
#include <string>
#include <vector>

#include "web/web_conversion.h"
#include "web/web_options.h"

namespace {

// The last conversion's answer, which JavaScript copies out before the next.
qv::WebConversion g_last;
std::string g_names;

}  // namespace

extern "C" {

// `words`: the option words, each ended by a NUL; `name`: the text's file
// name, or empty. Answers 1 when a document was made, 0 when the message
// says why not.
int qv_convert(const char* text, std::size_t textSize, const char* words, std::size_t wordsSize,
               const char* date, const char* time, const char* name) {
    std::vector<std::string> list;
    for (std::size_t start = 0; start < wordsSize;) {
        std::string word(words + start);
        start += word.size() + 1;
        list.push_back(std::move(word));
    }
    g_last = qv::ConvertForPage(std::string(text, textSize), list, date, time, name);
    return g_last.delivered ? 1 : 0;
}

const char* qv_document() { return g_last.document.data(); }
std::size_t qv_document_size() { return g_last.document.size(); }
const char* qv_message() { return g_last.message.c_str(); }

const char* qv_option_names() {
    g_names = qv::OptionNames();
    return g_names.c_str();
}

}  // extern "C"
