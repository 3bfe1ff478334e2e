/*
 * Runs web requests side by side on libcurl's multi interface, without blocking the caller. `get`
 * and `post` build a Transfer, and `start` adds its easy handle to the multi handle and files the
 * Transfer under it. `poll` moves all transfers on and calls the handlers of those that have
 * ended, with the body or with nothing on failure. `wait` also moves them on but calls no handler,
 * so a `poll` must follow it.
 */
#include "host/online/http/CurlHttp.h"

#include <new>

namespace quellory {
namespace {

constexpr long MOST_REDIRECTS = 4;

bool isSuccess(long status) {
    return status >= 200 && status < 300;
}

} // namespace

/// One request and as much of its reply as has come.
struct CurlHttp::Transfer {
    Transfer(const std::string& url, const HttpLimits& limits, Handler onEnd)
        : handler(std::move(onEnd)), mostBytes(limits.replyBytes) {
        if (!easy) {
            throw std::bad_alloc();
        }
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MOST_REDIRECTS);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
        set(CURLOPT_NOSIGNAL, 1L);
        // Names are looked up on a thread. Without this, giving up on one waits for that thread.
        set(CURLOPT_QUICK_EXIT, 1L);
        // A folder of root certificates is read as needed; the bundle is parsed whole, which takes several frames.
        if (curl_version_info(CURLVERSION_NOW)->capath != nullptr) {
            set(CURLOPT_CAINFO, nullptr);
        }
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
    }

    template <class Value> void set(CURLoption option, Value value) { curl_easy_setopt(easy.get(), option, value); }

    // Curl hands over the reply in pieces, and the error value makes it end the transfer as
    // failed. With a limit of 1000 bytes and 900 held, a piece of 100 is taken and one of 101
    // refused.
    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.body.size() + count > transfer.mostBytes) {
            return CURL_WRITEFUNC_ERROR;
        }
        transfer.body.append(bytes, count);
        return count;
    }

    // A reply such as 404 is a success to curl, so the status is checked as well. The body is
    // moved out, so this may run only once.
    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        handler(result == CURLE_OK && isSuccess(status) ? std::optional(std::move(body)) : std::nullopt);
    }

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
    Handler handler;
    std::size_t mostBytes;
    std::string body;
};

CurlHttp::CurlHttp(HttpLimits limits) : limits_(limits) {}

// Requests still open are dropped without a call to their handlers.
CurlHttp::~CurlHttp() {
    // Each transfer leaves the multi handle as it is cleaned up.
    transfers_.clear();
    if (multi_ != nullptr) {
        curl_multi_cleanup(multi_);
    }
}

void CurlHttp::get(const std::string& url, Handler handler) {
    start(std::make_unique<Transfer>(url, limits_, std::move(handler)));
}

void CurlHttp::post(const std::string& url, const std::string& form, Handler handler) {
    auto transfer = std::make_unique<Transfer>(url, limits_, std::move(handler));
    // Curl makes its own copy of the form, as the caller's string may be gone before the request
    // is sent.
    transfer->set(CURLOPT_COPYPOSTFIELDS, form.c_str());
    start(std::move(transfer));
}

void CurlHttp::start(std::unique_ptr<Transfer> transfer) {
    if (multi_ == nullptr) {
        multi_ = curl_multi_init();
    }
    CURL* const easy = transfer->easy.get();
    curl_multi_add_handle(multi_, easy);
    transfers_.emplace(easy, std::move(transfer));
}

// Needs the multi handle. Callers make sure of it by checking that `transfers_` is not empty,
// since `start` creates the handle before it adds the first entry.
bool CurlHttp::advance() {
    int running = 0;
    curl_multi_perform(multi_, &running);
    return running > 0;
}

void CurlHttp::poll() {
    if (transfers_.empty()) {
        return;
    }
    advance();
    int queued = 0;
    while (const CURLMsg* ended = curl_multi_info_read(multi_, &queued)) {
        // Copied now, because the message is no longer valid once its handle has been removed.
        const CURLcode result = ended->data.result;
        // The transfer leaves the map before its handler runs, so the handler can start another
        // request. It is freed at the end of this round.
        const auto transfer = transfers_.extract(ended->easy_handle);
        curl_multi_remove_handle(multi_, transfer.key());
        transfer.mapped()->finish(result);
    }
}

void CurlHttp::wait(std::chrono::milliseconds patience) {
    using Clock = std::chrono::steady_clock;
    if (transfers_.empty()) {
        return;
    }
    const auto end = Clock::now() + patience;
    while (advance() && Clock::now() < end) {
        // Sleeps until there is traffic, but for no more than 1 ms, so the time limit is checked
        // often. Even with no patience at all, the transfers have moved on once.
        curl_multi_poll(multi_, nullptr, 0, 1, nullptr);
    }
}

} // namespace quellory
