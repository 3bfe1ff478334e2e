#pragma once

#include "common/Credits.h"

#include <string_view>
#include <vector>

namespace quellory {

/// What one device has told the score server.
struct Standing {
    std::string deviceId;
    Credits score;
    int level = 1;
};

/// The built-in server's page of HTML, as the device `ownId` sees it. `standings` are best first.
std::string leaderboardPage(const std::vector<Standing>& standings, std::string_view ownId);

} // namespace quellory
