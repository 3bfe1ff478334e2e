#pragma once

#include "host/EventLog.h"
#include "host/online/http/HouseScoreServer.h"
#include "platform/services/Http.h"

#include <vector>

namespace quellory {

/// The game's way to the web. A full address goes out to the network. A bare path, which is what an
/// empty server setting leaves, goes to the built-in score server.
class HttpRouter final : public Http {
public:
    HttpRouter(Http& network, HouseScoreServer& houseServer, EventLog& events)
        : network_(network), houseServer_(houseServer), events_(events) {}

    void get(const std::string& url, Handler handler) override;
    void post(const std::string& url, const std::string& form, Handler handler) override;

    /// Hands over the built-in server's replies.
    void poll();

private:
    struct Reply {
        Handler handler;
        std::optional<std::string> body;
    };

    void record(const std::string& method, const std::string& url);

    Http& network_;
    HouseScoreServer& houseServer_;
    EventLog& events_;
    std::vector<Reply> replies_;
};

} // namespace quellory
