/*
 * Runs the head bar panel against real entities, configuration and events, and checks what the
 * bars above characters show. The fixture writes the configuration containers, loads them, adds
 * the user, places a camera and creates the panel from a built prefab. Entities and events are
 * queued towards the panel, so a test changes something, steps a frame and then looks the bar up
 * by entity id. Bars are compared by pointer where it matters whether one was kept or rebuilt.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "config/BinaryFileConfigManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/ConfCommonProgress.h"
#include "config/PBCampConfig.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/TimeManager.h"
#include "features/fashion/TitleManager.h"
#include "features/pvp/BattlefiledManager.h"
#include "features/pvp/CampMgr.h"
#include "features/pvp/WildBossManager.h"
#include "features/team/TeamManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/runtime/DateTime.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/WidgetScripts.h"
#include "resources/update/HotfixManager.h"
#include "richtext/strings/StaticStringMgr.h"
#include "shell/GameScripts.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FrameStepper.h"
#include "testing/HeadBarBuilder.h"
#include "testing/TempDataRoot.h"
#include "testing/TitleFixture.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"
#include "world/entities/HeadInfoMgr.h"
#include "world/entities/NPCEntity.h"
#include "world/entities/tests/EntityFixtures.h"
#include "world/hud/UIHeadInfo.h"
#include "world/hud/UIHeadPanel.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {
namespace {

using testing::EntityRecord;
using testing::RowMessage;

constexpr int User = 1;
constexpr int Monster = 501;  // a monster's sheet row
constexpr int Templates = 3;
constexpr float HideDistance = 30;
constexpr float IconFactor = 0.01f;

// A wild-boss configuration listing one monster; it outlives every test.
const ConfWildBossConfig* WildBossListing(int monster) {
    // Callers get a pointer into static storage, which the manager may keep after the test ends.
    // Resizing to one before writing keeps a single row however often this is called.
    static ConfWildBossConfig listing;
    listing.mutable_wild_boss()->resize(1);
    listing.mutable_wild_boss()->back().set_boss_id(monster);
    return &listing;
}
// Logic types configured with a template index out of range: -1 and the count.
constexpr int BelowTemplates = 70, PastTemplates = 71;

constexpr std::uint32_t Normal = 0xFFFFFFFFu, NormalCamp = 0xCCCCCCFFu, Enemy = 0xFF0000FFu,
                        OtherCamp = 0xFFFF00FFu, RedName = 0xFF3300FFu, PetNormal = 0x00FF00FFu;

// Red sits in the highest byte and alpha in the lowest: 0xFF3300FF becomes red 255, green 51, blue
// 0, alpha 255.
engine::Color Colour(std::uint32_t packed) {
    return engine::Color32(packed >> 24, (packed >> 16) & 0xFF, (packed >> 8) & 0xFF, packed & 0xFF);
}
// The configuration stores colours in signed 32-bit fields, so the bits are kept and the sign
// changes: 0xFFFFFFFF is written as -1.
std::int32_t Packed(std::uint32_t colour) { return static_cast<std::int32_t>(colour); }

EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }
ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }

// Titles, listed in this order: 41 shows its name (node 7 "Hero"), 42 an
// icon, 43 a name in a frame.
void WriteSheets() {
    // Rows are encoded by field number, so the numbers here must match the configuration messages
    // that read them. The container has to be on disk before Init loads it.
    testing::SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
    sheets.IdSheet("ConfCharacterSheet")
        .Row(Monster, "ConfCharacterSheet", RowMessage().Int32(1, Monster).Int32(24, 14).bytes());
    // One node in a title's list: its id 7, its text and the title it belongs to. The three titles
    // share node id 7, so a lookup by node alone has to settle on one of them.
    auto nodes = [](int title) {
        return RowMessage().Message(1, RowMessage().Int32(1, 7).String(2, "Hero").Int32(3, title));
    };
    // Items: 901 of a better class (3), 902 a plain one (1).
    sheets.IdSheet("ConfItemBase")
        .Row(901, "ConfItemBase", RowMessage().Int32(1, 901).Message(11, RowMessage().Int32(12, 3)).bytes())
        .Row(902, "ConfItemBase", RowMessage().Int32(1, 902).Message(11, RowMessage().Int32(12, 1)).bytes());
    // Field 19 selects how a title is shown: 0 for the name, 1 for an icon, 2 for a name in a
    // frame. Field 20 is the sprite, needed by the last two.
    sheets.IdSheet("ConfTitle")
        .Row(41, "ConfTitle", RowMessage().Int32(1, 41).Message(14, nodes(41)).Int32(19, 0).bytes())
        .Row(42, "ConfTitle",
             RowMessage().Int32(1, 42).Message(14, nodes(42)).Int32(19, 1).String(20, "icon").bytes())
        .Row(43, "ConfTitle",
             RowMessage().Int32(1, 43).Message(14, nodes(43)).Int32(19, 2).String(20, "frame").bytes());
    sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
    XmlSheetConfigManager::GetInstance()->Init();
}

void WriteHeadInfoList() {
    // Field 11 holds the shared colours and distances, and the entries in field 13 pair a logic
    // type with a look. Field 5 of an entry is the template index.
    RowMessage common;
    common.Int32(1, Packed(Normal)).Int32(2, Packed(Enemy)).Int32(3, Packed(OtherCamp)).Float(4, HideDistance);
    common.Float(5, IconFactor).Int32(6, Packed(RedName)).Int32(7, Packed(NormalCamp)).Int32(8, Packed(PetNormal));
    RowMessage list;
    list.String(1, HeadInfoMgr::EntityHeadInfoListName).Message(11, common);
    list.Message(12, RowMessage().Int32(5, 0));
    list.Message(13, RowMessage().Int32(1, BelowTemplates).Int32(5, -1));
    // Valid indexes run from 0 to 2, so 3 is the first one past the end, while -1 above is the
    // nearest one below. Logic type 51 gets index 1, a usable one.
    list.Message(13, RowMessage().Int32(1, PastTemplates).Int32(5, Templates));
    list.Message(13, RowMessage().Int32(1, 51).Int32(5, 1));
    testing::ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
    objects.Add(HeadInfoMgr::EntityHeadInfoListName, "ConfEntityHeadInfoList", list.bytes());
    objects.Add(TitleManager::TitleListsName, "ConfTitleLists",
                testing::TitleListsBytes({{.type = 1, .titles = {41, 42, 43}}}));
    // The order matters: the file is written, then loaded, and only then can the title dictionary
    // be built from the loaded lists.
    objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
    XmlConfigManager::GetInstance()->Init();
    Singleton<TitleManager>::GetInstance()->InitTitleDictByConf();
}

// Entity type 1 is a player. The role id is separate from the entity id, and team and battlefield
// lists refer to players by role id.
pb::PBEntity PlayerRecord(int id, int roleId, const std::string& name) {
    pb::PBEntity record = EntityRecord(id, 1);
    record.mutable_player_main_data()->set_role_id(roleId);
    record.mutable_player_main_data()->set_name(name);
    return record;
}

// Entity type 3 is a pet. Its skin points at the one character row in the sheets, and it sets
// neither camp nor red name, so any such colouring has to come from the owner.
pb::PBEntity PetRecord(int id, int ownerId) {
    pb::PBEntity record = EntityRecord(id, 3);
    record.set_owner_id(ownerId);
    record.mutable_pet_main_data()->set_skin_id(Monster);
    record.mutable_pet_main_data()->set_name("Pet" + std::to_string(id));
    return record;
}

// Holds a running panel with one bar, the user's, and helpers to add entities and read their bars.
// Entity changes become visible in the bars once frames has been stepped.
class HeadBarTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        // Both configuration writers run before the first entity is added, because entities and
        // bars look up their rows by id.
        WriteSheets();
        WriteHeadInfoList();
        // The user is added before the panel exists, so its bar request has to wait in the event
        // queue until the first frame.
        Add(testing::UserRecord(User, 100));
        engine::GameObject* eye = engine::GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<engine::Camera>();
        camera = eye->transform();
        // A head is 2 above its entity, so this camera is level with it and exactly 10 away from
        // an entity at the origin.
        LookFrom(engine::Vector3(0, 2, -10));
        panel = engine::Instantiate(testing::HeadBarBuilder::Panel(Templates)->Make())->GetComponent<UIHeadPanel>();
        frames.Step();  // the panel starts; the user's bar request arrives
    }
    // The provider is global. Clearing it keeps one test's manual clock from running on in the
    // next test.
    void TearDown() override { runtime::DateTime::SetNowProviderForTest({}); }

    // Added with health, so that no trail runs a bar down.
    CharacterEntity* Add(const pb::PBEntity& record) {
        // Returns null when the entity is not created or is not a character, so callers assert on
        // it or check before use.
        EntityBase* entity = Entities()->AddEntity(record.entity_id(), static_cast<int>(record.entity_type()), record);
        CharacterEntity* character = entity ? entity->AsCharacter() : nullptr;
        if (character) {
            character->get_Attributes()->set_maxHp(100);
            character->get_Attributes()->SetCurrentHp(100, true);
        }
        return character;
    }
    // The logic type is set after the entity is added but before a frame is stepped. The bar
    // request is still queued at that point, so the template is chosen with the right type.
    NPCEntity* AddNpc(int id, int logicType, float z = 0) {
        auto* npc = dynamic_cast<NPCEntity*>(Add(EntityRecord(id, 2, 0, z, Monster)));
        if (npc) npc->logicType = logicType;
        return npc;
    }
    void LookFrom(const engine::Vector3& position) { camera->SetPosition(position); }
    // Null when the entity has no bar. Scale does not check for that, so a test has to know the
    // bar exists before it calls Scale.
    UIHeadInfo* Bar(int id) const { return panel->GetHeadInfo(id); }
    float Scale(int id) const { return Bar(id)->transform()->localScale().x; }

    testing::FrameStepper frames;
    engine::Transform* camera = nullptr;
    UIHeadPanel* panel = nullptr;
};

TEST_F(HeadBarTest, NameColoursFollowRedNamesAndCampsButATeammateKeepsTheNormalOnes) {
    Entities()->get_userEntity()->set_CampID(1);
    // The lambda is called on the spot and only builds the message. Role 213, the last case below,
    // becomes a teammate.
    Singleton<TeamManager>::GetInstance()->InitTeam([] {
        auto team = std::make_shared<pb::PBMsgS2CTeamInit>();
        team->mutable_team_data()->add_team_member_list()->mutable_player_data()->set_role_id(213);
        return team;
    }());
    struct Case {
        const char* what;
        int roleId, camp;
        bool redName;
        std::uint32_t name, campLine, petName;
    };
    // The user is in camp 1. The last case would be coloured twice over, by red name and by camp
    // 2, so it shows that team membership is tested ahead of both.
    const Case cases[] = {
        {"a player of the user's camp", 201, 1, false, Normal, NormalCamp, PetNormal},
        {"a player without camp", 202, 0, false, Normal, NormalCamp, PetNormal},
        {"a red name", 203, 1, true, RedName, RedName, RedName},
        {"a player of another camp", 204, 2, false, OtherCamp, OtherCamp, OtherCamp},
        {"a red-named teammate of another camp", 213, 2, true, Normal, NormalCamp, PetNormal},
    };
    int id = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Players get ids from 11 and their pets 100 more, such as 11 and 111, so that the two
        // never collide.
        pb::PBEntity record = PlayerRecord(++id, c.roleId, c.what);
        record.set_camp_id(c.camp);
        record.mutable_player_main_data()->set_red_name(c.redName);
        const int playerId = id;
        ASSERT_NE(Add(record), nullptr);
        const int petId = 100 + id;
        // The owner is added first, and a single frame then delivers both bar requests.
        ASSERT_NE(Add(PetRecord(petId, playerId)), nullptr);
        frames.Step();
        ASSERT_NE(Bar(playerId), nullptr);
        ASSERT_NE(Bar(petId), nullptr);
        EXPECT_EQ(Bar(playerId)->nameLabel->color(), Colour(c.name));
        EXPECT_EQ(Bar(playerId)->campGuildLabel->color(), Colour(c.campLine));
        EXPECT_FALSE(Bar(playerId)->campFlag->gameObject()->activeSelf());
        EXPECT_EQ(Bar(petId)->nameLabel->color(), Colour(c.petName));
    }
}

TEST_F(HeadBarTest, TheCampLineNamesCampGuildAndNickname) {
    ConfRuntime::PBCampConfig camps;
    ConfcampItem dawn;
    dawn.set_id(3);
    dawn.set_name("Dawn");
    camps.mutable_camplist()->mutable_campitem()->push_back(dawn);
    CampMgr::confCamp() = &camps;
    auto* texts = Singleton<StaticStringMgr>::GetInstance();
    // Each pattern starts with its own letter, so the resulting line shows which key was chosen as
    // well as what was filled in: {0} is the camp, {1} the guild, {2} the nickname.
    texts->AddStaticString(UIHeadInfo::TextGroup, UIHeadInfo::CampKey, "A:{0}");
    texts->AddStaticString(UIHeadInfo::TextGroup, UIHeadInfo::PlayerCampKey, "B:{0}");
    texts->AddStaticString(UIHeadInfo::TextGroup, UIHeadInfo::GuildKey, "C:{0}/{1}");
    texts->AddStaticString(UIHeadInfo::TextGroup, UIHeadInfo::GuildNickKey, "D:{0}/{1}/{2}");
    struct Case {
        const char* what;
        bool player;
        int camp, guild;
        const char* nick;
        const char* line;
    };
    // Camp 3 is "Dawn" and camp 0 is none. A guild member without a camp still uses the guild
    // pattern, with {0} left empty: "C:/Wolves".
    const Case cases[] = {
        {"an npc of a camp", false, 3, 0, "", "A:Dawn"},
        {"an npc without camp", false, 0, 0, "", ""},
        {"a player without guild or camp", true, 0, 0, "", ""},
        {"a player of a camp", true, 3, 0, "", "B:Dawn"},
        {"a guild member without camp", true, 0, 9, "", "C:/Wolves"},
        {"a guild member with a nickname", true, 3, 9, "Alpha", "D:Dawn/Wolves/Alpha"},
    };
    int id = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++id;
        pb::PBEntity record = c.player ? PlayerRecord(id, id, c.what) : EntityRecord(id, 2, 0, 0, Monster);
        record.set_camp_id(c.camp);
        if (c.player) {
            record.mutable_player_main_data()->set_guild_id(c.guild);
            // The name is set even when the guild id is 0, so the case without a guild shows that
            // the id decides, not the name.
            record.mutable_player_main_data()->set_guild_name("Wolves");
            record.mutable_player_main_data()->set_guild_nickname(c.nick);
        }
        ASSERT_NE(Add(record), nullptr);
        frames.Step();
        ASSERT_NE(Bar(id), nullptr);
        EXPECT_EQ(Bar(id)->campGuildLabel->text(), c.line);
    }
}

TEST_F(HeadBarTest, BeyondTheHideDistanceABarShrinksToNothingAndComesBackInRange) {
    AddNpc(30, 0);
    // The first frame delivers the request and makes the bar; scale and position are read after a
    // second one.
    frames.Step();
    frames.Step();
    ASSERT_NE(Bar(30), nullptr);
    // The head is 2 above the entity; the camera stands 10 in front of it.
    EXPECT_FLOAT_EQ(Scale(30), 10 * IconFactor);
    EXPECT_EQ(Bar(30)->transform()->position(), engine::Vector3(0, 2, 0));

    // The distance is now 31, one past the limit of 30. The bar object stays and is scaled to zero
    // instead of being removed.
    LookFrom(engine::Vector3(0, 2, -HideDistance - 1));
    frames.Step();
    EXPECT_EQ(Scale(30), 0);
    EXPECT_FALSE(Bar(30)->isShown);

    LookFrom(engine::Vector3(0, 2, -20));
    frames.Step();
    // At 20 away the scale is 0.2, twice that at 10. Growing with distance offsets the
    // perspective, so the bar keeps its size on screen.
    EXPECT_FLOAT_EQ(Scale(30), 20 * IconFactor);
    EXPECT_TRUE(Bar(30)->isShown);
}

TEST_F(HeadBarTest, DisabledBarsHideTheUserPlayersAndTheirPetsOnly) {
    Add(PlayerRecord(40, 400, "Player"));
    Add(PetRecord(41, 40));
    AddNpc(42, 0);
    // A robot is built from a player's record and differs by its entity type 4, which is enough to
    // keep its bar visible.
    pb::PBEntity robot = PlayerRecord(43, 430, "Robot");
    robot.set_entity_type(4);
    Add(robot);
    frames.Step();
    Entities()->disableHeadInfo = true;
    frames.Step();
    // The pet is hidden through its owner, a player. The bars still exist, so enabling them again
    // needs no new requests.
    for (int id : {User, 40, 41}) {
        ASSERT_NE(Bar(id), nullptr) << id;
        EXPECT_EQ(Scale(id), 0) << id;
    }
    for (int id : {42, 43}) {
        ASSERT_NE(Bar(id), nullptr) << id;
        EXPECT_GT(Scale(id), 0) << id;
    }

    // Enabled again, they come back though nothing moved.
    Entities()->disableHeadInfo = false;
    frames.Step();
    for (int id : {User, 40, 41}) EXPECT_FLOAT_EQ(Scale(id), 10 * IconFactor) << id;
}

TEST_F(HeadBarTest, ADeadWildBossCountsDownInItsNameLineAndKeepsItsBar) {
    // The server's clock runs with the manual one.
    // From a whole second, so the seconds left do not hang on where in its
    // second the test began.
    constexpr std::int64_t TicksPerSecond = 10000000;
    // Integer division drops the fraction of the second: 25000000 ticks become 2 seconds, or
    // 20000000 ticks. A tick is 100 nanoseconds.
    const std::int64_t start = runtime::DateTime::UtcNow().Ticks() / TicksPerSecond * TicksPerSecond;
    runtime::DateTime::SetNowProviderForTest([start] {
        return start + static_cast<std::int64_t>(engine::Time::time() * 1e7);
    });
    Singleton<StaticStringMgr>::GetInstance()->AddStaticString(UIHeadInfo::CountDownGroup, UIHeadInfo::CountDownKey,
                                                               "revives in {0}");
    // The listing is set before the boss is added, since the bar looks at it when it is made.
    SingleBase<WildBossManager>::GetInstance()->wilBossConfig = WildBossListing(Monster);
    NPCEntity* npc = AddNpc(50, 51);
    // The boss revives 65 seconds from now. The two short frames below may use up part of a
    // second, so 64 is accepted as well, and later checks count down from the value actually read.
    npc->get_pbEntity()->set_wild_boss_revive_time(TimeManager::ConvertDateTimeInt(TimeManager::get_CurrenTime()) + 65);
    npc->SetEntityState(1);
    npc->get_Attributes()->SetCurrentHp(0, true);
    frames.Step();
    frames.Step();
    ASSERT_NE(Bar(50), nullptr);
    const int left = npc->get_reviveTime();
    EXPECT_GE(left, 64);
    EXPECT_EQ(Bar(50)->nameLabel->text(), "revives in " + TimeManager::GetCountDownStr(left));
    // Both effects are stopped first and then the one for this kind is played, so a reused look
    // cannot leave the other one running.
    EXPECT_EQ(Bar(50)->wildBossEffect->calls, (std::vector<std::string>{"Stop", "Play"}));
    EXPECT_EQ(Bar(50)->wildBossEffect2->calls, std::vector<std::string>{"Stop"});

    // One second takes one off the count and the two further seconds below take two more, hence
    // left - 3. The bar stays although the boss has no health.
    frames.Run(1.0f);
    EXPECT_EQ(npc->get_reviveTime(), left - 1);
    EXPECT_EQ(Bar(50)->nameLabel->text(), "revives in " + TimeManager::GetCountDownStr(left - 1));
    frames.Run(2.0f);  // the trail ran down long ago
    EXPECT_NE(Bar(50), nullptr);
    EXPECT_EQ(Bar(50)->nameLabel->text(), "revives in " + TimeManager::GetCountDownStr(left - 3));

    // Unbound, the countdown stops writing.
    UIHeadInfo* bar = Bar(50);
    // Clear ends the binding to the entity. Two more seconds would rewrite the label twice if the
    // timer were still running.
    bar->Clear();
    bar->nameLabel->set_text("cleared");
    frames.Run(2.0f);
    EXPECT_EQ(bar->nameLabel->text(), "cleared");
    EXPECT_FALSE(bar->reviveTimer().Active());
}

// Types 52 and 54 play the first effect and 53 the second. The same type without a listing only
// stops both, and a type that is no boss kind leaves them untouched, so its lists are empty.
TEST_F(HeadBarTest, AWildBossWearsTheDecorationOfItsKind) {
    const std::vector<std::string> stopped{"Stop"}, played{"Stop", "Play"};
    struct Case {
        int logicType;
        bool wild;
        std::vector<std::string> first, second;
    };
    const Case cases[] = {
        {52, true, played, stopped},  {53, true, stopped, played}, {54, true, played, stopped},
        {52, false, stopped, stopped}, {0, true, {}, {}},
    };
    int id = 130;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "logic type " << c.logicType << (c.wild ? ", wild" : ""));
        // A null configuration means that nothing is listed as a wild boss. It is set in each
        // round because the manager outlives the loop.
        SingleBase<WildBossManager>::GetInstance()->wilBossConfig = c.wild ? WildBossListing(Monster) : nullptr;
        AddNpc(++id, c.logicType);
        frames.Step();
        ASSERT_NE(Bar(id), nullptr);
        // Looks the effects up by child name, so the names the bar uses must also exist in the
        // built prefab.
        auto calls = [&](const char* child) {
            return Bar(id)->transform()->Find(child)->gameObject()->GetComponent<UIParticleController>()->calls;
        };
        EXPECT_EQ(calls(UIHeadInfo::WildBossEffectName), c.first);
        EXPECT_EQ(calls(UIHeadInfo::WildBossEffect2Name), c.second);
    }
}

TEST_F(HeadBarTest, AnyOtherDeadCharacterLosesItsBarOnceTheTrailRanDown) {
    NPCEntity* npc = AddNpc(60, 0);
    frames.Step();
    ASSERT_NE(Bar(60), nullptr);
    // 25 of 100 health gives a bar value of 0.25. The trail follows with a delay, so a second is
    // run before its width is compared with a quarter of the full one.
    npc->get_Attributes()->SetCurrentHp(25, true);
    frames.Run(1.0f);
    ASSERT_NE(Bar(60), nullptr) << "a hurt one keeps it";
    EXPECT_FLOAT_EQ(Bar(60)->hpBar->value(), 0.25f);
    EXPECT_EQ(Bar(60)->hpTrail->width(), testing::HeadBarBuilder::TrailWidth / 4);

    npc->get_Attributes()->SetCurrentHp(0, true);
    frames.Run(0.4f);
    EXPECT_NE(Bar(60), nullptr) << "the trail still runs";
    // Removal waits for the trail to finish, so frames are stepped until the bar is gone, with 30
    // as the limit.
    ASSERT_TRUE(frames.StepUntil([&] { return Bar(60) == nullptr; }, 30));
    EXPECT_GE(engine::Time::time(), 0.5f);
}

TEST_F(HeadBarTest, ABattleModeChangeOfTheUserRebuildsThePlayersAndPetsBarsOnly) {
    Add(PlayerRecord(70, 700, "Owner"));
    Add(PetRecord(71, 70));
    AddNpc(72, 0);
    Add(PlayerRecord(73, 730, "Other"));
    frames.Step();
    // Takes the bars in a fixed order: user, owner, pet, npc, other player. The indexes below rely
    // on it.
    auto bars = [&] {
        std::vector<UIHeadInfo*> now;
        for (int id : {User, 70, 71, 72, 73}) now.push_back(Bar(id));
        return now;
    };
    const std::vector<UIHeadInfo*> before = bars();
    for (UIHeadInfo* bar : before) ASSERT_NE(bar, nullptr);

    // A change by the user can alter how other players are seen, so their bars and their pets'
    // bars are made anew, while the user's own bar and the npc's are kept.
    Events()->PushEvent(UIHeadPanel::BattleModeChangeEvent, false, 0.0f, User);
    frames.Step();
    std::vector<UIHeadInfo*> after = bars();
    EXPECT_EQ(after[0], before[0]) << "the user";
    EXPECT_NE(after[1], before[1]) << "a player";
    EXPECT_NE(after[2], before[2]) << "another player's pet";
    EXPECT_EQ(after[3], before[3]) << "an npc";
    EXPECT_NE(after[4], before[4]) << "another player";
    EXPECT_EQ(after[1]->entityId, 70);
    // One bar for each of the five entities, so the rebuild left no old ones behind in the panel.
    EXPECT_EQ(panel->headInfos.size(), 5u);

    // For another entity: its bar and those of what it owns.
    const std::vector<UIHeadInfo*> mid = after;
    // Entity 73 is a player too but is not owned by 70, so its bar is the same object as before.
    Events()->PushEvent(UIHeadPanel::BattleModeChangeEvent, false, 0.0f, 70);
    frames.Step();
    after = bars();
    EXPECT_EQ(after[0], mid[0]);
    EXPECT_NE(after[1], mid[1]);
    EXPECT_NE(after[2], mid[2]);
    EXPECT_EQ(after[3], mid[3]);
    EXPECT_EQ(after[4], mid[4]);
}

TEST_F(HeadBarTest, ABarNeedsATemplateInRangeAndIsMadeOncePerEntity) {
    AddNpc(80, BelowTemplates);
    AddNpc(81, PastTemplates);
    AddNpc(82, 51);
    frames.Step();
    EXPECT_EQ(Bar(80), nullptr);
    EXPECT_EQ(Bar(81), nullptr);
    ASSERT_NE(Bar(82), nullptr);
    // The boss kind's template is the second one, copied under the root.
    EXPECT_EQ(Bar(82)->transform()->parent(), panel->get_headInfoRootTran());
    EXPECT_TRUE(Bar(82)->gameObject()->activeSelf());
    // The template stays inactive in the hierarchy, so the copy has to be switched on after it is
    // made.
    EXPECT_FALSE(panel->templates[1]->gameObject()->activeInHierarchy());

    UIHeadInfo* first = Bar(82);
    // A second request for an entity that has a bar keeps the existing one, and removing an id
    // without a bar does nothing.
    Events()->PushEvent(UIHeadPanel::AddHeadInfoEvent, false, 0.0f, 82);
    Events()->PushEvent(UIHeadPanel::RemoveHeadInfoEvent, false, 0.0f, 4242);
    frames.Step();
    EXPECT_EQ(Bar(82), first);
    EXPECT_EQ(panel->headInfos.size(), 2u);  // the user's and the boss's
}

TEST_F(HeadBarTest, OneBarHidesByEventAndAllFollowTheEntitiesShowState) {
    NPCEntity* npc = AddNpc(90, 0);
    AddNpc(91, 0);
    frames.Step();
    // The event carries the entity id and whether to show it. It switches the game object off,
    // unlike the distance check, which changes the scale.
    Events()->PushEvent(UIHeadPanel::HideHeadInfoEvent, false, 0.0f, 90, false);
    frames.Step();
    ASSERT_NE(Bar(90), nullptr) << "hidden, not removed";
    EXPECT_FALSE(Bar(90)->gameObject()->activeSelf());
    EXPECT_TRUE(Bar(91)->gameObject()->activeSelf());

    // State 2 shows and state 1 hides. Entity 90 was hidden by its own event above, so this also
    // checks that the collective event overrides that.
    npc->ShowState = 2;
    // The last entity in the list is 91, because it was the last one added.
    Entities()->get_allEntity().back()->ShowState = 1;  // 91
    Events()->PushEvent(UIHeadPanel::HideAllHeadInfoEvent, false, 0.0f);
    frames.Step();
    EXPECT_TRUE(Bar(90)->gameObject()->activeSelf());
    EXPECT_FALSE(Bar(91)->gameObject()->activeSelf());
}

TEST_F(HeadBarTest, TitlesShowByTheirNameTypeAndAChildIdBelowOneHidesThem) {
    // The server names the worn node; 41 is the first listed title whose current node it is.
    pb::PBEntity record = PlayerRecord(95, 950, "Titled");
    // The record holds the node id 7, not a title id. The title is then found in the order of the
    // configured list.
    record.set_title_id(7);
    CharacterEntity* player = Add(record);
    frames.Step();
    UIHeadInfo* bar = Bar(95);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->titleLabel->text(), "Hero");
    EXPECT_EQ(bar->titleIcon->spriteName(), UIHeadInfo::BlankTitleSprite);

    // The first argument is the title and the second the worn node. An icon title empties the
    // text, so nothing is left over from title 41.
    bar->RefreshTitle(42, 7);
    EXPECT_EQ(bar->titleLabel->text(), "");
    EXPECT_EQ(bar->titleIcon->spriteName(), "icon");
    EXPECT_EQ(bar->titleIcon->type(), UIBasicSprite::Simple);

    bar->RefreshTitle(43, 7);
    EXPECT_EQ(bar->titleLabel->text(), "Hero");
    // A sliced sprite keeps its borders while its middle stretches, which lets the frame fit names
    // of different lengths.
    EXPECT_EQ(bar->titleIcon->type(), UIBasicSprite::Sliced);

    // Child ids start at 1, so 0 means that no title is worn. Text and sprite both go back to
    // blank, although the bar showed a frame until now.
    player->set_TitleChildId(0);
    Events()->PushEvent(UIHeadPanel::TitleChangedEvent, false, 0.0f, 95);
    frames.Step();
    EXPECT_EQ(bar->titleLabel->text(), "");
    EXPECT_EQ(bar->titleIcon->spriteName(), UIHeadInfo::BlankTitleSprite);
}

TEST_F(HeadBarTest, InPvPDungeonsHostilityColoursBothLinesAndSidesShowTheirFlag) {
    auto* scene = Singleton<ZtSceneManager>::GetInstance();
    scene->set_MapRelation(pb::RELATION_ENEMY);  // every player is hostile here
    scene->set_scene_type(5);                     // a battlefield
    auto sides = std::make_shared<pb::PBMsgS2CBattleFighterNotify>();
    // The sides list role ids: 801 belongs to entity 81 and 802 to entity 82. Role 803 is on
    // neither list, so entity 83 gets no flag.
    sides->add_role_data_red()->set_role_id(801);
    sides->add_role_data_blue()->set_role_id(802);
    Singleton<BattlefiledManager>::GetInstance()->fighters = sides;
    Add(PlayerRecord(81, 801, "Red"));
    Add(PlayerRecord(82, 802, "Blue"));
    Add(PlayerRecord(83, 803, "Unplaced"));
    frames.Step();
    for (int id : {81, 82, 83}) {
        ASSERT_NE(Bar(id), nullptr) << id;
        EXPECT_EQ(Bar(id)->nameLabel->color(), Colour(Enemy)) << id;
        EXPECT_EQ(Bar(id)->campGuildLabel->color(), Colour(Enemy)) << id;
    }
    EXPECT_TRUE(Bar(81)->campFlag->gameObject()->activeSelf());
    // Index 1 is the red side's sprite and index 2 the blue side's.
    EXPECT_EQ(Bar(81)->campFlag->spriteName(), UIHeadInfo::SideFlagSprites[1]);
    EXPECT_EQ(Bar(82)->campFlag->spriteName(), UIHeadInfo::SideFlagSprites[2]);
    EXPECT_FALSE(Bar(83)->campFlag->gameObject()->activeSelf());

    // The relation is looked at again once a second (the first time on the
    // bar's first frame), not every frame.
    frames.Step();
    scene->set_MapRelation(pb::RELATION_FRIEND);
    frames.Step();
    EXPECT_EQ(Bar(81)->nameLabel->color(), Colour(Enemy));
    frames.Run(1.0f);
    EXPECT_EQ(Bar(81)->nameLabel->color(), Colour(Normal));
    // Here the camp line takes the plain normal colour, not NormalCamp as it does outside these
    // maps.
    EXPECT_EQ(Bar(81)->campGuildLabel->color(), Colour(Normal));
}

TEST_F(HeadBarTest, TheConfiguredStyleReplacesTheTemplatesLook) {
    UIHeadInfo* model = panel->templates[0].get();
    // The template gets values that differ from the configured ones, so each expectation shows
    // where a setting came from.
    model->nameLabel->set_color(engine::Color(0.5f, 0.5f, 0.5f, 1));
    model->nameLabel->set_fontSize(18);
    model->nameLabel->set_effectStyle(UILabel::Outline);
    // The gradient and effect values are always filled in, and only the two modified flags vary.
    // That shows whether the flags decide if the values are used.
    auto conf = [](bool label, bool effect) {
        ConfEntityInfo info;
        info.set__str_title("Elder");
        info.set_modified_label(label);
        info.set_gradient(true);
        info.set_modified_effect(effect);
        info.set_effect(1);
        info.set__effect_color(Packed(Enemy));
        return info;
    };
    struct Case {
        const char* what;
        ConfEntityInfo info;
        engine::Color colour;
        bool gradient;
        int fontSize;
        UILabel::Effect effect;
    };
    // A font size of 0 means that it is not compared in that case. Effect value 1 stands for the
    // shadow.
    const Case cases[] = {
        {"the template's look", conf(false, false), engine::Color(0.5f, 0.5f, 0.5f, 1), false, 0, UILabel::Outline},
        {"a gradient, the template's effect", conf(true, false), engine::Color::white(), true, 18, UILabel::Outline},
        {"a gradient and a shadow", conf(true, true), engine::Color::white(), true, 18, UILabel::Shadow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIHeadInfo* bar = engine::Instantiate(model);
        // The template is passed along with the configuration because whatever is not modified is
        // taken from it, such as the font size 18 and the outline in the second case.
        bar->SetStyle(&c.info, model);
        EXPECT_EQ(bar->namePrefix, "Elder");
        EXPECT_EQ(bar->nameLabel->color(), c.colour);
        EXPECT_EQ(bar->nameLabel->applyGradient(), c.gradient);
        if (c.fontSize) {
            EXPECT_EQ(bar->nameLabel->fontSize(), c.fontSize);
        }
        EXPECT_EQ(bar->nameLabel->effectStyle(), c.effect);
        // SetStyle stores the prefix and SetName puts it in front, so the style has to be applied
        // before the name: "Elder" and "Li" give "ElderLi".
        bar->SetName("Li");
        EXPECT_EQ(bar->nameLabel->text(), "ElderLi");
    }
}

TEST_F(HeadBarTest, ABarOutlivingItsEntityIdlesUntilItsRemoveEventTakesIt) {
    AddNpc(84, 0);
    frames.Step();
    ASSERT_NE(Bar(84), nullptr);
    // The entity is gone at once, but the event that removes its bar is delivered with the next
    // frame. In between, the bar is still in the panel.
    Entities()->RemoveEntity(84);
    UIHeadInfo* bar = Bar(84);
    ASSERT_NE(bar, nullptr) << "the remove event is still queued";
    EXPECT_EQ(bar->get_entity(), nullptr);
    // Both calls must cope with a null entity, since events that arrive in this gap can still
    // trigger them.
    bar->RefreshName();
    bar->RefreshProgressBar();
    frames.Step();
    EXPECT_EQ(Bar(84), nullptr);
}

TEST_F(HeadBarTest, ARebuildMakesNoBarForAnEntityThatDroppedOne) {
    Add(PlayerRecord(85, 850, "Owner"));
    CharacterEntity* pet = Add(PetRecord(86, 85));
    frames.Step();
    ASSERT_NE(Bar(86), nullptr);
    // The pet is still alive and still owned by 85; it has merely given up its bar.
    pet->RemoveHeadInfo();
    frames.Step();
    ASSERT_EQ(Bar(86), nullptr);
    UIHeadInfo* owner = Bar(85);
    // Rebuilding an owner covers its pets as well, so the panel has to skip a pet that had no bar
    // before.
    Events()->PushEvent(UIHeadPanel::ChangeHeadInfoEvent, false, 0.0f, 85);
    frames.Step();
    EXPECT_NE(Bar(85), owner) << "rebuilt";
    EXPECT_EQ(Bar(86), nullptr) << "it would never hear of its removal";
}

TEST_F(HeadBarTest, TheNameLineAndTheMarksFollowTheEntitysKind) {
    auto* texts = Singleton<StaticStringMgr>::GetInstance();
    // The arguments are name and title in that order, and the second pattern puts the title first:
    // "Armourer: Smith".
    texts->AddStaticString(UIHeadInfo::TextGroup, UIHeadInfo::NpcNameKey, "<{0}>");
    texts->AddStaticString(UIHeadInfo::TextGroup, UIHeadInfo::NpcNameTitleKey, "{1}: {0}");
    struct Case {
        const char* what;
        pb::PBEntity record;
        int logicType, state;
        const char* showTitle;
        std::string name;
        bool stateMark, qualityMark;
        std::string starSign;  // empty: hidden
    };
    auto npc = [](int id) { return EntityRecord(id, 2, 0, 0, Monster); };
    pb::PBEntity signed_ = PlayerRecord(0, 0, "Stargazer");
    signed_.set_star_sign(5);
    // The state mark has two sources here: entity state 2 in the third case and logic type 30 in
    // the fourth. The star sign's number becomes part of the sprite name: 5 gives "xingzuo_5".
    const Case cases[] = {
        {"a function npc without title", npc(0), 34, 0, "", "<Smith>", false, false, ""},
        {"a function npc with a title", npc(0), 35, 0, "Armourer", "Armourer: Smith", false, false, ""},
        {"a marked npc", npc(0), 0, 2, "", "Smith", true, false, ""},
        {"a gather point", npc(0), 30, 0, "", "Smith", true, false, ""},
        {"a player with a star sign", signed_, 0, 0, "", "Stargazer", false, false, "xingzuo_5"},
    };
    int id = 110;
    // Entity type 8 is a dropped item, and the record's last argument is its item row. Item 901
    // has class 3 and gets the quality mark, while 902 with class 1 does not.
    auto drop = [](int item) {
        pb::PBEntity record = EntityRecord(0, 8, 0, 0, item);
        record.mutable_player_main_data()->set_name("Loot");
        return record;
    };
    const Case drops[] = {
        {"an item of a better class", drop(901), 0, 0, "", "", false, true, ""},
        {"a plain item", drop(902), 0, 0, "", "", false, false, ""},
    };
    // The case is copied because its entity id is filled in here. Drops take 111 and 112, and the
    // cases after them continue from 113.
    for (Case c : drops) {
        SCOPED_TRACE(c.what);
        c.record.set_entity_id(++id);
        ASSERT_NE(Entities()->AddEntity(id, 8, c.record), nullptr);
        panel->AddHeadInfo(id);  // a drop asks for its bar when it starts falling
        ASSERT_NE(Bar(id), nullptr);
        EXPECT_EQ(Bar(id)->qualityMark->gameObject()->activeSelf(), c.qualityMark);
    }
    for (Case c : cases) {
        SCOPED_TRACE(c.what);
        c.record.set_entity_id(++id);
        EntityBase* entity = Add(c.record);
        ASSERT_NE(entity, nullptr);
        // Type, name, state and title are set before the frame is stepped, so the bar is made from
        // the finished entity and needs no refresh event.
        if (auto* asNpc = dynamic_cast<NPCEntity*>(entity)) asNpc->logicType = c.logicType;
        if (entity->IsNpc()) entity->entityName = "Smith";
        entity->EntityState = c.state;
        entity->entityShowTitle = c.showTitle;
        frames.Step();
        UIHeadInfo* bar = Bar(id);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->nameLabel->text(), c.name);
        EXPECT_EQ(bar->stateMark->gameObject()->activeSelf(), c.stateMark);
        EXPECT_EQ(bar->qualityMark->gameObject()->activeSelf(), c.qualityMark);
        EXPECT_EQ(bar->starSignIcon->gameObject()->activeSelf(), !c.starSign.empty());
        if (!c.starSign.empty()) {
            EXPECT_EQ(bar->starSignIcon->spriteName(), c.starSign);
        }
    }
}

TEST_F(HeadBarTest, EntityEventsReachTheBarsTheyName) {
    NPCEntity* first = AddNpc(120, 0);
    NPCEntity* second = AddNpc(121, 0);
    frames.Step();
    ASSERT_NE(Bar(120), nullptr);
    ASSERT_NE(Bar(121), nullptr);

    first->entityName = "One";
    second->entityName = "Two";
    // This event names one entity, so the other bar must keep its old text although its entity has
    // changed too.
    Events()->PushEvent(UIHeadPanel::ModifyHeadInfoEvent, false, 0.0f, 120);
    frames.Step();
    EXPECT_EQ(Bar(120)->nameLabel->text(), "One");
    EXPECT_NE(Bar(121)->nameLabel->text(), "Two");
    // Without an id the refresh covers the bars in general, and the second name finally appears.
    Events()->PushEvent(UIHeadPanel::RefreshHeadNameEvent, false, 0.0f);
    frames.Step();
    EXPECT_EQ(Bar(121)->nameLabel->text(), "Two");

    second->EntityState = 2;
    // Only the named entity's mark changes. The panel does not poll the state, so setting the
    // field needs this event to become visible.
    Events()->PushEvent(UIHeadPanel::EntityStateChangeEvent, false, 0.0f, 121);
    frames.Step();
    EXPECT_TRUE(Bar(121)->stateMark->gameObject()->activeSelf());
    EXPECT_FALSE(Bar(120)->stateMark->gameObject()->activeSelf());

    UserEntity* user = Entities()->get_userEntity();
    user->entityName = "Me";
    // Both events are pushed before the one frame below, so the name refresh and the title refresh
    // are checked together.
    Events()->PushEvent(UIHeadPanel::SceneLoadFinishedEvent, false, 0.0f, 1001);
    // The user's titles come from this dictionary, so 41 has to be entered before it can be worn.
    // Child id 7 then picks the node that reads "Hero".
    Singleton<TitleManager>::GetInstance()->get_TitleDict()[41].emplace_back(41);
    user->set_TitleId(41);
    user->set_TitleChildId(7);
    Events()->PushEvent(UIHeadPanel::UserTitlesChangedEvent, false, 0.0f);
    frames.Step();
    EXPECT_EQ(Bar(User)->nameLabel->text(), "Me");
    EXPECT_EQ(Bar(User)->titleLabel->text(), "Hero");
}

TEST_F(HeadBarTest, TheRootTurnsWithTheCamera) {
    const engine::Quaternion turn = engine::Quaternion::Euler(engine::Vector3(10, 30, 0));
    camera->SetRotation(turn);
    // The bars sit under this root, so copying the camera's rotation to it once a frame turns them
    // to face the screen together.
    frames.Step();
    EXPECT_EQ(panel->get_headInfoRootTran()->rotation(), turn);
}

}  // namespace
}  // namespace zt
