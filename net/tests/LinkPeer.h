#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace zt::testing {

// A loopback peer that accepts every link a client makes and keeps each
// link's bytes apart. It reads every link, none, or all but the first, and
// reads a link it left alone once told to; it can end its side of a link
// with an end of stream or a reset. Links are numbered from 0 in the order
// accepted.
class LinkPeer {
public:
    enum class Reads { All, None, AllButTheFirst };

    explicit LinkPeer(Reads reads) : reads_(reads) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(listener_, 4);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LinkPeer() { Drop(); }
    LinkPeer(const LinkPeer&) = delete;
    LinkPeer& operator=(const LinkPeer&) = delete;

    int port() const { return port_; }
    int Links() const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(links_.size());
    }
    bool accepted() const { return Links() > 0; }
    // Bytes that arrived and wait unread on a link the peer does not read.
    int Unread(int link = 0) const {
        int unread = 0;
        std::lock_guard lock(mutex_);
        if (link < static_cast<int>(links_.size()) && links_[link].fd >= 0)
            ::ioctl(links_[link].fd, FIONREAD, &unread);
        return unread;
    }
    std::vector<uint8_t> Received(int link = 0) const {
        std::lock_guard lock(mutex_);
        return link < static_cast<int>(links_.size()) ? links_[link].received : std::vector<uint8_t>{};
    }
    // The client's end of the link has been read.
    bool Ended(int link = 0) const {
        std::lock_guard lock(mutex_);
        return link < static_cast<int>(links_.size()) && links_[link].ended;
    }
    // Reads a link the peer left alone from now on.
    void StartReading(int link) {
        std::lock_guard lock(mutex_);
        if (link >= static_cast<int>(links_.size())) return;
        Link& which = links_[link];
        if (!dropped_ && !which.reader.joinable() && which.fd >= 0)
            which.reader = std::thread([this, &which] { Read(which); });
    }
    // Ends the peer's side of a link it does not read: with `reset` the
    // client meets a reset, otherwise an end of stream (a reset too, to the
    // kernel, while a byte it sent waits unread).
    void End(int link, bool reset) {
        std::lock_guard lock(mutex_);
        if (link >= static_cast<int>(links_.size())) return;
        Link& which = links_[link];
        if (dropped_ || which.fd < 0 || which.reader.joinable()) return;
        if (reset) {
            const linger abrupt{1, 0};
            ::setsockopt(which.fd, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
        }
        ::close(which.fd);
        which.fd = -1;
    }
    void Drop() {
        std::call_once(dropOnce_, [this] {
            ::shutdown(listener_, SHUT_RDWR);
            thread_.join();
            // No link is added any more, none starts reading or is ended.
            std::vector<std::thread*> readers;
            {
                std::lock_guard lock(mutex_);
                dropped_ = true;
                for (Link& link : links_)
                    if (link.fd >= 0) ::shutdown(link.fd, SHUT_RDWR);
                for (Link& link : links_) readers.push_back(&link.reader);
            }
            for (std::thread* reader : readers)
                if (reader->joinable()) reader->join();
            for (Link& link : links_)
                if (link.fd >= 0) ::close(link.fd);
            ::close(listener_);
        });
    }

private:
    struct Link {
        int fd = -1;
        std::vector<uint8_t> received;
        bool ended = false;
        std::thread reader;
    };

    void Serve() {
        for (;;) {
            int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0) return;
            std::lock_guard lock(mutex_);
            const bool first = links_.empty();
            Link& link = links_.emplace_back();
            link.fd = fd;
            if (reads_ == Reads::All || (reads_ == Reads::AllButTheFirst && !first))
                link.reader = std::thread([this, &link] { Read(link); });
        }
    }

    void Read(Link& link) {
        std::vector<uint8_t> chunk(65536);
        for (;;) {
            ssize_t n = ::recv(link.fd, chunk.data(), chunk.size(), 0);
            if (n <= 0) break;
            std::lock_guard lock(mutex_);
            link.received.insert(link.received.end(), chunk.begin(), chunk.begin() + n);
        }
        std::lock_guard lock(mutex_);
        link.ended = true;
    }

    Reads reads_;
    int listener_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    // A deque: a reader keeps its link by reference while more are accepted.
    std::deque<Link> links_;
    std::thread thread_;
    std::once_flag dropOnce_;
    bool dropped_ = false;
};

// How a peer ends a link in the end-of-link checks: while a send larger
// than both sockets' buffers is being written, or with nothing in flight.
struct PeerEnd {
    const char* name;
    bool writing;
    bool reset;
};
inline constexpr PeerEnd PeerEnds[] = {
    {"the peer resets during a write", true, true},
    {"the peer closes with the send unread", true, false},
    {"the peer closes, nothing in flight", false, false},
};

}  // namespace zt::testing
