#pragma once
// A small HTTP server on 127.0.0.1 for the download tests: it listens on an
// ephemeral port in a thread of its own and answers each path with the
// status, body and delay set for it (404 for other paths). Requests are
// recorded with their header lines.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vx::testing {

class LoopbackHttpServer {
  public:
    struct Reply {
        int Status = 200;
        std::string Body;
        int DelayMs = 0;
    };

    LoopbackHttpServer()
    {
        Listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        ::bind(Listener, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(Listener, 8);
        socklen_t len = sizeof a;
        ::getsockname(Listener, reinterpret_cast<sockaddr*>(&a), &len);
        Port = ntohs(a.sin_port);
        Worker = std::thread([this] { run(); });
    }
    ~LoopbackHttpServer()
    {
        Stop = true;
        Worker.join();
        ::close(Listener);
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    void set(const std::string& path, Reply reply)
    {
        std::lock_guard<std::mutex> lock(Mutex);
        Replies[path] = std::move(reply);
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(Port) + path; }
    std::vector<std::string> requests()
    {
        std::lock_guard<std::mutex> lock(Mutex);
        return Requests;
    }

    int Port = 0;

  private:
    void run()
    {
        while (!Stop) {
            pollfd p{Listener, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const int s = ::accept(Listener, nullptr, nullptr);
            if (s < 0) continue;
            serve(s);
            ::close(s);
        }
    }
    void serve(int s)
    {
        std::string request;
        char buf[1024];
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (request.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < until) {
            pollfd p{s, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const auto n = ::recv(s, buf, sizeof buf, 0);
            if (n <= 0) return;
            request.append(buf, static_cast<std::size_t>(n));
        }
        const auto sp1 = request.find(' ');
        const auto sp2 = request.find(' ', sp1 + 1);
        const std::string path = request.substr(sp1 + 1, sp2 - sp1 - 1);
        Reply reply{404, "not found", 0};
        {
            std::lock_guard<std::mutex> lock(Mutex);
            Requests.push_back(request);
            if (auto it = Replies.find(path); it != Replies.end()) reply = it->second;
        }
        const auto wake = std::chrono::steady_clock::now() + std::chrono::milliseconds(reply.DelayMs);
        while (!Stop && std::chrono::steady_clock::now() < wake) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const std::string head = "HTTP/1.1 " + std::to_string(reply.Status) + " X\r\nContent-Length: " +
                                 std::to_string(reply.Body.size()) + "\r\nConnection: close\r\n\r\n";
        const std::string all = head + reply.Body;
        std::size_t sent = 0;
        while (sent < all.size()) {
            const auto n = ::send(s, all.data() + sent, all.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
    }

    int Listener = -1;
    std::atomic<bool> Stop{false};
    std::thread Worker;
    std::mutex Mutex;
    std::map<std::string, Reply> Replies;
    std::vector<std::string> Requests;
};

} // namespace vx::testing
