#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <utility>

namespace quellory {

/// The folder that the stores live in. Trouble with it never stops the game: it is told on `errors`,
/// and that it cannot be written is told only once.
class DataFolder {
public:
    DataFolder(std::filesystem::path path, std::ostream& errors) : path_(std::move(path)), errors_(errors) {}

    const std::filesystem::path& path() const { return path_; }

    void reportUnwritable(const std::string& reason) {
        if (!std::exchange(reportedUnwritable_, true)) {
            errors_ << "Quellory cannot save in " << path_.string() << " (" << reason << ") and will keep trying\n";
        }
    }

    void reportSetAside(const std::filesystem::path& file) {
        errors_ << "Quellory could not read its saved data and has kept it as " << file.string() << '\n';
    }

private:
    std::filesystem::path path_;
    std::ostream& errors_;
    bool reportedUnwritable_ = false;
};

} // namespace quellory
