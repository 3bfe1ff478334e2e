#pragma once

#include <string>

namespace quellory {

/// The addresses, keys and ids that differ from one build to another. Each is a CMake option.
struct BuildSettings {
    /// Scheme and host. Requests to an empty address go to the built-in stand-in.
    std::string scoreServer;
    /// Scheme and host. With an empty address the request fails.
    std::string geoServer;
    /// A secret: it must never reach a log.
    std::string geoKey;
    std::string storePage;
    std::string socialAppId;

    std::string ferrinBannerId;
    std::string ferrinInterId;
    std::string tolvoBannerId;
    std::string tolvoInterId;

    std::string videoAppId;
    std::string rewardedPlacement;
    std::string interstitialPlacement;
    std::string sparePlacement;
    std::string incentivizedUserId;
};

} // namespace quellory
