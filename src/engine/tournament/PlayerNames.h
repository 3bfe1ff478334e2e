#pragma once

#include <string>
#include <vector>

namespace quellory {

/// The 250 names of a tournament, all different; the last is the player's.
const std::vector<std::string>& nameOfPlayer();

} // namespace quellory
