#pragma once

#include <charconv>
#include <sstream>
#include <stdexcept>
#include <string>

namespace quellory {

/// Reads all of `text` as a number between two limits, or throws.
template <class Number> Number numberFrom(const std::string& text, Number least, Number most) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    if (result.ec == std::errc() && result.ptr == end && number >= least && number <= most) {
        return number;
    }
    throw std::invalid_argument("'" + text + "' is not a number that fits here");
}

/// The words of a command, read from left to right. One that is missing throws.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    std::string word() {
        std::string word;
        words_ >> word;
        return required(word);
    }

    /// The rest of the line, which may have blanks in it.
    std::string rest() {
        std::string rest;
        std::getline(words_ >> std::ws, rest);
        return required(rest.substr(0, rest.find_last_not_of(" \t\r") + 1));
    }

    double number(double least, double most) { return numberFrom(word(), least, most); }

private:
    static std::string required(std::string text) {
        if (text.empty()) {
            throw std::invalid_argument("the command is incomplete");
        }
        return text;
    }

    std::istringstream words_;
};

} // namespace quellory
