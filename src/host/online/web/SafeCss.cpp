/*
 * Writes CSS anew from pieces that are on its lists, instead of cutting unwanted pieces out. A
 * style sheet is taken rule by rule: its block goes through the same declaration filter that can
 * be called by itself, and its selectors are weighed against a budget. A declaration or selector
 * that fails is dropped and its neighbours stay. Lengths come out as bounded pixels or
 * percentages, and the limits on number, length and cost hold down the work that a page can cause.
 */
#include "host/online/web/SafeCss.h"

#include "host/online/web/TextScanning.h"

#include <charconv>
#include <cmath>

namespace quellory {
namespace {

constexpr std::string_view PROPERTIES =
    "color background background-color font-family font-size font-weight line-height text-align text-transform "
    "vertical-align white-space list-style list-style-type display width min-width max-width height "
    "margin margin-top margin-right margin-bottom margin-left "
    "padding padding-top padding-right padding-bottom padding-left "
    "border border-top border-right border-bottom border-left border-width border-style border-color "
    "border-radius border-spacing border-collapse";
/// Every other kind of box is laid out twice or more at each level of nesting.
constexpr std::string_view DISPLAYS = "none block inline";
constexpr std::string_view PSEUDO_CLASSES = "first-child last-child nth-child(even) nth-child(odd)";

constexpr std::size_t MOST_DECLARATIONS = 16;
constexpr std::size_t LONGEST_DECLARATION = 120;
constexpr std::size_t LONGEST_SELECTOR = 80;
constexpr int MOST_SELECTOR_STEPS = 3;
/// A selector costs 1, and more if matching it means a search among ancestors or siblings.
constexpr int SELECTOR_BUDGET = 200;
constexpr int ANCESTOR_SEARCH_COST = 3;
constexpr int SIBLING_SEARCH_COST = 12;

constexpr double PIXELS_IN_EM = 16;
constexpr double PIXELS_IN_POINT = 4.0 / 3;
constexpr double LONGEST_LENGTH = 1000;
constexpr double WIDEST_LINE_SPACING = 3;

/// Relative lengths become pixels here, so that nesting cannot multiply them. Empty if the unit is not allowed.
std::string safeNumber(std::string_view property, double number, std::string_view unit) {
    // There is no lower bound here, as the caller has already refused negative numbers.
    const auto bounded = [](double value, double most) { return std::to_string(std::lround(std::min(value, most))); };
    if (unit.empty() && property == "font-weight") {
        return bounded(number, LONGEST_LENGTH);
    }
    // A bare number is a factor here, so 1.5 becomes "150%". Without this case it would reach the
    // last line and become 2px.
    if (unit.empty() && property == "line-height") {
        return bounded(number * 100, WIDEST_LINE_SPACING * 100) + '%';
    }
    // Percentages of other properties, font-size aside, end in the refusal below, so "margin: 5%"
    // is dropped.
    if (unit == "%" && isOneOf(property, "width max-width border-radius")) {
        return bounded(number, 100) + '%';
    }
    if (unit == "%" && property == "font-size") {
        // The percentage is taken of 16 pixels and not of the parent's size: 150% is 24px at any
        // depth.
        number *= PIXELS_IN_EM / 100;
    } else if (unit == "em" || unit == "rem") {
        number *= PIXELS_IN_EM;
    } else if (unit == "pt") {
        number *= PIXELS_IN_POINT;
    } else if (!unit.empty() && unit != "px") {
        return {};
    }
    return bounded(number, LONGEST_LENGTH) + "px";
}

/// One keyword, colour or length of a value; empty if it is none of these.
std::string safeTerm(std::string_view property, std::string_view& value) {
    takeWhile(value, isBlank);
    // Colour functions are read before the term is split off as a word, because their channels may
    // have blanks between them.
    if (value.starts_with("rgb(") || value.starts_with("rgba(")) {
        const std::string function(takeUntil(value, "("));
        const std::string channels(takeUntil(value, ")"));
        return isMadeOf(channels, " ,.") ? function + '(' + channels + ')' : "";
    }
    const std::string_view term = takeWord(value);
    if (term.empty() || isLetter(term[0]) || term[0] == '#') {
        return isMadeOf(term, "#-") ? std::string(term) : "";
    }
    double number = 0;
    const char* const end = term.data() + term.size();
    // The fixed format reads no exponent, so "1e3px" is 1 with the unit "e3px" and is refused.
    // What follows the number is taken as its unit. "-5px" is read as a number too, but fails the
    // check for its sign.
    const auto read = std::from_chars(term.data(), end, number, std::chars_format::fixed);
    return read.ec == std::errc() && number >= 0 ? safeNumber(property, number, {read.ptr, end}) : "";
}

/// The game has one font for each of these families.
std::string genericFamily(std::string_view families) {
    if (families.find("cursive") != std::string_view::npos) {
        return "cursive";
    }
    // "sans-serif" contains "serif" as well, hence the second search. The names themselves are not
    // copied; a list that fits neither case gives "sans-serif".
    const bool serif =
        families.find("serif") != std::string_view::npos && families.find("sans") == std::string_view::npos;
    return serif ? "serif" : "sans-serif";
}

std::string safeValue(std::string_view property, std::string_view value) {
    if (property == "font-family") {
        return genericFamily(value);
    }
    if (property == "display") {
        const std::string_view display = takeWord(value);
        // Only the first word counts. For a refused one, such as "inline-block", the declaration
        // is dropped and the element keeps the display it has from elsewhere.
        return isOneOf(display, DISPLAYS) ? std::string(display) : "";
    }
    std::string safe;
    while (!std::ranges::all_of(value, isBlank)) {
        const std::string term = safeTerm(property, value);
        if (term.empty()) {
            // One bad term drops the whole value, since the terms that are left could mean
            // something else.
            return {};
        }
        safe += (safe.empty() ? "" : " ") + term;
    }
    return safe;
}

/// What it costs to match the selector against an element; 0 for one that is not allowed.
int selectorCost(std::string_view selector) {
    if (selector.size() > LONGEST_SELECTOR) {
        return 0;
    }
    int cost = 0;
    int steps = 0;
    for (std::string_view step = takeWord(selector); !step.empty(); step = takeWord(selector)) {
        // A ">" between two steps is passed over and does not count as a step. At the start it is
        // not skipped and has to pass the check on names.
        if (step == ">" && steps > 0) {
            continue;
        }
        const std::string_view names = takeUntil(step, ":");
        const bool known = (names == "*" || isMadeOf(names, ".#-_")) && (step.empty() || isOneOf(step, PSEUDO_CLASSES));
        if (!known || ++steps > MOST_SELECTOR_STEPS) {
            return 0;
        }
        // The cost grows from left to right: ".a" costs 1, ".a .b" costs 3 and ".a .b .c" costs 9.
        // A pseudo-class multiplies by 12, so "tr:nth-child(even) td" comes to 12 * 3 = 36. An
        // empty selector never gets here and keeps the 0 of a refused one.
        cost = std::max(cost * ANCESTOR_SEARCH_COST, 1) * (step.empty() ? 1 : SIBLING_SEARCH_COST);
    }
    return cost;
}

// Comments go first, since braces, commas or semicolons inside them would be taken for the sheet's
// own. One that is not closed runs to the end.
std::string withoutComments(std::string_view css) {
    std::string plain;
    while (!css.empty()) {
        plain += takeUntil(css, "/*");
        takeUntil(css, "*/");
    }
    return plain;
}

/// Takes the rest of a block whose opening brace has been read, with any blocks inside it.
std::string_view takeBlock(std::string_view& css) {
    int depth = 1;
    // Counting the depth keeps the inner rules of a block such as that of @media from ending it
    // early. The closing brace is left out of the result and skipped afterwards.
    const std::string_view block = takeWhile(css, [&depth](char each) {
        depth += static_cast<int>(each == '{') - static_cast<int>(each == '}');
        return depth > 0;
    });
    skip(css, "}");
    return block;
}

} // namespace

std::string safeDeclarations(std::string_view declarations) {
    std::string safe;
    // Refused and empty declarations count towards the limit as well.
    for (std::size_t count = 0; count < MOST_DECLARATIONS && !declarations.empty(); ++count) {
        // The text is taken up to the semicolon first and then cut, so the part beyond the limit
        // is lost and not read as a further declaration. Lower case is needed to match the lists.
        const std::string declaration = lowerCase(takeUntil(declarations, ";").substr(0, LONGEST_DECLARATION));
        std::string_view rest = declaration;
        std::string_view name = takeUntil(rest, ":");
        const std::string_view property = takeWord(name);
        // Reading stops at "!", which drops "!important" and keeps the value before it.
        const std::string value = isOneOf(property, PROPERTIES) ? safeValue(property, takeUntil(rest, "!")) : "";
        if (!value.empty()) {
            safe.append(property).append(":").append(value).append(";");
        }
    }
    return safe;
}

std::string safeStyleSheet(std::string_view sheet) {
    // The views below point into this copy, so it has to live until the loop ends.
    const std::string plain = withoutComments(sheet);
    std::string safe;
    int budget = SELECTOR_BUDGET;
    for (std::string_view css = plain; !css.empty();) {
        std::string_view selectors = takeUntil(css, "{");
        // Statements such as @import end in a semicolon and have no block.
        selectors.remove_prefix(selectors.rfind(';') + 1);
        const std::string declarations = safeDeclarations(takeBlock(css));
        // A rule without an accepted declaration is left out here and uses up none of the budget.
        while (!selectors.empty() && !declarations.empty()) {
            const std::string_view selector = takeUntil(selectors, ",");
            // A selector that costs more than what is left is skipped, but a cheaper one after it
            // may still fit.
            if (const int cost = selectorCost(selector); cost > 0 && cost <= budget) {
                budget -= cost;
                // "h1, h2 { ... }" is written as two rules, so a refused selector does not take
                // the others with it.
                safe.append(selector).append("{").append(declarations).append("}");
            }
        }
    }
    return safe;
}

} // namespace quellory
