#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/services/Store.h"

#include <nlohmann/json.hpp>

namespace quellory {

using Json = nlohmann::ordered_json;

/// One object as it stands, without its children.
Json nodeOf(DisplayObject& object);
/// An object with all that is inside it, back to front.
Json treeOf(DisplayObject& object);

/// A date is `{"date": UNIX_MS}`.
Json toJson(const Store::Value& value);
/// Throws for anything but a number, a text or a date.
Store::Value toStoreValue(const Json& json);

} // namespace quellory
