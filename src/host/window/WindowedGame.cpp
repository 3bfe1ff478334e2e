/*
 * Builds the app with its real surroundings and drives it in one loop. Each pass sleeps until the
 * pacer's next step, delivers input, runs the steps that are due, and then draws and shows any
 * waiting question. The app holds references to the sounds, dialogs, chance, clock and log beside
 * it, so the order of the members in the class matters.
 */
#include "host/window/WindowedGame.h"

#include "host/AssetFolder.h"
#include "host/ConfiguredSettings.h"
#include "host/sound/MixerSounds.h"
#include "host/sound/SilentSounds.h"
#include "host/window/FramePacer.h"
#include "host/window/Input.h"

#include <iostream>
#include <thread>

namespace quellory {
namespace {

std::uint64_t freshSeed() {
    std::random_device device;
    return std::uniform_int_distribution<std::uint64_t>()(device);
}

std::optional<std::filesystem::path> usersDataFolder() {
    // SDL allocates this string, and the owner frees it with SDL_free once the path has been
    // copied from it.
    const Owned<char, SDL_free> folder(SDL_GetPrefPath(nullptr, "Quellory"));
    if (folder) {
        return folder.get();
    }
    // The system will not name a folder that it cannot make. Given the usual place all the same,
    // the store says that it cannot write there and keeps trying.
    if (const char* dataHome = SDL_getenv("XDG_DATA_HOME")) {
        return std::filesystem::path(dataHome) / "Quellory";
    }
    if (const char* home = SDL_getenv("HOME")) {
        return std::filesystem::path(home) / ".local/share/Quellory";
    }
    std::cerr << "Quellory has no folder to save in (" << SDL_GetError() << ")\n";
    return std::nullopt;
}

} // namespace

// Members are built in the order of their declaration: the sounds need the asset folder, clock and
// log, the app needs the sounds, and the canvas needs both the window's renderer and the app's
// artwork.
WindowedGame::WindowedGame(const std::optional<std::filesystem::path>& dataFolder, bool device)
    : assets_(checkedAssetFolder()), random_(freshSeed()), sounds_(openSounds()),
      app_({.assets = assets_,
            .dataFolder = dataFolder ? dataFolder : usersDataFolder(),
            .device = device || isPhone(),
            .settings = configuredSettings(),
            .sounds = *sounds_,
            .dialogs = dialogs_,
            .random = random_,
            .clock = clock_,
            .log = log_}),
      canvas_(window_.renderer(), app_.artwork()) {}

void WindowedGame::run() {
    app_.start();
    try {
        playFrames();
    } catch (const std::exception&) {
        // Whatever has gone wrong, a spin that is under way is still paid.
        app_.quit();
        throw;
    }
}

std::unique_ptr<Sounds> WindowedGame::openSounds() {
    std::unique_ptr<Sounds> speakers = MixerSounds::open(assets_);
    // Without speakers the game still gets a Sounds object, so the app needs no case for null.
    return speakers ? std::move(speakers) : std::make_unique<SilentSounds>(assets_, clock_, log_);
}

void WindowedGame::playFrames() {
    FramePacer pacer(FramePacer::Clock::now());
    while (!app_.ended()) {
        std::this_thread::sleep_until(pacer.nextStep());
        deliverInput(window_, app_);
        for (int steps = pacer.takeSteps(FramePacer::Clock::now()); steps > 0; --steps) {
            app_.step();
        }
        if (app_.lifeCycle().screenKeptAwake()) {
            SDL_DisableScreenSaver();
        }
        // The steps may just have ended the app. While the window is minimised or hidden, a
        // question stays waiting. Drawing comes first, so the box opens over the frame that asked
        // for it.
        if (!app_.ended() && !window_.minimised()) {
            draw();
            dialogs_.showWaiting(window_.handle());
        }
    }
}

void WindowedGame::draw() {
    canvas_.render(app_.stage(), window_.viewport());
    SDL_RenderPresent(&window_.renderer());
    // Comes after the frame is presented, so this work does not hold that frame back.
    canvas_.prepareAhead();
}

} // namespace quellory
