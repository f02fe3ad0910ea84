/*
 * Checks the guild's client-side records directly, with no server: protobuf messages are built by
 * hand, passed to a local Guild, and read back through its getters. Tests that read configured
 * titles and seats use a fixture that installs item data first, while the rights and ordering
 * tests run without it. Member lists are reduced to role ids so that a whole order can be compared
 * in one expectation.
 */
#include <gtest/gtest.h>

#include "features/guild/CCompareGuild.h"
#include "features/guild/Guild.h"
#include "features/guild/GuildController.h"
#include "testing/ChatFixture.h"
#include "testing/TeamFixture.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

// A logout time of 0 counts as online in the member order, so the default builds an online member
// and any test wanting an offline one passes a nonzero time.
GuildMemberPtr Member(int roleId, int title, int totalContribution, int logoutTime = 0) {
    auto member = std::make_shared<pb::PBGuildMember>();
    *member->mutable_role_data() = testing::Player(roleId, std::string("m").append(std::to_string(roleId)), 30);
    member->set_title(title);
    member->set_total_contribution(totalContribution);
    member->set_logout_time(logoutTime);
    return member;
}

std::vector<int> Roles(const GuildMemberList& list) {
    std::vector<int> roles;
    for (const GuildMemberPtr& m : list) roles.push_back(m->role_data().role_id());
    return roles;
}

class GuildRecordTest : public testing::DataRootTest {
protected:
    // The base set-up runs first, then the guild object is installed, because the seat table and
    // the title lookups draw on it.
    void SetUp() override {
        testing::DataRootTest::SetUp();
        testing::ItemFixtureBuilder items;
        testing::AddObject(items, testing::GuildObject());
        items.Install();
    }
};

TEST_F(GuildRecordTest, GuildInformationKeepsAnAbsentChairmanAndEmptiesThePublishedNotice) {
    Guild guild;
    pb::PBGuildInfo info;
    info.mutable_guild_brief()->set_guild_id(8);
    *info.mutable_guild_brief()->mutable_chairman() = testing::Player(5, "chief", 60);
    info.mutable_guild_brief()->mutable_guild_set()->set_min_level(20);
    info.set_title(2);
    guild.InitGuildInfo(&info);
    guild.UpdateLocalPublishAd("join us");

    // Only the chairman is cleared. The message still carries guild id 8, minimum level 20 and
    // title 2, so just the chairman checks below show a value surviving its absence from the
    // record.
    info.mutable_guild_brief()->clear_chairman();
    info.mutable_guild_brief()->set_guild_name("Again");
    guild.InitGuildInfo(&info);
    EXPECT_EQ(guild.get_chairmanId(), 5);
    EXPECT_EQ(guild.get_chairmanName(), "chief");
    EXPECT_EQ(guild.get_guildName(), "Again");
    EXPECT_EQ(guild.get_minJoinLevel(), 20);
    EXPECT_EQ(guild.get_selfTitle(), 2);
    EXPECT_EQ(guild.get_publishAd(), "");
    // A null record is ignored and leaves the earlier guild in place.
    guild.InitGuildInfo(nullptr);
    EXPECT_EQ(guild.get_guildId(), 8);
}

TEST_F(GuildRecordTest, TheSeatTableHasOneSeatPerTitledPositionAndOneForMembers) {
    Guild guild;
    pb::PBGuildNickname renamed, unknown;
    renamed.set_title(2);
    renamed.set_title_index(1);
    renamed.set_nickname("Left hand");
    // No seat has title 3, so this nickname is dropped instead of adding a fifth seat, while the
    // one for (2, 1) replaces that seat's name.
    unknown.set_title(3);
    unknown.set_nickname("nobody");
    const std::vector<GuildNicknamePtr> server{std::make_shared<pb::PBGuildNickname>(renamed),
                                               std::make_shared<pb::PBGuildNickname>(unknown)};
    guild.InitNickNameList(&server);
    std::vector<std::tuple<int, int, std::string>> seats;
    for (const GuildNicknamePtr& seat : guild.GetNickNameList())
        seats.emplace_back(seat->title(), seat->title_index(), seat->nickname());
    EXPECT_EQ(seats, (std::vector<std::tuple<int, int, std::string>>{
                         {1, 0, "Chairman"}, {2, 0, "Vice"}, {2, 1, "Left hand"}, {5, 0, "Member"}}));
    EXPECT_EQ(Singleton<GuildController>::GetInstance()->GetConfTitleMaxNum(5), 50);
    EXPECT_EQ(Singleton<GuildController>::GetInstance()->GetTitleName(2), "Vice");
}

