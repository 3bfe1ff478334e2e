#pragma once

#include "common/Levels.h"
#include "engine/parts/WinCountUp.h"

namespace quellory {

class levelUpMsg;

/// Experience points and levels: the bar, the level-up pop-up with its reward, and the offer of the
/// 2x level boost. A level is gained as a spin starts; its pop-up waits for that spin's end.
class Experience {
public:
    Experience(const Cabinet& cabinet, WinCountUp& countUp);

    /// 2 while the shell runs the level boost.
    int levelMultiplier = 1;

    /// Grants a spin's points.
    void updateDiamond(int points);
    /// Opens the pop-up if a level has been gained since it last opened.
    void openLevelUpMsg();
    void openLevelBoost();
    /// Opens the boost offer if this run has not yet seen it.
    void offerFirstLevelBoost();

private:
    int level() const { return cabinet_.profile().levelNumber.valueOr(1); }
    int points() const { return cabinet_.profile().diamond.valueOr(0); }
    void closeLevelUpMsg(levelUpMsg& popUp);
    void showVideo(levelUpMsg& popUp);
    void closeLevelBoost() { lvl2x_.remove(); }
    void updateLevel(bool animate);
    void flashBar(bool animate);
    void showProgress(bool animate);

    Cabinet cabinet_;
    WinCountUp& countUp_;
    LevelDisplay display_;
    /// After a level-up, still the finished level's until the bar has flashed.
    int diamondRequired_ = 0;
    bool shouldOpenLevelUpPage_ = false;
    Ref<Clip> lvl2x_;
};

} // namespace quellory
