#pragma once

#include "platform/Ref.h"
#include "platform/display/Canvas.h"
#include "platform/timeline/Timer.h"
#include "platform/timeline/Tween.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quellory {

class Clip;
class Stage;

enum class Key { back, other };
enum class AppEvent { activate, deactivate, quit };
/// A hard mask shows what lies in its bounding box; a soft one follows its alpha.
enum class MaskEdge { hard, soft };

/// A node of the display list. It owns its children and whatever it starts: its timers, tweens and
/// handlers end when it is removed, and removing it from inside one of them is safe.
class DisplayObject {
public:
    DisplayObject(Stage& stage, std::string name);
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    std::string name;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    /// Degrees, clockwise.
    double rotation = 0;
    double alpha = 1;
    Tint tint;
    bool additive = false;
    bool visible = true;
    /// A disabled object still stops a tap but does not act on it.
    bool enabled = true;
    /// Stops taps without a handler: a pop-up's cover, a panel.
    bool solid = false;
    /// Promises to hide the whole stage, so that the siblings behind it need not be drawn.
    bool opaque = false;
    /// The object's extent, where it is not simply that of its children.
    std::optional<Rect> area;

    Stage& stage() const { return stage_; }
    Point position() const { return {x, y}; }
    void moveTo(Point position);
    void setScale(double scale) { scaleX = scaleY = scale; }

    // The tree.

    DisplayObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<DisplayObject>>& children() const { return children_; }
    bool isWithin(const DisplayObject& ancestor) const;

    /// Makes an `Object(stage, arguments...)` and puts it on top of the children.
    template <class Object, class... Arguments> Object& add(Arguments&&... arguments) {
        auto object = std::make_unique<Object>(stage_, std::forward<Arguments>(arguments)...);
        Object& added = *object;
        adopt(std::move(object));
        return added;
    }

    /// Takes the object out for good. It is destroyed when the current frame or tap is over.
    void remove();

    /// `path` is names joined by dots; each is searched at any depth below the one before, topmost first.
    DisplayObject* find(std::string_view path) const;

    /// Binds a descendant that the layout must have; throws AssetError with both names if it has not.
    template <class Object = Clip> Object& child(std::string_view path) const {
        auto* found = dynamic_cast<Object*>(find(path));
        if (found == nullptr) {
            reportMissing(path);
        }
        return *found;
    }

    /// Binds a member of a numbered family: "strip", 2 is `strip2`.
    template <class Object = Clip> Object& child(std::string_view family, int number) const {
        return child<Object>(std::string(family) + std::to_string(number));
    }

    // Events. An object has one handler of each kind.

    void onTap(Action handler) { onTap_ = std::move(handler); }
    /// A drag or a turn of the mouse wheel, as the distance by which the content should move down.
    void onScroll(std::function<void(double)> handler) { onScroll_ = std::move(handler); }
    /// A key goes to the topmost object that listens for keys, and to no other.
    void onKey(std::function<void(Key)> handler) { onKey_ = std::move(handler); }
    /// Everybody who listens hears it, topmost first.
    void onAppEvent(std::function<void(AppEvent)> handler) { onAppEvent_ = std::move(handler); }
    void onAddedToStage(Action handler) { onAddedToStage_ = std::move(handler); }
    void onRemovedFromStage(Action handler) { onRemovedFromStage_ = std::move(handler); }
    bool handlesTaps() const { return enabled && onTap_; }

    // Time.

    Timer after(Duration delay, Action action);
    Timer every(Duration delay, Action onTick);
    /// `onComplete` follows the last tick at once.
    Timer repeat(int ticks, Duration delay, Action onTick, Action onComplete = {});
    Timer eachFrame(Action onFrame);
    void tween(Tween tween);
    /// Leaves the object where its tweens have brought it; none of them completes.
    void stopTweens();

    // Looks.

    /// Shows the object only through `mask`, a sibling that is no longer drawn itself.
    void setMask(DisplayObject& mask, MaskEdge edge);
    /// Limits the object to these frames of its parent.
    void showOnFrames(int first, int last);
    /// Visible, and part of its parent's current frame.
    bool shown() const;
    virtual int frame() const { return 1; }
    /// Brings children that follow keyframes to where the current frame has them.
    virtual void pose() {}

    Matrix toParent() const { return Matrix::placing(position(), scaleX, scaleY, rotation); }
    Matrix toStage() const;
    /// The extent in the object's own coordinates.
    Rect bounds() const;
    void draw(Canvas& canvas, const Paint& parentPaint);

    std::shared_ptr<const bool> aliveFlag() const { return alive_; }

protected:
    /// Draws the object and its children; `paint` already includes its own place and look.
    virtual void drawContent(Canvas& canvas, const Paint& paint);
    /// Whether what lies outside the bounds is hidden, and so out of a finger's reach.
    virtual bool clipsChildren() const { return false; }

private:
    friend class Stage;

    void adopt(std::unique_ptr<DisplayObject> object);
    void enterStage();
    void leaveStage();
    DisplayObject* findNamed(std::string_view wanted) const;
    DisplayObject* hitTest(Point parentPoint);
    Paint paintUnder(const Paint& parentPaint) const;
    [[noreturn]] void reportMissing(std::string_view path) const;

    Stage& stage_;
    DisplayObject* parent_ = nullptr;
    std::vector<std::unique_ptr<DisplayObject>> children_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool onStage_ = false;
    std::optional<std::pair<int, int>> frames_;
    Ref<DisplayObject> mask_;
    MaskEdge maskEdge_ = MaskEdge::hard;
    bool isMask_ = false;

    Action onTap_;
    std::function<void(double)> onScroll_;
    std::function<void(Key)> onKey_;
    std::function<void(AppEvent)> onAppEvent_;
    Action onAddedToStage_;
    Action onRemovedFromStage_;
};

} // namespace quellory
