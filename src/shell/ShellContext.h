#pragma once

#include "ads/adManager.h"
#include "common/Shell.h"
#include "platform/services/Services.h"
#include "shell/lobby/lobby.h"

namespace quellory {

/// What the parts of the shell work with. All of it but the lobby lasts for the whole run.
struct ShellContext {
    /// The parent of the screen and of the pages over it, and the owner of the run's timers.
    DisplayObject& main;
    const Services& services;
    Profile& profile;
    RunState& run;
    adManager& adSelector;
    /// Empty while a machine or the table is showing.
    Ref<lobby> lobbyPage;
};

} // namespace quellory
