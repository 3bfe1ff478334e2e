/*
 * Keeps the values in memory and copies the changed ones to a database file. The constructor loads
 * once and then flushes, which already sets an unreadable file aside. After that, set only marks a
 * key, and flush opens the file if need be and writes what is marked. Keys stay marked when a
 * write fails, so the next flush tries them again.
 */
#include "host/store/SqliteStore.h"

namespace quellory {
namespace {

using Failure = StoreFile::Failure;

bool isThere(const std::filesystem::path& path) {
    std::error_code unreachable;
    return std::filesystem::exists(path, unreachable);
}

} // namespace

SqliteStore::SqliteStore(DataFolder& folder, const std::string& name)
    : folder_(folder), path_(folder.path() / (name + ".db")) {
    load();
    flush();
}

void SqliteStore::set(const std::string& key, Value value) {
    values_[key] = std::move(value);
    unsaved_.insert(key);
}

void SqliteStore::flush() {
    try {
        if (unreadable_) {
            setAside();
        }
        if (!file_) {
            open();
        }
        if (!unsaved_.empty()) {
            file_->write(values_, unsaved_);
            unsaved_.clear();
        }
    } catch (const Failure& failure) {
        // Damage found while writing makes the next flush set the file aside and write everything
        // anew from memory.
        unreadable_ = failure.cause == Failure::Cause::damaged;
        folder_.reportUnwritable(failure.what());
    } catch (const std::filesystem::filesystem_error& error) {
        folder_.reportUnwritable(error.code().message());
    }
}

void SqliteStore::load() {
    try {
        values_ = file_.emplace(path_, StoreFile::Access::exclusive).read();
    } catch (const Failure& failure) {
        // Gives up the lock when opening worked but reading failed, so that the file can be opened
        // again below.
        file_.reset();
        if (failure.cause == Failure::Cause::inUse) {
            throw std::runtime_error("another copy of the game is using " + folder_.path().string());
        }
        if (failure.cause == Failure::Cause::damaged) {
            unreadable_ = true;
        } else {
            loadWithoutWriting();
        }
    }
}

void SqliteStore::loadWithoutWriting() {
    try {
        values_ = StoreFile(path_, StoreFile::Access::readOnly).read();
    } catch (const Failure&) {
        // If the folder is out of reach just now, a file may yet turn up in it.
        unreadable_ = true;
    }
}

void SqliteStore::open() {
    std::filesystem::create_directories(folder_.path());
    file_.emplace(path_, StoreFile::Access::exclusive);
    // The file just opened may be new and empty, so every value counts as unsaved, not just the
    // latest changes.
    for (const auto& entry : values_) {
        unsaved_.insert(entry.first);
    }
}

void SqliteStore::setAside() {
    file_.reset();
    std::filesystem::create_directories(folder_.path());
    if (std::filesystem::exists(path_) && !std::filesystem::is_empty(path_)) {
        std::string aside;
        for (int number = 1; aside.empty() || isThere(aside); ++number) {
            aside = path_.string() + ".unreadable" + std::to_string(number);
        }
        // The log goes first. If the second rename fails, the next try finds the same number free
        // and the two files end up together again.
        if (isThere(StoreFile::logOf(path_))) {
            std::filesystem::rename(StoreFile::logOf(path_), StoreFile::logOf(aside));
        }
        std::filesystem::rename(path_, aside);
        folder_.reportSetAside(aside);
    }
    unreadable_ = false;
}

} // namespace quellory
