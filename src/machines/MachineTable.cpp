/*
 * Holds the fixed list of machines and turns an entry into a playable screen. A caller walks the
 * list or finds an entry by name, then passes it to addMachine, which calls the entry's function
 * to build the definition.
 */
#include "machines/MachineTable.h"

#include "engine/slotMachine.h"
#include "machines/Definitions.h"

#include <algorithm>

namespace quellory {
namespace {

// Keep the rows sorted by level, since callers are promised the unlock order; equal levels, such
// as the two at 0, keep their written order. The number in a lock's name need not match the
// machine's: game1 uses lockedOrUnlocked6.
constexpr MachineEntry MACHINES[] = {
    {0, "game18", "doublePantherMachineBtn", "lockedOrUnlocked12", game18},
    {0, "game22", "closeSevenXMachineBtn", "lockedOrUnlocked22", game22},
    {5, "game14", "fiftyXMachineBtn", "lockedOrUnlocked14", game14},
    {10, "game2", "tenXMachineBtn", "lockedOrUnlocked2", game2},
    {15, "game7", "hundredXMachineBtn", "lockedOrUnlocked7", game7},
    {20, "game4", "flaming7MachineBtn", "lockedOrUnlocked4", game4},
    {25, "game1", "fiveXMachineBtn", "lockedOrUnlocked6", game1},
    {30, "game19", "wildRoseMachineBtn", "lockedOrUnlocked18", game19},
    {35, "game5", "gladiatorMachineBtn", "lockedOrUnlocked5", game5},
    {40, "game9", "twoXThreeXFourXFiveXMachineBtn", "lockedOrUnlocked16", game9},
    {45, "game17", "dragonRubyMachineBtn", "lockedOrUnlocked19", game17},
    {50, "game8", "twentyXMachineBtn", "lockedOrUnlocked9", game8},
    {55, "game3", "threeXMachineBtn", "lockedOrUnlocked3", game3},
    {60, "game20", "pinkDiamondMachineBtn", "lockedOrUnlocked1", game20},
    {65, "game21", "twentyfiveX5LineMachineBtn", "lockedOrUnlocked21", game21},
    {70, "game15", "twentyFiveCrazyMachineBtn", "lockedOrUnlocked17", game15},
    {80, "game10", "double50XMachineBtn", "lockedOrUnlocked10", game10},
    {95, "game6", "doubleDiamondMachineBtn", "lockedOrUnlocked8", game6},
    {100, "game16", "diamond7sMachineBtn", "lockedOrUnlocked15", game16},
    {120, "game13", "twelveXDeluxeMachineBtn", "lockedOrUnlocked13", game13},
    {125, "game11", "zeusMachineBtn", "lockedOrUnlocked11", game11},
};

} // namespace

// The view and the pointers from findMachine refer to static data, so they stay valid for the
// whole run.
std::span<const MachineEntry> machineUnlockTable() {
    return MACHINES;
}

// The name must match exactly; "game12" gives null, as no row has it.
const MachineEntry* findMachine(std::string_view name) {
    const auto* found = std::ranges::find(MACHINES, name, &MachineEntry::name);
    return found == std::end(MACHINES) ? nullptr : found;
}

MachineScreen& addMachine(DisplayObject& parent, Shell& shell, const MachineEntry& machine) {
    return parent.add<slotMachine>(shell, machine.define());
}

} // namespace quellory
