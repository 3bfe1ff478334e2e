#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace quellory {

/// How often each thing has happened, by its name in the report.
using Tally = std::map<std::string, std::int64_t>;

} // namespace quellory
