#pragma once

#include "common/Screen.h"
#include "common/Shell.h"
#include "engine/MachineDefinition.h"
#include "platform/display/Stage.h"

namespace quellory {

/// What every part of a machine works with: the screen that it is on, the machine's definition and
/// the app around it.
struct Cabinet {
    Screen& screen;
    const MachineDefinition& definition;
    Shell& prntMain;

    Profile& profile() const { return prntMain.landscapeSharedObject(); }
    Stage& stage() const { return screen.stage(); }
    Random& random() const { return stage().random(); }
};

/// The height of the pay line on the stage.
inline constexpr double PAY_LINE_Y = 504;

} // namespace quellory
