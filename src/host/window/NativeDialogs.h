#pragma once

#include "host/Sdl.h"
#include "platform/services/Dialogs.h"

#include <optional>

namespace quellory {

/// The system's own message box and browser. A question waits until the frame that asked it is over,
/// since the box holds up the program for as long as it is open.
class NativeDialogs final : public Dialogs {
public:
    void ask(const Question& question, std::function<void(const std::string&)> onAnswer) override {
        waiting_ = {question, std::move(onAnswer)};
    }
    void openUrl(const std::string& url) override { SDL_OpenURL(url.c_str()); }

    /// Shows the waiting question, if there is one. Closing the box counts as "no".
    void showWaiting(SDL_Window& parent);

private:
    struct Waiting {
        Question question;
        std::function<void(const std::string&)> onAnswer;
    };

    std::optional<Waiting> waiting_;
};

} // namespace quellory
