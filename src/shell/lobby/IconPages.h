#pragma once

#include "machines/MachineTable.h"
#include "platform/display/Clip.h"

namespace quellory {

/// The lobby's machine icons, six to a page in the order in which they unlock, and the arrows that
/// slide from page to page. An icon above the player's level wears a lock and ignores taps.
class IconPages {
public:
    using Opener = std::function<void(const MachineEntry&)>;

    IconPages(const Clip& lobbyPage, int level, const Opener& openMachine);

private:
    void addIcon(std::size_t index, int level, const Opener& openMachine);
    void moveLobby(int pages);
    void showArrows();

    Clip& iconHolder_;
    Clip& nextRoom_;
    Clip& previousRoom_;
    Clip& pageDots_;
    int lobbyPageNumber_ = 1;
};

} // namespace quellory
