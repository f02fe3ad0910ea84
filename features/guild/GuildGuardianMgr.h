#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/Singleton.h"

namespace zt {

// The guild guardian's feeding kinds, one feeding row each.
enum class GuildGuardianFeed : std::uint8_t { Normal = 0, Money = 1 };
// The talents, one talent row each.
enum class GuildGuardianTalent : std::uint8_t { Strength = 0, Vigour = 1, Wisdom = 2 };
// The skills by name: the prefix puts a skill into the first or the second grid.
inline constexpr std::string_view GuardianSkillFirstPrefix = "Active_";
inline constexpr std::string_view GuardianSkillSecondPrefix = "Passive_";
inline constexpr std::array<std::string_view, 4> GuildGuardianSkill{"Active_Roar", "Active_Claw", "Passive_Hide",
                                                                     "Passive_Guard"};
inline constexpr int GuildGuardianTalentCount = 3;

// What the client knows of the guild guardian. No message carries guardian
// data yet, so the values keep their defaults and the window shows the
// guardian as not hatched.
class GuildGuardianMgr : public Singleton<GuildGuardianMgr> {
public:
    void OnInit() override {}
    void OnReConnect() override {}
    void Clear() override {}

    int get_DailyNormalFeedMaxTimes() const { return dailyNormalFeedMaxTimes; }
    void set_DailyNormalFeedMaxTimes(int value) { dailyNormalFeedMaxTimes = value; }
    int get_DailyMoneyFeedMaxTimes() const { return dailyMoneyFeedMaxTimes; }
    void set_DailyMoneyFeedMaxTimes(int value) { dailyMoneyFeedMaxTimes = value; }
    int get_TodayNormalFeedTimes() const { return todayNormalFeedTimes; }
    void set_TodayNormalFeedTimes(int value) { todayNormalFeedTimes = value; }
    int get_TodayMoneyFeedTimes() const { return todayMoneyFeedTimes; }
    void set_TodayMoneyFeedTimes(int value) { todayMoneyFeedTimes = value; }
    int get_TodayNormalFeedContribute() const { return todayNormalFeedContribute; }
    void set_TodayNormalFeedContribute(int value) { todayNormalFeedContribute = value; }
    int get_TodayMoneyFeedContribute() const { return todayMoneyFeedContribute; }
    void set_TodayMoneyFeedContribute(int value) { todayMoneyFeedContribute = value; }
    bool get_HasHatch() const { return hasHatch; }
    void set_HasHatch(bool value) { hasHatch = value; }
    int get_DailyAdditionLv() const { return dailyAdditionLv; }
    void set_DailyAdditionLv(int value) { dailyAdditionLv = value; }
    bool IsGuardianExpFull() const { return true; }

private:
    int dailyNormalFeedMaxTimes = 0;
    int dailyMoneyFeedMaxTimes = 0;
    int todayNormalFeedTimes = 0;
    int todayMoneyFeedTimes = 0;
    int todayNormalFeedContribute = 0;
    int todayMoneyFeedContribute = 0;
    bool hasHatch = false;
    int dailyAdditionLv = 0;
};

}  // namespace zt
