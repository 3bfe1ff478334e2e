#pragma once

#include "platform/Colour.h"
#include "platform/Geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quellory {

/// A picture that a canvas can draw. Its pixels are kept for as long as somebody holds it.
class Image {
public:
    virtual ~Image() = default;
    /// In stage units.
    virtual Size size() const = 0;
};

using Images = std::vector<std::shared_ptr<const Image>>;

enum class Align { left, centre, right };

struct TextStyle {
    /// A file in the assets' fonts folder.
    std::string font;
    double size = 16;
    Colour colour = Colour::hex(0xFFFFFF);
    /// If given, the letters shade from `colour` at their top to this at their foot.
    std::optional<Colour> footColour;
    /// The width of the rim around the letters.
    double outline = 0;
    Colour outlineColour;
    Align align = Align::centre;

    auto operator<=>(const TextStyle&) const = default; // NOLINT(modernize-use-nullptr)
};

/// The distance between two lines of text, as a multiple of the font size.
inline constexpr double LINE_SPACING = 1.2;

/// The baked pictures and the fonts. The calls are cheap and work without a display; they throw
/// AssetError for a picture or font that is not there.
class Artwork {
public:
    virtual ~Artwork() = default;

    /// `name` is a path under the pictures folder, without the ending.
    virtual std::shared_ptr<const Image> picture(const std::string& name) = 0;
    /// All pictures of one folder. Whoever holds them has them ready for the frame in which they first show.
    virtual Images picturesIn(const std::string& folder) = 0;
    /// The width of one line of UTF-8 text, outline included.
    virtual double lineWidth(std::string_view line, const TextStyle& style) = 0;
};

} // namespace quellory
