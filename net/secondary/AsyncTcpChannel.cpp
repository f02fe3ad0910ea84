#ifndef ASIO_STANDALONE
#define ASIO_STANDALONE
#endif
#include "net/secondary/AsyncTcpChannel.h"

#include <asio.hpp>

#include <atomic>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/engine/Debug.h"

namespace zt {

// Everything but `stopped` and the ask count belongs to the I/O thread. No
// handler blocks it, so a stop or a close posted behind a large write runs at
// once, whatever a peer that reads nothing does.
struct AsyncTcpChannel::Impl {
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
    asio::ip::tcp::socket socket{io};
    asio::ip::tcp::endpoint endpoint;
    std::string name;
    std::vector<uint8_t> buffer = std::vector<uint8_t>(8192);
    AsyncTcpChannel* owner = nullptr;
    std::thread thread;
    std::atomic<bool> stopped{false};

    // Numbered and posted under one lock, so the I/O thread meets the asks
    // in the order of their numbers.
    std::mutex askLock;
    unsigned asks = 0;

    // The number of the current link, 0 for none: what completes for an
    // earlier one touches nothing and reports nothing.
    unsigned link = 0;
    bool linked = false;
    // Closed by the owner: a send until the next Connect is dropped unreported.
    bool closedByOwner = false;
    // Sends in order; the front is being written while `writing`. One write
    // at a time, so frames of two sends never interleave.
    std::deque<std::shared_ptr<const std::vector<uint8_t>>> outgoing;
    bool writing = false;

    template <class Work>
    unsigned Ask(Work work) {
        std::lock_guard lock(askLock);
        const unsigned at = ++asks;
        asio::post(io, [at, work = std::move(work)] { work(at); });
        return at;
    }

    void EndLink() {
        link = 0;
        linked = false;
        writing = false;
        outgoing.clear();
        asio::error_code ignored;
        if (socket.is_open()) {
            socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
            socket.close(ignored);
        }
    }

    // The first failure or end of stream of link `at` ends it before it is
    // told, so whatever else of that link completes afterwards reports nothing.
    void Ended(unsigned at, const asio::error_code& ec) {
        EndLink();
        if (stopped) return;
        if (!ec) {
            if (owner->closed) owner->closed(at);
        } else if (ec != asio::error::operation_aborted && owner->error) {
            owner->error(at, ec.message());
        }
    }

    void StartRead() {
        socket.async_read_some(asio::buffer(buffer), [this, at = link](const asio::error_code& ec, std::size_t n) {
            if (at != link || stopped) return;
            if (ec) {
                Ended(at, ec == asio::error::eof ? asio::error_code() : ec);
                return;
            }
            if (owner->dataReceived) owner->dataReceived(at, buffer, 0, static_cast<int>(n));
            StartRead();
        });
    }

    void WriteNext() {
        if (writing || !linked || outgoing.empty()) return;
        writing = true;
        WritePiece(outgoing.front(), 0);
    }

    // One piece at a time, each begun only while its link is current: a
    // composed write would carry on with the rest on the reopened socket,
    // onto the next link. The handler keeps the bytes, as EndLink drops the
    // queue.
    void WritePiece(std::shared_ptr<const std::vector<uint8_t>> data, std::size_t done) {
        socket.async_write_some(asio::buffer(*data) + done,
                                [this, data, done, at = link](const asio::error_code& ec, std::size_t n) {
                                    if (at != link || stopped) return;
                                    if (ec) {
                                        Ended(at, ec);
                                        return;
                                    }
                                    if (done + n < data->size()) {
                                        WritePiece(data, done + n);
                                        return;
                                    }
                                    writing = false;
                                    outgoing.pop_front();
                                    WriteNext();
                                });
    }
};

AsyncTcpChannel::AsyncTcpChannel(const std::string& address, int port) : impl_(std::make_shared<Impl>()) {
    asio::error_code ec;
    auto ip = asio::ip::make_address(address, ec);
    if (ec || port < 0 || port > 65535) throw std::invalid_argument("not a numeric address and port: " + address);
    impl_->endpoint = asio::ip::tcp::endpoint(ip, static_cast<unsigned short>(port));
    impl_->name = address + ":" + std::to_string(port);
    impl_->owner = this;
    // The thread shares the state: one a handler's stop detached runs on
    // after its channel is gone, until the posted stop ends it.
    impl_->thread = std::thread([impl = impl_] { impl->io.run(); });
}

AsyncTcpChannel::~AsyncTcpChannel() { Stop(); }

void AsyncTcpChannel::Stop() {
    if (!impl_->thread.joinable()) return;
    // Set first: sends from here on are dropped, and nothing queued reports.
    impl_->stopped = true;
    asio::post(impl_->io, [impl = impl_.get()] {
        impl->EndLink();
        impl->work.reset();
        impl->io.stop();
    });
    if (impl_->thread.get_id() == std::this_thread::get_id())
        impl_->thread.detach();
    else
        impl_->thread.join();
}

unsigned AsyncTcpChannel::Connect() {
    if (impl_->stopped) return 0;
    return impl_->Ask([impl = impl_.get()](unsigned at) {
        impl->EndLink();
        impl->link = at;
        impl->closedByOwner = false;
        impl->socket.async_connect(impl->endpoint, [impl, at](const asio::error_code& ec) {
            if (at != impl->link || impl->stopped) return;
            if (ec) {
                impl->Ended(at, ec);
                // After the owner was told, so a reader of this line knows the failure is handled.
                engine::Debug::Log("secondary channel " + impl->name + ": link " + std::to_string(at) +
                                   " failed: " + ec.message());
                return;
            }
            impl->linked = true;
            engine::Debug::Log("secondary channel " + impl->name + ": link " + std::to_string(at) + " up");
            if (impl->owner->connected) impl->owner->connected(at);
            impl->StartRead();
            impl->WriteNext();
        });
    });
}

void AsyncTcpChannel::Send(const std::vector<uint8_t>& bytes, int offset, int count) {
    if (impl_->stopped) return;
    if (offset < 0 || count <= 0 || static_cast<size_t>(offset) + static_cast<size_t>(count) > bytes.size()) return;
    auto data = std::make_shared<const std::vector<uint8_t>>(bytes.begin() + offset, bytes.begin() + offset + count);
    asio::post(impl_->io, [impl = impl_.get(), data = std::move(data)]() mutable {
        if (impl->stopped || impl->closedByOwner) return;
        if (impl->link == 0) {
            if (impl->owner->error) impl->owner->error(0, asio::error_code(asio::error::not_connected).message());
            return;
        }
        // Written once the connect under way has come.
        impl->outgoing.push_back(std::move(data));
        impl->WriteNext();
    });
}

unsigned AsyncTcpChannel::Close() {
    if (impl_->stopped) return 0;
    return impl_->Ask([impl = impl_.get()](unsigned) {
        impl->EndLink();
        impl->closedByOwner = true;
    });
}

void AsyncTcpChannel::CloseLink(unsigned link) {
    if (impl_->stopped || link == 0) return;
    asio::post(impl_->io, [impl = impl_.get(), link] {
        if (impl->link != link) return;
        impl->EndLink();
        impl->closedByOwner = true;
    });
}

}  // namespace zt
