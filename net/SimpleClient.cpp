#include "net/SimpleClient.h"

#include <exception>
#include <thread>

#include "net/MessageProcessHelper.h"
#include "net/MessageProtocal.h"
#include "net/TcpClient.h"

namespace zt {

SimpleClient::SimpleClient() {
    tcpClient_ = std::make_unique<TcpClient>();
    tcpClient_->SetConnectedNotify(ConnectedNotifyDelegate([this](bool connected) { OnConnected(connected); }));
    tcpClient_->SetConnectionClosedNotify(ConnectionClosedNotifyDelegate([this] { OnConnectionClosed(); }));
    protocol_ = std::make_unique<MessageProtocal>();
    processHelper_ = std::make_unique<MessageProcessHelper>(tcpClient_.get(), protocol_.get());
    // A bound method: a lambda's delegate copies its shared closure on every frame.
    protocol_->SetOnReceiveMessageData(
        ZT_DELEGATE(processHelper_.get(), &MessageProcessHelper::OnReceiveMessageData));
    tcpClient_->SetOnReceiveDataNotify(
        DataProcess([this](const std::uint8_t* bytes, int count) { return DoReceiveDataFromNet(bytes, count); }));
    tcpClient_->SetSendCompletedNotify(SendCompletedNotifyDelegate([helper = processHelper_.get()] { helper->OnSendCompleted(); }));
    tcpClient_->SetConnectionStartedNotify(
        ConnectionStartedNotifyDelegate([codec = protocol_.get()] { codec->ClearReceiveWindow(); }));
    processHelper_->Init();
}

SimpleClient::~SimpleClient() {
    // The processing thread uses the socket client: it stops first.
    processHelper_->Dispose();
    tcpClient_.reset();
}

int SimpleClient::ReceivedCount() const { return tcpClient_->ReceivedCount(); }
int SimpleClient::SentCount() const { return tcpClient_->SentCount(); }

void SimpleClient::Connect(const std::string& host, int port, ConnectCallback callback) {
    connectCallback_ = std::move(callback);
    tcpClient_->Connect(host, port);
}

void SimpleClient::DisConnect(int /*reason*/, bool quiet) {
    tcpClient_->Close(quiet, 0, quiet ? TcpClient::CloseMode::InOrder : TcpClient::CloseMode::AtOnce);
}

void SimpleClient::Abort() { tcpClient_->Close(true, 0); }

void SimpleClient::Send(int id, RecordPtr record) { processHelper_->Send(id, std::move(record)); }

void SimpleClient::WaitUntilSent() {
    // Without a connection or the thread that writes, nothing would leave.
    if (!processHelper_->IsRunning()) return;
    const auto deadline = std::chrono::steady_clock::now() + SendWaitGuard;
    // The frames leave one at a time, each once the socket has written the last.
    while (tcpClient_->IsConnected() && !processHelper_->AllSent() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void SimpleClient::UpdateNetwork(float /*deltaTime*/) {
    tcpClient_->DoFrameUpdate();
    processHelper_->OnFrameUpdate();
}

void SimpleClient::SetMsgCount(int count) { protocol_->SetMsgCount(count); }

void SimpleClient::ReConnect() { Dispose(); }

void SimpleClient::Dispose() { processHelper_->Dispose(); }

void SimpleClient::OnConnected(bool connected) {
    isActive_ = connected;
    try {
        if (connectCallback_) connectCallback_(connected);
    } catch (...) {
        // The error still leaves the frame, but what the callback queued must
        // not wait for a thread that never starts.
        processHelper_->Init();
        throw;
    }
    processHelper_->Init();
}

void SimpleClient::OnConnectionClosed() {
    isActive_ = false;
    if (onDisconnected_) onDisconnected_();
}

bool SimpleClient::DoReceiveDataFromNet(const std::uint8_t* bytes, int count) {
    return protocol_->ReceiveData(bytes, count) != 2;
}

}  // namespace zt
