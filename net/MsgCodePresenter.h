#pragma once

#include <cstdint>
#include <string>

#include "core/services/ServiceSlot.h"
#include "platform/engine/Debug.h"

namespace zt {

// Where MsgCodeManager shows the presentations that belong to the game above
// the connection: the broadcast panel, the chat and the item tips. The game
// installs its presenter; the default logs each one with its text, so a code
// presented without the game is still seen.
class IMsgCodePresenter {
public:
    virtual ~IMsgCodePresenter() = default;

    virtual void ShowBroadcast(const std::string& text) { engine::Debug::Log("MsgCodeManager: broadcast: " + text); }
    virtual void ShowChat(int chatType, const std::string& text, bool showHud) {
        engine::Debug::Log("MsgCodeManager: chat " + std::to_string(chatType) + ": " + text);
    }
    virtual void ShowItemTips(std::int32_t itemId) {
        engine::Debug::Log("MsgCodeManager: item tips: " + std::to_string(itemId));
    }
};

inline IMsgCodePresenter& MsgCodePresenter() {
    static IMsgCodePresenter fallback;
    return services::Slot<IMsgCodePresenter>::Get(fallback);
}

}  // namespace zt
