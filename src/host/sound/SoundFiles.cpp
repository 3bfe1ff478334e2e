/*
 * Finds a sound's length by walking the chunks of its WAV file, and keeps it by name so that later
 * calls need no disk.
 */
#include "host/sound/SoundFiles.h"

#include "host/AssetFolder.h"
#include "host/Sdl.h"
#include "platform/AssetError.h"

namespace quellory {
namespace {

Duration lengthOfWav(const std::filesystem::path& file) {
    constexpr Sint64 firstChunk = 12;
    constexpr Sint64 offsetOfByteRate = 8;
    const Owned<SDL_RWops, SDL_RWclose> wav(SDL_RWFromFile(file.c_str(), "rb"));
    std::string id(4, ' ');
    Uint32 bytesPerSecond = 0;
    Sint64 chunk = firstChunk;
    while (wav && SDL_RWseek(wav.get(), chunk, RW_SEEK_SET) == chunk &&
           SDL_RWread(wav.get(), id.data(), id.size(), 1) == 1) {
        const Uint32 size = SDL_ReadLE32(wav.get());
        // Chunks are padded to an even size: one of 5 bytes starting at 20 is followed by the next
        // at 26.
        chunk = SDL_RWtell(wav.get()) + size + size % 2;
        if (id == "fmt ") {
            SDL_RWseek(wav.get(), offsetOfByteRate, RW_SEEK_CUR);
            bytesPerSecond = SDL_ReadLE32(wav.get());
        } else if (id == "data" && bytesPerSecond > 0) {
            // 88200 bytes at 44100 a second give two seconds.
            return Duration(1s) * size / bytesPerSecond;
        }
    }
    // Also reached when the file does not open, as the loop then never starts.
    throw AssetError("missing sound " + file.string());
}

} // namespace

Duration SoundFiles::length(const std::string& name) {
    const auto found = lengths_.find(name);
    return found != lengths_.end() ? found->second : lengths_[name] = lengthOfWav(path(name));
}

std::vector<std::string> SoundFiles::names() const {
    return namesIn(folder_, ".wav");
}

} // namespace quellory
