#pragma once

#include "platform/display/TextField.h"

#include <litehtml/litehtml.h>

namespace quellory {

/// What litehtml draws a page on. It measures with the game's fonts and turns each box and each run of
/// words into a display object, so a page is laid out once and then drawn like the rest of the game.
class PagePainter final : public litehtml::document_container {
public:
    PagePainter(DisplayObject& sheet, Size view) : sheet_(sheet), view_(view) {}

    /// The colour behind the whole page.
    Colour background() const { return background_; }

private:
    using Handle = litehtml::uint_ptr;

    /// The words drawn last, which the next may continue.
    struct Run {
        TextField* field = nullptr;
        litehtml::position end;
    };

    Handle create_font(const char* family, int size, int weight, litehtml::font_style, unsigned,
                       litehtml::font_metrics* metrics) override;
    int text_width(const char* text, Handle font) override;
    void draw_text(Handle, const char* text, Handle font, litehtml::web_color colour,
                   const litehtml::position& box) override;
    void draw_list_marker(Handle, const litehtml::list_marker& marker) override;
    void draw_background(Handle, const litehtml::background_paint& paint) override;
    void draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& box, bool) override;
    void transform_text(std::string& text, litehtml::text_transform transform) override;
    void get_client_rect(litehtml::position& client) const override;
    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return 16; }
    const char* get_default_font_name() const override { return "sans-serif"; }

    // A safe page has no pictures, links, imports, media queries or clipping.
    void delete_font(Handle) override {}
    void load_image(const char*, const char*, bool) override {}
    void get_image_size(const char*, const char*, litehtml::size&) override {}
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void import_css(std::string&, const std::string&, std::string&) override {}
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    void get_media_features(litehtml::media_features&) const override {}
    void get_language(std::string&, std::string&) const override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        return nullptr;
    }

    void fill(const litehtml::position& box, const litehtml::web_color& colour, int cornerRadius = 0);

    DisplayObject& sheet_;
    Size view_;
    Colour background_ = Colour::hex(0xFFFFFF);
    /// A font's handle is its place here, counted from 1.
    std::vector<TextStyle> fonts_;
    Run run_;
};

} // namespace quellory
