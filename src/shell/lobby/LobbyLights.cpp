/*
 * Keeps the lobby's lights moving by two kinds of loop. The background lights and the side lights
 * run timed rounds that schedule their own successor, while the other decorations swing or revolve
 * through shared helpers. Calling startLobbyLights once per lobby is enough to start them.
 */
#include "shell/lobby/LobbyLights.h"

#include "common/Loops.h"

namespace quellory {
namespace {

struct Flash {
    int light;
    // Counted from the beginning of the round.
    Duration start;
    Duration fade;
};

// A light begins to fade out one second after its start. The last one starts at 9 s, fades from 10
// s and is dark at 11 s, just as the next round begins, so a later or slower flash needs a longer
// SEQUENCE_TIME.
constexpr Flash LIGHT_SEQUENCE[] = {
    {1, 0s, 500ms},  {8, 2s, 500ms}, {5, 3s, 1s}, {9, 3500ms, 1s}, {3, 5s, 1s},
    {6, 5500ms, 1s}, {7, 7s, 1s},    {2, 8s, 1s}, {4, 9s, 1s},
};
constexpr Duration FLASH_TIME = 1s;
constexpr Duration SEQUENCE_TIME = 11s;
/// More than full, so that a light comes up quickly and lingers.
constexpr double FLASH_ALPHA = 2;

constexpr Duration SIDE_LIGHT_FADE = 500ms;

void runLightSequence(Clip& lobbyBg) {
    for (const Flash& flash : LIGHT_SEQUENCE) {
        Clip& light = lobbyBg.child("anim", flash.light);
        light.alpha = 0;
        light.tween({.alpha = FLASH_ALPHA, .duration = flash.fade, .delay = flash.start});
        light.tween({.alpha = 0, .duration = flash.fade, .delay = flash.start + FLASH_TIME});
    }
    // The timer is set on the clip that the lambda refers to, so the loop ends with it.
    lobbyBg.after(SEQUENCE_TIME, [&lobbyBg] { runLightSequence(lobbyBg); });
}

void runSideLights(Clip& lobbyBg) {
    for (const int number : {1, 2}) {
        Clip& light = lobbyBg.child("sideLight", number);
        // Light 1 goes out from 0 to 0.5 s and light 2 from 0.5 to 1 s; both return by 1.5 s, when
        // the next round starts.
        light.tween({.alpha = 0, .duration = SIDE_LIGHT_FADE, .delay = SIDE_LIGHT_FADE * (number - 1)});
        light.tween({.alpha = 1, .duration = SIDE_LIGHT_FADE, .delay = SIDE_LIGHT_FADE * 2});
    }
    lobbyBg.after(SIDE_LIGHT_FADE * 3, [&lobbyBg] { runSideLights(lobbyBg); });
}

} // namespace

void startLobbyLights(const Clip& lobbyPage) {
    Clip& lobbyBg = lobbyPage.child("lobbyBg");
    runLightSequence(lobbyBg);
    runSideLights(lobbyBg);
    lobbyBg.child("logoStand").add<lightAnim>();
    lobbyBg.child("leftTube").add<insideReelLight>();
    lobbyBg.child("rightTube").add<insideReelLight>();
    swing(lobbyPage.child("blackJackBtn.jackCard"), {.rotation = 14, .duration = 1s});
    revolve(lobbyPage.child("flare"), 10s);
}

insideReelLight::insideReelLight(Stage& stage) : Clip(stage, "insideReelLight") {
    swing(*this, {.y = 450, .duration = 1s});
}

lightAnim::lightAnim(Stage& stage) : Clip(stage, "lightAnim") {
    swing(child("masker"), {.y = 180, .duration = 5s});
    swing(child("backLight"), {.alpha = 0.2, .duration = 3s});
}

} // namespace quellory
