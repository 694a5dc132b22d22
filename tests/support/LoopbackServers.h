#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <poll.h>

#include <chrono>
#include <thread>

#include "engine/platform/FileDescriptor.h"
#include "engine/scene/World.h"

namespace keld {

/// Runs frames in which no game time passes until the network has made `condition` true; false after 20 real seconds.
inline bool AwaitNetwork(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        World::Tick(0);
    }
    return true;
}

/// A web server on a free port of this machine. Add the handlers, then call `Start`.
template <class Base = httplib::Server>
class LoopbackWebServer : public Base {
public:
    using Base::Base;
    ~LoopbackWebServer() override {
        this->stop();
        if (mThread.joinable()) mThread.join();
    }

    /// Answers "127.0.0.1:PORT".
    std::string Start() {
        const int port = this->bind_to_any_port("127.0.0.1");
        mThread = std::thread([this] { this->listen_after_bind(); });
        while (!this->is_running()) std::this_thread::yield();
        return "127.0.0.1:" + std::to_string(port);
    }

private:
    std::thread mThread;
};

/// A socket on a free port of this machine, or on `port` of another loopback address such as "127.0.0.2", whose
/// thread calls `serve` whenever something arrives.
class LoopbackSocket {
public:
    LoopbackSocket(int type, std::function<void(int socket)> serve, const char* loopbackAddress = "127.0.0.1",
                   int port = 0)
        : mSocket(socket(AF_INET, type, 0), "socket") {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        if (inet_pton(AF_INET, loopbackAddress, &address.sin_addr) != 1 ||
            ntohl(address.sin_addr.s_addr) >> 24 != 127) {
            throw std::invalid_argument(std::string("not a loopback address: ") + loopbackAddress);
        }
        socklen_t size = sizeof address;
        CheckSystemCall(bind(mSocket.Get(), reinterpret_cast<sockaddr*>(&address), size), "bind");
        getsockname(mSocket.Get(), reinterpret_cast<sockaddr*>(&address), &size);
        mPort = ntohs(address.sin_port);
        if (type == SOCK_STREAM) listen(mSocket.Get(), 1);
        mThread = std::jthread([this, serve = std::move(serve)](std::stop_token stop) {
            pollfd readable{mSocket.Get(), POLLIN, 0};
            while (!stop.stop_requested()) {
                if (poll(&readable, 1, 5) > 0) serve(mSocket.Get());
            }
        });
    }

    int Port() const { return mPort; }

private:
    FileDescriptor mSocket;
    int mPort = 0;
    std::jthread mThread;
};

}  // namespace keld