TEST(GuildRightsTest, EachTitleHoldsItsActions) {
    // Each row is title, action, expected answer. Titles 0 and 9 lie outside the 1 to 5 range used
    // by the other rows and are refused.
    const std::vector<std::tuple<int, int, bool>> rows{
        {1, 1, true},  {1, 4, true},   {2, 1, false}, {2, 2, false}, {2, 4, true}, {2, 11, true},
        {3, 3, true},  {3, 4, false},  {3, 11, true}, {4, 11, true}, {4, 3, false}, {5, 11, false},
        {0, 11, false}, {9, 1, false}};
    for (const auto& [title, action, allowed] : rows)
        EXPECT_EQ(GuildController::HasPrivilege(title, action), allowed) << title << " " << action;
}

TEST(GuildMemberOrderTest, OnlineMembersComeFirstByContributionAndChangesKeepTheCount) {
    Guild guild;
    pb::PBGuildInfo info;
    info.mutable_guild_brief()->set_mem_num(3);
    guild.InitGuildInfo(&info);
    // Member 2 has the highest contribution, 1000, but is offline and sorts last; 30 then precedes
    // 10 among those online.
    const GuildMemberList members{Member(1, 5, 10), Member(2, 1, 1000, 99), Member(3, 2, 30)};
    guild.InitGuildMemberList(&members);
    EXPECT_EQ(Roles(guild.GetMemberList()), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(guild.GetMemberList()[0].get(), members[2].get()) << "the very records are kept";

    guild.GuildMemberAdd(Member(4, 5, 20));
    EXPECT_EQ(Roles(guild.GetMemberList()), (std::vector<int>{3, 4, 1, 2}));
    // The count comes from the guild information, not the list size: it stays 3 although the list
    // now holds four.
    EXPECT_EQ(guild.get_curMemNum(), 3);
    // The new title comes first and the role id second. Retitling doesn't move the member in the
    // list.
    guild.SetMemberTitle(3, 1);
    EXPECT_EQ(guild.GetMemberByRoleId(1)->title(), 3);
    EXPECT_EQ(Roles(guild.GetMemberList()), (std::vector<int>{3, 4, 1, 2}));
    // Lower numbers are higher ranks, so "less and equal" selects titles numbered 2 or more: 2, 5
    // and 3 pass, and the chairman's 1 is left out.
    EXPECT_EQ(Roles(guild.GetMemberListByLessAndEqualTitle(2)), (std::vector<int>{3, 4, 1}));
    // An unknown role must not lower the count; only removing a listed member does, from 3 to 2.
    guild.KickOutMember(77);
    EXPECT_EQ(guild.get_curMemNum(), 3);
    guild.KickOutMember(4);
    EXPECT_EQ(guild.get_curMemNum(), 2);
    EXPECT_EQ(Roles(guild.GetMemberList()), (std::vector<int>{3, 1, 2}));
}

TEST(CandidateOrderTest, OnlineThenLevelThenCombatPower) {
    // The first value decides before level and power, so 3 loses to 1 despite level 90. A negative
    // result puts the left operand first.
    const TeamTipsItemInfo offlineHigh{3, 0, 90, 9000}, online{1, 0, 10, 1}, onlineHigh{1, 0, 50, 1},
        onlineStrong{1, 0, 50, 500};
    EXPECT_LT(CCompareGuild::Compare(online, offlineHigh), 0);
    EXPECT_GT(CCompareGuild::Compare(online, onlineHigh), 0);
    EXPECT_LT(CCompareGuild::Compare(onlineStrong, onlineHigh), 0);
    EXPECT_EQ(CCompareGuild::Compare(online, online), 0);
}

}  // namespace
}  // namespace zt
