#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "features/guild/Guild.h"

namespace zt {

class ConfGuild;
class ConfGuildTitleList;

// The guild's manager. So far: the player's guild record (none outside a
// guild), the title, seat and rights queries every guild screen asks, the
// guild of the current location and the donation reminders.
class GuildController : public Singleton<GuildController> {
public:
    static constexpr const char* GuildConfigName = "ConfGuild";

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
    bool IsCanJoinActivity() const { return get_IsInGuild(); }
    bool get_isChairman() const;
    bool IsMyGuild(int guildId) const;
    bool IsKickGuild(int guildId) const { return IsMyGuild(guildId); }
    void SetCurLocationGuildID(int guildId) { curLocationGuildId_ = guildId; }
    int get_CurLocationGuildID() const { return curLocationGuildId_; }
    // The donations left today, which the guild's reminder shows.
    void SetDonatePushState(int ordinary, int luxury) {
        ordinaryDonateCount = ordinary;
        luxuryDonateCount = luxury;
    }
    int ordinaryDonateCount = 0;
    int luxuryDonateCount = 0;
    // The panel that shows the next guild list.
    void set_guildListPanel(std::string panel) { guildListPanel = std::move(panel); }
    std::string guildListPanel;
    // The guild buildings' views (least form: the building and mode asked
    // for are kept until their messages land).
    void SendShowJTDRequest(int mode) { shownBuilding = {1, mode}; }
    void SendShowJJTRequest(int mode) { shownBuilding = {2, mode}; }
    void ShowQBY() { shownBuilding = {3, 0}; }
    std::pair<int, int> shownBuilding{0, 0};
    // The player's guild, or none outside a guild.
    Guild* GetGuild() const { return guild_.get(); }
    void SetGuild(std::unique_ptr<Guild> guild) { guild_ = std::move(guild); }

    // --- titles, seats and rights -------------------------------------------------------
    const ConfGuildTitleList* GetGuildTitleListConfig() const;
    std::string GetGuildTitleNameByType(int title) const;
    std::string GetTitleName(int title) const { return GetGuildTitleNameByType(title); }
    int GetConfTitleMaxNum(int title) const;
    int GetMemberNumByTitle(int title) const;
    std::optional<std::vector<int>> GetMemberIdListByTitle(int title) const;
    const GuildMemberList* GetMemberList() const { return guild_ ? &guild_->GetMemberList() : nullptr; }
    std::optional<GuildMemberList> GetMemberListByTitle(int title) const;
    std::optional<GuildMemberList> GetMemberListByLessAndEqualTitle(int title) const;
    std::string GetNickName(int title, int index) const { return guild_ ? guild_->GetNickName(title, index) : ""; }
    void SetNickName(const std::vector<GuildNicknamePtr>* list);
    static bool HasPrivilege(int title, int action);
    static bool ShowUIPrivilege(int kind, int value);

    void Clear() override {
        guild_.reset();
        curLocationGuildId_ = 0;
        guildListPanel.clear();
        shownBuilding = {0, 0};
    }

private:
    const ConfGuild* GuildConfig() const;

    std::unique_ptr<Guild> guild_;
    int curLocationGuildId_ = 0;
};

}  // namespace zt
