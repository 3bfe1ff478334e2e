/*
 * Carries the host's frames, drawing and input to the display list. A press remembers the object
 * under the finger, drags go to that object wherever the finger moves, and a release taps it only
 * if the finger is over it again. Keys and app events instead walk a list of the whole tree taken
 * beforehand. Removed objects wait in `discarded_` until a step, a tap handler or a key handler
 * has returned.
 */
#include "platform/display/Stage.h"

#include <utility>

namespace quellory {
namespace {

// Adds a parent after all its descendants and later children before earlier ones: with children A
// and B the order is B, A, parent.
void collectTopmostFirst(DisplayObject& object, std::vector<Ref<DisplayObject>>& all) {
    for (auto each = object.children().rbegin(); each != object.children().rend(); ++each) {
        collectTopmostFirst(**each, all);
    }
    all.emplace_back(object);
}

/// Calls a copy, since a handler may replace itself.
template <class Handler, class... Arguments> void call(const Handler& handler, Arguments... arguments) {
    Handler{handler}(arguments...);
}

} // namespace

Stage::Stage(const SymbolLibrary& library, Artwork& artwork, Sounds& sounds, Random& random, const WallClock& clock)
    : library_(library), artwork_(artwork), sounds_(sounds), random_(random), clock_(clock), root_(*this, "stage") {
    root_.enterStage();
}

std::optional<Sounds::Voice> Stage::playSound(const std::string& name, Sounds::Mode mode) {
    return playingOut_ ? std::nullopt : sounds_.play(name, mode);
}

void Stage::playOut(const DisplayObject& screen, const std::function<bool()>& busy) {
    // The earlier value is put back, not plain false, so a nested call leaves sounds off until the
    // outermost one ends.
    const bool before = std::exchange(playingOut_, true);
    timeline_.runAlone(screen, busy);
    playingOut_ = before;
}

void Stage::step() {
    timeline_.step();
    discarded_.clear();
}

void Stage::draw(Canvas& canvas) {
    root_.draw(canvas, {});
}

DisplayObject* Stage::objectAt(Point point) {
    return STAGE_AREA.contains(point) ? root_.hitTest(point) : nullptr;
}

void Stage::press(Point point) {
    DisplayObject* object = objectAt(point);
    pressed_ = object != nullptr && object->enabled ? Ref(*object) : Ref<DisplayObject>();
    finger_ = point;
}

void Stage::drag(Point point) {
    if (pressed_ && pressed_->onScroll_) {
        call(pressed_->onScroll_, point.y - finger_.y);
    }
    finger_ = point;
}

bool Stage::release(Point point) {
    // Cleared before the handler runs, so `isPressed` is already false inside it.
    const DisplayObject* object = std::exchange(pressed_, {}).get();
    if (object == nullptr || object != objectAt(point) || !object->handlesTaps()) {
        return false;
    }
    call(object->onTap_);
    // The handler may have removed its own object, which had to stay in memory until the call
    // returned.
    discarded_.clear();
    return true;
}

bool Stage::tap(Point point) {
    press(point);
    return release(point);
}

void Stage::scroll(Point point, double distance) {
    const DisplayObject* object = objectAt(point);
    if (object != nullptr && object->onScroll_) {
        call(object->onScroll_, distance);
    }
}

bool Stage::pressKey(Key key) {
    for (const auto& object : topmostFirst()) {
        if (object->onKey_) {
            call(object->onKey_, key);
            discarded_.clear();
            return true;
        }
    }
    return false;
}

void Stage::send(AppEvent event) {
    for (const auto& object : topmostFirst()) {
        // An earlier handler in this loop may have left this reference empty. `pressKey` needs no
        // such test, since it stops at its first handler.
        if (object && object->onAppEvent_) {
            call(object->onAppEvent_, event);
        }
    }
}

std::vector<Ref<DisplayObject>> Stage::topmostFirst() {
    std::vector<Ref<DisplayObject>> all;
    collectTopmostFirst(root_, all);
    return all;
}

} // namespace quellory
