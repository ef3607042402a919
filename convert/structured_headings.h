// Headings of structured text that a line shows by its own look (hashes, a
// section number), and the ids that let a heading be linked to.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qv {

// A heading line found by its look: its level (2 to 6: the page's title
// keeps 1) and its text as it is written. Level 0 when the line is none.
struct HeadingLine {
    int level = 0;
    std::string_view text;
};

// "# Title" to "###### Title" (`text` starts with no blank): one to six
// hashes, a space and a title; closing hashes after a space are dropped.
// One hash makes a level-2 heading, each further hash one level deeper,
// down to 6.
HeadingLine FindHashHeading(std::string_view text);

// An outline's heading, "** Bug fixes": two to six stars, a space and a
// title without stars ("** Bold** text" is emphasis), two stars making a
// level-3 heading (one star is a bullet). The
// text is the title alone.
HeadingLine FindStarHeading(std::string_view text);

// A numbered section title, "1. Introduction", "2.3 Options" or "4.1.2.
// Limits": numbers joined by dots, a title that starts with a capital letter
// and ends with no punctuation, at most 60 characters in all. A number
// standing alone ("1.") could as well start a list item, so its title must
// read as a title: every word of four or more letters in capitals. The level
// follows the count of numbers: "1." is 2, "2.3" is 3. The text is the whole
// line, number included.
HeadingLine FindNumberedHeading(std::string_view text);

// Gives each heading of a document an id of its own: its text in lower-case
// ASCII letters and digits, every other run of bytes one "-", led by
// "section-" when it would not start with a letter (an id must, in the
// classic page), and "_2", "_3" ... after an id already given. It also
// gives each heading its level in the document (place).
class HeadingIds {
public:
    // The level a heading that its line shows at `level` takes, given the
    // headings before it: one below the nearest heading before it shown at
    // a smaller level (2 when there is none), so that no level is ever
    // skipped. A text that starts at a subsection's underline, or jumps from
    // a chapter to a sub-subsection, then nests as a reader sees it, and
    // headings shown alike under the same heading keep one level. A text
    // that skips no level keeps its levels.
    int place(int level);
    // Replaces `id` with the next heading's id.
    void next(std::string_view text, std::string& id) {
        Slug(text, id);
        appendNumber(id);
    }
    // Replaces `id` with the slug of `text`: its id before any number.
    static void Slug(std::string_view text, std::string& id);
    // Appends to `out` the number that keeps the heading with `slug` apart
    // from those before it with the same slug (nothing for the first), and
    // counts the slug as given.
    void appendNumber(std::string_view slug, std::string& out);
    void appendNumber(std::string& id) { appendNumber(std::string_view(id), id); }
    // Forgets the ids given, as at a document's start.
    void clear() {
        m_given.clear();
        m_open.clear();
    }

private:
    struct Placed {
        int shown;   // the level its line shows
        int placed;  // the level it took
    };
    // The headings that the next one may fall under, outermost first: their
    // shown levels grow along it, so it holds at most one per level.
    std::vector<Placed> m_open;
    std::unordered_map<std::string, unsigned> m_given;  // id -> how many headings asked for it
    std::string m_key;                                  // its capacity kept
};

// The ids of a part of a body converted apart from the parts before it:
// only those parts' headings tell which numbers its ids take and which
// levels its headings take, so it writes the slugs alone and each heading at
// the level its line shows, and notes where each slug ends and where the
// level's digits stand, for the one who joins the parts in their order to
// add the numbers (HeadingIds::appendNumber) and set the digits
// (HeadingIds::place).
class UnnumberedIds {
public:
    // Where one heading's pieces stand in the part's body.
    struct Heading {
        int level;               // as its line shows it
        std::size_t openDigit;   // the level's digit in the start tag
        std::size_t end;         // the slug's end
        std::size_t closeDigit;  // the level's digit in the end tag
    };
    // The heading just written, with the slug of its id.
    void add(const Heading& heading, std::string_view slug) {
        m_slugs += slug;
        m_ids.push_back({heading, m_slugs.size()});
    }
    void clear() {
        m_ids.clear();
        m_slugs.clear();
    }
    std::size_t size() const { return m_ids.size(); }
    const Heading& heading(std::size_t i) const { return m_ids[i].heading; }
    std::string_view slug(std::size_t i) const {
        const std::size_t from = i == 0 ? 0 : m_ids[i - 1].slugEnd;
        return std::string_view(m_slugs).substr(from, m_ids[i].slugEnd - from);
    }

private:
    struct Id {
        Heading heading;
        std::size_t slugEnd;  // in m_slugs
    };
    std::vector<Id> m_ids;
    std::string m_slugs;  // one after the other
};

}  // namespace qv
