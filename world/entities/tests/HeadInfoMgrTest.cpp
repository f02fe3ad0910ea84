/*
 * Checks how the head info manager records battle results, picks the look of floating texts and
 * head bars, and closes the boss panel. Configuration is written as binary containers into a
 * temporary data root and read by Init(), after which the tests query the HeadInfoMgr singleton.
 * Without those containers the manager answers with defaults, so several tests look first at the
 * fallback and then at the configured value. Battle texts leave the manager as events, which a
 * derived fixture collects with one Update() of the event manager per case.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "config/BinaryFileConfigManager.h"
#include "config/ConfCommonProgress.h"
#include "config/XmlConfigManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/bundle/asset_bundle.pb.h"
#include "platform/engine/bundle/engine_assets.pb.h"
#include "protocol/enums/combat.pb.h"
#include "shell/ClientSettingManager.h"
#include "testing/TempDataRoot.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/entities/HeadInfoMgr.h"
#include "world/entities/NPCEntity.h"
#include "world/entities/tests/EntityFixtures.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {
namespace {

using testing::EntityRecord;
using testing::RowMessage;

ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }
EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }
HeadInfoMgr* Heads() { return Singleton<HeadInfoMgr>::GetInstance(); }

// Sheet rows: 610 a monster attacking by kind 3, 611 by kind 1, 612 one whose
// damage everybody sees.
void WriteSheets() {
    // Field 40 holds the attack kind and field 32 the flag that lets everybody see the damage. Row
    // 612 leaves field 40 unset, which the layout test uses as a row that matches no attack type.
    testing::SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
    sheets.IdSheet("ConfCharacterSheet")
        .Row(610, "ConfCharacterSheet", RowMessage().Int32(1, 610).Int32(24, 2).Int32(40, 3).bytes())
        .Row(611, "ConfCharacterSheet", RowMessage().Int32(1, 611).Int32(24, 2).Int32(40, 1).bytes())
        .Row(612, "ConfCharacterSheet", RowMessage().Int32(1, 612).Int32(24, 2).Bool(32, true).bytes());
    sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
    // Init() comes after the file is written because it is what reads the rows in.
    XmlSheetConfigManager::GetInstance()->Init();
}

// Writes the container and then loads it. A test that needs no configuration simply doesn't call
// this, and one that does can call it after the manager exists.
void WriteObjects(const testing::ObjectContainerBuilder& objects) {
    objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
    XmlConfigManager::GetInstance()->Init();
}

// The configured look of each kind, made from the kinds' own list so that
// every configuration key is one the manager knows.
std::string StyleOf(std::string_view name) { return "style_" + std::string(name); }
std::string AnimOf(std::string_view name) { return "rise_" + std::string(name); }

RowMessage HeadInfoConfig() {
    RowMessage config;
    config.String(1, HeadInfoMgr::HeadInfoConfigName);
    int n = 0;
    for (const FloatTypeName& kind : AllFloatTypes()) {
        RowMessage entry;
        // The two flags follow different cycles so that swapping them would show: entries 0 to 3
        // give follow and 2D camera as true/false, false/true, true/true and false/false.
        entry.String(1, kind.name).String(2, StyleOf(kind.name)).Bool(3, n % 2 == 0).String(4, AnimOf(kind.name));
        entry.Bool(6, n % 3 != 0);
        // Six fields parted by colons: icon name, sprite, two parameters and the x and y offsets.
        // The "x" stands where a number belongs, to test a parameter that can't be read. The Heal
        // entry has only four fields, which is too few for an icon.
        if (kind.type == EFloatType::DealCrit) entry.String(5, "crit:icon_crit:7:x:5:-3");
        if (kind.type == EFloatType::Heal) entry.String(5, "heal:icon_heal:1:2");
        config.Message(11, entry);
        ++n;
    }
    // A second entry of a name already listed is never read.
    config.Message(11, RowMessage().String(1, "Damage").String(2, "late"));
    return config;
}

class HeadInfoMgrTest : public testing::DataRootTest {
protected:
    // Only sheet rows are written here, so each test starts with no object configuration and sees
    // the defaults until it calls WriteObjects.
    void SetUp() override { WriteSheets(); }
};

TEST_F(HeadInfoMgrTest, KeepsTheNewestTextsOldestFirstAndLogsEachOne) {
    std::vector<std::string> lines;
    engine::Application::logMessageReceived += [&](const std::string& text, const std::string&, engine::LogType) {
        lines.push_back(text);
    };
    HeadInfoMgr* texts = Heads();
    texts->ShowHeadInfo(1, 5101, pb::DAMAGE_NORAML, 120, 880);
    // Kind 99 has no name in the enum, so the log line falls back to the number itself.
    texts->ShowHeadInfo(1, 5101, 99, -7, 0);
    EXPECT_EQ(lines, (std::vector<std::string>{"head info: DAMAGE_NORAML 120 on 5101 from 1, hp after 880",
                                               "head info: 99 -7 on 5101 from 1, hp after 0"}));

    // Past the limit the oldest go, one per new text, the order kept across the wrap.
    const int total = static_cast<int>(HeadInfoMgr::MaxKept) + 45;
    // The loop starts at 2 because two texts are already kept, which makes each later value equal
    // to its position in the whole sequence. After MaxKept + 45 texts the first 45 have gone, so
    // slot 0 holds value 45 and the last slot total - 1.
    for (int i = 2; i < total; ++i) texts->ShowHeadInfo(1, 5101, pb::DAMAGE_CRIT, i, 0);
    ASSERT_EQ(texts->shown.size(), HeadInfoMgr::MaxKept);
    for (std::size_t i = 0; i < texts->shown.size(); ++i)
        ASSERT_EQ(texts->shown[i].value, 45 + static_cast<int>(i)) << i;
    EXPECT_EQ(texts->shown.back().value, total - 1);
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(total));
}

TEST_F(HeadInfoMgrTest, HeadBarSlotsFollowTheLogicType) {
    // Pairs of logic type and expected slot; -1 means the type has no head bar slot. Several types
    // share a slot, for example 12, 23 and 41 all give 2.
    const std::pair<int, int> cases[] = {{26, -1}, {1, 3}, {53, -1}, {51, 0}, {52, 1}, {12, 2}, {23, 2}, {41, 2},
                                         {11, 3}, {21, 3}, {22, 3}, {34, 3}, {13, 4}, {24, 4}, {14, 5}, {25, 5},
                                         {30, 6}, {33, 6}, {36, 6}, {37, 6}, {35, -1}, {0, -1}};
    for (auto [logicType, slot] : cases) EXPECT_EQ(HeadInfoMgr::GetHeadInfoIndexByType(logicType), slot) << logicType;
    EXPECT_EQ(Heads()->GetHeadInfoIndex(4242), -1);  // not in view
    auto* npc = static_cast<NPCEntity*>(Entities()->AddEntity(0, 2, EntityRecord(40, 2, 0, 0, 610)));
    ASSERT_NE(npc, nullptr);
    // The logic type is set by hand after the entity is added, so the lookup by entity id has to
    // read it from the live entity: 51 gives slot 0.
    npc->logicType = 51;
    EXPECT_EQ(Heads()->GetHeadInfoIndex(40), 0);
}

TEST_F(HeadInfoMgrTest, EachKindLooksAsItsFirstEntryAndMissingOnesAsTheDefault) {
    // Without the configuration every kind has the default look, kept nowhere.
    const HeadBarInfoData& fallback = Heads()->GetHeadInfo(EFloatType::Crit);
    EXPECT_EQ(fallback.style, HeadBarInfoData::DefaultStyle);
    EXPECT_TRUE(fallback.followUser);
    EXPECT_TRUE(fallback.use2DCamera);
    EXPECT_EQ(fallback.anim, "");
    EXPECT_EQ(fallback.iconName, "");

    // Configuration read after the manager was made is still found.
    testing::ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
    objects.Add(HeadInfoMgr::HeadInfoConfigName, "ConfHeadInfoConfig", HeadInfoConfig().bytes());
    WriteObjects(objects);
    // This counter must run from 0 through the same list as the one in HeadInfoConfig, because the
    // expected flags are worked out again from it.
    int n = 0;
    for (const FloatTypeName& kind : AllFloatTypes()) {
        const HeadBarInfoData& data = Heads()->GetHeadInfo(kind.type);
        EXPECT_EQ(data.style, StyleOf(kind.name)) << kind.name;
        EXPECT_EQ(data.anim, AnimOf(kind.name)) << kind.name;
        EXPECT_EQ(data.followUser, n % 2 == 0) << kind.name;
        EXPECT_EQ(data.use2DCamera, n % 3 != 0) << kind.name;
        // Comparing addresses shows that a second query returns the same stored object instead of
        // reading the configuration again.
        EXPECT_EQ(&Heads()->GetHeadInfo(kind.type), &data) << "kept once read";
        ++n;
    }
    const HeadBarInfoData& crit = Heads()->GetHeadInfo(EFloatType::DealCrit);
    EXPECT_EQ(std::tie(crit.iconName, crit.iconSprite), std::make_tuple(std::string("crit"), std::string("icon_crit")));
    EXPECT_EQ((std::vector<int>{crit.iconParam1, crit.iconParam2, crit.iconOffsetX, crit.iconOffsetY}),
              (std::vector<int>{7, 0, 5, -3}));  // "x" reads 0
    const HeadBarInfoData& heal = Heads()->GetHeadInfo(EFloatType::Heal);
    EXPECT_EQ(heal.iconName, "");  // four fields are no icon
    EXPECT_EQ(heal.iconSprite, "");
    // A value that is no member has no entry.
    EXPECT_EQ(Heads()->GetHeadInfo(static_cast<EFloatType>(7)).style, HeadBarInfoData::DefaultStyle);
}

TEST_F(HeadInfoMgrTest, LayoutsMatchByLogicTypeAndForBossKindsByAttackType) {
    EXPECT_EQ(Heads()->GetHeadInfo(40), nullptr);  // no list configured
    // Builds one layout entry from a logic type, an attack type and the template index that the
    // test recognises it by.
    auto info = [](int logic, int attack, int index) {
        return RowMessage().Int32(1, logic).Int32(2, attack).Int32(5, index);
    };
    RowMessage list;
    list.String(1, HeadInfoMgr::EntityHeadInfoListName)
        .Message(12, RowMessage().Int32(5, 9))
        .Message(13, info(52, 1, 1))
        .Message(13, info(52, 3, 2))
        .Message(13, info(13, 1, 3))
        .Message(13, info(13, 3, 4));
    testing::ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
    objects.Add(HeadInfoMgr::EntityHeadInfoListName, "ConfEntityHeadInfoList", list.bytes());
    WriteObjects(objects);

    struct Case {
        int sheet, logicType, layout;
    };
    // Sheet 610 attacks by kind 3, so logic type 52 picks the entry (52, 3) with index 2, while
    // 611 picks (52, 1) with index 1. Sheet 612 has no attack kind and falls back to 9. Logic type
    // 13 ignores the attack type, so both sheets get its first entry, index 3. Type 41 is not
    // listed and gets 9.
    const Case cases[] = {{610, 52, 2}, {611, 52, 1}, {612, 52, 9}, {610, 13, 3}, {611, 13, 3}, {610, 41, 9}};
    int id = 40;
    for (const Case& c : cases) {
        // The id travels in the record, and it is raised for each case so that every case has an
        // entity of its own.
        auto* npc = static_cast<NPCEntity*>(Entities()->AddEntity(0, 2, EntityRecord(++id, 2, 0, 0, c.sheet)));
        ASSERT_NE(npc, nullptr);
        npc->logicType = c.logicType;
        const ConfEntityInfo* layout = Heads()->GetHeadInfo(id);
        ASSERT_NE(layout, nullptr) << c.sheet << "/" << c.logicType;
        EXPECT_EQ(layout->templete_index(), c.layout) << c.sheet << "/" << c.logicType;
    }
    EXPECT_EQ(Heads()->GetHeadInfo(4242), nullptr);  // not in view
}

TEST_F(HeadInfoMgrTest, ColoursDistancesAndHeightsFallBackWithoutTheirRecords) {
    HeadInfoMgr* heads = Heads();
    EXPECT_EQ(heads->playerNomalColor(), engine::Color::white());
    EXPECT_EQ(heads->enemyPlayerColor(), engine::Color::red());
    EXPECT_EQ(heads->difCampPlayerColor(), engine::Color::yellow());
    EXPECT_EQ(heads->redNameColor(), engine::Color::red());
    EXPECT_EQ(heads->playerNomalCampColor(), engine::Color::white());
    EXPECT_EQ(heads->petNomalColor(), engine::Color::white());
    EXPECT_FLOAT_EQ(heads->hideDistance(), 30.0f);
    EXPECT_FLOAT_EQ(heads->headIconFactor(), 30.0f);
    EXPECT_FLOAT_EQ(heads->DefaultHeight(1), 2.0f);
    EXPECT_FLOAT_EQ(heads->DefaultHeight(HeadInfoMgr::DropEntityType), 0.5f);
    // Discards the manager that has already answered with defaults, so the second half starts from
    // a new one. The old pointer is stale from here on, which is why heads is fetched again after
    // the configuration is written.
    Singleton<HeadInfoMgr>::ResetInstance();

    RowMessage common;
    // Colours are packed as red, green, blue and alpha from the highest byte down: 0x00FF00FF is
    // opaque green and 0x0000FFFF opaque blue. The cast is needed because the field is signed and
    // 0x80808080 doesn't fit a positive 32-bit value.
    common.Int32(1, static_cast<std::int32_t>(0x00FF00FFu)).Int32(2, static_cast<std::int32_t>(0x0000FFFFu));
    common.Float(4, 12.5f).Float(5, 40.0f).Int32(8, static_cast<std::int32_t>(0x80808080u));
    testing::ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
    objects.Add(HeadInfoMgr::EntityHeadInfoListName, "ConfEntityHeadInfoList",
                RowMessage().String(1, HeadInfoMgr::EntityHeadInfoListName).Message(11, common).bytes());
    objects.Add(ClientSettingManager::ClientSettingName, "ConfClientSetting",
                RowMessage()
                    .String(1, ClientSettingManager::ClientSettingName)
                    .Message(33, RowMessage().Float(1, 2.75f))
                    .bytes());
    WriteObjects(objects);
    heads = Heads();
    EXPECT_EQ(heads->playerNomalColor(), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(heads->enemyPlayerColor(), engine::Color(0, 0, 1, 1));
    // Each byte 0x80 is 128, so the expected colour is built from bytes to get the same rounding
    // as the conversion under test.
    EXPECT_EQ(heads->petNomalColor(), engine::Color(engine::Color32(128, 128, 128, 128)));
    EXPECT_EQ(heads->redNameColor(), engine::Color(0, 0, 0, 0));  // the record has it unset
    EXPECT_FLOAT_EQ(heads->hideDistance(), 12.5f);
    EXPECT_FLOAT_EQ(heads->headIconFactor(), 40.0f);
    EXPECT_FLOAT_EQ(heads->DefaultHeight(1), 2.75f);
    // Drops keep their own height of 0.5; the configured 2.75 applies to the other type only.
    EXPECT_FLOAT_EQ(heads->DefaultHeight(HeadInfoMgr::DropEntityType), 0.5f);
}

// One text event as the fixture received it. The defaulted comparison lets whole vectors be
// checked with EXPECT_EQ.
struct Posted {
    int entityId;
    EFloatType type;
    std::string text;
    bool operator==(const Posted&) const = default;
};

class BattleTextTest : public HeadInfoMgrTest {
protected:
    void SetUp() override {
        // The base goes first because entity 50 is added from sheet row 612, which has to be on
        // disk and loaded by then.
        HeadInfoMgrTest::SetUp();
        // Entity 1 is the user and 9 counts as the user's own pet in the expected kinds. 2 and 3
        // are other players, and 50 is a monster whose sheet shows its damage to everybody.
        Entities()->AddEntity(0, 0, testing::UserRecord(1, 7));
        Entities()->AddEntity(0, 9, EntityRecord(9, 9));
        Entities()->AddEntity(0, 1, EntityRecord(2, 1));
        Entities()->AddEntity(0, 1, EntityRecord(3, 1));
        Entities()->AddEntity(0, 2, EntityRecord(50, 2, 0, 0, 612));
        Events()->RegisterEvent(HeadInfoMgr::FloatTextEvent, EventDelegate([this](const ClientEvent& ev) {
                                    // The parameters come in a fixed order and type: entity id,
                                    // kind, text.
                                    posted.push_back({ev.GetParameter<int>(0), ev.GetParameter<EFloatType>(1),
                                                      ev.GetParameter<std::string>(2)});
                                }));
    }
    // Posted texts arrive with the next delivery, not inside the call.
    std::vector<Posted> Deliver() {
        Events()->Update();
        // The exchange empties the list as it returns it, so one case never sees the texts of the
        // case before.
        return std::exchange(posted, {});
    }
    std::vector<Posted> posted;
};

TEST_F(BattleTextTest, OnlyTheOwnSideOrABroadcastingSheetPostsAndTheRolePicksTheKind) {
    struct Case {
        int attacker, target, kind, value;
        std::vector<Posted> expected;
    };
    // The side decides the family: the user attacking gives Deal kinds, the user being hit gives
    // Take kinds, the pet has Pet kinds, and a broadcasting sheet on either end gives the plain
    // ones. The text is the value, with "+" for healing; it is empty for a miss, immunity, thorns,
    // an unknown kind or an absorb of 0. An absent attacker, as in 404 -> 1, doesn't stop the
    // text, since the user is still the target.
    const Case cases[] = {
        {2, 3, pb::DAMAGE_NORAML, 100, {}},  // two other players
        {2, 404, pb::DAMAGE_NORAML, 100, {}},  // one of them gone
        {1, 3, pb::DAMAGE_CRIT, 250, {{3, EFloatType::DealCrit, "250"}}},
        {3, 1, pb::DAMAGE_NORAML, 80, {{1, EFloatType::TakeDamage, "80"}}},
        {404, 1, pb::DAMAGE_NORAML, 5, {{1, EFloatType::TakeDamage, "5"}}},
        {9, 3, pb::DAMAGE_HEAL, 40, {{3, EFloatType::PetDealHeal, "+40"}}},
        {3, 9, pb::DAMAGE_MISS, 0, {{9, EFloatType::PetTakeMiss, ""}}},
        {2, 50, pb::DAMAGE_NORAML, 70, {{50, EFloatType::Damage, "70"}}},
        {50, 2, pb::DAMAGE_BLOCK, 30, {{2, EFloatType::Block, "30"}}},
        {1, 3, pb::DAMAGE_ABSORB, 0, {{3, EFloatType::DealAbsorb, ""}}},
        {1, 3, pb::DAMAGE_ABSORB, 12, {{3, EFloatType::DealAbsorb, "12"}}},
        {1, 3, pb::DAMAGE_IMMUNE, 12, {{3, EFloatType::DealImmune, ""}}},
        {1, 3, pb::DAMAGE_THORMS, 5, {{3, EFloatType::DealThorns, ""}}},
        {1, 3, 99, 5, {{3, EFloatType::DealDamage, ""}}},  // an unknown kind takes the default style
        // Names that are no kind read as kind 1.
        {3, 9, pb::DAMAGE_BLOCK, 30, {{9, EFloatType::Miss, "30"}}},
        {2, 50, pb::DAMAGE_THORMS, 5, {{50, EFloatType::Miss, ""}}},
    };
    for (const Case& c : cases) {
        Heads()->ShowHeadInfo(c.attacker, c.target, c.kind, c.value, 0);
        EXPECT_EQ(Deliver(), c.expected) << c.attacker << " -> " << c.target << " kind " << c.kind;
    }
    EXPECT_EQ(Heads()->shown.size(), std::size(cases));  // every result is kept, shown or not

    // This overload posts a given text directly and drops an empty one. It makes no check of
    // sides: entity 3 is another player, yet "+300" is posted.
    Heads()->ShowHeadInfo(3, EFloatType::GainExp, "");
    EXPECT_EQ(Deliver(), std::vector<Posted>{});
    Heads()->ShowHeadInfo(3, EFloatType::GainExp, "+300");
    EXPECT_EQ(Deliver(), (std::vector<Posted>{{3, EFloatType::GainExp, "+300"}}));
}

TEST_F(HeadInfoMgrTest, TheBossPanelClosesWhenItsBossGoesOrTheSceneIsNoDungeon) {
    ZtUIManager* panels = SingleBase<ZtUIManager>::GetInstance();
    const char* boss = HeadInfoMgr::BossHpPanelName;
    // Called only to create the manager before the first event is pushed, since the loop below
    // never fetches it.
    Heads();
    struct Step {
        const char* what;
        int event;
        int id;
        bool flag;
        int sceneType;
        bool stillShown;
    };
    // CurBossID is 0 throughout: nothing ever sets another.
    const Step steps[] = {
        {"another entity leaves", EntityManager::EventEntityRemoved, 5, false, 1, true},
        {"the boss leaves", EntityManager::EventEntityRemoved, 0, false, 1, false},
        {"the boss goes, flagged", HeadInfoMgr::BossGoneEvent, 0, true, 1, true},
        {"the boss goes", HeadInfoMgr::BossGoneEvent, 0, false, 1, false},
        {"a scene change into scene type 2", EntityMsgHandler::EventSceneChanged, 0, false, 2, true},
        {"a scene change into a city", EntityMsgHandler::EventSceneChanged, 0, false, 1, false},
    };
    for (const Step& s : steps) {
        // The panel is opened again for each step, so a close in one step can't hide a missing
        // close in the next.
        panels->ShowPanel(boss, true);
        // The scene type is set before the event goes out because the scene change handler decides
        // by the type current at that moment.
        Singleton<ZtSceneManager>::GetInstance()->set_scene_type(s.sceneType);
        Events()->PushEvent(s.event, true, 0.0f, s.id, s.flag);
        // No Update() is called in between, so the handlers must have run inside PushEvent for
        // this check to hold.
        EXPECT_EQ(panels->IsPanelShown(boss), s.stillShown) << s.what;
    }
    panels->ShowPanel(boss, true);
    // Clearing the manager closes the panel too, with no event needed.
    Heads()->Clear();
    EXPECT_FALSE(panels->IsPanelShown(boss));
    EXPECT_EQ(Heads()->get_CurBossID(), 0);
}

TEST_F(HeadInfoMgrTest, AFloatClipIsLoadedOnceFoundAndLookedForAgainWhileMissing) {
    // This first miss must not be remembered, or the file written below would never be found.
    EXPECT_EQ(Heads()->GetFloatTextAnimClip("rise"), nullptr);
    engine::pb::Asset asset;
    asset.set_kind("AnimationClip");
    asset.set_name("rise");
    engine::pb::AnimationClipData clip;
    clip.set_length(0.8f);
    // The clip is serialised on its own and stored as bytes inside the asset, whose kind and name
    // say what those bytes are.
    asset.set_data(clip.SerializeAsString());
    const std::filesystem::path file = std::filesystem::path(engine::Application::dataPath()) / "Resources" /
                                       (std::string(HeadInfoMgr::FloatTextAnimFolder) + "rise.asset");
    // An output stream doesn't create folders, so they have to exist before the file is opened.
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream is closed at the end of this statement, so the whole asset is on disk
    // before the next lookup.
    std::ofstream(file, std::ios::binary) << asset.SerializeAsString();

    const engine::AnimationClipPtr found = Heads()->GetFloatTextAnimClip("rise");
    ASSERT_NE(found, nullptr);
    EXPECT_FLOAT_EQ(found->length, 0.8f);
    std::filesystem::remove(file);
    // With the file gone, getting the same pointer back shows that the clip comes from memory.
    EXPECT_EQ(Heads()->GetFloatTextAnimClip("rise"), found);
}

}  // namespace
}  // namespace zt
