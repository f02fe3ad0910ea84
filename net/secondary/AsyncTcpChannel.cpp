#ifndef ASIO_STANDALONE
#define ASIO_STANDALONE
#endif
#include "net/secondary/AsyncTcpChannel.h"

#include <asio.hpp>

#include <stdexcept>
#include <thread>

namespace zt {

struct AsyncTcpChannel::Impl {
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
    asio::ip::tcp::socket socket{io};
    asio::ip::tcp::endpoint endpoint;
    std::vector<uint8_t> buffer = std::vector<uint8_t>(8192);
    AsyncTcpChannel* owner = nullptr;
    std::thread thread;

    void StartRead() {
        socket.async_read_some(asio::buffer(buffer), [this](const asio::error_code& ec, std::size_t n) {
            if (ec) {
                if (ec == asio::error::operation_aborted) return;
                if (ec == asio::error::eof) {
                    if (owner->closed) owner->closed();
                } else if (owner->error) {
                    owner->error(ec.message());
                }
                return;
            }
            if (owner->dataReceived) owner->dataReceived(buffer, 0, static_cast<int>(n));
            StartRead();
        });
    }
};

AsyncTcpChannel::AsyncTcpChannel(const std::string& address, int port) : impl_(std::make_shared<Impl>()) {
    asio::error_code ec;
    auto ip = asio::ip::make_address(address, ec);
    if (ec || port < 0 || port > 65535) throw std::invalid_argument("not a numeric address and port: " + address);
    impl_->endpoint = asio::ip::tcp::endpoint(ip, static_cast<unsigned short>(port));
    impl_->owner = this;
    impl_->thread = std::thread([impl = impl_.get()] { impl->io.run(); });
}

AsyncTcpChannel::~AsyncTcpChannel() { Stop(); }

void AsyncTcpChannel::Stop() {
    if (!impl_->thread.joinable()) return;
    asio::post(impl_->io, [impl = impl_.get()] {
        asio::error_code ignored;
        impl->socket.close(ignored);
        impl->work.reset();
    });
    if (impl_->thread.get_id() == std::this_thread::get_id())
        impl_->thread.detach();
    else
        impl_->thread.join();
}

void AsyncTcpChannel::Connect() {
    asio::post(impl_->io, [impl = impl_.get()] {
        asio::error_code ignored;
        if (impl->socket.is_open()) impl->socket.close(ignored);
        impl->socket.async_connect(impl->endpoint, [impl](const asio::error_code& ec) {
            if (ec) {
                if (ec != asio::error::operation_aborted && impl->owner->error) impl->owner->error(ec.message());
                return;
            }
            if (impl->owner->connected) impl->owner->connected();
            impl->StartRead();
        });
    });
}

void AsyncTcpChannel::Send(const std::vector<uint8_t>& bytes, int offset, int count) {
    if (offset < 0 || count <= 0 || static_cast<size_t>(offset) + static_cast<size_t>(count) > bytes.size()) return;
    auto data = std::make_shared<std::vector<uint8_t>>(bytes.begin() + offset, bytes.begin() + offset + count);
    asio::post(impl_->io, [impl = impl_.get(), data] {
        // Written whole on the I/O thread, so frames of two sends never interleave.
        asio::error_code ec;
        asio::write(impl->socket, asio::buffer(*data), ec);
        if (ec && ec != asio::error::operation_aborted && impl->owner->error) impl->owner->error(ec.message());
    });
}

void AsyncTcpChannel::Close() {
    asio::post(impl_->io, [impl = impl_.get()] {
        asio::error_code ignored;
        impl->socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        impl->socket.close(ignored);
    });
}

}  // namespace zt
