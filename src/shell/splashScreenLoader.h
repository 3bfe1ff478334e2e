#pragma once

#include "platform/display/Clip.h"

namespace quellory {

/// The title picture that covers every change of screen. Its bar fills in fixed steps, however
/// quickly the screen behind it was built, and then it removes itself.
class splashScreenLoader final : public Clip {
public:
    /// `onFull` is not called if the splash is removed early.
    splashScreenLoader(Stage& stage, Action onFull);
};

} // namespace quellory
