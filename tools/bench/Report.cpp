/*
 * Prints the benchmark's table to standard output. The heading and the figures go through the same
 * printRow, which keeps their columns aligned.
 */
#include "bench/Report.h"

#include <iomanip>
#include <iostream>
#include <sstream>

namespace quellory {
namespace {

// Amounts below 100 get two decimals and others none: 16.674 becomes "16.67 ms" and 123.4 becomes
// "123 ms".
std::string amount(double value, const std::string& unit) {
    constexpr double largeAmount = 100;
    std::ostringstream text;
    text << std::fixed << std::setprecision(value < largeAmount ? 2 : 0) << value << ' ' << unit;
    return text.str();
}

void printRow(const std::string& name, const std::string& value, const std::string& floor, const std::string& ratio,
              const std::string& target, const std::string& verdict) {
    constexpr int nameWidth = 42;
    constexpr int amountWidth = 11;
    constexpr int targetWidth = 24;
    std::cout << std::left << std::setw(nameWidth) << name << std::right;
    for (const std::string& each : {value, floor, ratio}) {
        std::cout << std::setw(amountWidth) << each;
    }
    std::cout << "   " << std::left << std::setw(targetWidth) << target << verdict << std::endl;
}

} // namespace

void printHeading() {
    printRow("figure", "game", "floor", "ratio", "target", "");
}

// Without a floor, both its column and the ratio stay blank. With one, 30 ms over a floor of 20 ms
// gives a ratio of "1.50 x".
void print(const Figure& figure) {
    printRow(figure.name, amount(figure.value, figure.unit), figure.floor ? amount(*figure.floor, figure.unit) : "",
             figure.floor ? amount(figure.value / *figure.floor, "x") : "", figure.target,
             figure.met ? "met" : "MISSED");
}

} // namespace quellory
