#pragma once

#include <google/protobuf/message_lite.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Box.h"
#include "platform/runtime/Delegate.h"

namespace zt {

class protobuf;
using HandleDazuMessage = runtime::Delegate<void(protobuf& msg)>;
using MsgHeaderDelegate = runtime::Delegate<void(runtime::Box& data)>;

// Holds the encoding of the last record sent and announces it to its
// subscribers, who decide where the bytes go; plus a process-wide table of
// header handlers by message identifier.
class protobuf {
public:
    static constexpr int32_t Ok = 0;
    static constexpr int32_t HandlerExists = -15023;
    static constexpr int32_t HandlerEmpty = -15024;
    static constexpr int32_t NotRegistered = -15025;
    static constexpr int32_t EncodeFailed = -15026;

    protobuf();

    int32_t MessageId() const { return messageId_; }
    // The encoding of the last record; throws after Clear().
    const std::string& Body() const;
    static int32_t SendCount() { return sendCount_; }

    int32_t Send(int32_t id);
    template <class T>
        requires std::is_base_of_v<google::protobuf::MessageLite, T>
    int32_t Send(int32_t id, const T& record) {
        std::string& body = BeginSend(id);
        try {
            if (!record.SerializeToString(&body)) throw std::runtime_error("the record could not be encoded");
        } catch (const std::exception& e) {
            LogEncodeError(e);
            return EncodeFailed;
        }
        Raise();
        return Ok;
    }
    // The body is released: a later Send is an error.
    int32_t Clear();

    // Safe from any thread.
    void add_HandleDazuMessageEvent(const HandleDazuMessage& handler);
    void remove_HandleDazuMessageEvent(const HandleDazuMessage& handler);

    static int32_t AddDazuMessageHandler(int32_t id, MsgHeaderDelegate handler);
    static int32_t ExecuteDazuMessage(int32_t id, runtime::Box& data);

private:
    using Subscribers = std::vector<HandleDazuMessage>;
    std::string& BeginSend(int32_t id);
    void Raise();
    static void LogEncodeError(const std::exception& e);
    static std::map<int32_t, MsgHeaderDelegate>& handlers();

    std::shared_ptr<const Subscribers> subscribers_ = std::make_shared<const Subscribers>();
    int32_t messageId_ = 0;
    std::optional<std::string> body_;
    inline static int32_t sendCount_ = 0;
};

}  // namespace zt
