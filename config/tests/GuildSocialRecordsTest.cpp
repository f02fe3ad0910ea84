/*
 * Builds rows field by field as wire bytes, has the object manager decode them, and compares the
 * entities it returns with what was written. The fixture's Write stores one row in a container
 * under a fresh name, loads it through WriteObjects and looks it up again as the requested class.
 * A failed lookup comes back as null, so the tests assert on the pointer before reading through
 * it. The rank-list test also installs a text resolver, after decoding, because headings are
 * resolved when they are read and not when the row is decoded.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "config/ConfAchievement.h"
#include "config/ConfActivitiesConfig.h"
#include "config/ConfCommonInteractive.h"
#include "config/ConfGuild.h"
#include "config/ConfGuildActivity.h"
#include "config/ConfNewServer.h"
#include "config/ConfRankList_UI.h"
#include "config/MultiLanguageSupport.h"
#include "config/PBCampConfig.h"
#include "config/tests/ContainerRecordsTest.h"

// Guild, interaction, achievement, activity, notification, rank-list and camp
// objects with unusual layouts (a list after a gap of fifteen tags, a list at tag 2, an
// entity whose only field is at 10, vectors with their element-count rule, a
// non-zero enumeration default, repeated enumeration values, a localized text
// list, texts that may hold any bytes), written as golden rows and decoded through the object manager.
namespace zt {
namespace {

using testing::ObjectContainerBuilder;
using testing::RowMessage;

// Varints under one length-delimited field: the packed form of a repeated int32.
std::string Packed(std::initializer_list<std::int32_t> values) {
    // RowMessage does the varint encoding and the loop below strips the keys again. For {300, 5}
    // the message is 08 AC 02 08 05 and the result AC 02 05, which callers store with String so
    // that a length goes in front.
    RowMessage raw;
    for (std::int32_t v : values) raw.Int32(1, v);
    // Drop the one-byte key in front of every value.
    std::string out;
    const std::string& b = raw.bytes();
    // At the top of a pass i stands on a key. The key of field 1 fits in one byte, so one
    // increment skips it; a field number above 15 would need a longer key and break this.
    for (std::size_t i = 0; i < b.size();) {
        ++i;
        // A varint goes on while the high bit of its byte is set. The condition tests the byte
        // just copied and then advances i, so the last byte, with the bit clear, is copied too and
        // i ends on the next key.
        do out += b[i]; while (static_cast<std::uint8_t>(b[i++]) & 0x80);
    }
    return out;
}

// Adds one-row writing to the container fixture, for tests that need a single object at a time.
class GuildSocialRecordsTest : public testing::ContainerRecordsTest {
protected:
    // Each object under a name of its own, as the manager keeps what it decoded.
    template <class T>
    const T* Write(const char* type, const RowMessage& row) {
        // The lookup goes by this container name, not by the name inside the row: the rows here
        // store "Obj" in field 1 and are found as Obj1, Obj2 and so on.
        const std::string name = "Obj" + std::to_string(++written_);
        ObjectContainerBuilder b(BinaryFileConfigManager::FileName);
        b.Add(name, type, row.bytes());
        WriteObjects(b);
        return objects()->GetEntityXmlByName<T>(name);
    }

private:
    // Starts at 0 in every test, because gtest makes a new fixture object for each one.
    int written_ = 0;
};

TEST_F(GuildSocialRecordsTest, GuildBattleAwardsAfterTheGapAndTheBuildingListAtTagTwo) {
    // Tags 15 to 29 carry no field of the battle object; stray ones are skipped.
    RowMessage award;
    award.Int32(1, 2).String(2, "group b")
        .Message(3, RowMessage().String(1, "win").String(2, "guild win"))
        .Message(6, RowMessage().String(1, "top").Int32(2, 10))
        .Message(6, RowMessage().String(1, "rest").Int32(2, 1));
    RowMessage battle;
    // Two entries at tag 30 form the award list, one with just a type and then the full one. The
    // stray 15 and 29 stand between the dungeon and the awards, so a decoder that lost its place
    // on either would miss the list.
    battle.String(1, "Obj").Int32(11, 900).Int32(12, 3)
        .Message(14, RowMessage().Int32(3, 50).Message(4, RowMessage().Int32(1, 7).Int32(2, 12))
                         .Message(5, RowMessage().Int32(1, 1000)))
        .Int32(15, 99).String(29, "stray")
        .Message(30, RowMessage().Int32(1, 1)).Message(30, award);
    const auto* b = Write<ConfGuildBattleConfig>("ConfGuildBattleConfig", battle);
    // ASSERT leaves the test on null, where EXPECT would go on to the dereferences below.
    ASSERT_TRUE(b);
    EXPECT_EQ(b->activity_id(), 900);
    EXPECT_EQ(b->rule_id(), 3);
    // Nothing in the row fills this part, and an absent part tests as null, not as an empty
    // object.
    EXPECT_FALSE(b->signup());
    ASSERT_TRUE(b->dungeon());
    EXPECT_EQ(b->dungeon()->mid_value(), 50);
    ASSERT_EQ(b->dungeon()->res_point().size(), 1u);
    EXPECT_EQ(b->dungeon()->res_point()[0].distance(), 12);
    ASSERT_TRUE(b->dungeon()->point_cfg());
    EXPECT_EQ(b->dungeon()->point_cfg()->win_point(), 1000);
    ASSERT_EQ(b->group_award().size(), 2u);
    EXPECT_EQ(b->group_award()[0].type(), 1);
    const auto& second = b->group_award()[1];
    EXPECT_EQ(second.type(), 2);
    EXPECT_EQ(second.group_desc(), "group b");
    ASSERT_TRUE(second.win_award());
    EXPECT_EQ(second.win_award()->guild_award(), "guild win");
    EXPECT_FALSE(second.lose_award());
    ASSERT_EQ(second.season_award().size(), 2u);
    EXPECT_EQ(second.season_award()[0].desc(), "top");
    EXPECT_EQ(second.season_award()[1].rank(), 1);

    // Tag 1 of the main hall carries no field; its buildings are at tag 2.
    RowMessage hall;
    // The two upgrades repeat tag 3 inside one building and must gather in a list in written
    // order, 100 first and then 300.
    hall.Int32(1, 5).Message(2, RowMessage().Int32(1, 3).String(2, "hall")
                                  .Message(3, RowMessage().Int32(1, 1).Int32(2, 100))
                                  .Message(3, RowMessage().Int32(1, 2).Int32(2, 300)));
    const auto* g = Write<ConfGuildBuilding>("ConfGuildBuilding", RowMessage().Message(11, hall));
    ASSERT_TRUE(g && g->juntiandian());
    ASSERT_EQ(g->juntiandian()->building().size(), 1u);
    const auto& building = g->juntiandian()->building()[0];
    EXPECT_EQ(building.name(), "hall");
    ASSERT_EQ(building.upgrade().size(), 2u);
    EXPECT_EQ(building.upgrade()[1].need_guild_exp(), 300);
}

TEST_F(GuildSocialRecordsTest, NotificationsAtTagTenBelowTheUsualEleven) {
    RowMessage row;
    // The stray value is written ahead of the list, so decoding has to skip tag 11 and still pick
    // up the lower tag 10 after it; tags need not ascend.
    row.String(1, "Obj").Int32(11, 4)  // no field at 11 in this entity
        .Message(10, RowMessage().Int32(1, 7).Int32(2, 1).Int32(4, 2).Int32(6, 20).String(9, "come back"))
        .Message(10, RowMessage().Int32(1, 8).Int32(3, 4));
    const auto* n = Write<ConfLocalNotificationConfig>("ConfLocalNotificationConfig", row);
    ASSERT_TRUE(n);
    ASSERT_EQ(n->notification_info().size(), 2u);
    EXPECT_EQ(n->notification_info()[0].hour(), 20);
    EXPECT_EQ(n->notification_info()[0].text(), "come back");
    // The second entry stores just tags 1 and 3, so its 4 comes from tag 3.
    EXPECT_EQ(n->notification_info()[1].repeatinterval(), 4);
}

TEST_F(GuildSocialRecordsTest, InvasionTargetAndHotpotTeleportNeedExactlyThreeValues) {
    // stored is what goes on the wire and read is what the vector accessors must return; an empty
    // read stands for a default-constructed vector.
    struct Case {
        std::vector<float> stored;
        engine::Vector3 read;
    };
    const Case cases[] = {
        {{1, 2, 3}, {1, 2, 3}},
        {{1, 2}, {}},
        {{1, 2, 3, 4}, {}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        // The four element counts differ, so the trace tells which case failed.
        SCOPED_TRACE(c.stored.size());
        RowMessage row;
        row.String(1, "Obj").Message(15, RowMessage().Int32(1, 6).PackedFloats(8, c.stored).Int32(9, 77))
            .Message(18, RowMessage().PackedFloats(1, c.stored));
        // Write runs four times in this test and needs four names: under a repeated one the
        // manager could hand back the object of an earlier case.
        const auto* g = Write<ConfGuild>("ConfGuild", row);
        ASSERT_TRUE(g && g->guild_hot_pot() && g->guild_ruqin());
        // The underscore accessor gives the stored floats whatever their count, so {1, 2} is still
        // readable here while target() falls back to the default vector.
        EXPECT_EQ(g->guild_ruqin()->_target(), c.stored);
        for (const engine::Vector3 v : {g->guild_ruqin()->target(), g->guild_hot_pot()->teleport_pos()}) {
            EXPECT_FLOAT_EQ(v.x, c.read.x);
            EXPECT_FLOAT_EQ(v.y, c.read.y);
            EXPECT_FLOAT_EQ(v.z, c.read.z);
        }
        // Tag 9 follows the packed floats at tag 8, so it reads 77 only if the decoder stepped
        // over exactly the stored length, 16 bytes for four floats.
        EXPECT_EQ(g->guild_hot_pot()->hotpot_sound(), 77) << "the field after the vector";
    }
    ConfHotpotData hotpot;
    // Starting from two old values shows that the setter replaces the list; appending would leave
    // five elements.
    hotpot.mutable__teleport_pos()->assign({9, 9});
    hotpot.set_teleport_pos({4, 5, 6});
    EXPECT_EQ(hotpot._teleport_pos(), (std::vector<float>{4, 5, 6}));
}

TEST_F(GuildSocialRecordsTest, AchievementColourDefaultsToTwoAndAStoredZeroStays) {
    RowMessage first, second;
    // The first record has no tag 11 and the second an explicit 0: presence on the wire decides
    // whether the default stays, not the value.
    first.Int32(1, 11).String(3, "first kill");
    second.Int32(1, 12).Int32(11, 0);
    RowMessage row;
    // Tag 1 nests twice, from first type to second type to the two achievements; the integers at
    // tag 2 belong to the enclosing levels.
    row.String(1, "Obj")
        .Message(11, RowMessage().Message(1, RowMessage().Message(1, first).Message(1, second).Int32(2, 5)).Int32(2, 1))
        .Float(13, 2.5f);
    const auto* a = Write<ConfAchievement>("ConfAchievement", row);
    ASSERT_TRUE(a);
    EXPECT_FLOAT_EQ(a->stay_time(), 2.5f);
    ASSERT_EQ(a->first_type().size(), 1u);
    ASSERT_EQ(a->first_type()[0].second_type().size(), 1u);
    const auto& list = a->first_type()[0].second_type()[0].achievement();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].achieve_class(), 2);
    EXPECT_EQ(list[1].achieve_class(), 0);
    // A record that was never decoded has the same 2, so the default belongs to the constructor
    // and decoding merely leaves it alone.
    EXPECT_EQ(ConfAchievementInfo().achieve_class(), 2);
}

TEST_F(GuildSocialRecordsTest, ActivityCostAndTrackingKeepWhateverBytesTheyHold) {
    // Nothing reads these two, and a writer may store a nested record in them:
    // they come back byte for byte, not as text.
    const std::string nested = RowMessage().Int32(1, -1).String(2, std::string("\xFF\x00\xC3", 3)).bytes();
    RowMessage row;
    // The nested bytes include FF, a zero byte and C3, which are not valid UTF-8 and would be cut
    // at the zero if handled as a C string. Tag 37 comes after both byte fields and shows that
    // their lengths were honoured.
    row.String(1, "Obj").Message(16, RowMessage().Int32(1, 3).String(31, nested).String(34, "track").Int32(37, 2));
    const auto* a = Write<ConfActivitiesConfig>("ConfActivitiesConfig", row);
    ASSERT_TRUE(a);
    ASSERT_EQ(a->activity().size(), 1u);
    EXPECT_EQ(a->activity()[0].cost(), nested);
    EXPECT_EQ(a->activity()[0].track_info(), "track");
    EXPECT_EQ(a->activity()[0].activity_type(), 2) << "the field after them";
}

TEST_F(GuildSocialRecordsTest, InteractionButtonListsKeepTheirOrderAndUndeclaredValues) {
    // Plain and packed elements mix and append in wire order; 42 and -3 name no button.
    RowMessage guild;
    // Two plain elements, a packed run of three and one more plain element share tag 1. The 15 is
    // written twice and must appear twice, since the list is not a set.
    guild.Int32(1, 15).Int32(1, 42).String(1, Packed({0, -3, 5})).Int32(1, 15);
    RowMessage row;
    row.String(1, "Obj")
        .Message(11, RowMessage().Message(1, RowMessage().Int32(1, 18).String(2, "pass").Int32(3, 60)))
        .Message(12, guild)
        .Message(25, RowMessage().String(1, Packed({9})));
    const auto* c = Write<ConfCommonInteractive>("ConfCommonInteractive", row);
    ASSERT_TRUE(c && c->guild_interactive_list() && c->blacklist_guild_interactive_list());
    EXPECT_EQ(c->guild_interactive_list()->button_type(), (std::vector<std::int32_t>{15, 42, 0, -3, 5, 15}));
    EXPECT_EQ(c->blacklist_guild_interactive_list()->button_type(), std::vector<std::int32_t>{9});
    // No list was written for friends, so this part is null; an empty list object would fail the
    // check.
    EXPECT_FALSE(c->friend_interactive_list());
    ASSERT_TRUE(c->interactive_list());
    ASSERT_EQ(c->interactive_list()->button_info().size(), 1u);
    EXPECT_EQ(c->interactive_list()->button_info()[0].type_enum(), InteractiveBtnType::Guild_ChuanGong);
    EXPECT_EQ(InteractiveBtnTypeName(42), "42");
    // The debug text mixes two forms: a value with a member prints as its name, one without prints
    // as its digits.
    const std::string text = c->guild_interactive_list()->ToString();
    EXPECT_NE(text.find("SecretChat"), std::string::npos) << text;
    EXPECT_NE(text.find("42"), std::string::npos) << text;
}

TEST_F(GuildSocialRecordsTest, RankHeadingsAreALocalizedListCachedOnlyWhenAllResolve) {
    RowMessage row;
    // One entry has headings that both resolve, one has a key the resolver does not know, and one
    // has no headings.
    row.String(1, "Obj")
        .Message(12, RowMessage().Int32(1, 1).String(2, "#rank").String(2, "#name"))
        .Message(12, RowMessage().Int32(1, 2).String(2, "#rank").String(2, "#missing"))
        .Message(12, RowMessage().Int32(1, 3));
    const auto* r = Write<ConfRankList_UI>("ConfRankList_UI", row);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->conftitle().size(), 3u);
    int asked = 0;
    MultiLanguageSupport::SetGetString(
        [&asked](const std::string& key, bool& found) {
            ++asked;
            // Found keys lose their # and gain a !, so "#rank" becomes "rank!" and cannot be
            // mistaken for the stored key; a missing key is returned as it came.
            found = key != "#missing";
            return found ? key.substr(1) + "!" : key;
        },
        false);
    const auto& full = r->conftitle()[0];
    // Reading the raw keys asks the resolver nothing, which the count of 2 below relies on.
    EXPECT_EQ(full._title(), (std::vector<std::string>{"#rank", "#name"}));
    EXPECT_EQ(full.title(), (std::vector<std::string>{"rank!", "name!"}));
    EXPECT_EQ(full.title(), (std::vector<std::string>{"rank!", "name!"}));
    EXPECT_EQ(asked, 2) << "a fully resolved list is kept";
    const auto& partial = r->conftitle()[1];
    EXPECT_EQ(partial.title(), (std::vector<std::string>{"rank!", "#missing"}));
    // Read again just for the count: two asks from the first entry and two for each of these two
    // reads make 6. The known "#rank" is asked for again as well.
    partial.title();
    EXPECT_EQ(asked, 6) << "a list with an unresolved heading is resolved anew";
    EXPECT_TRUE(r->conftitle()[2].title().empty());
}

TEST_F(GuildSocialRecordsTest, CampRowsDecodeInsideTheCampObject) {
    RowMessage row;
    // Tags 11 to 14 hold the four parts in turn. The camp and title lists sit one level further
    // down, as repeated tag 1 of their part, whereas the time tips repeat tag 3 among plain
    // fields.
    row.String(1, "Camp")
        .Message(11, RowMessage().Int32(1, 40).Int32(2, 3600).String(3, "1,2001,50").Int32(4, 8).Int32(5, 9))
        .Message(12, RowMessage().Message(1, RowMessage().Int32(1, 1).String(2, "Dawn").String(5, "head_1"))
                         .Message(1, RowMessage().Int32(1, 2).String(2, "Dusk")))
        .Message(13, RowMessage().Message(1, RowMessage().Int32(1, 1).Int32(2, 0).String(3, "Private").String(4, "Recruit"))
                         .Message(1, RowMessage().Int32(1, 2).Int32(2, 500)))
        .Message(14, RowMessage().Int32(1, -601).Int32(2, -602).Message(3, RowMessage().Int32(1, 300))
                         .Message(3, RowMessage().Int32(1, 60)).Int32(4, 17).Float(5, 1.5f).Float(6, 4).Int32(7, 1001));
    // Built without Write, so the entry is called Camp, like the name in the row. The type is
    // stored with its namespace, joined by a dot, and must lead to ConfRuntime::PBCampConfig.
    ObjectContainerBuilder b(BinaryFileConfigManager::FileName);
    b.Add("Camp", "ConfRuntime.PBCampConfig", row.bytes());
    WriteObjects(b);
    const auto* camp = objects()->GetEntityXmlByName<ConfRuntime::PBCampConfig>("Camp");
    ASSERT_TRUE(camp);
    ASSERT_TRUE(camp->change_camp());
    // The comma-separated text is returned whole; the accessor does not split it.
    EXPECT_EQ(camp->change_camp()->change_consume(), "1,2001,50");
    EXPECT_EQ(camp->change_camp()->ruleid(), 9);
    ASSERT_TRUE(camp->camplist());
    ASSERT_EQ(camp->camplist()->campitem().size(), 2u);
    EXPECT_EQ(camp->camplist()->campitem()[0].head_icon(), "head_1");
    EXPECT_EQ(camp->camplist()->campitem()[1].name(), "Dusk");
    ASSERT_TRUE(camp->junxian_cfg());
    ASSERT_EQ(camp->junxian_cfg()->junxian().size(), 2u);
    EXPECT_EQ(camp->junxian_cfg()->junxian()[0].camp_2_title(), "Recruit");
    EXPECT_EQ(camp->junxian_cfg()->junxian()[1].num(), 500);
    const auto* judian = camp->judian_client();
    ASSERT_TRUE(judian);
    EXPECT_EQ(judian->in_guild_code(), -601);
    ASSERT_EQ(judian->time_tip().size(), 2u);
    // 300 was written before 60, so index 1 shows that the written order is kept.
    EXPECT_EQ(judian->time_tip()[1].time(), 60);
    EXPECT_FLOAT_EQ(judian->assists_show_interval(), 1.5f);
    EXPECT_EQ(judian->exit_scene_id(), 1001);
}

}  // namespace
}  // namespace zt
