#pragma once

#include "platform/services/Sounds.h"
#include "platform/timeline/Timer.h"

namespace quellory {

/// Plays one sound at a time for a display object and can stop it or tell when it has ended. The
/// sound stops with the channel. Its end is timed on the game's clock, so a run replays the same
/// with or without a sound device.
class SoundChannel {
public:
    explicit SoundChannel(DisplayObject& owner) : owner_(owner) {}
    ~SoundChannel() { stop(); }
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    void play(const std::string& name, Action onComplete = {});
    /// Repeats the sound without a gap until it is stopped.
    void loop(const std::string& name);
    void stop();
    bool playing() const { return looping_ || untilEnd_.running(); }

private:
    DisplayObject& owner_;
    std::optional<Sounds::Voice> voice_;
    Timer untilEnd_;
    bool looping_ = false;
};

} // namespace quellory
