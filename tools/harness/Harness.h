#pragma once

#include "common/Profile.h"
#include "harness/LoadedDice.h"
#include "harness/ScriptedDialogs.h"
#include "harness/VirtualClock.h"
#include "host/App.h"
#include "host/sound/SilentSounds.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace quellory {

class Camera;
struct Pixels;

struct HarnessOptions {
    /// Without one, the stores are in memory.
    std::optional<std::filesystem::path> dataDir;
    std::uint64_t seed = 1;
    /// Noon, UTC, on 15 January 2025.
    Date now{1'736'942'400s};
    bool device = false;
    /// Empty means the stand-in, whatever the build's settings say.
    std::string scoreServer;
    /// Empty means that the request fails.
    std::string geoServer;
};

/// The real game without a window, on a virtual clock, for the tests and the driver. Call `start` to
/// run all of it, or put one screen on `stage()` to try that alone.
///
/// A path is names joined by dots, as for DisplayObject::find. What cannot be done throws.
class Harness {
public:
    using Options = HarnessOptions;

    explicit Harness(const Options& options = {});
    /// Quits a game that was started.
    ~Harness();

    Stage& stage() { return app_.stage(); }
    BakedArtwork& artwork() { return app_.artwork(); }
    const Services& services() const { return app_.services(); }
    Store& store() const { return services().store; }
    Profile& profile() { return profile_; }
    SilentSounds& sounds() { return sounds_; }
    const HostLifeCycle& lifeCycle() const { return app_.lifeCycle(); }

    // The app's life.

    void start();
    bool started() const { return app_.started(); }
    void quit() { app_.quit(); }
    bool ended() const { return app_.ended(); }
    void activate() { stage().send(AppEvent::activate); }
    void deactivate() { stage().send(AppEvent::deactivate); }

    // Time and chance.

    /// Runs whole frames until that much time has passed; a frame's surplus counts towards the next wait.
    void wait(Duration time);
    /// Runs frames until `done` holds, and returns false if it still does not after `limit`.
    bool waitUntil(const std::function<bool()>& done, Duration limit = 60s);
    /// Moves the wall clock alone, either way.
    void moveClock(Duration distance) { clock_.move(distance); }
    /// Dictates the next draws of the random source, each in [0, 1).
    void loadDice(const std::vector<double>& draws) { dice_.load(draws); }

    // The player.

    /// Taps the centre of an object; whatever covers it gets the tap. Returns whether a handler ran.
    bool tap(std::string_view path) { return tapAt(centreOf(get<DisplayObject>(path))); }
    static Point centreOf(DisplayObject& object);
    bool tapAt(Point point) { return stage().tap(point); }
    bool back() { return stage().pressKey(Key::back); }
    /// The native dialog, if one is open.
    const std::optional<Dialogs::Question>& question() const { return dialogs_.question(); }
    void answer(const std::string& button);

    // What there is to see.

    DisplayObject* find(std::string_view path) { return stage().root().find(path); }
    template <class Object = DisplayObject> Object& get(std::string_view path) {
        return stage().root().child<Object>(path);
    }
    std::string text(std::string_view path) { return get<TextField>(path).text(); }
    /// Whether the object is there and shown, and all around it too.
    bool showing(std::string_view path);
    /// A path to each object that would get a tap at its centre and act on it.
    std::vector<std::string> tappable();
    /// What the game has asked of the platform since the last call.
    std::vector<EventLog::Event> events();
    /// The names of the events of one kind; the other kinds are left for later.
    std::vector<std::string> events(std::string_view kind);
    /// Writes the stage as a PNG, at two pixels to the unit.
    void shot(const std::filesystem::path& file);
    Colour colourAt(Point point);
    /// The same picture as `shot`, in memory.
    Pixels picture();

private:
    void step();
    void collectTappable(DisplayObject& object, const std::string& parentPath, std::vector<std::string>& paths);
    Camera& camera();

    EventLog log_{true};
    std::vector<EventLog::Event> unread_;
    VirtualClock clock_;
    LoadedDice dice_;
    std::filesystem::path assets_;
    SilentSounds sounds_;
    ScriptedDialogs dialogs_{log_};
    App app_;
    Profile profile_;
    std::unique_ptr<Camera> camera_;
    Duration surplus_{};
};

} // namespace quellory
