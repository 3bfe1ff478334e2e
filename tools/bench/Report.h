#pragma once

#include <optional>
#include <string>

namespace quellory {

/// One line of the benchmark's table.
struct Figure {
    std::string name;
    std::string unit;
    double value;
    std::optional<double> floor;
    std::string target;
    bool met;
};

void printHeading();
void print(const Figure& figure);

} // namespace quellory
