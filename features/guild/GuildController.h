#pragma once

#include <cstdint>
#include <memory>

#include "core/Singleton.h"

namespace zt {

// The player's guild, as far as others ask of it yet: its assets.
class Guild {
public:
    std::int64_t get_guildAssets() const { return guildAssets_; }
    void set_guildAssets(std::int64_t assets) { guildAssets_ = assets; }

private:
    std::int64_t guildAssets_ = 0;
};

// Manager of the guild; for now it holds only the player's guild, if any.
class GuildController : public Singleton<GuildController> {
public:
    // For now settable reminder values and the panel requests, recorded.
    bool IsDealApplyRedReminder = false;
    bool memberRedReminder = false;
    bool IsDonateRedMinder = false;
    int guildUiRequests = 0;
    bool IsShowMemberRedReminder() const { return memberRedReminder; }
    void ShowGuildUI() { ++guildUiRequests; }
    void Init() {}
    // The player's entity has a guild id above 0.
    bool get_IsInGuild() const;
    void SetCurLocationGuildID(int guildId) { curLocationGuildId_ = guildId; }
    // The donations left today, which the guild's reminder shows.
    void SetDonatePushState(int ordinary, int luxury) {
        ordinaryDonateCount = ordinary;
        luxuryDonateCount = luxury;
    }
    int ordinaryDonateCount = 0;
    int luxuryDonateCount = 0;
    int get_CurLocationGuildID() const { return curLocationGuildId_; }
    // The player's guild, or none outside a guild.
    const Guild* GetGuild() const { return guild_.get(); }
    void SetGuild(std::unique_ptr<Guild> guild) { guild_ = std::move(guild); }

private:
    std::unique_ptr<Guild> guild_;
    int curLocationGuildId_ = 0;
};

}  // namespace zt
