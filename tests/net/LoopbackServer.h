#pragma once

// Test helpers shared by the suites whose code talks HTTP: a loopback server the test starts and stops on a
// free port, a gate that holds a reply back until the test opens it, a raw listener that keeps the request
// exactly as it came over the wire, and a pump that drains the main-thread queue until something happened.

#include "platform/engine/MainThreadQueue.h"

#include <arpa/inet.h>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <httplib.h>
#include <mutex>
#include <netinet/in.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace NetTest {

// Drains the main-thread queue until the condition holds; gives up after a generous wall-clock bound so a
// broken client fails the test instead of hanging it. Returns the condition's last answer.
inline bool PumpUntil(const std::function<bool()>& condition,
                      std::chrono::milliseconds bound = std::chrono::seconds(20)) {
    const auto giveUp = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp) {
            return false;
        }
        Engine::MainThreadQueue::Main().Drain();
        std::this_thread::yield();
    }
    return true;
}

// Holds server handlers until the test opens it (a reply that is late for as long as the test wants).
class Gate {
public:
    void Wait() {
        std::unique_lock lock(_mutex);
        ++_waiting;
        _changed.notify_all();
        _changed.wait(lock, [&] { return _open; });
    }
    void Open() {
        std::lock_guard lock(_mutex);
        _open = true;
        _changed.notify_all();
    }
    int Waiting() {
        std::lock_guard lock(_mutex);
        return _waiting;
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _open = false;
    int _waiting = 0;
};

// An httplib server on 127.0.0.1 and a free port, listening on its own thread from construction until
// destruction. Register handlers on Http() before the first request.
class LoopbackServer {
public:
    LoopbackServer() {
        _port = _server.bind_to_any_port("127.0.0.1");
        if (_port <= 0) {
            throw std::runtime_error("no free loopback port");
        }
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) {
            std::this_thread::yield();
        }
    }
    ~LoopbackServer() {
        HeldReplies.Open();
        _server.stop();
        _thread.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& Http() { return _server; }
    int Port() const { return _port; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

    Gate HeldReplies; // opened on destruction, so a held handler never blocks the shutdown

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
};

// Accepts one connection on 127.0.0.1, keeps the request head byte for byte and answers with a fixed reply.
class RawHttpListener {
public:
    explicit RawHttpListener(std::string reply) : _reply(std::move(reply)) {
        _socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (_socket < 0 || ::bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(_socket, 1) != 0 || ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("raw listener could not bind");
        }
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { Serve(); });
    }
    ~RawHttpListener() {
        ::shutdown(_socket, SHUT_RDWR);
        ::close(_socket);
        _thread.join();
    }
    RawHttpListener(const RawHttpListener&) = delete;
    RawHttpListener& operator=(const RawHttpListener&) = delete;

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
    // The request line and headers as received (complete once the client has its reply).
    std::string RequestHead() {
        std::lock_guard lock(_mutex);
        return _head;
    }

private:
    void Serve() {
        const int connection = ::accept(_socket, nullptr, nullptr);
        if (connection < 0) {
            return;
        }
        std::string head;
        char buffer[1024];
        while (head.find("\r\n\r\n") == std::string::npos) {
            const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0) {
                break;
            }
            head.append(buffer, static_cast<size_t>(got));
        }
        {
            std::lock_guard lock(_mutex);
            _head = head.substr(0, head.find("\r\n\r\n"));
        }
        ::send(connection, _reply.data(), _reply.size(), MSG_NOSIGNAL);
        ::close(connection);
    }

    std::string _reply;
    std::mutex _mutex;
    std::string _head;
    int _socket = -1;
    int _port = 0;
    std::thread _thread;
};

// A loopback port nobody listens on: bound, then released, so a connection to it is refused.
inline int RefusingPort() {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
}

// A full HTTP reply with a JSON body, for the raw listener.
inline std::string JsonReply(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

} // namespace NetTest
