/*
 * Holds the tree of drawable nodes and the walks over it: entering and leaving the stage, lookup
 * by name, geometry, hit testing and painting. Painting passes a Paint down from parent to child,
 * gathering matrix, alpha, tint and blending; a hit test takes a point down the same tree through
 * inverse matrices, topmost child first. Both call pose() before they read the children's places,
 * since a parent may set those from its current frame. The shared alive_ flag turns false on
 * removal or destruction and outlives the object for whoever holds it.
 */
#include "platform/display/DisplayObject.h"

#include "platform/AssetError.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <utility>

namespace quellory {
namespace {

template <class Kind, class... Arguments> Timer start(DisplayObject& owner, Arguments&&... arguments) {
    auto task = std::make_shared<Kind>(owner, std::forward<Arguments>(arguments)...);
    owner.stage().timeline().add(task);
    return Timer(task);
}

} // namespace

DisplayObject::DisplayObject(Stage& stage, std::string name) : name(std::move(name)), stage_(stage) {}

DisplayObject::~DisplayObject() {
    *alive_ = false;
}

void DisplayObject::moveTo(Point position) {
    x = position.x;
    y = position.y;
}

bool DisplayObject::isWithin(const DisplayObject& ancestor) const {
    return this == &ancestor || (parent_ != nullptr && parent_->isWithin(ancestor));
}

void DisplayObject::adopt(std::unique_ptr<DisplayObject> object) {
    DisplayObject& adopted = *children_.emplace_back(std::move(object));
    adopted.parent_ = this;
    // A parent that has been removed still takes the child, so the reference add() returns stays
    // valid, but the child counts as removed from the start.
    if (!*alive_) {
        adopted.leaveStage();
    } else if (onStage_) {
        adopted.enterStage();
    }
}

void DisplayObject::remove() {
    if (!*alive_ || parent_ == nullptr) {
        return;
    }
    // The order matters: the stage takes ownership first, so `this` outlives the erase, and
    // handlers run last, when the iterator is no longer needed and they may change the parent's
    // children.
    auto& siblings = parent_->children_;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<DisplayObject>::get);
    stage_.discard(std::move(*self));
    siblings.erase(self);
    parent_ = nullptr;
    leaveStage();
}

// Handlers may add and remove children, so both walks go by index.
void DisplayObject::enterStage() {
    onStage_ = true;
    for (std::size_t i = 0; i < children_.size(); ++i) { // NOLINT(modernize-loop-convert)
        // onStage_ is already true here, so a child added by a handler during this walk has
        // entered through adopt(); the test keeps it from entering twice.
        if (!children_[i]->onStage_) {
            children_[i]->enterStage();
        }
    }
    if (onAddedToStage_) {
        onAddedToStage_();
    }
}

// Clearing alive_ first makes a remove() called from the handler return at once. The object's own
// handler runs before its children leave, the reverse of enterStage().
void DisplayObject::leaveStage() {
    *alive_ = false;
    if (std::exchange(onStage_, false) && onRemovedFromStage_) {
        onRemovedFromStage_();
    }
    for (std::size_t i = children_.size(); i-- > 0;) {
        // A handler may have removed several children since the last step, so the index can lie
        // past the end.
        if (i < children_.size()) {
            children_[i]->leaveStage();
        }
    }
}

// For "menu.title" this takes the first "menu" found and searches below it alone; another "menu"
// that does have a "title" is not tried.
DisplayObject* DisplayObject::find(std::string_view path) const {
    const std::size_t dot = path.find('.');
    DisplayObject* found = findNamed(path.substr(0, dot));
    return found == nullptr || dot == std::string_view::npos ? found : found->find(path.substr(dot + 1));
}

DisplayObject* DisplayObject::findNamed(std::string_view wanted) const {
    // Goes depth first from the last child, so a match deep inside a later sibling wins over an
    // earlier sibling's own name. An empty name matches nothing.
    for (auto each = children_.rbegin(); each != children_.rend() && !wanted.empty(); ++each) {
        DisplayObject* found = (*each)->name == wanted ? each->get() : (*each)->findNamed(wanted);
        if (found != nullptr) {
            return found;
        }
    }
    return nullptr;
}

void DisplayObject::reportMissing(std::string_view path) const {
    throw AssetError("symbol '" + name + "' has no child '" + std::string(path) + "' of the expected kind");
}

Timer DisplayObject::after(Duration delay, Action action) {
    return repeat(1, delay, std::move(action));
}

Timer DisplayObject::every(Duration delay, Action onTick) {
    return repeat(TimerTask::ENDLESS, delay, std::move(onTick));
}

Timer DisplayObject::repeat(int ticks, Duration delay, Action onTick, Action onComplete) {
    // With no ticks, one empty tick without delay carries onComplete, so it still runs through the
    // timeline, and onTick is never called.
    if (ticks == 0) {
        return repeat(
            1, Duration::zero(), [] {}, std::move(onComplete));
    }
    return start<TimerTask>(*this, stage_.timeline().now(), delay, ticks, std::move(onTick), std::move(onComplete));
}

