#pragma once

#include "machines/features/BonusRound.h"

#include <algorithm>

namespace quellory {

struct TileBonusSettings {
    /// What the intro announces.
    std::string name;
    std::string prizePopUp;
    bool hidesBanner = false;
};

/// The bonus of the tile machines. After the intro it lays a new `MiniGame` over the machine, and
/// offers the multiplier that the game hands back, times the bet.
template <class MiniGame> class TileBonus final : public BonusRound {
public:
    TileBonus(slotMachine& machine, const TileBonusSettings& settings)
        : BonusRound(machine, {.symbol = "spinTextZeus",
                               .words = {{"bonusName", settings.name},
                                         {"topPrize", promiseOf(std::ranges::max(MiniGame::multiArray))}}}),
          settings_(settings) {}

private:
    /// Above the tiles, so that the lit one stays in view.
    static constexpr const char* PRIZE_Y = "164";

    void openGame() override {
        spinGame_ = machine().template add<MiniGame>([this](int multiplier) {
            showPrize(settings_.prizePopUp, multiplier, machine().betMoney() * multiplier, {{"centreY", PRIZE_Y}});
        });
        if (settings_.hidesBanner) {
            machine().cabinet().prntMain.hideBanner();
        }
    }

    void closeGame() override { spinGame_.remove(); }

    void collected() override {
        if (settings_.hidesBanner) {
            machine().cabinet().prntMain.unHideBanner();
        }
    }

    TileBonusSettings settings_;
    Ref<MiniGame> spinGame_;
};

} // namespace quellory
