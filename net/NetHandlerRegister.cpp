#include "net/NetHandlerRegister.h"

#include <vector>

#include "net/MsgHandlerBase.h"
#include "platform/engine/StaticState.h"

namespace zt {

namespace {

// The game's list, installed by the shell; empty until then.
std::span<const NetHandlerRegister::Entry> installed;

// Handlers bind their own methods as callbacks, so they live as long as the
// registrations do: for the whole run.
std::vector<std::unique_ptr<MsgHandlerBase>>& LiveHandlers() {
    static std::vector<std::unique_ptr<MsgHandlerBase>> handlers = [] {
        engine::StaticState::AddResetHook([] { LiveHandlers().clear(); });
        return std::vector<std::unique_ptr<MsgHandlerBase>>();
    }();
    return handlers;
}

}  // namespace

void NetHandlerRegister::Install(std::span<const Entry> handlers) { installed = handlers; }

std::span<const NetHandlerRegister::Entry> NetHandlerRegister::Handlers() { return installed; }

void NetHandlerRegister::RegisterAllHandler() {
    auto& live = LiveHandlers();
    for (const Entry& entry : installed) {
        std::unique_ptr<MsgHandlerBase> handler = entry.create();
        handler->RegisterMessageHandler();
        live.push_back(std::move(handler));
    }
}

}  // namespace zt
