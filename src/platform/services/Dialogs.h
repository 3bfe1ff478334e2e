#pragma once

#include <functional>
#include <string>

namespace quellory {

/// What the operating system shows on the game's behalf.
class Dialogs {
public:
    struct Question {
        std::string title;
        std::string message;
        std::string yes;
        std::string no;
    };

    virtual ~Dialogs() = default;

    /// A modal question. The answer, the label of the chosen button, comes between two frames.
    virtual void ask(const Question& question, std::function<void(const std::string& button)> onAnswer) = 0;
    /// Opens an address outside the app.
    virtual void openUrl(const std::string& url) = 0;
};

} // namespace quellory
