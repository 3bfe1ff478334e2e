/*
 * Checks that a voice's handle goes stale when its sound ends, even if a new sound plays on the
 * same channel.
 */
#include "host/sound/MixerSounds.h"

#include "host/AssetFolder.h"

#include <gtest/gtest.h>

namespace quellory {
namespace {

TEST(MixerSounds, StoppingAVoiceThatHasEndedLeavesItsChannelsNextSoundAlone) {
    constexpr int allChannels = -1;
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const auto sounds = MixerSounds::open(checkedAssetFolder());
    ASSERT_TRUE(sounds);
    sounds->setVolume(0);

    const Sounds::Voice first = sounds->play("bjBet", Sounds::Mode::once).value();
    sounds->stop(first);
    const Sounds::Voice second = sounds->play("bjChip", Sounds::Mode::looped).value();
    // This voice is already over, so the looped sound must play on: one channel is still busy.
    sounds->stop(first);
    EXPECT_EQ(Mix_Playing(allChannels), 1);
    EXPECT_EQ(Mix_Volume(allChannels, -1), 0);
    sounds->stop(second);
    EXPECT_EQ(Mix_Playing(allChannels), 0);
}

} // namespace

} // namespace quellory
