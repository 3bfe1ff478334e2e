#pragma once

#include "platform/SoundChannel.h"

namespace quellory {

/// The music under a count-up: one tune after another until it is stopped, then a closing sting.
/// Every way of starting it does nothing while it already plays.
class WinMusic {
public:
    explicit WinMusic(DisplayObject& owner) : owner_(owner), winSoundChannel_(owner) {}

    void start();
    void startWith(const std::string& firstSound);
    /// The big-win tune. Tunes and sting stay the big ones, in later count-ups too, until `cut`.
    void startBig();

    /// Ends the music with its sting; does nothing while it is silent.
    void stopWinSound();
    /// Ends the music without a sting.
    void cut();

private:
    enum class SoundValue { plain, bigWin };

    std::string nextTune();
    void loopWin(const std::string& winSoundPlay);

    DisplayObject& owner_;
    SoundChannel winSoundChannel_;
    SoundValue soundValue_ = SoundValue::plain;
};

} // namespace quellory
