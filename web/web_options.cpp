/*
 * Turns option words into a WebSettings, and that into the options of a run. The table kOptions
 * ties each name to the field it sets through a member pointer. ApplyOptionWords finds a word's
 * row there and writes through SetCheck or SetText, while the format and the list type go through
 * their own setters, which refuse a value not on offer. OptionNames walks the same table, so a new
 * row reaches both the parser and the published list.
 */
#include "web/web_options.h"

#include <algorithm>
#include <array>
#include <utility>

#include "convert/format.h"
#include "convert/version.h"
#include "text/string_utils.h"

namespace qv {
namespace {

using S = WebSettings;
using V = WindowValues;

// One option: its long name, its clearing name when it is a switch, and the
// field it sets. A switch sets a check value (1 by its name, 0 by its
// clearing name); an option with a value sets a text.
struct WebOption {
    std::string_view name;
    // Empty marks an option that takes a value. ApplyOptionWords goes by this alone, so a switch
    // must have both names.
    std::string_view offName;
    // The builders below set one of these four pointers and leave the others null; SetCheck and
    // SetText test for null before writing.
    int S::*check = nullptr;
    int V::*windowCheck = nullptr;
    std::string S::*text = nullptr;
    std::string V::*windowText = nullptr;
    bool adds = false;  // given again, adds its value to a list separated by spaces
};

// The overloads are chosen by the member pointer's class: &S::centre fills `check`, &V::wwwCheck
// fills `windowCheck`.
constexpr WebOption Switch(std::string_view on, std::string_view off, int S::*field) {
    return {on, off, field};
}
constexpr WebOption Switch(std::string_view on, std::string_view off, int V::*field) {
    return {on, off, nullptr, field};
}
constexpr WebOption Text(std::string_view name, std::string S::*field) {
    return {name, "", nullptr, nullptr, field};
}
constexpr WebOption Text(std::string_view name, std::string V::*field) {
    return {name, "", nullptr, nullptr, nullptr, field};
}
constexpr WebOption List(std::string_view name, std::string V::*field) {
    return {name, "", nullptr, nullptr, nullptr, field, true};
}

// The format and the list type are checked against their choices; they are
// handled beside this table.
constexpr std::array kOptions = {
    Switch("www", "no-www", &V::wwwCheck),
    Switch("ftp", "no-ftp", &V::ftpCheck),
    Switch("remove-punctuation", "keep-punctuation", &S::removePunctuation),
    Switch("email", "no-email", &V::emailCheck),
    Switch("page", "fragment", &S::webPage),
    Text("title", &S::title),
    Switch("centre", "no-centre", &S::centre),
    Switch("go-button", "no-go-button", &S::goButton),
    Text("font-face", &V::fontFace),
    Text("font-size", &V::fontSize),
    Text("font-color", &V::fontColor),
    Text("footer", &V::footer),
    Text("bg-color", &V::bgColor),
    Text("text-color", &V::textColor),
    Text("bg-image", &V::bgImage),
    Text("charset", &V::charSet),
    Switch("html5", "classic", &V::pageStyle),
    Text("language", &V::language),
    Switch("table-header", "no-table-header", &V::tableHeader),
    Switch("credit", "no-credit", &V::credit),
    Switch("toc", "no-toc", &V::tableOfContents),
    // The page's field holds the addresses as the window's does, separated
    // by spaces.
    List("css", &V::styleSheets),
    Switch("default-style", "no-default-style", &V::defaultStyle),
    Text("separator", &S::separator),
    Text("target", &S::target),
};

// The other spellings users type, taken as the names they stand for.
constexpr std::pair<std::string_view, std::string_view> kAliases[] = {
    {"center", "centre"},      {"no-center", "no-centre"},    {"font-colour", "font-color"},
    {"bg-colour", "bg-color"}, {"text-colour", "text-color"},
};

// Applied before the table lookup, so messages show the table's spelling: "--no-center=1" is
// answered with "option '--no-centre' takes no value". A name that is no alias comes back
// unchanged, even an unknown one.
std::string_view Canonical(std::string_view name) {
    for (const auto& [alias, canonical] : kAliases)
        if (alias == name) return canonical;
    return name;
}

constexpr std::string_view kFormat = "format";
constexpr std::string_view kListType = "list-type";

// Takes the choices of the first format whose option is the list type. Without such a format the
// span is empty, and SetListType refuses every value.
std::span<const std::string_view> ListTypes() {
    for (const FormatTraits& row : ListedFormats())
        if (row.option == FormatOption::ListType) return row.choices;
    return {};
}

std::string SetFormat(std::string_view value, S& settings) {
    const FormatTraits* format = FindFormatNamed(LowerAscii(value));
    if (format == nullptr) {
        std::string names;
        for (const FormatTraits& row : ListedFormats()) {
            if (!names.empty()) names += ", ";
            names += row.name;
        }
        return "unknown format '" + std::string(value) + "'; the formats are " + names;
    }
    // The subtraction gives an index only because the row found lies in the ListedFormats() array;
    // conversionOptions() looks the format up there by it.
    settings.formatIndex = static_cast<std::size_t>(format - ListedFormats().data());
    return {};
}

std::string SetListType(std::string_view value, S& settings) {
    for (const std::string_view choice : ListTypes())
        if (LowerAscii(choice) == LowerAscii(value)) {
            // Stores the table's spelling rather than the user's, since the comparison ignores
            // case.
            settings.listType = choice;
            return {};
        }
    return "unknown list type '" + std::string(value) + "'; the list types are " +
           JoinNames(ListTypes());
}

void SetText(const WebOption& row, std::string_view value, S& settings) {
    // The separator's other spelling, as the store holds it.
    if (row.text == &S::separator &&
        (LowerAscii(value) == "semicolon" || LowerAscii(value) == "semi-colon"))
        value = "semi-colon";
    if (row.text != nullptr) settings.*row.text = value;
    if (row.windowText == nullptr) return;
    std::string& field = settings.window.*row.windowText;
    // For a list, "--css a.css --css b.css" gives "a.css b.css", and an empty value leaves it as
    // it was. For other options the last value wins, and an empty one clears the field.
    if (row.adds && !field.empty() && !value.empty())
        field.append(" ").append(value);
    else if (!row.adds || !value.empty())
        field = value;
}

void SetCheck(const WebOption& row, int value, S& settings) {
    if (row.check != nullptr) settings.*row.check = value;
    if (row.windowCheck != nullptr) settings.window.*row.windowCheck = value;
}

}  // namespace

WebSettings::WebSettings() {
    window.wwwCheck = 1;
    window.ftpCheck = 1;
    window.emailCheck = 1;
    window.footer = "Enter your footer here";
    window.credit = 1;
}

ConversionOptions WebSettings::conversionOptions() const {
    ConversionOptions options;
    // The index is in range as long as only SetFormat changes it from its default of 0, which
    // needs at least one listed format.
    options.OutFormat = FormatFromText(ListedFormats()[formatIndex].entry);
    options.ProgramName = kProductName;
    options.Separator = separator;
    options.ListType = listType;
    options.Target = target;
    ReadWindowOptions(window, options);
    return options;
}

bool WebSettings::removesPunctuation() const { return removePunctuation == 1; }

// Stops at the first refused word. Those before it stay applied, so after a refusal the settings
// are half filled and should be dropped, as ConvertForPage does.
std::string ApplyOptionWords(std::span<const std::string> words, WebSettings& settings) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (!word.starts_with("--")) return "unexpected argument '" + std::string(word) + "'";
        std::string_view name = word.substr(2);
        std::string_view value;
        // Only the first equals sign splits the word: "--title=a=b" gives the value "a=b".
        // "--title=" gives an empty value and does not reach for the next word.
        const std::size_t equals = name.find('=');
        const bool joined = equals != std::string_view::npos;
        if (joined) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        name = Canonical(name);
        // The test for an empty clearing name matters for a bare "--": its empty name would
        // otherwise match the first option that takes a value.
        const auto row = std::find_if(kOptions.begin(), kOptions.end(), [&](const WebOption& o) {
            return o.name == name || (!o.offName.empty() && o.offName == name);
        });
        // The format and the list type have no row, so `row` is the end iterator for them and must
        // not be dereferenced; their names are tested first.
        const bool takesValue =
            name == kFormat || name == kListType || (row != kOptions.end() && row->offName.empty());
        if (row == kOptions.end() && !takesValue)
            return "unknown option '--" + std::string(name) + "'";
        if (!takesValue) {
            if (joined) return "option '--" + std::string(name) + "' takes no value";
            // The row matches by either name, and which one was typed decides the value: "--page"
            // sets webPage to 1, "--fragment" sets it to 0.
            SetCheck(*row, name == row->name ? 1 : 0, settings);
            continue;
        }
        if (!joined) {
            if (i + 1 == words.size()) return "option '--" + std::string(name) + "' needs a value";
            // The next word is taken whatever it looks like, so "--title --toc" makes "--toc" the
            // title. Advancing `i` keeps the loop from reading it again as an option.
            value = words[++i];
        }
        std::string refusal;
        if (name == kFormat)
            refusal = SetFormat(value, settings);
        else if (name == kListType)
            refusal = SetListType(value, settings);
        else
            SetText(*row, value, settings);
        if (!refusal.empty()) return refusal;
    }
    return {};
}

std::string OptionNames() {
    // These two come first by hand because the table does not hold them. Every name, the last
    // included, ends with a newline.
    std::string names = std::string(kFormat) + "\n" + std::string(kListType) + "\n";
    for (const WebOption& row : kOptions) {
        names += row.name;
        names += '\n';
        if (!row.offName.empty()) {
            names += row.offName;
            names += '\n';
        }
    }
    for (const auto& [alias, canonical] : kAliases) {
        names += alias;
        names += '\n';
    }
    return names;
}

}  // namespace qv
