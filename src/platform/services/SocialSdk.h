#pragma once

#include <string>

namespace quellory {

/// The social network's SDK. The game only announces itself to it.
class SocialSdk {
public:
    virtual ~SocialSdk() = default;

    virtual bool isSupported() const = 0;
    virtual void initialise(const std::string& appId) = 0;
};

} // namespace quellory
