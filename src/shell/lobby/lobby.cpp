/*
 * Sets up the home screen from the profile and rewrites its figures on request. The constructor
 * fills in missing credits and tickets before it shows them. The texts do not follow the profile
 * by themselves, so a change of balance or tickets has to be followed by showBalance or
 * showTickets.
 */
#include "shell/lobby/lobby.h"

#include "common/CreditsText.h"
#include "common/Levels.h"
#include "platform/display/TextField.h"
#include "shell/lobby/LobbyLights.h"

namespace quellory {
namespace {

constexpr Credits STARTING_CREDITS = 15'000;

void askToExit(const Services& services) {
    services.dialogs.ask({.title = "EXIT?", .message = "Are you sure you want to exit?", .yes = "YES", .no = "NO"},
                         [&lifeCycle = services.lifeCycle](const std::string& button) {
                             // Any other answer leaves the game running.
                             if (button == "YES") {
                                 lifeCycle.quit();
                             }
                         });
}

} // namespace

lobby::lobby(Stage& stage, Profile& profile, const Services& services, const IconPages::Opener& openMachine)
    : Clip(stage, "lobby"), profile_(profile), totalCredits_(child<TextField>("totalCredits")),
      totalTicket_(child<TextField>("totalTicket")), pages_(*this, profile.levelNumber.valueOr(0), openMachine) {
    // A saved score is kept even if it is 0, so a player who has lost everything does not get the
    // first credits again.
    profile.score.saveIfAbsent(STARTING_CREDITS);
    // Covers both a missing count, read as -1, and a negative one.
    if (profile.totalTicket.valueOr(-1) < 0) {
        profile.totalTicket.save(0);
    }
    showBalance();
    showTickets();
    LevelDisplay(*this).updateLevel(profile);
    startLobbyLights(*this);

    child("videoBtn").onTap([&dummy = child<TextField>("dummy")] { dummy.setText("loading"); });
    if (services.lifeCycle.isDevice()) {
        onKey([&services](Key /*any*/) { askToExit(services); });
    }
}

void lobby::showBalance() {
    setText(totalCredits_, profile_.balance());
}

void lobby::showTickets() {
    totalTicket_.setText(std::to_string(profile_.totalTicket.valueOr(0)));
}

void lobby::showHighRollerLook() {
    child("highButton").visible = false;
    child("lobbyBg").gotoAndStop("highRoller");
}

} // namespace quellory
