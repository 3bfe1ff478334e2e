#pragma once

#include <httplib.h>

#include <cstdlib>
#include <thread>

namespace quellory {

/// A real web server on a free port of this machine, for as long as the object lives.
class LoopbackServer {
public:
    /// `route` tells the server what to answer.
    explicit LoopbackServer(const std::function<void(httplib::Server&)>& route,
                            std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : server_(std::move(server)) {
        setenv("no_proxy", "127.0.0.1", 1);
        route(*server_);
        // An idle connection would hold up the server's end.
        server_->set_keep_alive_max_count(1);
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::jthread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) {
            std::this_thread::yield();
        }
    }
    ~LoopbackServer() { server_->stop(); }

    std::string url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::jthread thread_;
};

} // namespace quellory
