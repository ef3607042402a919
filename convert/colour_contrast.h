// How well the colours a user chose for a page read on each other.
#pragma once

#include <string>
#include <vector>

namespace qv {

struct ConversionOptions;

// A line for each pair of the user's colours that reads poorly on an HTML5
// page, as "text colour #777777 on #888888 has contrast 1.3:1; 4.5:1 reads
// well": the text colour and the font colour, each on the background colour
// (the browser's white and black stand in for one left empty). Colours given
// as names other than the basic sixteen are not judged.
std::vector<std::string> ContrastWarnings(const ConversionOptions& options);

}  // namespace qv
