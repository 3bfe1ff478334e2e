/*
 * Plays the part of a player who taps objects by their path and lets frames pass until the game
 * shows what comes next. The constructor starts the game, so the other methods find it running. A
 * machine must be opened before a spin, since the spin takes its stops from that machine's
 * definition and sets them on its rigged reels. Frames go out through playFrame_, with a text of
 * where the player is and what was tapped last.
 */
#include "bench/Visitor.h"

#include "shell/Main.h"

namespace quellory {
namespace {

constexpr Duration PATIENCE = 60s;
constexpr Duration PAGE_TURN = 1500ms;

} // namespace

Visitor::Visitor(Harness& game, FramePlayer playFrame) : game_(game), playFrame_(std::move(playFrame)) {
    // Saved before the game starts, so that it starts with them. The level is the one that unlocks
    // the last machine of the table.
    Profile& profile = game.profile();
    profile.score.save(100'000'000);
    profile.levelNumber.save(machineUnlockTable().back().unlockLevel);
    profile.ratedStatus.save("rated");
    profile.adStatus.save("noAd");
    game.start();
    watchScreenChange();
}

void Visitor::tap(const std::string& path) {
    const Point point = Harness::centreOf(game_.get(path));
    bool handled = false;
    // Added up rather than set, since several taps may come before the next frame takes the sum.
    input_ += timeOf([&] { handled = game_.tapAt(point); });
    if (!handled) {
        throw std::runtime_error(path + " takes no tap on " + screen_);
    }
    lastTap_ = path;
}

void Visitor::watch(Duration time) {
    // Time passes in whole frames, so a remainder shorter than one still plays a full frame.
    for (; time > Duration::zero(); time -= FRAME_TIME) {
        playFrame(false);
    }
}

void Visitor::watchUntilShowing(const std::string& path) {
    for (Duration waited{}; !game_.showing(path); waited += FRAME_TIME) {
        // Patience is counted in frames played, not in real time, so a slow computer does not run
        // out of it sooner.
        if (waited > PATIENCE) {
            throw std::runtime_error(path + " does not show on " + screen_);
        }
        playFrame(false);
    }
}

void Visitor::spinDailyWheel() {
    tap("bonusSpinBtn");
}

void Visitor::collectDailyPrize() {
    watchUntilShowing("dailySpin.collectBtn");
    watch(500ms);
    tap("dailySpin.collectBtn");
    watch(3s);
}

void Visitor::openMachine(const MachineEntry& entry) {
    const std::string icon(entry.iconButton);
    // The icon may lie in another room, off the stage. Each turn of the page must finish before
    // the icon's place is looked at again.
    while (!STAGE_AREA.contains(Harness::centreOf(game_.get(icon)))) {
        tap("nextRoom");
        watch(PAGE_TURN);
    }
    tap(icon);
    screen_ = entry.name;
    machine_ = game_.get<slotMachine>(screen_);
    // spinTo sets its stops on this feature, so it must be attached before the first spin.
    RiggedReels::attachTo(*machine_);
    watchScreenChange();
}

void Visitor::openTable() {
    tap("blackJackBtn");
    screen_ = "blackjack";
    watchScreenChange();
}

void Visitor::leave() {
    game_.back();
    screen_ = "lobby";
    watchScreenChange();
}

void Visitor::spinToWin() {
    spinTo(stopsThatGive([](const Outcome& outcome) {
        constexpr int leastHalfBets = 20;
        // 20 half bets are ten times the bet.
        return outcome.pay.halfBets >= leastHalfBets && !outcome.bonus &&
               outcome.shouldAnimate == std::array{true, true, true};
    }));
}

void Visitor::spinToBonus() {
    spinTo(stopsThatGive([](const Outcome& outcome) { return outcome.bonus && outcome.pay.halfBets == 0; }));
    // This "spinBtn" is not the "spin_btn" that started the spin.
    watchUntilShowing("spinBtn");
    watch(1s);
    tap("spinBtn");
}

bool Visitor::canSpin() {
    DisplayObject& button = game_.get("spin_btn");
    return game_.stage().objectAt(Harness::centreOf(button)) == &button;
}

void Visitor::spinTo(const Stops& stops) {
    // Keeps away the offers that would wait for an answer.
    game_.get<Main>("Main").run() = {.totalSpins = 1, .firstLevelBoost = true};
    game_.profile().diamond.set(0);
    machine_->feature<RiggedReels>()->stops = stops;
    tap("spin_btn");
}

// Gives the first match in the order of everyThreeStops, so the same machine gets the same stops
// in every run.
Stops Visitor::stopsThatGive(const std::function<bool(const Outcome&)>& wanted) const {
    const MachineDefinition& definition = machine_->cabinet().definition;
    for (const Stops& stops : everyThreeStops(definition.maxSegments())) {
        if (wanted(evaluate(definition, stops))) {
            return stops;
        }
    }
    throw std::runtime_error(screen_ + " has no such line");
}

void Visitor::watchScreenChange() {
    // Plays at least one frame, so the first of a new screen counts as a change even without a
    // splash. The tap on the advertisement goes straight to the game and leaves lastTap_ and
    // input_ alone.
    do {
        playFrame(true);
        if (game_.showing("interstitialAd.closeBtn")) {
            game_.tap("interstitialAd.closeBtn");
        }
    } while (game_.find("splashScreenLoader") != nullptr || game_.find("interstitialAd") != nullptr);
}

void Visitor::playFrame(bool changingScreen) {
    // Taking the input time also resets it, so that no tap is charged to two frames.
    playFrame_({changingScreen, std::exchange(input_, {}), screen_ + " after " + lastTap_});
}

} // namespace quellory
