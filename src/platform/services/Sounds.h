#pragma once

#include "platform/Time.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quellory {

/// The baked sounds, by name. Several can play at once, also of one name. An unknown name throws AssetError.
class Sounds {
public:
    /// One playing of a sound. A value is never used twice, so stopping one that has ended does nothing.
    enum class Voice : std::uint64_t {};
    enum class Mode { once, looped };

    virtual ~Sounds() = default;

    /// Gives nothing if the sound cannot be played just now; the game goes on without it.
    virtual std::optional<Voice> play(const std::string& name, Mode mode) = 0;
    virtual void stop(Voice voice) = 0;
    virtual Duration length(const std::string& name) = 0;
    /// The one volume of all sounds, 0 to 1.
    virtual void setVolume(double volume) = 0;
};

} // namespace quellory
