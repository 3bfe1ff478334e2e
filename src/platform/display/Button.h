#pragma once

#include "platform/display/Clip.h"

namespace quellory {

/// A clip that answers the finger: it sinks while it is pressed and dims while it takes no taps.
class Button : public Clip {
public:
    explicit Button(Stage& stage) : Clip(stage) { solid = true; }
    Button(Stage& stage, const std::string& symbol, const Variables& variables = {}) : Clip(stage, symbol, variables) {
        solid = true;
    }

protected:
    void drawContent(Canvas& canvas, const Paint& paint) override;
};

} // namespace quellory
