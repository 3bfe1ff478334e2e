/*
 * Reads a page in one pass and writes new HTML from what it recognises. SafePage::from cuts tags,
 * words and comments off the front of the text and hands tags and words to a PageWriter, which
 * keeps a stack of open elements so that end tags match their start tags. Elements outside the
 * lists below are dropped while their text is kept, except for the unread ones, whose content goes
 * too. The content of style elements is gathered on the way and goes through safeStyleSheet at the
 * end.
 */
#include "host/online/web/SafePage.h"

#include "host/online/web/HtmlTag.h"
#include "host/online/web/SafeCss.h"
#include "host/online/web/TextScanning.h"

#include <vector>

namespace quellory {
namespace {

constexpr std::string_view CONTAINERS = "div p h1 h2 h3 h4 h5 h6 ul ol li center blockquote header footer main section "
                                        "article nav span a b strong i em small font table thead tbody tfoot tr td th";
// These are written as a start tag alone and never join the stack of open elements, so an end tag
// such as </body> finds nothing to close.
constexpr std::string_view SINGLE_TAGS = "br hr body";
/// What stands inside these is not text for the reader.
constexpr std::string_view UNREAD = "script style title textarea template svg select iframe";

// In bytes. What lies beyond is cut off before reading starts.
constexpr std::size_t LONGEST_PAGE = 256'000;
/// Elements and words together; a leaderboard of 200 rows fits.
constexpr int MOST_PIECES = 3000;
// Checked for ordinary elements and for tables, but not for the parts of a table. A table opened
// as the 16th element can still hold a section, a row and a cell, so the stack can reach 19.
constexpr std::size_t DEEPEST_NESTING = 16;
/// A table is laid out several times over, and so is everything in it.
constexpr int DEEPEST_TABLES = 2;
// Counts cells, not the columns they span. With colspan at most 9, a row of 12 cells covers at
// most 108 columns.
constexpr int MOST_COLUMNS = 12;
constexpr std::size_t LONGEST_WORD = 32;
constexpr std::size_t LONGEST_ATTRIBUTE = 64;

/// How deep in a table an element belongs; `none` for all that are no part of one.
enum class TablePart { none, table, section, row, cell };

// The order of the enumerators matters: PageWriter compares them to see which open parts a new one
// must close.
TablePart tablePart(std::string_view name) {
    if (isOneOf(name, "td th")) {
        return TablePart::cell;
    }
    if (name == "tr") {
        return TablePart::row;
    }
    if (isOneOf(name, "thead tbody tfoot")) {
        return TablePart::section;
    }
    return name == "table" ? TablePart::table : TablePart::none;
}

std::string startTag(const HtmlTag& tag) {
    std::string attributes;
    std::string presentation;
    std::string_view style;
    for (const auto& [name, value] : tag.attributes) {
        // No quote, colon, semicolon or angle bracket passes, so a value can neither end its
        // attribute nor start another declaration.
        const bool plain = value.size() <= LONGEST_ATTRIBUTE && isMadeOf(value, " -_#%");
        // One digit from 1 to 9; "0" and "10" are both dropped.
        const bool fewColumns = name == "colspan" && value.size() == 1 && value >= "1" && value <= "9";
        if (name == "style") {
            style = value;
        } else if (plain && (fewColumns || isOneOf(name, "class id align"))) {
            attributes.append(" ").append(name).append("=\"").append(value).append("\"");
        } else if (plain && isOneOf(name, "bgcolor color width")) {
            // Old presentational attributes become declarations. In front of the element's own
            // style they lose to it by the usual CSS order: bgcolor="red" with style="color:blue"
            // gives "background-color:red;color:blue" to safeDeclarations.
            presentation.append(name == "bgcolor" ? "background-color" : name).append(":").append(value).append(";");
        }
    }
    return '<' + tag.name + attributes + " style=\"" + safeDeclarations(presentation.append(style)) + "\">";
}

/// Writes well-nested HTML from tags and text in any order. A tag that would break a limit is left
/// out, and its text stays.
class PageWriter {
public:
    bool isFull() const { return pieces_ >= MOST_PIECES; }

    void write(const HtmlTag& tag) {
        if (tag.isEnd) {
            close(tag.name);
        } else if (isOneOf(tag.name, SINGLE_TAGS)) {
            // Bypasses open(), so a br or hr doesn't count among the children of its parent.
            addPiece(startTag(tag));
        } else if (isOneOf(tag.name, CONTAINERS) && makeRoomFor(tag.name)) {
            open(tag);
        }
    }

    void write(std::string_view text) {
        while (!text.empty() && !isFull()) {
            // A run of blanks becomes one space and costs no piece, so blanks at the edge of a
            // text still separate it from its neighbours.
            if (!takeWhile(text, isBlank).empty()) {
                html_ += ' ';
            }
            writeWord(takeWord(text));
        }
    }

    std::string finish() {
        // End tags are written even when the page is full. They cost no pieces, and the closing
        // note then stands outside all the elements.
        closeDownTo(0);
        return isFull() ? html_ + "<p>The rest of this page is too long to show.</p>" : html_;
    }

private:
    struct OpenElement {
        std::string name;
        int children = 0;
    };

