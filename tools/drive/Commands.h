#pragma once

#include "harness/Harness.h"

namespace quellory {

/// Carries out one line of the driver's input and gives the line of JSON that answers it, which is
/// `{"error": ...}` for a command that cannot be carried out.
std::string answerTo(const std::string& line, Harness& game);

} // namespace quellory
