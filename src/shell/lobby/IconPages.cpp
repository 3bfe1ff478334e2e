/*
 * Builds the strip of machine icons and slides it sideways a page at a time. Each entry of the
 * machine table gives an icon and a lock at the same place, and the icon gets its tap handler only
 * if the level passed in is high enough. The arrows change the page number, and showArrows hides
 * the arrow that would lead past either end, which keeps the number within PAGE_X.
 */
#include "shell/lobby/IconPages.h"

#include "common/CreditsText.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"

namespace quellory {
namespace {

/// Where the strip of icons stands for each page.
constexpr double PAGE_X[] = {0, -489, -978, -1462};
constexpr Point PLACES_ON_A_PAGE[] = {{143, 270}, {337, 270}, {143, 423}, {337, 423}, {143, 576}, {337, 576}};
/// The last machine of all stands alone on a pedestal.
constexpr Point PLACE_OF_HONOUR{240, 456};
constexpr double SCALE_OF_HONOUR = 1.25;

/// In hundredths of a credit.
constexpr std::int64_t FIRST_PROG_DUMMY = 10'000'000'00;

// Index 7 is the second place on the second page: x is 337 + 489 = 826, which appears at 337 once
// the strip stands at -489. PAGE_X has four pages, so the table may hold at most 24 machines.
void place(DisplayObject& object, std::size_t index) {
    constexpr std::size_t perPage = std::size(PLACES_ON_A_PAGE);
    const bool last = index + 1 == machineUnlockTable().size();
    object.moveTo(last ? PLACE_OF_HONOUR : PLACES_ON_A_PAGE[index % perPage]);
    object.x -= PAGE_X[index / perPage];
    object.setScale(last ? SCALE_OF_HONOUR : 1);
}

/// The meter only advertises the jackpot: it is not the amount that the machine pays.
void addJackpotMeter(Clip& icon) {
    auto& progressiveDummy = icon.add<Clip>("iconJackpotMeter").child<TextField>("progressiveDummy");
    setProgressiveText(progressiveDummy, FIRST_PROG_DUMMY);
    // The lambda keeps its own count, hence mutable. Ten steps of a hundredth each second add one
    // credit in 10 seconds.
    auto countProgDummy = [&progressiveDummy, progDummy = FIRST_PROG_DUMMY]() mutable {
        setProgressiveText(progressiveDummy, ++progDummy);
    };
    icon.every(100ms, countProgDummy);
}

} // namespace

IconPages::IconPages(const Clip& lobbyPage, int level, const Opener& openMachine)
    : iconHolder_(lobbyPage.child("iconHolder")), nextRoom_(lobbyPage.child("nextRoom")),
      previousRoom_(lobbyPage.child("previousRoom")), pageDots_(lobbyPage.child("pageDots")) {
    for (std::size_t index = 0; index < machineUnlockTable().size(); ++index) {
        addIcon(index, level, openMachine);
    }
    // Finds the icon by the name that addIcon gave it, so it has to come after the loop.
    addJackpotMeter(iconHolder_.child("gladiatorMachineBtn"));
    nextRoom_.onTap([this] { moveLobby(1); });
    previousRoom_.onTap([this] { moveLobby(-1); });
    showArrows();
}

void IconPages::addIcon(std::size_t index, int level, const Opener& openMachine) {
    const MachineEntry& machine = machineUnlockTable()[index];
    auto& icon = iconHolder_.add<Button>("machineIcon", Variables{{"machine", std::string(machine.name)}});
    icon.name = machine.iconButton;
    place(icon, index);

    auto& lock = iconHolder_.add<Clip>("machineLock", Variables{{"level", std::to_string(machine.unlockLevel)}});
    lock.name = machine.lockClip;
    place(lock, index);

    // A negative level counts as 0, so machines that unlock at 0 are open to everyone.
    if (machine.unlockLevel <= std::max(level, 0)) {
        lock.gotoAndStop("open");
        // The entry is held by reference, so the table must outlive the icon.
        icon.onTap([&machine, openMachine] { openMachine(machine); });
    }
}

void IconPages::moveLobby(int pages) {
    lobbyPageNumber_ += pages;
    iconHolder_.tween({.x = PAGE_X[lobbyPageNumber_ - 1], .duration = 1500ms, .ease = ease::backOut});
    showArrows();
}

void IconPages::showArrows() {
    previousRoom_.visible = lobbyPageNumber_ > 1;
    nextRoom_.visible = lobbyPageNumber_ < std::ssize(PAGE_X);
    pageDots_.gotoAndStop(lobbyPageNumber_);
}

} // namespace quellory
