/*
 * Builds display objects from XML layouts by walking their elements recursively. buildSymbol()
 * enters through fillFromSymbol(), which prepares a Scope for the symbol and passes its root to
 * addChildren(). That hands elements on to addObject(), addRepeated() or the clip's labels, and
 * addObject() returns to fillFromSymbol() when an element names a symbol. Scopes are passed as
 * const, and a level that needs other values makes its own copy, so changes reach the elements
 * below and never the siblings.
 */
#include "platform/display/LayoutBuilder.h"

#include "platform/AssetError.h"
#include "platform/display/Button.h"
#include "platform/display/LayoutAttributes.h"
#include "platform/display/Picture.h"
#include "platform/display/ScrollWindow.h"
#include "platform/display/Stage.h"
#include "platform/display/SymbolLibrary.h"
#include "platform/display/TextField.h"

#include <pugixml.hpp>

#include <algorithm>

namespace quellory {
namespace {

/// What the elements at one place of a layout can see.
struct Scope {
    Variables variables;
    /// What `<contents/>` stands for here: the children of the element that placed this symbol.
    pugi::xml_node contents;
    // Where those children were written, so that their placeholders take their values from there.
    // It points to a Scope of a calling function and is valid just while the build runs.
    const Scope* contentsScope = nullptr;
    /// How far the enclosing `<repeat>`s have moved on.
    Point offset;
};

void addChildren(DisplayObject& parent, const pugi::xml_node& element, const Scope& scope);

LayoutAttributes attributesOf(const pugi::xml_node& element, const Scope& scope) {
    LayoutAttributes attributes;
    // Expands every attribute at once, so an unknown placeholder throws even in an attribute that
    // nobody reads.
    attributes.addFrom(element, scope.variables);
    return attributes;
}

template <class Value>
Value lookUp(const std::map<std::string, Value>& choices, const std::string& choice, const std::string& what) {
    const auto found = choices.find(choice);
    if (found == choices.end()) {
        throw AssetError("unknown " + what + " '" + choice + "'");
    }
    return found->second;
}

Easing easingNamed(const std::string& name) {
    static const std::map<std::string, Easing> easings{{"", ease::linear},
                                                       {"quadOut", ease::quadOut},
                                                       {"sineInOut", ease::sineInOut},
                                                       {"backOut", ease::backOut},
                                                       {"bounceOut", ease::bounceOut}};
    return lookUp(easings, name, "easing");
}

TextStyle styleOf(LayoutAttributes attributes, const SymbolLibrary& library) {
    static const std::map<std::string, Align> alignments{
        {"", Align::centre}, {"left", Align::left}, {"right", Align::right}};
    const std::string name = attributes.has("style") ? attributes.text("style") : "plain";
    const pugi::xml_node named = library.layout("textStyles").child(name.c_str());
    if (!named) {
        throw AssetError("unknown text style '" + name + "'");
    }
    // Works on this function's own copy. The element's attributes come first, then those of the
    // named style, then the TextStyle defaults: size 30 on the element beats 24 in the style.
    // Styles see no variables, so a placeholder in a style attribute that is used throws.
    attributes.addFrom(named, {});
    const TextStyle usual;
    return {.font = attributes.text("font"),
            .size = attributes.number("size", usual.size),
            .colour = attributes.colour("colour").value_or(usual.colour),
            .footColour = attributes.colour("footColour"),
            .outline = attributes.number("outline", usual.outline),
            .outlineColour = attributes.colour("outlineColour").value_or(usual.outlineColour),
            .align = lookUp(alignments, attributes.text("align"), "alignment")};
}

void setArea(DisplayObject& object, const LayoutAttributes& attributes) {
    // Leaves the area unset, so that the bounds go on following the children. Without an area of
    // its own, an object needs a width; a height alone changes nothing.
    if (!object.area && !attributes.has("width")) {
        return;
    }
    // A size given in part keeps the rest: a 200 by 80 picture with width 100 becomes 100 by 80.
    const Rect natural = object.area.value_or(Rect{});
    const Size size{attributes.number("width", natural.width), attributes.number("height", natural.height)};
    object.area = attributes.flag("corner", false) ? Rect{0, 0, size.width, size.height} : Rect::centred(size);
}

// Absent attributes reset most properties to their defaults, whatever the object had before. Name,
// solid, tint, frame limits and area are the ones that keep their present values.
void place(DisplayObject& object, const LayoutAttributes& attributes, Point offset) {
    if (attributes.has("name")) {
        object.name = attributes.text("name");
    }
    object.moveTo({offset.x + attributes.number("x", 0), offset.y + attributes.number("y", 0)});
    // The common scale is the fallback for each axis: scale 2 with scaleX -1 gives -1 across and 2
    // down.
    const double scale = attributes.number("scale", 1);
    object.scaleX = attributes.number("scaleX", scale);
    object.scaleY = attributes.number("scaleY", scale);
    object.rotation = attributes.number("rotation", 0);
    object.alpha = attributes.number("alpha", 1);
    object.visible = attributes.flag("visible", true);
    object.additive = attributes.flag("additive", false);
    object.solid = attributes.flag("solid", object.solid);
    object.opaque = attributes.flag("opaque", false);
    if (const auto tint = attributes.colour("tint")) {
        object.tint = {*tint, attributes.number("tintAmount", 1)};
    }
    if (attributes.has("on")) {
        const int first = attributes.whole("on", 1);
        // Without "until" the object shows on a single frame.
        object.showOnFrames(first, attributes.whole("until", first));
    }
    setArea(object, attributes);
}

void setFrames(Clip& clip, const LayoutAttributes& attributes) {
    clip.setFrameCount(attributes.whole("frames", 1), attributes.flag("loop", true));
    if (attributes.flag("play", false)) {
        clip.gotoAndPlay(attributes.whole("from", 1));
    }
}

Clip& framesOwner(DisplayObject* object) {
    auto* clip = dynamic_cast<Clip*>(object);
    if (clip == nullptr) {
        throw AssetError("keys and labels need a clip whose frames they count");
    }
    return *clip;
}

void addKeyframes(DisplayObject& object, const pugi::xml_node& element, const Scope& scope) {
    // "scale" stands twice because the one attribute drives both axes.
    static constexpr std::pair<const char*, double DisplayObject::*> properties[] = {
        {"x", &DisplayObject::x},           {"y", &DisplayObject::y},
        {"scale", &DisplayObject::scaleX},  {"scale", &DisplayObject::scaleY},
        {"scaleX", &DisplayObject::scaleX}, {"scaleY", &DisplayObject::scaleY},
        {"alpha", &DisplayObject::alpha},   {"rotation", &DisplayObject::rotation}};
    // Needed before framesOwner(), which would throw for an object without keys whose parent is
    // not a clip.
    if (!element.child("key")) {
        return;
    }
    for (const auto& [name, property] : properties) {
        std::vector<Clip::Keyframe> keyframes;
        for (const pugi::xml_node& key : element.children("key")) {
            // empty() here tells that the attribute is absent, not that its text is blank. Each
            // property collects just the keys that mention it: with x on frames 1 and 10 and alpha
            // on 10 alone, x gets two keyframes and alpha one.
            if (!key.attribute(name).empty()) {
                const LayoutAttributes values = attributesOf(key, scope);
                keyframes.push_back(
                    {values.whole("frame", 1), values.number(name, 0), easingNamed(values.text("ease"))});
            }
        }
        // The frames counted are the parent's, so the parent holds the animation and has to be a
        // clip.
        framesOwner(object.parent()).animate(object, property, std::move(keyframes));
    }
}

/// Fills a clip from a symbol. The symbol's own attributes are defaults for the instance's, and
/// both are its placeholders, beside those it inherits.
void fillFromSymbol(Clip& clip, const std::string& symbol, LayoutAttributes attributes, const pugi::xml_node& instance,
                    const Scope& outer) {
    const pugi::xml_node root = clip.stage().library().layout(symbol);
    Scope inner{.variables = attributes.all(), .contents = instance, .contentsScope = &outer};
    // insert() keeps existing entries, so the instance's attributes win over inherited variables.
    inner.variables.insert(outer.variables.begin(), outer.variables.end());
    attributes.addFrom(root, inner.variables);
    // Now the symbol's defaults overwrite inherited variables too. If the surroundings have size 5
    // and the root says 8, `{size}` is 8 inside the symbol; an instance that says 9 gets 9.
    for (const auto& [name, value] : attributes.all()) {
        inner.variables[name] = value;
    }
    // The repeat offset moves the clip itself. The inner scope starts again from zero, since its
    // elements are placed relative to the clip.
    place(clip, attributes, outer.offset);
    // create() has called this with the instance's attributes alone; this time the symbol's
    // defaults are included.
    setFrames(clip, attributes);
    addChildren(clip, root, inner);
}

DisplayObject& create(DisplayObject& parent, const pugi::xml_node& element, const LayoutAttributes& attributes,
                      const Scope& scope) {
    const std::string kind = element.name();
    if (kind == "clip" || kind == "button") {
        Clip& clip = kind == "clip" ? parent.add<Clip>() : parent.add<Button>();
        setFrames(clip, attributes);
        return clip;
    }
    if (kind == "picture") {
        auto& picture = parent.add<Picture>(attributes.text("src"));
        picture.border = attributes.number("border", 0);
        return picture;
    }
    if (kind == "text") {
        auto& field = parent.add<TextField>(styleOf(attributes, parent.stage().library()));
        std::string text = expandPlaceholders(element.text().get(), scope.variables);
        // Comes after the placeholders are filled in, so a bar inside a value breaks the line as
        // well.
        std::ranges::replace(text, '|', '\n');
        field.setText(std::move(text));
        return field;
    }
    if (kind == "box") {
        return parent.add<Box>(attributes.colour("colour").value_or(Colour{}));
    }
    if (kind == "window") {
        return parent.add<ScrollWindow>();
    }
    throw AssetError("unknown element <" + kind + ">");
}

void addObject(DisplayObject& parent, const pugi::xml_node& element, const Scope& scope) {
    const LayoutAttributes attributes = attributesOf(element, scope);
    DisplayObject& object = create(parent, element, attributes, scope);
    if (attributes.has("symbol")) {
        // Only a clip or button can take a symbol; other kinds throw here. The element's own
        // children are not added at this point: they appear where the symbol has `<contents/>`.
        fillFromSymbol(framesOwner(&object), attributes.text("symbol"), attributes, element, scope);
    } else {
        place(object, attributes, scope.offset);
        // The offset has gone into the object's position, so its children start without one.
        addChildren(object, element, {scope.variables, scope.contents, scope.contentsScope, {}});
    }
    addKeyframes(object, element, scope);
    if (attributes.has("mask")) {
        // Looks among what the parent holds so far, so the mask must stand earlier in the layout
        // than the object it masks.
        object.setMask(parent.child<DisplayObject>(attributes.text("mask")),
                       attributes.flag("soft", false) ? MaskEdge::soft : MaskEdge::hard);
    }
}

void addRepeated(DisplayObject& parent, const pugi::xml_node& element, const Scope& scope) {
    // Read once, before the loop, so "count" or "dx" may use the `{n}` of an enclosing repeat but
    // not this one's.
    const LayoutAttributes attributes = attributesOf(element, scope);
    Scope each = scope;
    for (int i = 0; i < attributes.whole("count", 0); ++i) {
        // No group object is made; the copies go straight into the parent. Count 3, first 1 and dx
        // 50 give n = 1, 2, 3 at 0, 50 and 100, added to the offset of the enclosing repeats.
        each.variables["n"] = std::to_string(attributes.whole("first", 1) + i);
        addChildren(parent, element, each);
        each.offset.x += attributes.number("dx", 0);
        each.offset.y += attributes.number("dy", 0);
    }
}

void addChildren(DisplayObject& parent, const pugi::xml_node& element, const Scope& scope) {
    for (const pugi::xml_node& child : element.children()) {
        const std::string_view kind = child.name();
        // Comments and loose text are passed over, a text element's words having been read by
        // create(). Keys are left to addKeyframes().
        if (child.type() != pugi::node_element || kind == "key") {
            continue;
        }
        if (kind == "repeat") {
            addRepeated(parent, child, scope);
        } else if (kind == "label") {
            const LayoutAttributes label = attributesOf(child, scope);
            framesOwner(&parent).addLabel(label.text("name"), label.whole("frame", 1));
        } else if (kind != "contents") {
            addObject(parent, child, scope);
        } else if (const Scope* outer = scope.contentsScope) {
            // Steps one level out, so a `<contents/>` among these children refers to the next
            // symbol outwards. The offset is zero because the placing element's offset has already
            // moved the clip.
            addChildren(parent, scope.contents, {outer->variables, outer->contents, outer->contentsScope, {}});
        }
    }
}

} // namespace

void buildSymbol(Clip& clip, const std::string& symbol, const Variables& variables) {
    // With an empty instance and an empty outer scope, `<contents/>` adds nothing at this level.
    // place() runs on the clip too, so a position or alpha set before this call is replaced by the
    // variables' or symbol's values, or by the defaults.
    fillFromSymbol(clip, symbol, LayoutAttributes(variables), {}, {});
}

} // namespace quellory
