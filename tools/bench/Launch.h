#pragma once

#include "bench/Samples.h"

#include <string>

namespace quellory {

/// What it took one of the build's programs to get from nothing to its first frame.
struct Launch {
    Milliseconds time;
    double peakMegabytes;
};

/// `command` is the program's name and its arguments. A child inherits the peak memory of its parent,
/// so this must be called before the benchmark opens a window of its own.
Launch launch(std::vector<std::string> command);

double ownPeakMegabytes();

} // namespace quellory
