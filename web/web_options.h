// The options of one conversion in the page, given as the command line's
// long options are, and what they make of the run's options and host values.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "convert/conversion_options.h"

namespace qv {

// Everything one conversion reads: the options the run takes, and the
// values the run asks its host for. Starts from the same defaults as a
// command line that reads no stored options.
struct WebSettings {
    WebSettings();

    std::size_t formatIndex = 0;  // into ListedFormats()
    WindowValues window;
    int centre = 0;
    int webPage = 1;
    int goButton = 0;
    int removePunctuation = 1;
    std::string title = "Converted by Quorvel";
    std::string separator = "comma";
    std::string listType = "Unordered";
    std::string target = "_parent";

    // The run's options: the format, the list values, and the window's
    // values as a run reads them.
    ConversionOptions conversionOptions() const;
    // Trailing punctuation is left out of links, and of the selection box's
    // values, while the switch is ticked, as in the window.
    bool removesPunctuation() const;
};

// Applies `words` in order, the command line's way: "--NAME VALUE" or
// "--NAME=VALUE" for an option with a value, "--NAME" and its clearing
// "--no-..." (or the pair's other name) for a switch. Answers why a word was
// refused, or an empty text when all were taken.
std::string ApplyOptionWords(std::span<const std::string> words, WebSettings& settings);

// The long names the page's conversion takes, switches' clearing names
// included, one to a line.
std::string OptionNames();

}  // namespace qv
