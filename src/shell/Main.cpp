#include "shell/Main.h"

#include "shell/splashScreenLoader.h"

namespace quellory {

Main::Main(Stage& stage, const Services& services)
    : DisplayObject(stage, "Main"), services_(services), profile_(services.store) {
    profile_.piggyAmount.saveIfAbsent(0);
    add<splashScreenLoader>([] {});
}

} // namespace quellory
