/*
 * Keeps a pot in the profile that grows by a hundredth on each tick, shows it on the machine's
 * meter and pays it out on a jackpot. The sums are done in whole hundredths, so rounding errors of
 * the stored double do not add up.
 */
#include "machines/features/ProgressiveJackpot.h"

#include "common/CreditsText.h"
#include "engine/slotMachine.h"
#include "platform/display/TextField.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace quellory {
namespace {

constexpr double SEED = 10'000'000;
/// A stored pot is held below this, where a double still counts every hundredth.
constexpr double LARGEST_POT = 1e13;
constexpr Duration TICK = 70ms;

/// The shortest digits that give the number back, without separators: "10000123.4".
std::string plainText(double number) {
    // Room enough: the largest pot has 14 digits, a point and two decimals.
    std::array<char, 32> text{};
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed).ptr};
}

} // namespace

ProgressiveJackpot::ProgressiveJackpot(slotMachine& machine)
    : machine_(machine), progressive_(machine.cabinet().profile().progressive),
      progressiveText_(machine.child("overBackdrop").add<Clip>("jackpotMeter").child<TextField>("progressiveText")) {
    if (progressive_.get()) {
        progressiveText_.setText(plainText(static_cast<double>(hundredths()) / 100));
    } else {
        // This saves the seed but writes no text; the first tick fills the meter.
        resetProgressive();
    }
    machine.every(TICK, [this] { incrementProgressive(); });
}

Credits ProgressiveJackpot::payable() const {
    // Rounds to the nearest whole credit: 10000123.49 pays 10000123, and 10000123.50 pays
    // 10000124.
    return (hundredths() + 50) / 100;
}

void ProgressiveJackpot::resetProgressive() {
    progressive_.save(SEED);
}

void ProgressiveJackpot::evaluated(SpinResult& result, const Action& proceed) {
    if (result.outcome.pay.isJackpot) {
        // Read before the reset, which would otherwise leave only the seed to pay.
        result.amount = payable();
        resetProgressive();
    }
    proceed();
}

std::int64_t ProgressiveJackpot::hundredths() const {
    // A negative pot counts as 0, and one at the limit grows no further.
    return std::llround(std::clamp(progressive_.valueOr(SEED), 0.0, LARGEST_POT) * 100);
}

void ProgressiveJackpot::incrementProgressive() {
    if (machine_.stage().playingOut()) {
        return;
    }
    const std::int64_t grown = hundredths() + 1;
    progressive_.save(static_cast<double>(grown) / 100);
    setProgressiveText(progressiveText_, grown);
}

} // namespace quellory
