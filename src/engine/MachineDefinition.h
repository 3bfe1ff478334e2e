#pragma once

#include "engine/Feature.h"
#include "engine/rules/Highlight.h"
#include "engine/rules/PayTable.h"
#include "engine/rules/ThirdSpin.h"
#include "engine/rules/WinSteps.h"

#include <string>

namespace quellory {

enum class StopSound { plain, big, none };

/// Overrules reel 3's stop sound for a line, or gives nothing to leave it to `bigStopSymbols`.
using ThirdStopSoundRule = std::function<std::optional<StopSound>(const Line& line, bool afterRespin)>;

/// The symbol, on reel 3 only, that opens the machine's bonus.
struct BonusTrigger {
    SymbolId symbol;
    /// Whether it does so when the line pays as well.
    bool besideWin = true;
};

/// A band of light that travels along the reels.
struct ReelLightSweep {
    Duration period = 2s;
    /// The band starts as far from the pay line on the other side.
    double toY = 147;
    /// The band is seen through the light's shape, instead of the light through the band.
    bool reversed = false;
};

/// All that tells one slot machine from another. The defaults are those of the plain cabinet.
struct MachineDefinition {
    /// Also the screen's name, and the folder of its theme.
    std::string name;

    // The reels.

    double cellHeight = 160;
    StripMap stripMap;
    /// The chance that a reel which rests on a symbol stops on a symbol again.
    double wholeStopChance = 0.7;
    /// The first spin of a visit moves each reel as if it rested on a blank.
    bool startsAsBlank = false;

    // The re-spin of reel 3.

    std::vector<PromisingPair> thirdSpinRule;
    /// What the rule and the landing take each cell for, where that is not its symbol.
    std::optional<StripMap> thirdSpinReading;
    ThirdSpinLanding thirdSpinLanding;
    ThirdReelTint thirdReelTint;

    // What it pays.

    PayTable payTable;
    std::optional<BonusTrigger> bonusTrigger;
    /// The words under the pay chart, two short lines for each of its pages.
    std::vector<std::string> chartNotes;
    CountUpSteps countUpSteps = FINE_STEPS;

    // How it sounds.

    SymbolSet bigStopSymbols;
    ThirdStopSoundRule thirdStopSound;
    std::vector<std::string> spinSounds = {"spinSound4", "spinSound5"};
    /// The spin sounds take turns, instead of being drawn.
    bool spinSoundsInTurn = false;

    // How it looks.

    Highlight highlight = pulseHighlight;
    PulsePositions pulsePositions = STANDARD_PULSES;
    /// The number in the label of each cell's win frame, where that is not its symbol.
    std::optional<StripMap> winFrames;
    bool winOverlayShown = false;
    double symbolScale = 1;
    std::optional<ReelLightSweep> reelLightSweep;
    bool titleLightPulse = false;
    bool tournamentSlide = false;
    bool zeroBalanceIsEmpty = false;

    // Around the spin.

    bool piggyAccrual = true;
    bool coinFlyLocksButtons = true;
    /// The spin button stays lit while the reels turn, though there is nothing to skip yet.
    bool spinButtonStaysLive = false;
    int newMachineBadgeLevel = 25;
    /// The run's first level boost offer opens below the other offers instead of above them.
    bool boostOfferFirst = false;
    /// That offer also follows a spin without a win.
    bool boostOfferAfterLoss = true;

    std::vector<FeatureFactory> features;

    int maxSegments() const { return static_cast<int>(stripMap.strips[0].size()); }
    /// The name of one of the theme's pictures.
    std::string picture(const std::string& part) const { return "machines/" + name + "/" + part; }
    std::string symbolPicture(SymbolId symbol) const { return picture("reel/symbol" + std::to_string(symbol)); }
};

} // namespace quellory
