/*
 * Shows the question that ask stored in a system message box and hands the text of the chosen
 * button to its callback. The call blocks until the box is closed.
 */
#include "host/window/NativeDialogs.h"

#include <array>
#include <iostream>
#include <utility>

namespace quellory {

void NativeDialogs::showWaiting(SDL_Window& parent) {
    // Emptied before the callback runs, so a question asked from inside it is kept for the next
    // call.
    const std::optional<Waiting> waiting = std::exchange(waiting_, std::nullopt);
    if (!waiting) {
        return;
    }
    constexpr int no = 0;
    constexpr int yes = 1;
    const Question& question = waiting->question;
    const std::array<SDL_MessageBoxButtonData, 2> buttons{
        {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, yes, question.yes.c_str()},
         {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, no, question.no.c_str()}}};
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 .window = &parent,
                                 .title = question.title.c_str(),
                                 .message = question.message.c_str(),
                                 .numbuttons = buttons.size(),
                                 .buttons = buttons.data()};
    // Stays "no" if the box cannot be shown, so the callback is still answered.
    int chosen = no;
    if (SDL_ShowMessageBox(&box, &chosen) != 0) {
        std::cerr << "Quellory cannot show a dialog (" << SDL_GetError() << ")\n";
    }
    // What was aimed at the game while the box was open must not reach it afterwards.
    SDL_PumpEvents();
    // The range takes in keys, text and mouse; window events and the request to quit lie outside
    // it and survive.
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEWHEEL);
    waiting->onAnswer(chosen == yes ? question.yes : question.no);
}

} // namespace quellory
