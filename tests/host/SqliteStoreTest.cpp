/*
 * Checks that a SqliteStore brings back what was flushed, whatever happens to the process, the
 * file, the folder or the disk. The fixture's save() opens a store, writes and closes it, so a
 * later open() shows what is really on disk. generation() makes a full set of values from one
 * number, so that a mixture of two flushes cannot pass for either. Complaints go to `errors`,
 * which the tests count by lines.
 */
#include "host/store/SqliteStore.h"

#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

namespace quellory {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;

std::string contentsOf(const fs::path& file) {
    std::ostringstream contents;
    contents << std::ifstream(file).rdbuf();
    return contents.str();
}

class SavedStore : public testing::Test {
protected:
    SqliteStore open() { return {folder, "profile"}; }

    void save(const Store::Values& values) {
        SqliteStore store = open();
        write(store, values);
    }

    static void write(Store& store, const Store::Values& values) {
        for (const auto& [key, value] : values) {
            store.set(key, value);
        }
        store.flush();
    }

    /// A value of each type, all made from one number.
    static Store::Values generation(std::int64_t number) {
        return {{"whole", number},
                {"real", static_cast<double>(number)},
                {"text", std::to_string(number)},
                {"date", Date(Date::duration(number))}};
    }

    /// Saves generation after generation, and tells of each through the pipe.
    [[noreturn]] void saveUntilKilled(std::int64_t number, int pipe) {
        SqliteStore store = open();
        do {
            // The number is sent only after the flush has returned, so each number read from the
            // pipe is of a finished flush.
            write(store, generation(++number));
        } while (::write(pipe, &number, sizeof number) > 0);
        _exit(1);
    }

    std::ptrdiff_t linesOfErrors() const { return std::ranges::count(errors.str(), '\n'); }

    TemporaryFolder temporary;
    std::ostringstream errors;
    // The quote, percent sign, spaces and question mark would do harm in a path put unescaped into
    // SQL or a URI.
    DataFolder folder{temporary.path() / "Ann's 100% data?", errors};
    fs::path file = folder.path() / "profile.db";
};

TEST_F(SavedStore, WhatWasFlushedComesBackWithItsTypeAndNothingElse) {
    Store::Values values = generation(std::numeric_limits<std::int64_t>::max());
    values["jackpot"] = 10'000'000.01;
    values["empty"] = std::string();
    {
        SqliteStore store = open();
        write(store, values);
        // Set but not flushed, so it must not be found again, even though the store is closed in
        // good order.
        store.set("whole", std::int64_t{1});
    }
    EXPECT_EQ(open().values(), values);
    EXPECT_EQ(errors.str(), "");
}

TEST_F(SavedStore, AfterAKillItReopensAsOfTheLastCompletedFlush) {
    std::int64_t saved = 0;
    save(generation(saved));
    for (int round = 0; round < 60; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            saveUntilKilled(saved, ends[1]);
        }
        // While this copy of the writing end is open, the reading loop below would never come to
        // an end.
        close(ends[1]);
        // Every other kill waits for a first flush, so that a slow machine does not only test the opening.
        if (round % 2 == 1) {
            ASSERT_EQ(read(ends[0], &saved, sizeof saved), sizeof saved);
        }
        // The delay grows from nothing to about 35 ms (59 × 59 × 10 µs), so kills fall at
        // different stages.
        std::this_thread::sleep_for(round * round * 10us);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Empties the pipe, so that `saved` is the last number the child told.
        while (read(ends[0], &saved, sizeof saved) > 0) {
        }
        close(ends[0]);

        const Store::Values found = open().values();
        // The child may die between a flush and telling of it: if 7 was the last number told, 8
        // may be on disk already.
        ASSERT_THAT(found, testing::AnyOf(generation(saved), generation(saved + 1)));
        saved = std::get<std::int64_t>(found.at("whole"));
    }
    EXPECT_GT(saved, 0);
    EXPECT_EQ(errors.str(), "");
}

