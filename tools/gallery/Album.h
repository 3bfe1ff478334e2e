#pragma once

#include "harness/Harness.h"

#include <iomanip>
#include <sstream>

namespace quellory::gallery {

/// A folder of pictures that belong on one contact sheet. They are numbered in the order of taking.
class Album {
public:
    /// Starts empty, so that no picture outlives its scene.
    explicit Album(std::filesystem::path folder) : folder_(std::move(folder)) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }

    void add(Harness& game, const std::string& title) {
        std::ostringstream name;
        name << std::setfill('0') << std::setw(2) << ++count_ << '-' << title << ".png";
        game.shot(folder_ / name.str());
    }

private:
    std::filesystem::path folder_;
    int count_ = 0;
};

} // namespace quellory::gallery
