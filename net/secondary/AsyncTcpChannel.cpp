#ifndef ASIO_STANDALONE
#define ASIO_STANDALONE
#endif
#include "net/secondary/AsyncTcpChannel.h"

#include <asio.hpp>

#include <atomic>
#include <deque>
#include <stdexcept>
#include <thread>

namespace zt {

// Everything but `stopped` belongs to the I/O thread. No handler blocks it,
// so a stop or a close posted behind a large write runs at once, whatever a
// peer that reads nothing does.
struct AsyncTcpChannel::Impl {
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
    asio::ip::tcp::socket socket{io};
    asio::ip::tcp::endpoint endpoint;
    std::vector<uint8_t> buffer = std::vector<uint8_t>(8192);
    AsyncTcpChannel* owner = nullptr;
    std::thread thread;
    std::atomic<bool> stopped{false};

    // Each Connect and Close begins a new link: what completes for an
    // earlier one touches nothing and reports nothing.
    unsigned link = 0;
    bool linked = false;
    // Closed by Close: a send until the next Connect is dropped unreported.
    bool closedByOwner = false;
    // Sends in order; the front is being written while `writing`. One write
    // at a time, so frames of two sends never interleave.
    std::deque<std::shared_ptr<const std::vector<uint8_t>>> outgoing;
    bool writing = false;

    void EndLink() {
        ++link;
        linked = false;
        writing = false;
        outgoing.clear();
        asio::error_code ignored;
        if (socket.is_open()) {
            socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
            socket.close(ignored);
        }
    }

    void Fail(const asio::error_code& ec) {
        if (ec == asio::error::operation_aborted || stopped || !owner->error) return;
        owner->error(ec.message());
    }

    void StartRead() {
        socket.async_read_some(asio::buffer(buffer), [this, at = link](const asio::error_code& ec, std::size_t n) {
            if (at != link || stopped) return;
            if (ec) {
                if (ec == asio::error::eof) {
                    if (owner->closed) owner->closed();
                } else {
                    Fail(ec);
                }
                return;
            }
            if (owner->dataReceived) owner->dataReceived(buffer, 0, static_cast<int>(n));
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
                                        writing = false;
                                        outgoing.clear();
                                        Fail(ec);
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

void AsyncTcpChannel::Connect() {
    if (impl_->stopped) return;
    asio::post(impl_->io, [impl = impl_.get()] {
        impl->EndLink();
        impl->closedByOwner = false;
        impl->socket.async_connect(impl->endpoint, [impl, at = impl->link](const asio::error_code& ec) {
            if (at != impl->link || impl->stopped) return;
            if (ec) {
                impl->outgoing.clear();
                impl->Fail(ec);
                return;
            }
            impl->linked = true;
            if (impl->owner->connected) impl->owner->connected();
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
        if (!impl->socket.is_open()) {
            impl->Fail(asio::error::not_connected);
            return;
        }
        // Written once the connect under way has come.
        impl->outgoing.push_back(std::move(data));
        impl->WriteNext();
    });
}

void AsyncTcpChannel::Close() {
    if (impl_->stopped) return;
    asio::post(impl_->io, [impl = impl_.get()] {
        impl->EndLink();
        impl->closedByOwner = true;
    });
}

}  // namespace zt
