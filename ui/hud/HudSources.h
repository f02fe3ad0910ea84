#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/services/ServiceSlot.h"

namespace engine {
class GameObject;
}

namespace zt {


// A match queue the player waits in, as the HUD's indicator shows it.
struct HudMatchQueue {
    int current = 0;
    int max = 0;
    int leftSeconds = 0;
};

// What the HUD's own announcements read from the game; each answer is one
// call the game makes (the shell installs it). The plain default answers as
// a game without titles, chat, guild or player would.
class IHudSources {
public:
    virtual ~IHudSources() = default;
    // The title row of a gained title node (0: none).
    virtual int titleConfId(int nodeId) { return 0; }
    // The colour code of an item quality.
    virtual std::string classColorCode(int quality) { return {}; }
    virtual void sendSystemChat(int channel, const std::string& text, bool showOnHud) {}
    // The guild's experience and assets; none without a guild.
    virtual std::optional<std::pair<int, int>> guildExpAndAssets() { return std::nullopt; }
    // The player's name; none before the player's entity exists.
    virtual std::optional<std::string> userName() { return std::nullopt; }
    // The player's occupation; 0 before the player's entity exists.
    virtual int userOccupation() { return 0; }
    // The server line the player is on, and the line panel.
    virtual int currentLine() { return 0; }
    virtual void showLinePanel() {}
    // The network's signal bars (-1: all).
    virtual int netState() { return -1; }
    // Makes the object a target the beginner guide can point at.
    virtual void markGuideTarget(engine::GameObject* target) {}
    // The first-charge button's name; none keeps the button as it is.
    virtual std::optional<std::string> rechargeButtonName() { return std::nullopt; }
    // The battlefield (1) or melee (3) match queue.
    virtual HudMatchQueue matchQueue(int kind) { return {}; }
    // The queue's match panel; null for a game without that queue.
    virtual const char* matchPanelName(int kind) { return nullptr; }
    // Equipment waiting for the quick-use tip; none in a game without a bag.
    virtual int equipQueueCount() { return 0; }
};

inline IHudSources& HudSources() {
    static IHudSources fallback;
    return services::Slot<IHudSources>::Get(fallback);
}

}  // namespace zt
