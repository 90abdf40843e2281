// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An HTTP server on 127.0.0.1 for the lookup's tests: it answers each request as the test
// says (or not at all), one connection at a time, and keeps what it was asked.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform::lookup::testing {

struct Request {
  std::string path;
  std::string userAgent;
  std::chrono::steady_clock::time_point when;
};

struct Reply {
  int status = 200;
  std::string body;
  std::string headers;  // extra header lines, each ending in \r\n
  bool hang = false;    // reads the request and never answers
};

class LocalHttpServer {
 public:
  explicit LocalHttpServer(std::function<Reply(const Request&)> answer) : answer_(std::move(answer)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 8);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LocalHttpServer() {
    stop_ = true;
    thread_.join();
    for (int connection : hung_) ::close(connection);
    ::close(listener_);
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::vector<Request> Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  void Serve() {
    while (!stop_) {
      pollfd waiting{listener_, POLLIN, 0};
      if (::poll(&waiting, 1, 50) <= 0) continue;
      int connection = ::accept(listener_, nullptr, nullptr);
      if (connection < 0) continue;
      std::string head;
      char buffer[4096];
      while (head.find("\r\n\r\n") == std::string::npos) {
        ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        head.append(buffer, static_cast<size_t>(got));
      }
      Request request{Field(head, "GET "), Field(head, "\nUser-Agent: "), std::chrono::steady_clock::now()};
      request.path = request.path.substr(0, request.path.find(' '));
      {
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
      }
      Reply reply = answer_(request);
      if (reply.hang) {
        hung_.push_back(connection);
        continue;
      }
      std::string response = "HTTP/1.1 " + std::to_string(reply.status) +
                             " Whatever\r\nContent-Length: " + std::to_string(reply.body.size()) +
                             "\r\nConnection: close\r\n" + reply.headers + "\r\n" + reply.body;
      for (size_t sent = 0; sent < response.size();) {
        ssize_t wrote = ::send(connection, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
        if (wrote <= 0) break;
        sent += static_cast<size_t>(wrote);
      }
      ::close(connection);
    }
  }
  static std::string Field(const std::string& head, const std::string& name) {
    size_t at = head.find(name);
    if (at == std::string::npos) return "";
    at += name.size();
    return head.substr(at, head.find('\r', at) - at);
  }

  std::function<Reply(const Request&)> answer_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::vector<Request> requests_;
  std::vector<int> hung_;
  std::thread thread_;
};

}  // namespace platform::lookup::testing
