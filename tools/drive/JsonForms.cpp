/*
 * Converts display objects and stored values to JSON, and JSON back to stored values. A date is
 * wrapped in an object so that it can be told from a plain number on the way back.
 */
#include "drive/JsonForms.h"

#include "platform/display/TextField.h"

namespace quellory {
namespace {

// A Date picks the first overload, as an exact match that is not a template; other values become
// JSON directly.
struct ValueWriter {
    Json operator()(Date date) const { return {{"date", date.time_since_epoch().count()}}; }
    template <class Plain> Json operator()(const Plain& value) const { return value; }
};

// The parser keeps numbers without a sign as unsigned, up to twice the range of the store's
// integers. 9223372036854775807 is still whole here, but one more is not, and toStoreValue then
// stores it as a double.
bool isWhole(const Json& json) {
    constexpr std::uint64_t largest = std::numeric_limits<std::int64_t>::max();
    return json.is_number_unsigned() ? json.get<std::uint64_t>() <= largest : json.is_number_integer();
}

} // namespace

Json nodeOf(DisplayObject& object) {
    if (object.parent() != nullptr) {
        object.parent()->pose();
    }
    Json node{{"name", object.name},
              {"x", object.x},
              {"y", object.y},
              {"alpha", object.alpha},
              {"rotation", object.rotation},
              {"scaleX", object.scaleX},
              {"visible", object.shown()},
              {"frame", object.frame()}};
    if (const auto* field = dynamic_cast<const TextField*>(&object)) {
        node["text"] = field->text();
    }
    return node;
}

Json treeOf(DisplayObject& object) {
    Json node = nodeOf(object);
    Json& children = node["children"] = Json::array();
    for (const auto& child : object.children()) {
        children.push_back(treeOf(*child));
    }
    return node;
}

Json toJson(const Store::Value& value) {
    return std::visit(ValueWriter{}, value);
}

Store::Value toStoreValue(const Json& json) {
    // Must come before the test for any number, which whole ones would pass too and so become
    // doubles.
    if (isWhole(json)) {
        return json.get<std::int64_t>();
    }
    if (json.is_number()) {
        return json.get<double>();
    }
    if (json.is_string()) {
        return json.get<std::string>();
    }
    // `contains` is false for anything but an object, so null, true and lists fall through to the
    // throw.
    if (json.contains("date") && isWhole(json["date"])) {
        return Date(Date::duration(json["date"].get<std::int64_t>()));
    }
    throw std::invalid_argument(R"(a value is a number, a text or {"date": UNIX_MS})");
}

} // namespace quellory
