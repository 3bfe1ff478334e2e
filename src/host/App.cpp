/*
 * Builds the game from its setup, runs it frame by frame and shuts it down once. Construction
 * follows the order of the members in the class: the data folder comes before the stores, and the
 * stage before the services that need it. After that, start puts Main on the stage, step drives
 * it, and quit ends it.
 */
#include "host/App.h"

#include "host/Heap.h"
#include "host/online/OnlineServices.h"
#include "host/store/MemoryStore.h"
#include "host/store/SqliteStore.h"
#include "shell/Main.h"

#include <iostream>

namespace quellory {

App::App(const Setup& setup)
    : settings_(setup.settings), lifeCycle_(setup.device),
      dataFolder_(setup.dataFolder ? std::optional(DataFolder(*setup.dataFolder, std::cerr)) : std::nullopt),
      store_(openStore("myScoresObject")), deviceStore_(openStore("device")), library_(setup.assets / "layouts"),
      artwork_(setup.assets), stage_(library_, artwork_, setup.sounds, setup.random, setup.clock),
      services_(connectServices(setup)) {
    Heap::keepPicturesOff();
}

// Defined here because OnlineServices is incomplete in the header, and its unique_ptr needs the
// full type to delete it.
App::~App() = default;

void App::start() {
    started_ = true;
    stage_.root().add<Main>(services_);
}

void App::step() {
    if (!ended_) {
        online_->poll();
        stage_.step();
    }
    // Checked after the stage has stepped, so a wish to quit made in this frame is met in it.
    if (lifeCycle_.quitRequested()) {
        quit();
    }
}

void App::quit() {
    // The request stays set, so later steps come here again; only the first call gets through.
    if (!std::exchange(ended_, true)) {
        // Goes out before the flushes, so that what the game stores in answer is saved too.
        stage_.send(AppEvent::quit);
        store_->flush();
        deviceStore_->flush();
    }
}

std::unique_ptr<Store> App::openStore(const std::string& name) {
    if (dataFolder_) {
        return std::make_unique<SqliteStore>(*dataFolder_, name);
    }
    return std::make_unique<MemoryStore>();
}

Services App::connectServices(const Setup& setup) {
    // Must come first, as the services below are taken from it.
    online_ = std::make_unique<OnlineServices>(stage_, settings_, *deviceStore_, setup.log, setup.device);
    return {.settings = settings_,
            .store = *store_,
            .lifeCycle = lifeCycle_,
            .dialogs = setup.dialogs,
            .http = online_->http(),
            .webViews = online_->webViews(),
            .notifications = online_->notifications(),
            .social = online_->social(),
            .bannerNetwork = online_->bannerNetwork(),
            .videoNetwork = online_->videoNetwork()};
}

} // namespace quellory
