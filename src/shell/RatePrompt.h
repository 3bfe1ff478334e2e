#pragma once

#include "shell/ShellContext.h"

namespace quellory {

/// Now and then, on the way back from a machine, asks the player to rate the game: at most once a
/// run, and never again after a rating or a firm no.
class RatePrompt {
public:
    explicit RatePrompt(const ShellContext& context) : context_(context) {}

    /// May put the page up, hidden until `reveal`.
    void offer();
    void reveal();

private:
    enum class Answer { later, never, review };

    void handleRate(Answer answer);

    const ShellContext& context_;
    bool offered_ = false;
    Ref<Clip> ratePopUpPage_;
};

} // namespace quellory
