/*
 * Runs the real app against a virtual clock, loadable dice, silent sounds and scripted dialogs.
 * Time passes only through wait and waitUntil, which both go through step, one frame at a time.
 * Taps and queries work on the stage as the last frame left it, so a caller lets frames run before
 * looking for an effect that takes time.
 */
#include "harness/Harness.h"

#include "harness/Camera.h"
#include "host/AssetFolder.h"
#include "host/ConfiguredSettings.h"
#include "host/online/OnlineServices.h"

namespace quellory {
namespace {

BuildSettings settingsFor(const Harness::Options& options) {
    BuildSettings settings = configuredSettings();
    // Replaced even when the option is empty, so a server from the build's settings is not used by
    // accident.
    settings.scoreServer = options.scoreServer;
    settings.geoServer = options.geoServer;
    return settings;
}

} // namespace

Harness::Harness(const Options& options)
    : clock_(options.now), dice_(options.seed), assets_(checkedAssetFolder()), sounds_(assets_, clock_, log_),
      app_({assets_, options.dataDir, options.device, settingsFor(options), sounds_, dialogs_, dice_, clock_, log_}),
      profile_(store()) {}

Harness::~Harness() {
    if (started()) {
        quit();
    }
}

void Harness::start() {
    if (started()) {
        throw std::logic_error("the app has started already");
    }
    app_.start();
}

void Harness::wait(Duration time) {
    // The surplus carries over. If a frame took 20 ms, a wait of 50 would run three frames and
    // leave 10, and a second wait of 50 would run only two.
    for (surplus_ -= time; surplus_ < Duration::zero(); surplus_ += FRAME_TIME) {
        step();
    }
}

bool Harness::waitUntil(const std::function<bool()>& done, Duration limit) {
    // The condition is tested before the first frame, so one that holds already costs no time.
    for (Duration waited{}; !done(); waited += FRAME_TIME) {
        if (waited >= limit) {
            return false;
        }
        step();
    }
    return true;
}

void Harness::step() {
    // While a real server is being asked, a frame takes its real time.
    app_.online().awaitReplies(std::chrono::ceil<std::chrono::milliseconds>(FRAME_TIME));
    // The clock moves first, so that the frame sees the new time.
    clock_.move(FRAME_TIME);
    app_.step();
}

void Harness::answer(const std::string& button) {
    dialogs_.answer(button);
    if (lifeCycle().quitRequested()) {
        quit();
    }
}

Point Harness::centreOf(DisplayObject& object) {
    object.pose();
    // The centre is found in the object's own coordinates and then mapped, which keeps it right
    // for a turned or scaled object.
    return object.toStage().map(object.bounds().centre());
}

bool Harness::showing(std::string_view path) {
    const DisplayObject* object = find(path);
    // Climbs until something is hidden or the parents run out. Only an unbroken chain of shown
    // objects reaches the root; a missing object starts as null and gives false.
    while (object != nullptr && object->shown() && object != &stage().root()) {
        object = object->parent();
    }
    return object == &stage().root();
}

std::vector<std::string> Harness::tappable() {
    std::vector<std::string> paths;
    collectTappable(stage().root(), {}, paths);
    return paths;
}

void Harness::collectTappable(DisplayObject& object, const std::string& parentPath, std::vector<std::string>& paths) {
    for (const auto& child : object.children()) {
        if (child->shown()) {
            // Unnamed objects add neither name nor dot: "ok" inside an unnamed child of "menu" is
            // "menu.ok".
            const std::string path = parentPath + (parentPath.empty() || child->name.empty() ? "" : ".") + child->name;
            if (child->handlesTaps() && stage().objectAt(centreOf(*child)) == child.get()) {
                paths.push_back(path);
            }
            collectTappable(*child, path, paths);
        }
    }
}

std::vector<EventLog::Event> Harness::events() {
    std::ranges::move(log_.take(), std::back_inserter(unread_));
    return std::exchange(unread_, {});
}

std::vector<std::string> Harness::events(std::string_view kind) {
    std::vector<std::string> names;
    for (EventLog::Event& event : events()) {
        if (event.kind == kind) {
            names.push_back(std::move(event.name));
        } else {
            // events() has emptied unread_ and handed over its contents, so adding to it inside
            // this loop is sound and keeps the order.
            unread_.push_back(std::move(event));
        }
    }
    return names;
}

void Harness::shot(const std::filesystem::path& file) {
    camera().savePng(stage(), file);
}

Colour Harness::colourAt(Point point) {
    return camera().colourAt(stage(), point);
}

Pixels Harness::picture() {
    return camera().picture(stage());
}

Camera& Harness::camera() {
    // Made on first use, so a run that takes no pictures needs no renderer.
    if (!camera_) {
        camera_ = std::make_unique<Camera>(app_.artwork());
    }
    return *camera_;
}

} // namespace quellory
