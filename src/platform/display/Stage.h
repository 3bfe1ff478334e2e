#pragma once

#include "platform/Random.h"
#include "platform/display/DisplayObject.h"
#include "platform/services/Sounds.h"
#include "platform/timeline/Timeline.h"

namespace quellory {

class SymbolLibrary;

/// The root of the display list and the game's way in and out: the host steps it, draws it and
/// feeds it input, and every object on it finds time, chance, artwork and sound here.
class Stage {
public:
    Stage(const SymbolLibrary& library, Artwork& artwork, Sounds& sounds, Random& random, const WallClock& clock);

    DisplayObject& root() { return root_; }
    Timeline& timeline() { return timeline_; }
    const SymbolLibrary& library() const { return library_; }
    Artwork& artwork() const { return artwork_; }
    Sounds& sounds() const { return sounds_; }
    Random& random() const { return random_; }
    Date now() const { return clock_.now(); }

    /// Plays a sound to its end, unless a screen is being played out. Keep a SoundChannel to stop one.
    std::optional<Sounds::Voice> playSound(const std::string& name, Sounds::Mode mode = Sounds::Mode::once);

    /// Runs `screen` alone, at once, unseen and unheard, for as long as it is `busy`.
    void playOut(const DisplayObject& screen, const std::function<bool()>& busy);
    /// While this holds nobody is watching, so nothing should be offered and no ad shown.
    bool playingOut() const { return playingOut_; }

    // For the host.

    /// Advances the game by one frame.
    void step();
    void draw(Canvas& canvas);

    /// The object that a finger at this point would meet, if any.
    DisplayObject* objectAt(Point point);
    void press(Point point);
    void drag(Point point);
    /// A release on the object that was pressed is a tap; returns whether a handler ran.
    bool release(Point point);
    bool tap(Point point);
    void scroll(Point point, double distance);
    bool isPressed(const DisplayObject& object) const { return pressed_.get() == &object; }

    /// Returns whether anybody listened.
    bool pressKey(Key key);
    void send(AppEvent event);

private:
    friend class DisplayObject;

    /// Keeps a removed object in memory until nothing that runs can still be inside it.
    void discard(std::unique_ptr<DisplayObject> object) { discarded_.push_back(std::move(object)); }
    std::vector<Ref<DisplayObject>> topmostFirst();

    const SymbolLibrary& library_;
    Artwork& artwork_;
    Sounds& sounds_;
    Random& random_;
    const WallClock& clock_;
    Timeline timeline_;
    bool playingOut_ = false;
    Ref<DisplayObject> pressed_;
    Point finger_;
    std::vector<std::unique_ptr<DisplayObject>> discarded_;
    DisplayObject root_;
};

} // namespace quellory
