/*
 * Keeps one voice at a time: play() and loop() first call stop(), and a timer as long as the sound
 * ends a played one.
 */
#include "platform/SoundChannel.h"

#include "platform/display/Stage.h"

namespace quellory {

void SoundChannel::play(const std::string& name, Action onComplete) {
    stop();
    voice_ = owner_.stage().playSound(name);
    untilEnd_ = owner_.after(owner_.stage().sounds().length(name), [this, onComplete = std::move(onComplete)] {
        // Cleared before the callback, so that a voice started by onComplete is not lost.
        voice_.reset();
        if (onComplete) {
            onComplete();
        }
    });
}

void SoundChannel::loop(const std::string& name) {
    stop();
    voice_ = owner_.stage().playSound(name, Sounds::Mode::looped);
    looping_ = true;
}

void SoundChannel::stop() {
    if (voice_) {
        owner_.stage().sounds().stop(*voice_);
    }
    voice_.reset();
    untilEnd_.stop();
    looping_ = false;
}

} // namespace quellory
