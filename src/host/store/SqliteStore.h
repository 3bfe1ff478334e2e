#pragma once

#include "host/store/DataFolder.h"
#include "host/store/StoreFile.h"

#include <optional>

namespace quellory {

/// A store in a file of the data folder. It plays on from memory while the disk fails, and never
/// writes over a file that it could not read: that one is set aside under another name.
class SqliteStore final : public Store {
public:
    /// Throws if another copy of the game has the store open.
    SqliteStore(DataFolder& folder, const std::string& name);

    const Values& values() const override { return values_; }
    void set(const std::string& key, Value value) override;
    void flush() override;

private:
    void load();
    void loadWithoutWriting();
    void open();
    void setAside();

    DataFolder& folder_;
    std::filesystem::path path_;
    std::optional<StoreFile> file_;
    bool unreadable_ = false;
    Values values_;
    std::set<std::string> unsaved_;
};

} // namespace quellory
