/*
 * Plays nothing: each voice gets an end time from the clock and the file's length, and ended
 * voices are dropped on the next play or query.
 */
#include "host/sound/SilentSounds.h"

namespace quellory {

std::optional<Sounds::Voice> SilentSounds::play(const std::string& name, Mode mode) {
    // Comes first, so that a missing sound throws before anything is logged.
    const Date end = clock_.now() + std::chrono::floor<Date::duration>(length(name));
    log_.record("sound", name);
    forgetEnded();
    const Voice voice{++voicesUsed_};
    playing_[voice] = {name, mode == Mode::looped ? Date::max() : end};
    return voice;
}

std::vector<std::string> SilentSounds::playing() {
    forgetEnded();
    std::vector<std::string> names;
    for (const auto& each : playing_) {
        names.push_back(each.second.name);
    }
    return names;
}

void SilentSounds::forgetEnded() {
    std::erase_if(playing_, [now = clock_.now()](const auto& each) { return each.second.end <= now; });
}

} // namespace quellory
