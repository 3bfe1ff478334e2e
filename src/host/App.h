#pragma once

#include "host/EventLog.h"
#include "host/HostLifeCycle.h"
#include "host/pictures/BakedArtwork.h"
#include "host/store/DataFolder.h"
#include "platform/display/Stage.h"
#include "platform/display/SymbolLibrary.h"
#include "platform/services/Services.h"

namespace quellory {

class OnlineServices;

/// The game put together: artwork, stores and services around a stage, with Main on it once it has
/// started. The window and the headless harness each run one, and differ only in what they hand it.
class App {
public:
    struct Setup {
        std::filesystem::path assets;
        /// Without one, nothing outlasts the run.
        std::optional<std::filesystem::path> dataFolder;
        bool device;
        BuildSettings settings;
        // These must outlive the app.
        Sounds& sounds;
        Dialogs& dialogs;
        Random& random;
        const WallClock& clock;
        EventLog& log;
    };

    /// Throws if another copy of the game is using the data folder.
    explicit App(const Setup& setup);
    ~App();

    Stage& stage() { return stage_; }
    BakedArtwork& artwork() { return artwork_; }
    OnlineServices& online() { return *online_; }
    const Services& services() const { return services_; }
    const HostLifeCycle& lifeCycle() const { return lifeCycle_; }

    void start();
    /// Advances by one frame, and quits if the game has asked for it.
    void step();
    /// Lets the game finish what is under way, and saves. Nothing runs after it.
    void quit();
    bool started() const { return started_; }
    bool ended() const { return ended_; }

private:
    std::unique_ptr<Store> openStore(const std::string& name);
    Services connectServices(const Setup& setup);

    BuildSettings settings_;
    HostLifeCycle lifeCycle_;
    std::optional<DataFolder> dataFolder_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<Store> deviceStore_;
    SymbolLibrary library_;
    BakedArtwork artwork_;
    /// Made after the stage, which it needs, but kept until the objects that use it have gone.
    std::unique_ptr<OnlineServices> online_;
    Stage stage_;
    Services services_;
    bool started_ = false;
    bool ended_ = false;
};

} // namespace quellory
