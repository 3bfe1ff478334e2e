#include "host/sound/MixerSounds.h"

#include "platform/AssetError.h"

#include <algorithm>

namespace quellory {
namespace {

constexpr int SAMPLE_RATE = 44'100;
constexpr int STEREO = 2;
/// About a frame and a half: short enough that a reel is heard as it lands.
constexpr int BUFFER_SAMPLES = 1024;
/// Leaves room for a tune, a sting and the reels to sound together without clipping.
constexpr double CHANNEL_LEVEL = 0.7;

} // namespace

std::unique_ptr<Sounds> MixerSounds::open(const std::filesystem::path& assets) {
    // Counting comes first: trying to open a device that is not there fills standard error with complaints.
    const bool hasDevice = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && SDL_GetNumAudioDevices(SDL_FALSE) != 0;
    if (!hasDevice || Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, STEREO, BUFFER_SAMPLES) != 0) {
        return nullptr;
    }
    return std::unique_ptr<Sounds>(new MixerSounds(assets));
}

MixerSounds::MixerSounds(const std::filesystem::path& assets) : files_(assets) {
    Mix_AllocateChannels(CHANNELS);
    setVolume(1);
    for (const std::string& name : files_.names()) {
        samplesOf(name);
    }
}

MixerSounds::~MixerSounds() {
    samples_.clear();
    Mix_CloseAudio();
}

std::optional<Sounds::Voice> MixerSounds::play(const std::string& name, Mode mode) {
    constexpr int anyChannel = -1;
    constexpr int forever = -1;
    const int channel = Mix_PlayChannel(anyChannel, &samplesOf(name), mode == Mode::looped ? forever : 0);
    if (channel < 0) {
        return std::nullopt;
    }
    return voices_.at(channel) = Voice{++voicesUsed_};
}

void MixerSounds::stop(Voice voice) {
    for (int channel = 0; channel < CHANNELS; ++channel) {
        if (voices_.at(channel) == voice) {
            Mix_HaltChannel(channel);
        }
    }
}

void MixerSounds::setVolume(double volume) {
    constexpr int allChannels = -1;
    Mix_Volume(allChannels, static_cast<int>(std::clamp(volume, 0.0, 1.0) * CHANNEL_LEVEL * MIX_MAX_VOLUME));
}

Mix_Chunk& MixerSounds::samplesOf(const std::string& name) {
    auto& samples = samples_[name];
    if (!samples) {
        samples.reset(Mix_LoadWAV(files_.path(name).c_str()));
    }
    if (!samples) {
        throw AssetError("missing sound " + files_.path(name).string());
    }
    return *samples;
}

} // namespace quellory
