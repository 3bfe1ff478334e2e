/*
 * Kills a playing game at random moments and checks that its saved profile is that of a whole
 * flush. A child process plays for ever, and its WatchedStore notes a fingerprint of the values
 * before and after each flush in a Progress that both processes share. The parent waits for a
 * moment, kills the child, reopens a copy of the files and compares. Each round plays on with the
 * files the last one left.
 */
#include "harness/Harness.h"
#include "host/store/SqliteStore.h"
#include "shell/Main.h"
#include "support/ChildProcess.h"
#include "support/Rounds.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <sys/mman.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace quellory {
namespace {

namespace fs = std::filesystem;

template <class Value> const Value& printable(const Value& value) {
    return value;
}

std::int64_t printable(Date date) {
    return date.time_since_epoch().count();
}

/// Differs if any key, type or value does.
std::size_t fingerprintOf(const Store::Values& values) {
    std::ostringstream text;
    // Hexadecimal writes a double exactly; the default six digits would let nearby amounts pass
    // for equal.
    text << std::hexfloat;
    for (const auto& [key, value] : values) {
        text << key << value.index();
        std::visit([&text](const auto& held) { text << printable(held) << '\n'; }, value);
    }
    return std::hash<std::string>()(text.str());
}

/// What a game has done so far, in memory that it shares with its killer.
struct Progress {
    std::atomic<std::size_t> flushBegun;
    std::atomic<std::size_t> flushCompleted;
    std::atomic<int> taps;

    // A flush of unchanged values does not show here, since both fingerprints are then the same.
    bool flushing() const { return flushBegun != flushCompleted; }
};

/// Passes everything on to a real store, and notes what each flush is to save.
class WatchedStore final : public Store {
public:
    WatchedStore(Store& real, Progress& progress) : real_(real), progress_(progress) {}

    const Values& values() const override { return real_.values(); }
    void set(const std::string& key, Value value) override { real_.set(key, std::move(value)); }
    void flush() override {
        // Noted before the real flush starts, and the other only after it returns, so that
        // whenever the kill comes, the files can be held to one of the two.
        progress_.flushBegun = fingerprintOf(values());
        real_.flush();
        progress_.flushCompleted = progress_.flushBegun.load();
    }

private:
    Store& real_;
    Progress& progress_;
};

class Kills : public testing::Test {
protected:
    ~Kills() override { munmap(&progress, sizeof progress); }

    /// Taps whatever can be tapped, and a spin button most of all.
    [[noreturn]] void playForEver(std::uint64_t seed) {
        const Date now = HarnessOptions().now + seed * 5h;
        Harness game({.dataDir = data.path(), .seed = seed, .now = now});
        const Services& real = game.services();
        WatchedStore store(real.store, progress);
        // Main is added by hand with the watched store in place of the real one; the other
        // services are passed on as they are.
        game.stage().root().add<Main>(Services{real.settings, store, real.lifeCycle, real.dialogs, real.http,
                                               real.webViews, real.notifications, real.social, real.bannerNetwork,
                                               real.videoNetwork});
        // Counts turns, including those in which nothing could be tapped.
        for (Random player(seed);; ++progress.taps) {
            game.wait(player.below(180) * FRAME_TIME);
            const bool spun = player.chance(0.7) && game.showing("spin_btn") && game.tap("spin_btn");
            if (const auto paths = game.tappable(); !spun && !paths.empty()) {
                game.tap(player.oneOf(paths));
            }
        }
    }

    /// Most of play goes by between flushes, so some kills are aimed at one, and some at the start-up.
    void awaitMoment(Random& chance, ChildProcess& game) const {
        const int taps = chance.chance(0.15) ? 0 : chance.below(150);
        while (progress.taps < taps && !game.hasEnded()) {
            std::this_thread::sleep_for(200us);
        }
        std::this_thread::sleep_for(chance.below(taps == 0 ? 20'000 : 2000) * 1us);
        if (chance.evenChance()) {
            // Spins without sleeping, as a flush may be over sooner than a sleep. It gives up
            // after 50 more turns or when the game ends.
            for (const int end = progress.taps + 50; !progress.flushing() && progress.taps < end && !game.hasEnded();) {
            }
        }
    }

    /// Reads a copy, so that the next game finds the files as the kill left them.
    Store::Values reopen() {
        const TemporaryFolder copy;
        fs::copy(data.path(), copy.path());
        DataFolder folder(copy.path(), errors);
        // Opened only so that trouble with this file would also be told in `errors`.
        const SqliteStore device(folder, "device");
        return SqliteStore(folder, "myScoresObject").values();
    }

    TemporaryFolder data;
    std::ostringstream errors;
    // A shared mapping made before the child starts, so what the child writes is seen here and
    // outlives its kill.
    Progress& progress =
        *new (mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Progress{};
};

TEST_F(Kills, AtAnyMomentOfPlayLeaveTheProfileAsOfACompletedFlush) {
    Store::Values found;
    int killsInFlush = 0;
    for (const std::uint64_t seed : seedsOfRounds(20)) {
        SCOPED_TRACE(seed);
        // Until the child's first flush, the files must still hold what the last round found, or
        // nothing in the first round.
        progress.flushBegun = progress.flushCompleted = fingerprintOf(found);
        progress.taps = 0;
        ChildProcess game([&] { playForEver(seed); });
        Random chance(~seed);
        awaitMoment(chance, game);
        game.send(SIGKILL);
        ASSERT_EQ(game.outcome(), strsignal(SIGKILL));

        found = reopen();
        ASSERT_EQ(errors.str(), "");
        ASSERT_THAT(fingerprintOf(found), testing::AnyOf(progress.flushCompleted.load(), progress.flushBegun.load()))
            << testing::PrintToString(found);
        killsInFlush += static_cast<int>(progress.flushing());
    }
    EXPECT_TRUE(found.contains("diamond")) << "the player never got to a machine";
    std::cout << killsInFlush << " of the kills came during a flush\n";
}

} // namespace
} // namespace quellory
