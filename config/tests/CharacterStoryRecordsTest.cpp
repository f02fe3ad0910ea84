/*
 * Checks how configuration rows are decoded, by writing their fields tag by tag and reading them
 * back through typed accessors. A test fills RowMessage objects, puts their bytes into a sheet or
 * object container, and writes that out before asking a manager for the record. Sheet rows are
 * found by id and sheet name, objects by name alone. Expectations cover field values, defaults,
 * skipped tags and the order of printed text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "config/ConfAnimationSpeed.h"
#include "config/ConfBubbleTalk.h"
#include "config/ConfCutscene.h"
#include "config/ConfGuides.h"
#include "config/ConfJianHunConfig.h"
#include "config/ConfMail.h"
#include "config/ConfMountSheet.h"
#include "config/ConfNPCBehaviourConfig.h"
#include "config/ConfPlayerTempleteList.h"
#include "config/ConfTaskInfo.h"
#include "config/ConfTitle.h"
#include "config/tests/ContainerRecordsTest.h"

// Character, task, guide, cutscene, title and NPC rows with unusual layouts
// (lists at tag 12, tag gaps, declaration order apart from the tags, non-zero
// defaults, vectors with their element-count rule, enumerations without a
// member 0), decoded through the managers from containers the tests write.
namespace zt {
namespace {

using testing::ObjectContainerBuilder;
using testing::RowMessage;
using testing::SheetContainerBuilder;

// Adds a short row lookup to the shared container fixture. The container must be written with
// WriteSheets before the first lookup of a test.
class CharacterStoryRecordsTest : public testing::ContainerRecordsTest {
protected:
    // The record type and the sheet name are passed separately, so a caller has to keep the two
    // matching.
    template <class T>
    const T* Row(std::int32_t id, const char* sheet) { return sheets()->GetEntitySheetById<T>(id, std::string(sheet)); }
};

// Tells whether the names occur in the text in the given order, by searching for each one after
// the start of the previous hit. An empty list of names counts as in order.
bool InOrder(const std::string& text, std::initializer_list<const char*> names) {
    std::size_t at = 0;
    for (const char* n : names) {
        const auto found = text.find(n, at);
        if (found == std::string::npos) return false;
        // Moves one character past the start of the hit, not past its end, so a later name could
        // still match inside an earlier one.
        at = found + 1;
    }
    return true;
}

// Three record types share one container here, each in a sheet of its own, to show that tags after
// the gap at 11 land in the right fields.
TEST_F(CharacterStoryRecordsTest, ListsAtTagTwelveAndTheModelAtTwelveAndThirteen) {
    // Tag 11 carries no field of these rows; a stray one is skipped.
    RowMessage speed;
    // Writing tag 12 twice adds two list elements, which must come back in the order written.
    speed.Int32(1, 3).String(11, "stray")
        .Message(12, RowMessage().String(1, "run").Float(2, 6.5f))
        .Message(12, RowMessage().String(1, "walk").Float(2, 2.0f));
    RowMessage action;
    // The stray field is a number here and a string in the other two rows, so skipping is tried on
    // both kinds.
    action.Int32(1, 4).Int32(11, 9).Message(12, RowMessage().Int32(1, 2).Int32(2, 7001));
    RowMessage model;
    model.Int32(1, 5).String(11, "stray").String(12, "mesh_a").String(13, "tex_a");

    SheetContainerBuilder b(BinarySheetConfigManager::FileName);
    b.IdSheet("ConfAnimationSpeed").Row(3, "ConfAnimationSpeed", speed.bytes());
    b.IdSheet("ConfEntityAction").Row(4, "ConfEntityAction", action.bytes());
    b.IdSheet("ConfModelInfo").Row(5, "ConfModelInfo", model.bytes());
    WriteSheets(b);

    const auto* s = Row<ConfAnimationSpeed>(3, "ConfAnimationSpeed");
    // The ASSERT forms leave the test at once, which keeps the lines below from dereferencing null
    // or indexing an empty list.
    ASSERT_TRUE(s);
    ASSERT_EQ(s->animation().size(), 2u);
    EXPECT_EQ(s->animation()[0].name(), "run");
    EXPECT_FLOAT_EQ(s->animation()[0].speed(), 6.5f);
    EXPECT_EQ(s->animation()[1].name(), "walk");

    const auto* a = Row<ConfEntityAction>(4, "ConfEntityAction");
    ASSERT_TRUE(a);
    ASSERT_EQ(a->actionlist().size(), 1u);
    // The row wrote the plain number 2 in tag 1; type_enum gives it back as the enumeration
    // member.
    EXPECT_EQ(a->actionlist()[0].type_enum(), eActionParamsType::eAudio);
    EXPECT_EQ(a->actionlist()[0].value(), 7001);

    const auto* m = Row<ConfModelInfo>(5, "ConfModelInfo");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->mesh(), "mesh_a");
    EXPECT_EQ(m->texture(), "tex_a");
}

// Covers an object nested three levels deep, where tag 11 means a player entry, a gender entry or
// the bone text depending on the level.
TEST_F(CharacterStoryRecordsTest, GenderAfterTheGapAndACreationScaleOfOneValue) {
    // create_info at 51 after bone_info (11) and animator (14); _scale holds one value.
    RowMessage gender;
    // The position gets three floats and the scale only one, so the two vectors of the same
    // message take different paths.
    gender.Varint(1, 1).Int32(2, 12).String(11, "bones_f").String(14, "anim_f")
        .Message(51, RowMessage().PackedFloats(1, {1.0f, 2.0f, 3.0f}).PackedFloats(3, {2.0f}).String(4, "pose"));
    RowMessage list;
    // The first gender entry carries nothing but its tag 1, the second is the full one built
    // above.
    list.String(1, "PlayerTemplete")
        .Message(11, RowMessage().Varint(1, 2).Message(11, RowMessage().Varint(1, 0)).Message(11, gender));
    ObjectContainerBuilder b(BinaryFileConfigManager::FileName);
    b.Add("PlayerTemplete", "ConfPlayerTempleteList", list.bytes());
    WriteObjects(b);

    const auto* l = objects()->GetEntityXmlByName<ConfPlayerTempleteList>("PlayerTemplete");
    ASSERT_TRUE(l);
    ASSERT_EQ(l->player_info().size(), 1u);
    const auto& t = l->player_info()[0];
    EXPECT_EQ(t.occupation(), 2);
    ASSERT_EQ(t.genders().size(), 2u);
    // Index 1 is the full entry, as list order follows the order of writing.
    const auto& g = t.genders()[1];
    EXPECT_EQ(g.gender(), 1);
    EXPECT_EQ(g.face_id(), 12);
    EXPECT_EQ(g.bone_info(), "bones_f");
    EXPECT_EQ(g.animator(), "anim_f");
    ASSERT_TRUE(g.create_info());
    EXPECT_EQ(g.create_info()->pos(), engine::Vector3(1.0f, 2.0f, 3.0f));
    // A single float does not fill x alone: the wrong count makes the whole vector zero.
    EXPECT_EQ(g.create_info()->scale(), engine::Vector3());
    EXPECT_EQ(g.create_info()->animation(), "pose");
    // A sub-message that was not written reads as null, not as an object with default values.
    EXPECT_FALSE(t.genders()[0].create_info());
}

// Separates three orders that are easily confused: that of the bytes, that of the tags and that of
// the declaration. ToString has to follow the last one.
TEST_F(CharacterStoryRecordsTest, TaskTextsPrintInDeclarationOrderAndUnusedTagsAreSkipped) {
    // base_property: tags 20 to 22 come between 2 and 4 in the declaration; 8 is unused.
    RowMessage base;
    // The fields are written in neither tag nor declaration order, so a printout that followed the
    // bytes would fail the order check below.
    base.String(4, "desc").String(22, "commited").String(2, "name").String(3, "target").Int32(8, 55)
        .String(21, "complete").String(20, "init").Int32(10, 30);
    RowMessage task;
    // The step and the story both leave out their type, which sets up the checks for absent
    // enumeration values further down.
    task.Int32(1, 1001).Message(11, base).Int32(12, 77)  // 12 carries no field of the task row
        .Message(13, RowMessage().String(2, "1:2:3"))      // a step without its type
        .Message(14, RowMessage().Message(1, RowMessage().Int32(2, 9)));
    SheetContainerBuilder b(BinarySheetConfigManager::FileName);
    b.IdSheet("ConfTaskInfo").Row(1001, "ConfTaskInfo", task.bytes());
    WriteSheets(b);

    const auto* t = Row<ConfTaskInfo>(1001, "ConfTaskInfo");
    ASSERT_TRUE(t && t->base_property());
    const auto& p = *t->base_property();
    EXPECT_EQ(p._task_name(), "name");
    EXPECT_EQ(p._task_target_init(), "init");
    EXPECT_EQ(p._task_target(), "target");
    EXPECT_EQ(p._task_target_complete(), "complete");
    EXPECT_EQ(p._task_target_commited(), "commited");
    EXPECT_EQ(p._task_desc(), "desc");
    // Nothing was written for the group, so 0 shows that the 55 under the unused tag did not end
    // up here.
    EXPECT_EQ(p.group_id(), 0);
    EXPECT_EQ(p.suggest_level(), 30);
    // The equals sign belongs to each name: without it "task_target" would also match at the start
    // of "task_target_complete".
    EXPECT_TRUE(InOrder(p.ToString(), {"task_name=", "task_target_init=", "task_target=", "task_target_complete=",
                                       "task_target_commited=", "task_desc="}))
        << p.ToString();

    // Enumerations without a member 0 read 0 when absent and print it as a number.
    ASSERT_EQ(t->track().size(), 1u);
    EXPECT_EQ(t->track()[0].track_type(), 0);
    EXPECT_NE(t->track()[0].ToString().find("track_type=0"), std::string::npos) << t->track()[0].ToString();
    ASSERT_TRUE(t->story() && t->story()->preaccept_story());
    EXPECT_EQ(t->story()->preaccept_story()->type(), 0);
    EXPECT_NE(t->story()->preaccept_story()->ToString().find("type=0"), std::string::npos);
    // These two are default-constructed and never decoded, so the zero must come from the type's
    // own initial value.
    EXPECT_NE(ConfFunctionLimit().ToString().find("limit_type=0"), std::string::npos);
    EXPECT_NE(ConfStateAction().ToString().find("type=0"), std::string::npos);
    // For a value without a member the name function falls back to the digits.
    EXPECT_EQ(ETrackTypeName(0), "0");
    EXPECT_EQ(EStoryTypeName(0), "0");
}

// Contrasts absent fields, which take their defaults, with written ones, and vectors of the right
// element count with those of a wrong one.
TEST_F(CharacterStoryRecordsTest, DefaultsAndVectorsOfCutsceneGuideIconAndBubbleRows) {
    RowMessage cutscene;  // no skipable, no music_volume; a fog of two values
    cutscene.Int32(1, 20).PackedFloats(19, {0.25f, 0.75f});
    RowMessage cutscene3;
    // Skipable is written as false on purpose: its default is true, so only an explicit value can
    // show that false is read. Tag 20 also comes before 19.
    cutscene3.Int32(1, 21).Bool(17, false).Float(20, 0.5f).PackedFloats(19, {1.0f, 2.0f, 3.0f});
    RowMessage icon;  // size of two values, mini_size of three, hp_bar_pos of two
    icon.Int32(1, 30).PackedFloats(12, {8.0f, 9.0f}).PackedFloats(14, {1.0f, 2.0f, 3.0f}).PackedFloats(17, {4.0f, 5.0f});
    RowMessage bubble;
    // The first action leaves out type and time and gets 1 for both; the second writes zeros,
    // which must win over those defaults.
    bubble.Int32(1, 40).Message(11, RowMessage().Int32(1, 7)).Message(11, RowMessage().Varint(11, 0).Float(12, 0.0f));
    SheetContainerBuilder b(BinarySheetConfigManager::FileName);
    b.IdSheet("ConfCutscene").Row(20, "ConfCutscene", cutscene.bytes()).Row(21, "ConfCutscene", cutscene3.bytes());
    b.IdSheet("ConfMiniMapIcon").Row(30, "ConfMiniMapIcon", icon.bytes());
    b.IdSheet("ConfBubbleTalk").Row(40, "ConfBubbleTalk", bubble.bytes());
    WriteSheets(b);

    const auto* c = Row<ConfCutscene>(20, "ConfCutscene");
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->skipable());
    EXPECT_FLOAT_EQ(c->music_volume(), -1.0f);
    EXPECT_EQ(c->fog(), engine::Vector2(0.25f, 0.75f));
    const auto* c3 = Row<ConfCutscene>(21, "ConfCutscene");
    ASSERT_TRUE(c3);
    EXPECT_FALSE(c3->skipable());
    EXPECT_FLOAT_EQ(c3->music_volume(), 0.5f);
    // Three floats are too many for a two-component vector, and the result is zero instead of the
    // first two values.
    EXPECT_EQ(c3->fog(), engine::Vector2());
    EXPECT_NE(c->ToString().find("fog="), std::string::npos);

    const auto* i = Row<ConfMiniMapIcon>(30, "ConfMiniMapIcon");
    ASSERT_TRUE(i);
    // The icon row never wrote this flag, so true is its default.
    EXPECT_TRUE(i->is_dead_remove());
    EXPECT_EQ(i->size(), engine::Vector2(8.0f, 9.0f));
    EXPECT_EQ(i->mini_size(), engine::Vector2());
    // No floats were written for this one at all; an absent vector reads as zero just like one of
    // the wrong length.
    EXPECT_EQ(i->hp_bar_size(), engine::Vector2());
    EXPECT_EQ(i->hp_bar_pos(), engine::Vector3());

    const auto* t = Row<ConfBubbleTalk>(40, "ConfBubbleTalk");
    ASSERT_TRUE(t);
    ASSERT_EQ(t->actions().size(), 2u);
    EXPECT_EQ(t->actions()[0].delete_type(), 1);
    EXPECT_FLOAT_EQ(t->actions()[0].delete_time(), 1.0f);
    EXPECT_EQ(t->actions()[1].delete_type(), 0);
    EXPECT_FLOAT_EQ(t->actions()[1].delete_time(), 0.0f);

    // The five guide-step vectors: three values make the vector, two or four the zero vector.
    RowMessage step;
    // Tag 16 is written as three separate floats instead of one packed run, and they must gather
    // into a single vector.
    step.Int32(1, 1).PackedFloats(6, {1, 2, 3}).PackedFloats(8, {1, 2}).PackedFloats(11, {4, 5, 6})
        .PackedFloats(15, {1, 2, 3, 4}).Float(16, 7).Float(16, 8).Float(16, 9);
    RowMessage guides;
    guides.String(1, "Guides").Message(11, RowMessage().Int32(1, 100).Message(6, step));
    ObjectContainerBuilder o(BinaryFileConfigManager::FileName);
    o.Add("Guides", "ConfGuides", guides.bytes());
    WriteObjects(o);
    const auto* g = objects()->GetEntityXmlByName<ConfGuides>("Guides");
    ASSERT_TRUE(g && g->guide().size() == 1u && g->guide()[0].step().size() == 1u);
    // Copies the step, because the record reached through the manager is const and the setter
    // below needs an object it can change.
    ConfGuideStep s = g->guide()[0].step()[0];
    EXPECT_EQ(s.effect_position(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(s.hand_position(), engine::Vector3());
    EXPECT_EQ(s.talk_position(), engine::Vector3(4, 5, 6));
    EXPECT_EQ(s.hand_rotation(), engine::Vector3());
    EXPECT_EQ(s.trigger_pos(), engine::Vector3(7, 8, 9));
    s.set_hand_rotation(engine::Vector3(0.5f, 1.5f, 2.5f));
    // The row gave this tag four floats; exactly three remain after the set, so the setter
    // replaces the raw values and does not append.
    EXPECT_EQ(s._hand_rotation(), (std::vector<float>{0.5f, 1.5f, 2.5f}));
}

// Reads two nested objects from one container, then runs a table of quality texts through
// ConfTitle::quality_value.
TEST_F(CharacterStoryRecordsTest, LineSwitchDoublesSwordSoulTextsAndTitleNodes) {
    RowMessage line;
    line.String(1, "SwitchLine")
        .Message(11, RowMessage().Int32(1, 2).Message(2, RowMessage().Double(1, 0.125).Double(2, 1e10).String(3, "#0f0")));
    RowMessage jianhun;
    // The task id is a text field although it looks like a number, hence the string comparison
    // below.
    jianhun.String(1, "JianHun")
        .Message(11, RowMessage().Message(1, RowMessage().String(1, "2001").String(2, "step 1").String(3, "icon_1")));
    ObjectContainerBuilder o(BinaryFileConfigManager::FileName);
    o.Add("SwitchLine", "ConfSwitchLine", line.bytes()).Add("JianHun", "ConfJianHunConfig", jianhun.bytes());
    WriteObjects(o);

    const auto* l = objects()->GetEntityXmlByName<ConfSwitchLine>("SwitchLine");
    ASSERT_TRUE(l && l->switchlinelist() && l->switchlinelist()->switchlineitem().size() == 1u);
    const auto& item = l->switchlinelist()->switchlineitem()[0];
    EXPECT_DOUBLE_EQ(item.minvalue(), 0.125);
    EXPECT_DOUBLE_EQ(item.maxvalue(), 1e10);
    EXPECT_EQ(item.color_symbol(), "#0f0");
    const auto* j = objects()->GetEntityXmlByName<ConfJianHunConfig>("JianHun");
    ASSERT_TRUE(j && j->jianhun_base() && j->jianhun_base()->jianhun().size() == 1u);
    EXPECT_EQ(j->jianhun_base()->jianhun()[0].task_id(), "2001");
    EXPECT_EQ(j->jianhun_base()->jianhun()[0].jianhun_step(), "step 1");
    EXPECT_EQ(j->jianhun_base()->jianhun()[0].icon_id(), "icon_1");

    // Attribute nodes use tags 2 and 3; a stray tag 1 is skipped.
    struct Case {
        // Each case becomes one title row. Cases 1 and 2 match by member name and 3 by number.
        // Case 4 differs in letter case, 5 is a name that finds no member, 6 is empty, and 7
        // parses but is out of the enumeration, so these four fall back to 0.
        std::int32_t id;
        const char* quality;
        std::int32_t value;
    } cases[] = {
        {1, "ITEM_COLOR_GREEN", 1}, {2, "ITEM_COLOR_RED", 5}, {3, "3", 3}, {4, "item_color_green", 0},
        {5, "ITEM_COLOR_PINK", 0},  {6, "", 0},               {7, "9", 0},
    };
    SheetContainerBuilder b(BinarySheetConfigManager::FileName);
    auto& sheet = b.IdSheet("ConfTitle");
    // All rows go into the one sheet before it is written, and the second loop then reads them
    // back by id.
    for (const auto& c : cases) {
        RowMessage title;
        // Title and attribute nodes both carry a number in tag 1, but only the title node has a
        // field for it: 70 is read back as its id, while 99 is dropped.
        title.Int32(1, c.id).String(13, c.quality)
            .Message(14, RowMessage().Message(1, RowMessage().Int32(1, 70).String(2, "stage")))
            .Message(15, RowMessage().Message(1, RowMessage().Int32(1, 99).String(2, "atk").String(3, "30")));
        sheet.Row(c.id, "ConfTitle", title.bytes());
    }
    WriteSheets(b);
    for (const auto& c : cases) {
        const auto* t = Row<ConfTitle>(c.id, "ConfTitle");
        ASSERT_TRUE(t) << c.id;
        EXPECT_EQ(t->quality_value(), c.value) << c.quality;
    }
    // Every row carries the same nodes, so checking them on row 1 is enough.
    const auto* t = Row<ConfTitle>(1, "ConfTitle");
    ASSERT_TRUE(t->attr_item() && t->attr_item()->attr_node().size() == 1u);
    EXPECT_EQ(t->attr_item()->attr_node()[0].property_key(), "atk");
    EXPECT_EQ(t->attr_item()->attr_node()[0].value(), "30");
    ASSERT_TRUE(t->title_item() && t->title_item()->title_node().size() == 1u);
    EXPECT_EQ(t->title_item()->title_node()[0].title_node_id(), 70);
}

}  // namespace
}  // namespace zt
