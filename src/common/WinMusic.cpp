/*
 * Chains win tunes on one channel and ends them with a matching sting. `soundValue_` selects both,
 * and it outlives a normal stop.
 */
#include "common/WinMusic.h"

#include "platform/display/Stage.h"

namespace quellory {

void WinMusic::start() {
    if (!winSoundChannel_.playing()) {
        loopWin(nextTune());
    }
}

void WinMusic::startWith(const std::string& firstSound) {
    if (!winSoundChannel_.playing()) {
        loopWin(firstSound);
    }
}

void WinMusic::startBig() {
    if (!winSoundChannel_.playing()) {
        // Set before starting, because `nextTune` reads it to choose the first tune.
        soundValue_ = SoundValue::bigWin;
        start();
    }
}

void WinMusic::stopWinSound() {
    if (!winSoundChannel_.playing()) {
        return;
    }
    winSoundChannel_.stop();
    Stage& stage = owner_.stage();
    if (soundValue_ == SoundValue::bigWin) {
        stage.playSound("winStop3");
    } else {
        stage.playSound(stage.random().evenChance() ? "winStop2" : "winStop1");
    }
}

// Unlike `stopWinSound`, this also returns to the plain tunes, even when nothing is playing.
void WinMusic::cut() {
    winSoundChannel_.stop();
    soundValue_ = SoundValue::plain;
}

std::string WinMusic::nextTune() {
    if (soundValue_ == SoundValue::bigWin) {
        return "winSound3";
    }
    return owner_.stage().random().evenChance() ? "winSound2" : "winSound1";
}

void WinMusic::loopWin(const std::string& winSoundPlay) {
    // Each ending draws the next tune afresh, so a special first sound plays just once.
    winSoundChannel_.play(winSoundPlay, [this] { loopWin(nextTune()); });
}

} // namespace quellory
