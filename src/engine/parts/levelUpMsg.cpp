#include "engine/parts/levelUpMsg.h"

#include "platform/display/TextField.h"

#include <algorithm>

namespace quellory {
namespace {

constexpr Credits REWARD_PER_LEVEL = 100;
constexpr int VIDEO_FACTOR = 2;
constexpr int LEVELS_PER_BADGE = 5;

/// A row of digit clips, named by a family and numbered from the left so that the units have `lastNumber`.
struct DigitRow {
    const char* symbol;
    const char* family;
    int lastNumber;
    /// Shorter numbers get leading zeros.
    int fewestDigits;
    /// Longer numbers are scaled down to the width of this many.
    int mostDigits;
    double pitch;
};

constexpr DigitRow LEVEL_DIGITS{"bigDigit", "bigNumber", 2, 2, 3, 40};
constexpr DigitRow REWARD_DIGITS{"smallDigit", "smallNumber", 5, 4, 5, 26};

void showNumber(Clip& holder, const DigitRow& row, std::int64_t number) {
    const int count = std::max(static_cast<int>(std::to_string(number).size()), row.fewestDigits);
    for (int place = 0; place < std::max(count, row.lastNumber); ++place, number /= 10) {
        auto& digit = holder.add<Clip>(row.symbol);
        digit.name = row.family + std::to_string(row.lastNumber - place);
        digit.x = ((count - 1) / 2.0 - place) * row.pitch;
        digit.visible = place < count;
        digit.gotoAndStop(static_cast<int>(number % 10) + 1);
    }
    holder.setScale(holder.scaleX * std::min(1.0, static_cast<double>(row.mostDigits) / count));
}

} // namespace

levelUpMsg::levelUpMsg(Stage& stage, int level, int newMachineBadgeLevel)
    : Clip(stage, "levelUpMsg", {{"doubled", (REWARD_PER_LEVEL * level * VIDEO_FACTOR).digits()}}),
      reward(REWARD_PER_LEVEL * level) {
    showNumber(child("levelDigits"), LEVEL_DIGITS, level);
    showNumber(child("rewardDigits"), REWARD_DIGITS, reward.amount());
    child<TextField>("winCredit").setText(reward.digits() + " Credits");
    child<DisplayObject>("newMachineMc").visible = level % LEVELS_PER_BADGE == 0 && level <= newMachineBadgeLevel;
}

Credits levelUpMsg::videoReward() const {
    return reward * VIDEO_FACTOR;
}

} // namespace quellory
