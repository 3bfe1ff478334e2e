#pragma once

#include <memory>

namespace quellory {

/// A link to a display object that reads as empty once the object has been removed.
/// Use it for anything that may go before its holder does: pop-ups, coins, whole screens.
template <class Object> class Ref {
public:
    Ref() = default;
    Ref(Object& object) : object_(&object), alive_(object.aliveFlag()) {} // NOLINT(google-explicit-constructor)

    Object* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    Object* operator->() const { return get(); }
    Object& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    /// Removes the object if it is still there.
    void remove() const {
        if (Object* object = get()) {
            object->remove();
        }
    }

private:
    Object* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

} // namespace quellory
