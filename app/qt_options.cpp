/*
 * Filters a command line by walking it once and copying the words that are not Qt's into a new
 * list. Three tables hold the spellings to drop: options whose next word goes with them, options
 * that stand alone, and prefixes that carry their value after an equals sign.
 */
#include "app/qt_options.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace qv {
namespace {

// The options QGuiApplication and QApplication read, and those of the X11
// platform plugin; the first group takes the next argument as its value.
constexpr std::array<std::string_view, 16> kWithValue = {
    "-platform",      "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry",
    "-qwindowicon",   "-qwindowtitle",       "-session",       "-style",  "-stylesheet",
    "-display",       "-geometry",           "-name",          "-title",  "-visual",
    "-qmljsdebugger",
};
constexpr std::array<std::string_view, 5> kAlone = {"-reverse", "-widgetcount", "-nograb",
                                                    "-dograb", "-sync"};
// Written with their value after "=".
constexpr std::array<std::string_view, 3> kJoined = {"-style=", "-stylesheet=", "-qmljsdebugger="};

template <std::size_t N>
bool Among(const std::array<std::string_view, N>& names, std::string_view word) {
    return std::find(names.begin(), names.end(), word) != names.end();
}

}  // namespace

std::vector<std::string> WithoutQtOptions(const std::vector<std::string>& arguments) {
    std::vector<std::string> own;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view word = arguments[i];
        // The `--` itself is copied along with the rest, so a later parser still sees where the
        // options end.
        if (word == "--") {
            own.insert(own.end(), arguments.begin() + static_cast<std::ptrdiff_t>(i),
                       arguments.end());
            break;
        }
        // Without a next word to take, the option passes the later tests and is kept: {-style,
        // fusion, a.txt} gives {a.txt}, but {-style} stays {-style}.
        if (Among(kWithValue, word) && i + 1 < arguments.size()) {
            ++i;
            continue;
        }
        if (Among(kAlone, word)) continue;
        if (std::any_of(kJoined.begin(), kJoined.end(),
                        [word](std::string_view prefix) { return word.starts_with(prefix); }))
            continue;
        own.emplace_back(word);
    }
    return own;
}

}  // namespace qv
