#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace quellory {

// Small steps for reading HTML and CSS. Each `take` and `skip` removes what it has read from `text`.

/// Control characters count as blanks.
inline bool isBlank(char character) {
    return static_cast<unsigned char>(character) <= ' ';
}

inline bool isLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

inline bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

/// Whether `text` is nothing but letters, digits and `others`.
inline bool isMadeOf(std::string_view text, std::string_view others) {
    return std::ranges::all_of(text, [others](char each) {
        return isLetter(each) || isDigit(each) || others.find(each) != std::string_view::npos;
    });
}

/// Whether `word` is in a list with a blank between its entries.
inline bool isOneOf(std::string_view word, std::string_view list) {
    for (auto at = list.find(word); !word.empty() && at != std::string_view::npos; at = list.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || list[at - 1] == ' ') && end == std::min(list.find(' ', at), list.size())) {
            return true;
        }
    }
    return false;
}

inline std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& each : lower) {
        each = each >= 'A' && each <= 'Z' ? static_cast<char>(each - 'A' + 'a') : each;
    }
    return lower;
}

template <class Test> std::string_view takeWhile(std::string_view& text, Test test) {
    const std::string_view taken(text.begin(), std::ranges::find_if_not(text, test));
    text.remove_prefix(taken.size());
    return taken;
}

/// Takes all up to `end`, or all there is. `end` is removed but not returned.
inline std::string_view takeUntil(std::string_view& text, std::string_view end) {
    const std::string_view taken = text.substr(0, text.find(end));
    text.remove_prefix(std::min(taken.size() + end.size(), text.size()));
    return taken;
}

/// Empty when only blanks are left.
inline std::string_view takeWord(std::string_view& text) {
    takeWhile(text, isBlank);
    return takeWhile(text, [](char each) { return !isBlank(each); });
}

/// Returns whether `text` began with `start`.
inline bool skip(std::string_view& text, std::string_view start) {
    const bool found = text.starts_with(start);
    text.remove_prefix(found ? start.size() : 0);
    return found;
}

} // namespace quellory
