#pragma once

#include "host/online/http/LeaderboardPage.h"
#include "platform/services/Store.h"

#include <optional>

namespace quellory {

/// The score server of a build that has none. It keeps the latest submission of each device in the
/// device's store and serves them as a ranked page. Any other request gets no reply.
class HouseScoreServer {
public:
    explicit HouseScoreServer(Store& store) : store_(store) {}

    std::optional<std::string> get(std::string_view path) const;
    std::optional<std::string> post(std::string_view path, std::string_view form);

private:
    /// Best first.
    std::vector<Standing> standings() const;

    Store& store_;
};

} // namespace quellory
