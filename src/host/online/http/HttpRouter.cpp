/*
 * Sorts requests by address: one that starts with "/" is answered on the spot by the built-in
 * server and its reply queued for the next poll, while others go to the network, which calls their
 * handlers itself.
 */
#include "host/online/http/HttpRouter.h"

namespace quellory {
namespace {

bool namesServer(const std::string& url) {
    return !url.starts_with('/');
}

} // namespace

void HttpRouter::get(const std::string& url, Handler handler) {
    record("GET", url);
    if (namesServer(url)) {
        network_.get(url, std::move(handler));
    } else {
        replies_.push_back({std::move(handler), houseServer_.get(url)});
    }
}

void HttpRouter::post(const std::string& url, const std::string& form, Handler handler) {
    record("POST", url);
    if (namesServer(url)) {
        network_.post(url, form, std::move(handler));
    } else {
        replies_.push_back({std::move(handler), houseServer_.post(url, form)});
    }
}

void HttpRouter::poll() {
    // The queue is emptied before the first handler runs, so a handler may make new requests;
    // their replies wait for the next poll.
    for (Reply& reply : std::exchange(replies_, {})) {
        reply.handler(std::move(reply.body));
    }
}

void HttpRouter::record(const std::string& method, const std::string& url) {
    // The query is left out, since it may carry an API key.
    events_.record("http", method + ' ' + url.substr(0, url.find('?')));
}

} // namespace quellory
