// The options every Qt program takes (-style, -platform, -reverse, ...), which belong to the
// window.
#pragma once

#include <string>
#include <vector>

namespace qv {

// `arguments` (without the program's name) with Qt's own options and their
// values taken out, as QApplication will take them out of the window's
// command line. Only the one-dash forms count: the options form owns the
// two-dash words. Nothing after "--" is an option.
std::vector<std::string> WithoutQtOptions(const std::vector<std::string>& arguments);

}  // namespace qv
