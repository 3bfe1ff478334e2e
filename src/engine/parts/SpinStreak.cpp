/*
 * Opens a box pick when the spin count is a multiple of 25, and holds the multiplier won until
 * takeMultiplier collects it. The value is drawn after the tap and does not depend on which box
 * was chosen.
 */
#include "engine/parts/SpinStreak.h"

#include "platform/display/TextField.h"

#include <utility>

namespace quellory {
namespace {

constexpr int SPINS_PER_PICK = 25;
constexpr int BOXES = 6;
constexpr int MULTIPLIERS[] = {2, 4, 6, 8, 10, 12, 14, 16, 18, 20};

} // namespace

void SpinStreak::checkSpinStreak() {
    // A count of 0 passes the remainder test too; an open pick blocks a second one.
    if (cabinet_.prntMain.run().totalSpins % SPINS_PER_PICK != 0 || miniGame_) {
        return;
    }
    cabinet_.prntMain.adForMini(false);
    miniGame_ = cabinet_.screen.add<Clip>("miniGame");
    for (int box = 1; box <= BOXES; ++box) {
        miniGame_->child("box", box).onTap([this] { openMultiplier(); });
    }
}

int SpinStreak::takeMultiplier() {
    // Reading resets the factor to 1, so a second call for the same spin would lose the
    // multiplier.
    return std::exchange(singleMultiplierVal_, 1);
}

void SpinStreak::openMultiplier() {
    miniGame_.remove();
    singleMultiplierVal_ = cabinet_.random().oneOf(MULTIPLIERS);

    auto& page = cabinet_.screen.add<Clip>("congratsPageMc");
    page.child<TextField>("multiVal").setText(std::to_string(singleMultiplierVal_) + "x");
    page.child("thankYou").onTap([this, &page] { removeCongo(page); });
}

void SpinStreak::removeCongo(Clip& congratsPageMc) {
    congratsPageMc.remove();
    cabinet_.prntMain.adForMini(true);
}

} // namespace quellory