Timer DisplayObject::eachFrame(Action onFrame) {
    return start<FrameTask>(*this, std::move(onFrame));
}

void DisplayObject::tween(Tween tween) {
    if (tween.overwrite) {
        stopTweens();
    }
    start<TweenTask>(*this, stage_.timeline(), std::move(tween));
}

void DisplayObject::stopTweens() {
    for (TweenTask* each : stage_.timeline().tweensOf(*this)) {
        // Brings the object up to the present moment before the tween ends, not just to where its
        // last update left it.
        each->update(stage_.timeline().now());
        each->end();
    }
}

void DisplayObject::setMask(DisplayObject& mask, MaskEdge edge) {
    mask_ = mask;
    maskEdge_ = edge;
    mask.isMask_ = true;
}

void DisplayObject::showOnFrames(int first, int last) {
    frames_ = {first, last};
}

bool DisplayObject::shown() const {
    if (!visible || !frames_ || parent_ == nullptr) {
        return visible;
    }
    // Both ends count: with frames 3 to 5 the object shows on 5 and is hidden on 6.
    const int current = parent_->frame();
    return current >= frames_->first && current <= frames_->second;
}

Matrix DisplayObject::toStage() const {
    if (parent_ == nullptr) {
        return toParent();
    }
    // The parent may move this object when it poses, so this must come before toParent() is read.
    parent_->pose();
    return parent_->toStage() * toParent();
}

Rect DisplayObject::bounds() const {
    if (area) {
        return *area;
    }
    Rect all;
    for (const auto& each : children_) {
        if (each->shown()) {
            all = all.united(each->toParent().map(each->bounds()));
        }
    }
    return all;
}

DisplayObject* DisplayObject::hitTest(Point parentPoint) {
    // The mask is a sibling, so its box is compared in the parent's coordinates, and a soft mask
    // counts by its box too. Alpha is not tested: a fully faded object can still be hit.
    if (!shown() || isMask_ || (mask_ && !mask_->toParent().map(mask_->bounds()).contains(parentPoint))) {
        return nullptr;
    }
    pose();
    const Point point = toParent().unmap(parentPoint);
    if (clipsChildren() && !bounds().contains(point)) {
        return nullptr;
    }
    for (auto each = children_.rbegin(); each != children_.rend(); ++each) {
        if (DisplayObject* hit = (*each)->hitTest(point)) {
            return hit;
        }
    }
    // Looks at onTap_ and not at `enabled`, which is how a disabled object still stops the tap.
    return (solid || onTap_ || onScroll_) && bounds().contains(point) ? this : nullptr;
}

Paint DisplayObject::paintUnder(const Paint& parentPaint) const {
    return {.matrix = parentPaint.matrix * toParent(),
            // An alpha above 1 only holds a fade at full strength for longer.
            .alpha = parentPaint.alpha * std::clamp(alpha, 0.0, 1.0),
            .tint = tint.under(parentPaint.tint),
            .additive = parentPaint.additive || additive};
}

void DisplayObject::draw(Canvas& canvas, const Paint& parentPaint) {
    if (alpha <= 0 || isMask_ || !shown()) {
        return;
    }
    pose();
    const Paint paint = paintUnder(parentPaint);
    if (!mask_) {
        drawContent(canvas, paint);
        return;
    }
    mask_->pose();
    // The mask is skipped by its own draw(), so it is posed and painted from here. It takes just
    // the parent's matrix, because the parent's alpha is already in `paint` and would otherwise
    // count twice.
    const Paint maskPaint = mask_->paintUnder({.matrix = parentPaint.matrix});
    const Rect opening = maskPaint.matrix.map(mask_->bounds());
    const auto content = [&] { drawContent(canvas, paint); };
    if (maskEdge_ == MaskEdge::hard) {
        canvas.drawClipped(opening, content);
    } else {
        canvas.drawMasked(opening.intersected(paint.matrix.map(bounds())), content,
                          [&] { mask_->drawContent(canvas, maskPaint); });
    }
}

void DisplayObject::drawContent(Canvas& canvas, const Paint& paint) {
    const auto hidesAll = [](const auto& each) { return each->opaque && each->alpha >= 1 && each->shown(); };
    const auto topmostOpaque = std::find_if(children_.rbegin(), children_.rend(), hidesAll);
    // base() points one past the element found, hence the step back. For A, B, C with B opaque,
    // base() is C and drawing starts at B, leaving out A.
    auto each = topmostOpaque == children_.rend() ? children_.begin() : std::prev(topmostOpaque.base());
    for (; each != children_.end(); ++each) {
        (*each)->draw(canvas, paint);
    }
}

} // namespace quellory
