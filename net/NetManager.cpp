#include "net/NetManager.h"

#include "net/SimpleClient.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"

namespace zt {

HandleReturnCodeDelegate NetManager::returnCodeHandler;

namespace {
const bool resetHookRegistered = [] {
    engine::StaticState::AddResetHook([] { NetManager::returnCodeHandler = nullptr; });
    return true;
}();
}  // namespace

NetManager::NetManager() : client_(std::make_unique<SimpleClient>()) {}

NetManager::~NetManager() = default;

void NetManager::Connect(const std::string& host, int port, ConnectCallback onConnected) {
    RegisterDisconnectDelegate(nullptr);
    client_->DisConnect(0, true);
    // A reconnect or a move to another scene server goes on in the session.
    if (!SessionGoesOn()) client_->Dispose();
    session_ = GameSession::Current();
    client_->Connect(host, port, std::move(onConnected));
}

void NetManager::EndSession() {
    // What the session sent before it ended (the open windows' last word
    // among it) leaves before the connection closes; nothing it received is
    // dispatched meanwhile.
    client_->WaitUntilSent();
    DisConnect(0, true);
    // The processing thread stops before the queues go, so nothing it was
    // decoding comes after them; it starts again with the next connection.
    client_->Dispose();
}

void NetManager::DisConnect(int reason, bool quiet) {
    if (quiet) RegisterDisconnectDelegate(nullptr);
    client_->DisConnect(reason, quiet);
}

void NetManager::RegisterDisconnectDelegate(DisconnectCallback callback) { client_->SetOnDisconnected(std::move(callback)); }

void NetManager::OnReConnect() { client_->ReConnect(); }

void NetManager::Clear() { client_->Dispose(); }

void NetManager::Update() {
    // The ended session's connect result, close and messages act on nothing.
    if (!SessionGoesOn()) return;
    client_->UpdateNetwork(engine::Time::deltaTime());
}

// The process is going: no drain would outlive it.
void NetManager::OnApplicationQuit() {
    RegisterDisconnectDelegate(nullptr);
    client_->Abort();
}

void NetManager::OnDestroy() { client_->Abort(); }

}  // namespace zt
