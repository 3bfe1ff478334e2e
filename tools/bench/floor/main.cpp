/*
 * Draws and shows the floor's picture over and over until SDL is asked to quit.
 */
#include "bench/floor/Floor.h"
#include "host/CommandLine.h"

using namespace quellory;

int main(int count, char** arguments) {
    const CommandLine commandLine("quellory-floor", "Shows one picture in the game's window, for the benchmark.", {});
    return commandLine.run({arguments + 1, arguments + count}, [] {
        const Window window;
        // Declared after the window, whose renderer owns the texture, so that it is destroyed
        // first.
        const Floor floor(window);
        while (!SDL_QuitRequested()) {
            floor.draw();
            SDL_RenderPresent(&window.renderer());
        }
    });
}
