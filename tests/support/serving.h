// An HTTP server of a test's own answering on 127.0.0.1, on a free port and
// a thread of its own, until the test is done with it.
#pragma once
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

namespace kv::test {

class Serving {
public:
    // Starts answering with the server's routes, which are set by now.
    void start(httplib::Server& server) {
        server_ = &server;
        port_ = server.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([&server] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Stops answering and waits for the server's thread.
    void stop() {
        if (server_) server_->stop();
        if (thread_.joinable()) thread_.join();
    }
    ~Serving() { stop(); }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    httplib::Server* server_ = nullptr;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace kv::test