TEST_F(SavedStore, EachUnreadableFileIsKeptAndTheGameStartsAfresh) {
    save(generation(1));
    const std::string sound = contentsOf(file);
    const std::string header = sound.substr(0, sound.size() / 2);
    int number = 0;
    for (const std::string& damaged :
         {std::string("no database at all"), header, header + std::string(header.size(), '\x7F')}) {
        std::ofstream(file) << damaged;
        EXPECT_THAT(open().values(), IsEmpty());
        save(generation(2));
        EXPECT_EQ(open().values(), generation(2));
        // The damaged file is kept byte for byte under a new number each time, and one line is
        // written for it.
        EXPECT_TRUE(contentsOf(file.string() + ".unreadable" + std::to_string(++number)) == damaged);
        EXPECT_EQ(linesOfErrors(), number);
    }
}

TEST_F(SavedStore, NoSingleBadByteKeepsLaterFlushesFromLasting) {
    save(generation(1));
    const std::string sound = contentsOf(file);
    for (std::size_t at = 0; at < sound.size(); ++at) {
        if (sound[at] != '\0') {
            std::string damaged = sound;
            damaged[at] = static_cast<char>(~sound[at]);
            std::ofstream(file) << damaged;
            save(generation(2));
            // Damage may leave other keys behind, so more than the flushed values is allowed.
            EXPECT_THAT(open().values(), testing::IsSupersetOf(generation(2))) << "byte " << at;
        }
    }
}

TEST_F(SavedStore, AFolderThatCannotBeMadeIsToldOnceAndALaterFlushCatchesUp) {
    std::ofstream(folder.path()) << "a file in the way";
    {
        SqliteStore store = open();
        write(store, generation(1));
        write(store, generation(2));
        EXPECT_EQ(store.values(), generation(2));
        fs::remove(folder.path());
        // Nothing was set since the failed flushes, yet this one must still save what they could
        // not.
        store.flush();
    }
    EXPECT_EQ(open().values(), generation(2));
    EXPECT_EQ(linesOfErrors(), 1);
}

TEST_F(SavedStore, AFullDiskIsToldOnceAndALaterFlushCatchesUp) {
    {
        SqliteStore store = open();
        write(store, generation(1));
        rlimit roomy{};
        getrlimit(RLIMIT_FSIZE, &roomy);
        // Only the soft limit drops to zero, so it can be raised again.
        const rlimit full{0, roomy.rlim_max};
        // By default this signal would end the process; when it is ignored, the write fails with
        // an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        write(store, generation(2));
        write(store, generation(3));
        setrlimit(RLIMIT_FSIZE, &roomy);
        store.flush();
    }
    EXPECT_EQ(open().values(), generation(3));
    EXPECT_EQ(linesOfErrors(), 1);
}

TEST_F(SavedStore, AReadOnlyFolderStillGivesItsProfileAndCatchesUpOnceItIsWritable) {
    // As after a kill, the last flush is still in the log.
    save(generation(0));
    const fs::path killed = temporary.path() / "killed";
    {
        SqliteStore store = open();
        write(store, generation(1));
        // Copied while the store is open, since closing it would tidy the log away.
        fs::copy(folder.path(), killed);
    }
    fs::remove_all(folder.path());
    fs::rename(killed, folder.path());

    const auto allow = [&](fs::perms perms) {
        for (const fs::path& path : {temporary.path(), folder.path(), file, StoreFile::logOf(file)}) {
            fs::permissions(path, perms);
        }
    };
    allow(fs::perms::all & ~(fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write));
    {
        // Permissions do not hold root back.
        constexpr uid_t nobody = 65534;
        const uid_t self = geteuid();
        ASSERT_EQ(seteuid(self == 0 ? nobody : self), 0);
        SqliteStore store = open();
        EXPECT_EQ(store.values(), generation(1));
        write(store, generation(2));
        // The owner's identity has to be back before the permissions can be changed.
        ASSERT_EQ(seteuid(self), 0);
        allow(fs::perms::all);
        store.flush();
    }
    EXPECT_EQ(open().values(), generation(2));
    EXPECT_EQ(linesOfErrors(), 1);
}

TEST_F(SavedStore, ASecondCopyIsRefusedEvenBeforeTheFirstHasWritten) {
    save(generation(1));
    {
        SqliteStore first = open();
        // The first store has only been opened, so opening alone must be enough to claim the file.
        EXPECT_THAT([&] { open(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
        write(first, generation(2));
    }
    EXPECT_EQ(open().values(), generation(2));
}

} // namespace

} // namespace quellory
