/*
 * Carries a spin from its first movement to rest. moveReels gives the three reels the same run-up,
 * and the end of reel 3's run-up starts the stop pass, in which each reel turns its own distance
 * and lands through scrollFinished. Reels 1 and 2 have shorter turns, so their stops are settled
 * when reel 3 lands and the re-spin rule is tested. A re-spin brings reel 3 through scrollFinished
 * a second time; thirdSpin_ tells the two landings apart, and onRest_ waits for the second.
 */
#include "engine/parts/Reels.h"

namespace quellory {
namespace {

/// The run-up takes one beat, and the reels then land a beat apart.
constexpr Duration BEAT = 400ms;
constexpr int HALVES_PER_BEAT = 6;
constexpr int MOST_EXTRA_CELLS = 5;

constexpr int THIRD_SPIN_HALVES = 44;
constexpr Duration THIRD_SPIN_TIME = 3500ms;

// Entries are tried in order, each with a draw of its own, and the first hit wins, so a later
// entry has a chance only when those before it miss. With no hit the default tint is returned.
Tint drawTint(const ThirdReelTint& draws, Random& random) {
    for (const TintDraw& draw : draws) {
        if (random.above(draw.above)) {
            return draw.tint;
        }
    }
    return {};
}

} // namespace

Reels::Reels(const Cabinet& cabinet, const Features& features, Action onRest)
    : cabinet_(cabinet), features_(features),
      onRest_(std::move(onRest)), reels_{Reel(cabinet, 1), Reel(cabinet, 2), Reel(cabinet, 3)},
      thirdReelAnimation_(cabinet.screen.child("thirdReelAnimation")), spinSoundChannel_(cabinet.screen) {
    thirdReelAnimation_.x = cabinet.definition.pulsePositions.back().rest;
    thirdReelAnimation_.scaleX = cabinet.definition.symbolScale;
    thirdReelAnimation_.alpha = 0;
}

Stops Reels::stops() const {
    return {reels_[0].stop(), reels_[1].stop(), reels_[2].stop()};
}

void Reels::moveReels() {
    thirdSpin_.reset();
    // The sound is picked before the count goes up, so sounds played in turn begin at index 0,
    // while drawStop, which runs later, sees the first spin as 1.
    spinSoundChannel_.play(nextSpinSound());
    ++spinsOfVisit_;
    for (Reel& reel : reels_) {
        reel.turn(HALVES_PER_BEAT, false, BEAT, &reel == &reels_.back() ? [this] { startStopPass(); } : Action());
    }
}

void Reels::turnOnceAround(const std::string& sound) {
    // Because thirdSpin_ stays set, reel 3 lands through landThirdSpin again and cannot start a
    // further re-spin.
    if (thirdSpin_) {
        thirdSpin_ = reels_[1].stop();
    }
    spinSoundChannel_.play(sound);
    for (Reel& reel : reels_) {
        reel.turn(2 * cabinet_.definition.maxSegments(), true, BEAT * (reel.number + 1),
                  [this, &reel] { scrollFinished(reel); });
    }
}

const std::string& Reels::nextSpinSound() {
    const auto& sounds = cabinet_.definition.spinSounds;
    return cabinet_.definition.spinSoundsInTurn ? sounds[spinsOfVisit_ % sounds.size()]
                                                : cabinet_.random().oneOf(sounds);
}

// The run-up is a whole number of cells, so each reel still reads as whole or blank as it rested.
void Reels::startStopPass() {
    for (Reel& reel : reels_) {
        // A held reel gets no distance but keeps its time and callback, so it still reports a
        // landing in its turn. If reel 2 draws 7, it turns 6 * 2 + 7 = 19 half cells in 800 ms.
        const int halves = reel.held ? 0 : HALVES_PER_BEAT * reel.number + drawStop(reel);
        reel.turn(halves, true, BEAT * reel.number, [this, &reel] { scrollFinished(reel); });
    }
}

int Reels::drawStop(const Reel& reel) {
    if (const auto own = features_.drawStop(reel)) {
        return *own;
    }
    // Half a cell takes a blank stop back onto a symbol, and a symbol onto a blank.
    const bool fromBlank = reel.stop().isBlank() || (cabinet_.definition.startsAsBlank && spinsOfVisit_ == 1);
    // Everything but the last step is even, so that step alone decides the kind of stop. From a
    // symbol, 2 * 3 + 1 = 7 ends on a blank and 2 * 3 + 2 = 8 on a symbol. From a blank the step
    // is 1, which leads to a symbol.
    const int lastStep = !fromBlank && cabinet_.random().chance(cabinet_.definition.wholeStopChance) ? 2 : 1;
    return 2 * cabinet_.random().roundedUpTo(MOST_EXTRA_CELLS) + lastStep;
}

void Reels::scrollFinished(Reel& reel) {
    const bool isLast = &reel == &reels_.back();
    // Placement comes first, so that features and the stop sound get the final stop.
    if (isLast && thirdSpin_) {
        landThirdSpin();
    }
    features_.tell(&Feature::reelLanded, reel);
    if (isLast && !thirdSpin_ && !reel.held && startsThirdSpin(cabinet_.definition, stops())) {
        moveReel3();
        return;
    }
    reel.drum().show(true, false);
    playStopSound(reel);
    reel.shakeTween(isLast ? onRest_ : [] {});
}

void Reels::moveReel3() {
    // Must be set before reel 3 lands again, or scrollFinished would not treat that landing as the
    // end of a re-spin.
    thirdSpin_ = thirdSpinTarget(cabinet_.definition, reels_[1].stop());
    thirdReelAnimation_.alpha = 1;
    thirdReelAnimation_.gotoAndPlay(1);
    thirdReelAnimation_.tint = drawTint(cabinet_.definition.thirdReelTint, cabinet_.random());
    stopAndPlayThirdSpinSound();

    Reel& reel = reels_.back();
    reel.turn(THIRD_SPIN_HALVES, false, THIRD_SPIN_TIME, [this, &reel] { scrollFinished(reel); });
    // Slow enough to follow, so the player sees the symbols go by.
    reel.drum().show(true, true);
}

void Reels::stopAndPlayThirdSpinSound() {
    spinSoundChannel_.play(cabinet_.random().evenChance() ? "thirdReelSound1" : "thirdReelSound2");
}

void Reels::landThirdSpin() {
    thirdReelAnimation_.alpha = 0;
    thirdReelAnimation_.gotoAndStop(1);

    const ThirdSpinLanding& landing = cabinet_.definition.thirdSpinLanding;
    const double draw = cabinet_.random().next() * 100;
    // A draw up to nearMissAbove leaves the reel where its turn ended. With limits of 50 and 80, a
    // draw of 60 would put it on the gap before the target and 90 on the target itself.
    if (draw > landing.nearMissAbove) {
        reels_.back().placeOn(draw > landing.matchAbove ? *thirdSpin_ : thirdSpin_->gapBefore());
    }
}

void Reels::playStopSound(const Reel& reel) {
    const MachineDefinition& definition = cabinet_.definition;
    StopSound sound = definition.bigStopSymbols.contains(reel.symbol()) ? StopSound::big : StopSound::plain;
    if (&reel == &reels_.back()) {
        if (definition.thirdStopSound) {
            sound =
                definition.thirdStopSound(definition.stripMap.lineAt(stops()), thirdSpin_.has_value()).value_or(sound);
        }
        // Returning here also leaves the spin sound running, as the channel is stopped only below.
        if (sound == StopSound::none) {
            return;
        }
        spinSoundChannel_.stop();
    }
    cabinet_.stage().playSound(sound == StopSound::big ? "bigWinStop" : "reelStopSound");
}

} // namespace quellory
