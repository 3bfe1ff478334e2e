#pragma once

#include "host/text/Font.h"

#include <map>

namespace quellory {

/// The fonts of one folder, each opened when it is first needed.
class Fonts {
public:
    explicit Fonts(std::filesystem::path folder) : folder_(std::move(folder)) { TTF_Init(); }
    ~Fonts() {
        fonts_.clear();
        TTF_Quit();
    }
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    Font& named(const std::string& file) {
        const auto found = fonts_.find(file);
        return found != fonts_.end() ? found->second : fonts_.emplace(file, folder_ / file).first->second;
    }

private:
    std::filesystem::path folder_;
    std::map<std::string, Font> fonts_;
};

} // namespace quellory
