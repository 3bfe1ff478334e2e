/*
 * Carries out the steps that scenes are made of: entering the lobby, opening a machine, tapping,
 * waiting and taking pictures. Time is the harness's virtual time, so a wait runs frames instead
 * of sleeping. openMachine remembers the machine and rigs its reels, which startSpin and
 * waitForRest rely on, so it has to come before them.
 */
#include "gallery/Visit.h"

#include "common/Levels.h"
#include "machines/MachineTable.h"

#include <stdexcept>

namespace quellory::gallery {
namespace {

constexpr Duration SPLASH_TIME = 3500ms;
constexpr Duration PAGE_TURN_TIME = 1500ms;
constexpr Duration VIDEO_TIME = 6s;
constexpr int FRAMES_OF_A_FILM = 18;

void require(bool done, const std::string& what) {
    if (!done) {
        throw std::runtime_error("could not " + what);
    }
}

} // namespace

Visit::Visit(Album& album) : album_(album) {
    profile.score.save(1'284'500);
    profile.levelNumber.save(machineUnlockTable().back().unlockLevel);
    // Half the points this level requires, which keeps a level-up out of scenes that do not ask
    // for one.
    profile.diamond.save(pointsRequired(machineUnlockTable().back().unlockLevel) / 2);
    profile.piggyAmount.save(48'250);
    profile.bonusOldDate.save(game.stage().now());
    profile.ratedStatus.save("rated");
    profile.adStatus.save("noAd");
}

void Visit::enterLobby() {
    game.start();
    waitOutSplash();
    // No offer comes between a scene and its machine unless the scene asks for it.
    shell().run().totalSpins = 1;
    shell().run().firstLevelBoost = true;
}

slotMachine& Visit::openMachine(std::string_view name) {
    const std::string icon(findMachine(name)->iconButton);
    // An icon centred beyond the stage's right edge is on a later page. Pages are only turned
    // forwards.
    while (Harness::centreOf(game.get(icon)).x > STAGE_AREA.width) {
        turnLobbyPage();
    }
    tap(icon);
    waitOutSplash();
    machine_ = game.get<slotMachine>(name);
    RiggedReels::attachTo(*machine_);
    return *machine_;
}

void Visit::turnLobbyPage() {
    tap("nextRoom");
    game.wait(PAGE_TURN_TIME);
}

void Visit::waitOutSplash() {
    if (game.showing("interstitialAd")) {
        tap("interstitialAd.closeBtn");
    }
    game.wait(SPLASH_TIME);
}

void Visit::tap(const std::string& path) {
    // Being shown is not enough: a covered object's tap goes to whatever covers it, and this
    // throws if no handler ran.
    require(game.showing(path) && game.tap(path), "tap " + path);
}

void Visit::waitFor(const std::string& path) {
    require(game.waitUntil([&] { return game.showing(path); }), "find " + path);
}

void Visit::startSpin(const Stops& stops) {
    // The stops stay in force for later spins too, until the next call replaces them.
    machine_->feature<RiggedReels>()->stops = stops;
    tap("spin_btn");
}

void Visit::waitForRest() {
    require(game.waitUntil([this] { return machine_->atRest(); }, 10min), "see the spin end");
}

void Visit::watchVideo() {
    game.wait(VIDEO_TIME);
    tap("rewardedAd.closeBtn");
    // One more frame lets the game act on the closing.
    game.wait(FRAME_TIME);
}

void Visit::shoot(const std::string& title, Duration after) {
    game.wait(after);
    album_.add(game, title);
}

void Visit::film(Duration length) {
    // 1800 ms gives steps of 100 ms and titles from 100ms to 1800ms; each title is the time since
    // filming began.
    const Duration step = length / FRAMES_OF_A_FILM;
    for (int frame = 1; frame <= FRAMES_OF_A_FILM; ++frame) {
        shoot(std::to_string(static_cast<int>(frame * step / 1ms)) + "ms", step);
    }
}

} // namespace quellory::gallery
