/*
 * Logs each question and URL, and holds a question with its callback until answer() is given the
 * name of one of its two buttons. There is room for one question: another ask() replaces the one
 * still open.
 */
#pragma once

#include "host/EventLog.h"
#include "platform/services/Dialogs.h"

#include <optional>
#include <stdexcept>

namespace quellory {

/// Dialogs that only go into the event log. A question stays open until a script answers it.
class ScriptedDialogs final : public Dialogs {
public:
    explicit ScriptedDialogs(EventLog& log) : log_(log) {}

    void ask(const Question& question, std::function<void(const std::string&)> onAnswer) override {
        log_.record("dialog", question.title);
        question_ = question;
        onAnswer_ = std::move(onAnswer);
    }

    void openUrl(const std::string& url) override { log_.record("url", url); }

    const std::optional<Question>& question() const { return question_; }

    void answer(const std::string& button) {
        if (!question_ || (button != question_->yes && button != question_->no)) {
            throw std::invalid_argument("no dialog with a button '" + button + "' is open");
        }
        // Both members are emptied before the callback runs, so a callback may ask the next
        // question without having it wiped afterwards.
        question_.reset();
        std::exchange(onAnswer_, {})(button);
    }

private:
    EventLog& log_;
    std::optional<Question> question_;
    std::function<void(const std::string&)> onAnswer_;
};

} // namespace quellory
