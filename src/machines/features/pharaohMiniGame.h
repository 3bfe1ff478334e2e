#pragma once

#include "machines/features/TileGame.h"
#include "platform/SoundChannel.h"
#include "platform/display/TextField.h"

#include <array>

namespace quellory {

/// The pharaoh's pyramid of 21 stones, over which the light jumps at random. The player may give up
/// the first and the second result for another try; the third stands.
class pharaohMiniGame final : public TileGame {
public:
    /// Row by row, from the foot of the pyramid.
    static constexpr std::array multiArray{10, 20, 10, 5,  20, 5, //
                                           5,  10, 25, 10, 5,     //
                                           80, 20, 1,  60,        //
                                           15, 5,  10,            //
                                           50, 30,                //
                                           100};

    pharaohMiniGame(Stage& stage, OnResult openPharaohPop);

private:
    void startSpin();
    int animateLight() override;
    void finishedRotating() override;
    void openPop();
    void showChoice(bool shown);

    OnResult openPharaohPop_;
    Clip& acceptBtn_;
    Clip& declineBtn_;
    TextField& tryLeft_;
    TextField& advice_;
    SoundChannel zeusSoundChannel_;
    int maxTry_ = 3;
};

} // namespace quellory
