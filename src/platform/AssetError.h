#pragma once

#include <stdexcept>

namespace quellory {

/// A layout, picture, font or sound is missing or is not what the code expects. The message names it.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace quellory
