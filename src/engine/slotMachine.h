#pragma once

#include "engine/parts/Bets.h"
#include "engine/parts/DoubleUp.h"
#include "engine/parts/Experience.h"
#include "engine/parts/Piggy.h"
#include "engine/parts/Reels.h"
#include "engine/parts/SpinStreak.h"
#include "engine/parts/WinPresentation.h"
#include "engine/tournament/Tournament.h"

namespace quellory {

/// The screen of every slot machine. It leads a spin from the tap through the reels, the features
/// and the evaluation to the count-up, and decides from the state of its parts which buttons take
/// taps. What the machine is like comes from its definition; it never asks which machine it is.
class slotMachine final : public MachineScreen {
public:
    slotMachine(Stage& stage, Shell& prntMain, MachineDefinition definition);

    // For the shell.

    void addOnEnterFrame(Credits amount) override { countUp_.addByCoin(amount); }
    void playOut() override;
    BoostDisplays boostDisplays() override { return boostDisplays_; }
    void setLevelMultiplier(int levelMultiplier) override { experience_.levelMultiplier = levelMultiplier; }
    void openLevelBoost() override { experience_.openLevelBoost(); }

    // For features.

    const Cabinet& cabinet() const { return cabinet_; }
    Reels& reels() { return reels_; }
    WinPresentation& presentation() { return presentation_; }
    Tournament& tournament() { return tournament_; }
    Credits betMoney() const { return bets_.current().bet; }

    void attach(std::unique_ptr<Feature> feature) { features_.add(std::move(feature)); }
    /// The machine's feature of this kind, or null.
    template <class Kind> Kind* feature() const { return features_.find<Kind>(); }

    /// No bet changes and no spin or double-up starts until `collectBonus`.
    void holdForBonus();
    /// Counts a bonus prize into the balance as it is: it takes none of a spin's factors.
    void collectBonus(Credits prize);
    /// Keeps the spin open after its count-up, until the reels have turned and been evaluated again.
    void prolongSpin();

    /// Nothing turns, counts, waits or flies, so the balance is final.
    bool atRest() const { return !spinning() && countUp_.idle() && !doubleUp_.settling(); }

private:
    /// A spin closes the credits' road for as long as its own win is not known.
    bool spinning() const { return countUp_.closed(); }

    void meOnStageNow();
    void meNotOnStageNow();
    void handleKeys(Key key);
    void openLobby();
    void openSettings();

    void spin();
    void spinFunc();
    void shakeFinished();
    void settleSpin();
    void payWin(Credits win);
    void endWithoutWin();
    void countUpEnded(Credits counted);
    void makeOffers();
    void updateButtons();

    const MachineDefinition definition_;
    const Cabinet cabinet_;
    Features features_;
    Bets bets_;
    Reels reels_;
    WinCountUp countUp_;
    WinPresentation presentation_;
    Experience experience_;
    DoubleUp doubleUp_;
    SpinStreak spinStreak_;
    Tournament tournament_;
    Piggy piggy_;
    Clip& spin_btn_;
    Clip& lobbyBtn_;
    BoostDisplays boostDisplays_;

    SpinResult result_;
    /// The spin's line is being paid again: the tournament has had its win, and the spin button stays lit.
    bool prolonged_ = false;
    bool bonusOpen_ = false;
};

} // namespace quellory
