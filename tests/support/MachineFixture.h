#pragma once

#include "harness/Harness.h"
#include "harness/RiggedReels.h"
#include "machines/MachineTable.h"
#include "support/FakeShell.h"

#include <gmock/gmock.h>

namespace quellory {

/// One machine alone on the stage, under a fake shell, with no offer due and a known balance.
class MachineFixture : public testing::Test {
protected:
    static constexpr Credits BALANCE = 100'000;
    /// From the tap to the evaluation of a spin without a re-spin.
    static constexpr Duration SPIN_TIME = 1750ms;

    MachineFixture() {
        shell.profile.score.save(BALANCE);
        shell.profile.levelNumber.save(60);
        shell.state = {.totalSpins = 1, .firstLevelBoost = true};
    }

    /// Opens a machine, in place of any that is open.
    slotMachine& open(std::string_view name) { return open(findMachine(name)->define()); }

    slotMachine& open(MachineDefinition definition) {
        machine.remove();
        machine = game.stage().root().add<slotMachine>(shell, std::move(definition));
        rig = &RiggedReels::attachTo(*machine);
        shell.takeCalls();
        game.events();
        return *machine;
    }

    void startSpin(const StopIndexes& stops) {
        rig->stops = stopsAt(stops);
        ASSERT_TRUE(game.tap("spin_btn"));
    }

    void waitForRest() {
        ASSERT_TRUE(game.waitUntil([this] { return machine->atRest(); }, 10min));
    }

    /// Plays a whole spin, count-up included, and gives what it won.
    Credits spinTo(const StopIndexes& stops) {
        startSpin(stops);
        const Credits staked = balance();
        waitForRest();
        return balance() - staked;
    }

    Credits balance() const { return shell.profile.balance(); }

    Harness game;
    FakeShell shell{game.stage(), game.store()};
    Ref<slotMachine> machine;
    RiggedReels* rig = nullptr;
};

} // namespace quellory
