#pragma once

#include <span>
#include <string_view>

namespace quellory {

class DisplayObject;
class MachineScreen;
class Shell;
struct MachineDefinition;

/// A machine as the lobby lists it.
struct MachineEntry {
    int unlockLevel;
    std::string_view name;
    /// The lobby's names for the machine's icon and for the lock on it.
    std::string_view iconButton;
    std::string_view lockClip;
    MachineDefinition (*define)();
};

/// All machines, in the order in which they unlock.
std::span<const MachineEntry> machineUnlockTable();
/// Null for an unknown name.
const MachineEntry* findMachine(std::string_view name);

/// Puts a new screen of the machine on top of `parent`.
MachineScreen& addMachine(DisplayObject& parent, Shell& shell, const MachineEntry& machine);

} // namespace quellory
