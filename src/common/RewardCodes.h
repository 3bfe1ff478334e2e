#pragma once

#include "common/Credits.h"

namespace quellory {

// A rewarded video is worth credits, or one of these codes. No amount of credits in use equals a code.

inline constexpr Credits DOUBLE_WIN_REWARD_CODE = 4999;
inline constexpr Credits LEVEL_BOOST_REWARD_CODE = 3999;
inline constexpr Credits PIGGY_BREAK_REWARD_CODE = 2999;
inline constexpr Credits TICKET_REWARD_CODE = 1999;

} // namespace quellory
