// Preloaded into a program, this stands in for SDL's call that shows a frame. It lets the first one through,
// says so on standard output and ends the program. That way the game is timed just as it is shipped.

#include "bench/ReadBack.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

void SDL_RenderPresent(SDL_Renderer* renderer) {
    quellory::readBack(*renderer);
    reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
    std::_Exit(write(STDOUT_FILENO, "\n", 1) == 1 ? EXIT_SUCCESS : EXIT_FAILURE);
}
