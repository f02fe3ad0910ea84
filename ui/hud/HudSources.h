#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/services/ServiceSlot.h"

namespace zt {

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
    // Equipment waiting for the quick-use tip; none in a game without a bag.
    virtual int equipQueueCount() { return 0; }
};

inline IHudSources& HudSources() {
    static IHudSources fallback;
    return services::Slot<IHudSources>::Get(fallback);
}

}  // namespace zt
