#pragma once

#include <cstdint>

namespace zt {

// What the processing thread needs of the socket client: whether a send is
// in flight, and starting one.
class ISocketSender {
public:
    virtual ~ISocketSender() = default;
    virtual bool IsSending() const = 0;
    // Starts sending the first `length` bytes; copies them before returning.
    virtual void SendData(const std::uint8_t* bytes, int length) = 0;
};

}  // namespace zt
