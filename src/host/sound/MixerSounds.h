#pragma once

#include "host/Sdl.h"
#include "host/sound/SoundFiles.h"
#include "platform/services/Sounds.h"

#include <SDL_mixer.h>

#include <array>

namespace quellory {

/// Sounds on the device's speakers, through SDL's mixer. All are read when the speakers open: read
/// when first played, one would cost its frame a millisecond, and one first played late in a visit
/// would stay beside the next visit's pictures.
class MixerSounds final : public Sounds {
public:
    /// Gives nothing where there is no sound device.
    static std::unique_ptr<Sounds> open(const std::filesystem::path& assets);
    ~MixerSounds() override;

    std::optional<Voice> play(const std::string& name, Mode mode) override;
    void stop(Voice voice) override;
    Duration length(const std::string& name) override { return files_.length(name); }
    void setVolume(double volume) override;

private:
    static constexpr int CHANNELS = 32;

    explicit MixerSounds(const std::filesystem::path& assets);
    Mix_Chunk& samplesOf(const std::string& name);

    SoundFiles files_;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> samples_;
    /// What each channel was last given to play.
    std::array<Voice, CHANNELS> voices_{};
    std::uint64_t voicesUsed_ = 0;
};

} // namespace quellory
