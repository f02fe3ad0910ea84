#pragma once

#include <atomic>
#include <chrono>
#include <memory>

#include "net/ISimpleNet.h"

namespace zt {

class TcpClient;
class MessageProtocal;
class MessageProcessHelper;

// The one implementation of ISimpleNet: the socket client, the frame codec
// and the processing thread wired together.
class SimpleClient : public ISimpleNet {
public:
    SimpleClient();
    ~SimpleClient() override;
    SimpleClient(const SimpleClient&) = delete;
    SimpleClient& operator=(const SimpleClient&) = delete;

    int ReceivedCount() const override;
    int SentCount() const override;
    const DisconnectCallback& OnDisconnected() const override { return onDisconnected_; }
    void SetOnDisconnected(DisconnectCallback callback) override { onDisconnected_ = std::move(callback); }
    const NetSendDelegate& DoNetSend() const override { return doNetSend_; }
    void SetDoNetSend(NetSendDelegate hook) override { doNetSend_ = std::move(hook); }

    void Connect(const std::string& host, int port, ConnectCallback callback) override;
    // The close carries reason 0 whatever `reason` is.
    void DisConnect(int reason, bool quiet) override;
    void Abort() override;
    void Send(int id, RecordPtr record) override;
    // At most SendWaitGuard; at once without a connection.
    void WaitUntilSent() override;
    // Connection event of the frame first, then the messages decoded since the last frame.
    void UpdateNetwork(float deltaTime) override;
    void SetMsgCount(int count) override;
    void ReConnect() override;
    void Dispose() override;

    bool IsActive() const { return isActive_; }

    // Only against a socket that no longer takes bytes.
    static constexpr std::chrono::seconds SendWaitGuard{5};

    TcpClient& tcpClient() { return *tcpClient_; }
    MessageProcessHelper& processHelper() { return *processHelper_; }
    const MessageProtocal& protocol() const { return *protocol_; }

private:
    void OnConnected(bool connected);
    void OnConnectionClosed();
    bool DoReceiveDataFromNet(const std::uint8_t* bytes, int count);

    std::unique_ptr<TcpClient> tcpClient_;
    std::unique_ptr<MessageProtocal> protocol_;
    std::unique_ptr<MessageProcessHelper> processHelper_;
    ConnectCallback connectCallback_;
    DisconnectCallback onDisconnected_;
    NetSendDelegate doNetSend_;
    bool isActive_ = false;
};

}  // namespace zt
