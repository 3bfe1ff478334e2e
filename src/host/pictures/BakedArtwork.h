#pragma once

#include "host/pictures/Bitmap.h"
#include "host/text/Fonts.h"

#include <filesystem>
#include <map>
#include <set>

namespace quellory {

/// The pictures and fonts of the assets folder. A picture is shared by all who hold it and reads only
/// its size until it is drawn, so a game without a display never decodes one.
class BakedArtwork final : public Artwork {
public:
    explicit BakedArtwork(const std::filesystem::path& assets)
        : folder_(assets / "pictures"), fonts_(assets / "fonts") {}

    std::shared_ptr<const Image> picture(const std::string& name) override;
    Images picturesIn(const std::string& folder) override;
    double lineWidth(std::string_view line, const TextStyle& style) override;

    Fonts& fonts() { return fonts_; }
    /// Hands out, once each, the pictures that have newly come into use; nothing when there are no more.
    std::shared_ptr<const Bitmap> takeNewcomer();

private:
    std::filesystem::path folder_;
    Fonts fonts_;
    std::map<std::string, std::weak_ptr<const Bitmap>> pictures_;
    std::set<std::string> newcomers_;
};

} // namespace quellory
