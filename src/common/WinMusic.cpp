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
        bigWin_ = true;
        start();
    }
}

void WinMusic::stopWinSound() {
    if (!winSoundChannel_.playing()) {
        return;
    }
    winSoundChannel_.stop();
    Stage& stage = owner_.stage();
    if (bigWin_) {
        stage.playSound("winStop3");
    } else {
        stage.playSound(stage.random().evenChance() ? "winStop2" : "winStop1");
    }
}

void WinMusic::cut() {
    winSoundChannel_.stop();
    bigWin_ = false;
}

std::string WinMusic::nextTune() {
    if (bigWin_) {
        return "winSound3";
    }
    return owner_.stage().random().evenChance() ? "winSound2" : "winSound1";
}

void WinMusic::loopWin(const std::string& sound) {
    winSoundChannel_.play(sound, [this] { loopWin(nextTune()); });
}

} // namespace quellory
