/*
 * Encodes rows by hand, stores them in a container and reads them back through the config managers
 * to check the decoded fields. RowMessage calls take a tag and a value, and a nested RowMessage
 * becomes a sub-record. The builder files the bytes under a name or id together with a type name;
 * the container must be written before objects() or sheets() can hand out typed pointers to its
 * records. The tags here have to agree with those the record classes decode, so a tag changed on
 * one side only shows up as a default or missing value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "config/ConfClientSetting.h"
#include "config/ConfCommonProgress.h"
#include "config/ConfGMList.h"
#include "config/ConfHeadInfoConfig.h"
#include "config/ConfMsgCodeEx.h"
#include "config/ConfOpenFunctionConfig.h"
#include "config/ConfQuality.h"
#include "config/PBAtlasGroupConfig.h"
#include "config/PBAutoFightSetting.h"
#include "config/tests/ContainerRecordsTest.h"

// Client setting, message code, HUD, quality, atlas and GM rows with unusual
// layouts (tag gaps, declaration order apart from the tags, non-zero defaults,
// packed colours), decoded through the managers from containers the tests write.
namespace zt {
namespace {

using testing::ObjectContainerBuilder;
using testing::RowMessage;
using testing::SheetContainerBuilder;

class ClientRecordsTest : public testing::ContainerRecordsTest {};

// Positions of the names in the text form, to check their order.
bool InOrder(const std::string& text, std::initializer_list<const char*> names) {
    std::size_t at = 0;
    for (const char* n : names) {
        const auto found = text.find(n, at);
        if (found == std::string::npos) return false;
        // The next search starts one character past the start of this match, so a name listed
        // twice needs two occurrences. Names that stand in the text in another order fail at the
        // first one not found further on.
        at = found + 1;
    }
    return true;
}

TEST_F(ClientRecordsTest, SettingsKeepTheirDefaultsWhereARowLeavesThemOut) {
    // chat_setting (12) with only the battle scene list, drop_setting (11) with only the height_max.
    RowMessage setting;
    // Tag 3 is written twice inside chat_setting, and each occurrence adds one element to the
    // list, giving 7 and 9 in that order.
    setting.String(1, "ClientSetting")
        .Message(12, RowMessage().Int32(3, 7).Int32(3, 9))
        .Message(11, RowMessage().Float(3, 5.5f));
    RowMessage quality;
    quality.String(1, "Quality")
        .Message(11, RowMessage().Int32(1, 3))                                     // d_high: counts by default
        .Message(14, RowMessage().Int32(3, 1))                                     // d_very_low
        .Message(21, RowMessage().Message(1, RowMessage().Int32(1, 5)))            // g_high basic
        .Message(24, RowMessage().Message(1, RowMessage().Int32(3, 150)));         // g_very_low basic
    // Two elements of one list: the first leaves out tag 17, the second sets it to 30, so the
    // default and a stored value are compared side by side.
    RowMessage hud;
    hud.String(1, "Hud").Message(11, RowMessage().Int32(1, 4)).Message(11, RowMessage().Int32(1, 5).Int32(17, 30));

    ObjectContainerBuilder b(BinaryFileConfigManager::FileName);
    b.Add("ClientSetting", "ConfClientSetting", setting.bytes())
        .Add("Quality", "ConfQuality", quality.bytes())
        .Add("Hud", "ConfHudTriggerData", hud.bytes());
    WriteObjects(b);

    const auto* s = objects()->GetEntityXmlByName<ConfClientSetting>("ClientSetting");
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->chat_setting());
    // Neither limit is in the row, so 84 and 30 come from the record itself. A plain zero here
    // would mean that decoding had wiped the defaults.
    EXPECT_EQ(s->chat_setting()->chat_max_limit(), 84);
    EXPECT_EQ(s->chat_setting()->notice_max_limit(), 30);
    EXPECT_EQ(s->chat_setting()->battle_scene(), (std::vector<std::int32_t>{7, 9}));
    ASSERT_TRUE(s->drop_setting());
    EXPECT_FLOAT_EQ(s->drop_setting()->accelerated_speed(), -80.0f);
    EXPECT_FLOAT_EQ(s->drop_setting()->height_min(), 1.0f);
    // The one stored value of this sub-record; the fields around it keep their defaults, so
    // setting one field must not disturb the others.
    EXPECT_FLOAT_EQ(s->drop_setting()->height_max(), 5.5f);
    EXPECT_FLOAT_EQ(s->drop_setting()->frequency_rotation(), 6.0f);
    // A sub-record that the row leaves out stays null and is not filled with defaults, so callers
    // have to test the pointer. The default of 20 exists only once a ConfMapSetting is built.
    EXPECT_FALSE(s->map_setting());
    EXPECT_FLOAT_EQ(ConfMapSetting().limit_distance(), 20.0f);

    const auto* q = objects()->GetEntityXmlByName<ConfQuality>("Quality");
    ASSERT_TRUE(q);
    ASSERT_TRUE(q->d_high() && q->d_very_low());
    // Only the tags written above create sub-records; the levels in between remain null.
    EXPECT_FALSE(q->d_medium() || q->d_low() || q->g_medium() || q->g_low());
    EXPECT_EQ(q->d_high()->graphic_level(), 3);
    EXPECT_EQ(q->d_high()->loader_max_count(), 10);
    EXPECT_EQ(q->d_high()->loader_nor_count(), 2);
    // This 1 was stored under tag 3, whereas d_high, which has no tag 3, keeps the default of 10.
    EXPECT_EQ(q->d_very_low()->loader_max_count(), 1);
    ASSERT_TRUE(q->g_high() && q->g_high()->basic_setting() && q->g_very_low() && q->g_very_low()->basic_setting());
    EXPECT_EQ(q->g_high()->basic_setting()->qualitysettingslevel(), 5);
    // The row gives this level only tag 1, so 400 is the default, while g_very_low stores 150.
    EXPECT_EQ(q->g_high()->basic_setting()->shader_lod(), 400);
    EXPECT_EQ(q->g_very_low()->basic_setting()->shader_lod(), 150);

    const auto* h = objects()->GetEntityXmlByName<ConfHudTriggerData>("Hud");
    ASSERT_TRUE(h);
    ASSERT_EQ(h->trigger_list().size(), 2u);
    // The default is the largest 32-bit signed integer, so an element without tag 17 has a level
    // no other value can exceed.
    EXPECT_EQ(h->trigger_list()[0].auto_trigger_level(), 2147483647);
    EXPECT_EQ(h->trigger_list()[1].auto_trigger_level(), 30);
}

TEST_F(ClientRecordsTest, PackedColourReadsAsOpaqueRed) {
    RowMessage list;
    // The signed number -16776961 has the bits 0xFF0000FF. Read from the highest byte down as red,
    // green, blue and alpha, that is 255, 0, 0, 255.
    list.String(1, "HeadInfo")
        .Message(11, RowMessage().Int32(1, -16776961))
        .Message(12, RowMessage().Int32(22, -16776961).Int32(28, 0x00FF0080));
    ObjectContainerBuilder b(BinaryFileConfigManager::FileName);
    b.Add("HeadInfo", "ConfEntityHeadInfoList", list.bytes());
    WriteObjects(b);

    const auto* l = objects()->GetEntityXmlByName<ConfEntityHeadInfoList>("HeadInfo");
    ASSERT_TRUE(l && l->common_info() && l->default_info());
    EXPECT_EQ(l->common_info()->normal_color(), engine::Color32(255, 0, 0, 255));
    // An unset colour is fully transparent black, not opaque black.
    EXPECT_EQ(l->common_info()->enemy_color(), engine::Color32(0, 0, 0, 0));
    EXPECT_EQ(l->default_info()->default_color(), engine::Color32(255, 0, 0, 255));
    // 0x00FF0080 settles the byte order: from the highest byte it gives red 0, green 255, blue 0
    // and alpha 0x80, which is 128. Opaque red alone would not, since its bytes are the same in
    // reverse.
    EXPECT_EQ(l->default_info()->effect_color(), engine::Color32(0, 255, 0, 128));
}

TEST_F(ClientRecordsTest, TextFormFollowsTheDeclarationWhileTheWireFollowsTheTags) {
    // task_setting (13): tags 19 and 15 out of their declaration order.
    RowMessage setting;
    // The tags are written as 15, 19, 12, 18, in neither numeric nor declaration order, so
    // decoding must go by tag and not by position.
    setting.String(1, "ClientSetting")
        .Message(13, RowMessage().String(15, "item {0}").String(19, "camp").String(12, "fraction").Int32(18, 4));
    RowMessage boss;
    boss.String(1, "WildBoss").Int32(11, 8).Float(13, 2.5f).Int32(14, 99).Message(12, RowMessage().Int32(2, 301));
    RowMessage atlas;
    atlas.String(1, "Atlas").Message(11, RowMessage().String(1, "icons").Message(5, RowMessage().Int32(1, 2).Int32(5, 64)));
    ObjectContainerBuilder b(BinaryFileConfigManager::FileName);
    b.Add("ClientSetting", "ConfClientSetting", setting.bytes())
        .Add("WildBoss", "ConfWildBossConfig", boss.bytes())
        .Add("Atlas", "PBAtlasGroupConfig", atlas.bytes());
    WriteObjects(b);

    const auto* s = objects()->GetEntityXmlByName<ConfClientSetting>("ClientSetting");
    ASSERT_TRUE(s && s->task_setting());
    const auto& task = *s->task_setting();
    EXPECT_EQ(task.task_item_style(), "item {0}");
    EXPECT_EQ(task.camp_sprite(), "camp");
    EXPECT_EQ(task.fraction_sprite(), "fraction");
    EXPECT_EQ(task.completed_effectid(), 4);
    // The camp field (tag 19) is printed before the item style (tag 15). The row never sets
    // tupo_sprite, yet the text must contain it, so unset fields are printed too.
    EXPECT_TRUE(InOrder(task.ToString(), {"fraction_sprite", "camp_sprite", "tupo_sprite", "task_item_style", "completed_effectId"}))
        << task.ToString();

    const auto* w = objects()->GetEntityXmlByName<ConfWildBossConfig>("WildBoss");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->activity_id(), 8);
    EXPECT_EQ(w->rule_id(), 99);
    EXPECT_FLOAT_EQ(w->distance(), 2.5f);
    ASSERT_EQ(w->wild_boss().size(), 1u);
    EXPECT_EQ(w->wild_boss()[0].boss_id(), 301);
    // By tag the order would be 11, 12, 13, 14; the text instead puts rule_id (14) second and
    // distance (13) last.
    EXPECT_TRUE(InOrder(w->ToString(), {"activity_id", "rule_id", "wild_boss", "distance"})) << w->ToString();

    const auto* a = objects()->GetEntityXmlByName<PBAtlasGroupConfig>("Atlas");
    ASSERT_TRUE(a);
    ASSERT_EQ(a->atlas_groups().size(), 1u);
    EXPECT_EQ(a->atlas_groups()[0].key(), "icons");
    ASSERT_EQ(a->atlas_groups()[0].level().size(), 1u);
    EXPECT_EQ(a->atlas_groups()[0].level()[0].value(), 2);
    EXPECT_EQ(a->atlas_groups()[0].level()[0].iconheight(), 64);
}

TEST_F(ClientRecordsTest, MessageCodeRowUsesTagElevenAndFourteenOnward) {
    RowMessage row;
    // The row is filed under id 5001 and also carries that id in tag 1. The two stray tags, one a
    // string and one an integer, must be skipped by their wire type without failing the row or
    // reaching a neighbouring field.
    row.Int32(1, 5001).String(11, "Toast").Bool(14, true).String(15, "plain text").Int32(16, 12).String(17, "fx")
        .Int32(18, 40).String(19, "npc.png").Float(20, 1.5f).String(21, "evt").Int32(22, 3).Bool(23, true).Bool(24, true)
        .String(12, "stray").Int32(13, 77);  // tags 12 and 13 belong to no field
    SheetContainerBuilder b(BinarySheetConfigManager::FileName);
    b.IdSheet("ConfMsgCodeEx").Row(5001, "ConfMsgCodeEx", row.bytes());
    WriteSheets(b);

    // The sheet name is passed as a std::string because a bare literal converts to bool more
    // readily than to a string, and there is also a lookup that takes an id and a flag.
    const auto* m = sheets()->GetEntitySheetById<ConfMsgCodeEx>(5001, std::string("ConfMsgCodeEx"));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->id(), 5001);
    EXPECT_EQ(m->channel(), "Toast");
    EXPECT_TRUE(m->need_queue());
    EXPECT_EQ(m->_content(), "plain text");
    EXPECT_EQ(m->audio(), 12);
    EXPECT_EQ(m->effect(), "fx");
    EXPECT_EQ(m->npc_id(), 40);
    EXPECT_EQ(m->npc_icon(), "npc.png");
    EXPECT_FLOAT_EQ(m->show_time(), 1.5f);
    EXPECT_EQ(m->events(), "evt");
    EXPECT_EQ(m->wait_time(), 3);
    EXPECT_TRUE(m->effect_queue());
    EXPECT_TRUE(m->enable_setting());
}

TEST_F(ClientRecordsTest, GmTreeOfThreeLevelsDecodesAndCopiesNoParent) {
    // The tree is built from the inside out, as each level needs the finished bytes of its child.
    // Tag 11 holds the children both in the list and in every part.
    RowMessage leaf;
    leaf.String(1, "Level").String(2, "100");
    RowMessage middle;
    middle.String(1, "Set").String(2, "set").Message(11, leaf);
    RowMessage top;
    top.String(1, "Player").String(2, "player").Message(11, middle);
    ObjectContainerBuilder b(BinaryFileConfigManager::FileName);
    b.Add("GMList", "ConfGMList", RowMessage().String(1, "GMList").Message(11, top).bytes());
    WriteObjects(b);

    const auto* gm = objects()->GetEntityXmlByName<ConfGMList>("GMList");
    ASSERT_TRUE(gm);
    ASSERT_EQ(gm->part_info().size(), 1u);
    const auto& p = gm->part_info()[0];
    ASSERT_EQ(p.part_info().size(), 1u);
    ASSERT_EQ(p.part_info()[0].part_info().size(), 1u);
    EXPECT_EQ(p.part_info()[0].part_info()[0].command(), "100");
    // Decoding does not link a child to the part that contains it; the parent is set only by code
    // that asks for it, as below.
    EXPECT_FALSE(p.has_parent_info());

    // The managers hand out const records, so the link is set on a local copy and the cached tree
    // stays as it was decoded.
    ConfGMPartInfo child = p.part_info()[0];
    *child.mutable_parent_info() = p;
    EXPECT_TRUE(child.has_parent_info());
    const ConfGMPartInfo copy = child;
    EXPECT_EQ(copy.parent_info(), child.parent_info());  // the link is shared, the parent not copied
    EXPECT_NE(child.ToString().find("Level"), std::string::npos);
}

}  // namespace
}  // namespace zt
