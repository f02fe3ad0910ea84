#include "net/NetHandlerRegister.h"

#include <array>

#include "login/LoginMsgHandler.h"
#include "net/MsgHandlerBase.h"
#include "net/MsgPingMgrHandler.h"

namespace zt {

namespace {

template <class T>
std::unique_ptr<MsgHandlerBase> Make() {
    return std::make_unique<T>();
}

// The order of creation is the game's: the login handler first, the ping's
// seventh. Handlers of features not built yet are missing from the list.
constexpr std::array kHandlers{
    NetHandlerRegister::Entry{"LoginMsgHandler", &Make<LoginMsgHandler>},
    NetHandlerRegister::Entry{"MsgPingMgrHandler", &Make<MsgPingMgrHandler>},
};

}  // namespace

std::span<const NetHandlerRegister::Entry> NetHandlerRegister::Handlers() { return kHandlers; }

void NetHandlerRegister::RegisterAllHandler() {
    for (const Entry& entry : kHandlers) {
        std::unique_ptr<MsgHandlerBase> handler = entry.create();
        handler->RegisterMessageHandler();
    }
}

}  // namespace zt
