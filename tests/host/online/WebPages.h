#pragma once

#include "harness/Harness.h"

namespace quellory {

inline constexpr Rect VIEWPORT{40, 70, 400, 640};

inline std::string repeated(const std::string& text, int count) {
    std::string all;
    for (int i = 0; i < count; ++i) {
        all += text;
    }
    return all;
}

/// Opens a web view in place of the last one and runs the game until it has stopped loading.
inline void browse(Harness& game, const std::string& url) {
    if (DisplayObject* last = game.find("webView")) {
        last->remove();
    }
    game.services().webViews.open(game.stage().root(), VIEWPORT, url);
    game.waitUntil([&] { return !game.showing("webView.loadingNote"); });
}

/// The runs of text that are in view, with "|" after each.
inline std::string textInView(Harness& game) {
    std::string text;
    for (const auto& each : game.get("webView.page").children()) {
        if (const auto* field = dynamic_cast<const TextField*>(each.get()); field != nullptr && field->visible) {
            text += field->text() + '|';
        }
    }
    return text;
}

} // namespace quellory
