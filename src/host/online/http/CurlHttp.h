#pragma once

#include "platform/services/Http.h"

#include <curl/curl.h>

#include <chrono>
#include <map>
#include <memory>

namespace quellory {

/// What a request may take before it counts as failed.
struct HttpLimits {
    std::chrono::milliseconds time = std::chrono::seconds(15);
    std::size_t replyBytes = 1'000'000;
};

/// Requests to real servers, over http and https only and with certificates checked. They advance a
/// little with each poll and never make a frame wait. libcurl is not started before the first one.
class CurlHttp final : public Http {
public:
    explicit CurlHttp(HttpLimits limits = {});
    ~CurlHttp() override;

    void get(const std::string& url, Handler handler) override;
    void post(const std::string& url, const std::string& form, Handler handler) override;

    /// Moves the requests on and calls the handlers of those that have ended.
    void poll();
    /// Works on the open requests until all have ended, but no longer than `patience`. Calls no handler.
    void wait(std::chrono::milliseconds patience);

private:
    struct Transfer;

    void start(std::unique_ptr<Transfer> transfer);
    /// Returns whether any request is still under way.
    bool advance();

    HttpLimits limits_;
    CURLM* multi_ = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers_;
};

} // namespace quellory