    /// Breaks an overlong word into pieces that can wrap, though never inside a character.
    void writeWord(std::string_view word) {
        constexpr std::size_t longestCharacter = 4;
        while (!word.empty() && !isFull()) {
            std::size_t length = 0;
            addPiece(takeWhile(word, [&length](char each) {
                const bool continuesCharacter = (static_cast<unsigned char>(each) & 0xC0U) == 0x80U;
                // The first 32 bytes are taken as they come. After that only UTF-8 continuation
                // bytes pass, up to byte 36, which lets a character begun at byte 32 finish. A
                // word of 70 plain letters becomes pieces of 32, 32 and 6. The first byte always
                // passes, so the loop moves on even with malformed text.
                return ++length <= LONGEST_WORD + (continuesCharacter ? longestCharacter : 0);
            }));
            html_ += word.empty() ? "" : " ";
        }
    }

    void addPiece(std::string_view html) {
        html_ += html;
        ++pieces_;
    }

    void open(const HtmlTag& tag) {
        if (!open_.empty()) {
            // Must come before the push, while the back of the stack is still the parent.
            // makeRoomInTable reads this count to limit the cells of a row.
            ++open_.back().children;
        }
        open_.push_back({tag.name});
        addPiece(startTag(tag));
    }

    /// Closes what a start tag ends without saying so, and returns whether the element may open.
    bool makeRoomFor(const std::string& name) {
        const TablePart part = tablePart(name);
        if (part > TablePart::table) {
            return makeRoomInTable(part);
        }
        // Only the innermost element is looked at: a new li ends an li directly before it, but not
        // one that has a list open inside. Closing comes before the depth check, so siblings at
        // the deepest level still fit.
        if (isOneOf(name, "p li") && !open_.empty() && open_.back().name == name) {
            close(name);
        }
        return open_.size() < DEEPEST_NESTING && (part != TablePart::table || openTables() < DEEPEST_TABLES);
    }

    // Closes elements until the innermost is a part that can hold the new one. With table, tbody,
    // tr and td open, a new tr closes the td and the tr and stops at the tbody.
    bool makeRoomInTable(TablePart part) {
        if (openTables() == 0) {
            return false;
        }
        // Ends at the latest at a table, which ranks below every part passed in here. The check
        // for an open table above is what keeps the stack from running empty.
        while (innermostPart() == TablePart::none || innermostPart() >= part) {
            closeDownTo(open_.size() - 1);
        }
        // A cell directly in a table or a section gets the row it lacks, which also gives the
        // count below a row to look at.
        if (part == TablePart::cell && innermostPart() != TablePart::row) {
            open({.name = "tr"});
        }
        return part != TablePart::cell || open_.back().children < MOST_COLUMNS;
    }

    TablePart innermostPart() const { return tablePart(open_.back().name); }
    std::ptrdiff_t openTables() const { return std::ranges::count(open_, "table", &OpenElement::name); }

    // Ends the innermost element of that name and all that was opened inside it. An end tag that
    // matches nothing open is ignored.
    void close(const std::string& name) {
        for (std::size_t depth = open_.size(); depth-- > 0;) {
            if (open_[depth].name == name) {
                closeDownTo(depth);
                return;
            }
        }
    }

    void closeDownTo(std::size_t depth) {
        for (; open_.size() > depth; open_.pop_back()) {
            html_ += "</" + open_.back().name + '>';
        }
    }

    std::string html_ = "<!DOCTYPE html>";
    std::vector<OpenElement> open_;
    int pieces_ = 0;
};

/// Takes all up to the end tag of the element `name`, without reading it as HTML.
std::string_view takeRawText(std::string_view& html, const std::string& name) {
    std::size_t end = html.find("</");
    // The page's text is lower-cased for the comparison and `name` is not, so `name` must be in
    // lower case. Without an end tag, all the rest is taken.
    while (end != std::string_view::npos && lowerCase(html.substr(end + 2, name.size())) != name) {
        end = html.find("</", end + 2);
    }
    const std::string_view text = html.substr(0, end);
    // The end tag stays in `html`. The main loop reads it next, and it closes nothing because
    // these elements are never opened.
    html.remove_prefix(text.size());
    return text;
}

} // namespace

SafePage SafePage::from(std::string_view page) {
    std::string_view html = page.substr(0, LONGEST_PAGE);
    PageWriter writer;
    std::string css;
    while (!html.empty() && !writer.isFull()) {
        if (!skip(html, "<")) {
            writer.write(takeWhile(html, [](char each) { return each != '<'; }));
        } else if (skip(html, "!--")) {
            // An unfinished comment swallows the rest of the page.
            takeUntil(html, "-->");
        } else if (html.empty() || !(isLetter(html[0]) || isOneOf(html.substr(0, 1), "/ ! ?"))) {
            // A < that starts no tag, as in "2 < 3", is text and is written escaped. The check for
            // emptiness must come first, as a page may end in <.
            writer.write("&lt;");
        } else if (const HtmlTag tag = HtmlTag::take(html); tag.isEnd || !isOneOf(tag.name, UNREAD)) {
            writer.write(tag);
        } else if (const std::string_view text = takeRawText(html, tag.name); tag.name == "style") {
            css += text;
        }
    }
    return {writer.finish(), safeStyleSheet(css)};
}

} // namespace quellory
