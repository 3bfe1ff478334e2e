#pragma once

#include "host/EventLog.h"
#include "host/sound/SoundFiles.h"
#include "platform/services/Sounds.h"

namespace quellory {

/// Sounds that nobody hears, for a game without a sound device. It keeps track of what would be
/// playing, so that a test can listen.
class SilentSounds final : public Sounds {
public:
    SilentSounds(const std::filesystem::path& assets, const WallClock& clock, EventLog& log)
        : files_(assets), clock_(clock), log_(log) {}

    std::optional<Voice> play(const std::string& name, Mode mode) override;
    void stop(Voice voice) override { playing_.erase(voice); }
    Duration length(const std::string& name) override { return files_.length(name); }
    void setVolume(double volume) override { volume_ = volume; }

    double volume() const { return volume_; }
    /// The sounds that have neither ended nor been stopped, oldest first.
    std::vector<std::string> playing();

private:
    struct Playing {
        std::string name;
        Date end;
    };

    void forgetEnded();

    SoundFiles files_;
    const WallClock& clock_;
    EventLog& log_;
    std::map<Voice, Playing> playing_;
    std::uint64_t voicesUsed_ = 0;
    double volume_ = 1;
};

} // namespace quellory
