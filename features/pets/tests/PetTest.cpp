/*
 * Checks how the pet manager, the player's pet record and the pet entities of the scene react to
 * server messages and to what the bag holds. A test sends protobuf messages through a loopback
 * server, waits until the client has handled them, and then compares the pet's state, the ordered
 * log of client events and the texts shown. Requests from the client are read back from the same
 * server. Bag contents skip the network and go straight into the pack manager. The configuration
 * is built in code with unsorted, duplicate and malformed rows, and many expected numbers follow
 * directly from it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "core/ClientEventManager.h"
#include "features/items/PackDataManager.h"
#include "features/pets/PetMsgHandler.h"
#include "features/pets/UIPetSkillPanel.h"
#include "features/pets/UserPetMgr.h"
#include "net/NetHandlerRegister.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/LoopbackPump.h"
#include "protocol/ids/possessions.pb.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/item.pb.h"
#include "protocol/messages/scene_entity.pb.h"
#include "features/pets/tests/LoopbackRecords.h"
#include "features/pets/tests/PetTestSupport.h"
#include "testing/CompanionConfigBuilder.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/ItemFixture.h"
#include "testing/TempDataRoot.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PetEntity.h"
#include "world/entities/tests/EntityFixtures.h"

namespace zt {
namespace {

constexpr int PetEntityId = 50;
// These ids appear again as literals inside the cost strings of PetConfig, such as "9101,1".
// Changing a constant means changing the strings too, or the bag would hold an item that no cost
// asks for.
constexpr int TrainItem = 9101, SwallowItem = 9301, DanItem = 9401, DanItemB = 9402, DanItemC = 9403, Yuanbao = 9601;
constexpr int Book = 9501, ActiveBook = 9502;

// Pet 7: ranks 1 "Novice", 3 "Elder", 2 "Adept" (stored out of order);
// aptitude 10 capped by the second rand row of rank 1 (the first has no
// segments), aptitude 11 by its only row. Skins 61 (innate skills 801, 802)
// and 62 (803); suits 71 {61, 62} and 72 {61}. Skills 901 (passive, book
// 9501), 902 (active, book 9502), 903 (neither, book 9503), 801 to 803 innate.
testing::CompanionConfigBuilder PetConfig() {
    testing::CompanionConfigBuilder config;
    config.Pet({7,
                {{1, "Novice", 2, "9101,1",
                  {{10, {}}, {10, {{50, 1, 100}, {50, 100, 300}}}, {10, {{100, 1, 999}}}, {11, {{100, 1, 200}}}}},
                 {3, "Elder", 4, "", {}},
                 {2, "Adept", 3, "", {}}}})
        .PetSkin({61, "Ember", 3, "9201,1", {801, 802}})
        .PetSkin({62, "Frost", 4, "9202,1", {803}})
        .PetSkinSuit({71, "Pair", {61, 62}})
        .PetSkinSuit({72, "Single", {61}})
        .PetCommon({5,
                    {"9301,1", "9301,1;9302,1"},
                    {{1, "loses up to {0} duan", true}, {2, "plain {0}", false}, {3, "broken {", true},
                     {4, "missing {1}", true}},
                    {{1, 1.5f, {{1, 50, "9401,1", 2, 1}, {2, 30, "9402,2;9403,1", 3, 0}, {3, 10, "9601,100", 2, 0},
                                {4, 10, "9401,1", 2, 6}}},
                     {3, 3.0f, {}},
                     {2, 2.0f, {}}}})
        .PetSkillSlots({{0, 1, 1}, {1, 2, 1}, {2, 1, 2}})
        .PetSkillBook({Book, 901, 1, 10, "Bite"})
        .PetSkillBook({ActiveBook, 902, 2, 5, "Roar"})
        .PetSkillBook({9503, 903, 0, 0, "Odd"})
        .PetSkillBook({0, 801, 1, 100, "Innate A"})
        .PetSkillBook({0, 802, 1, 100, "Innate B"})
        .PetSkillBook({0, 803, 1, 100, "Innate C"})
        .Item(TrainItem, 1)
        .Item(9201, 1)
        .Item(9202, 1)
        .Item(SwallowItem, 1)
        .Item(9302, 1)
        .Item(DanItem, 1)
        .Item(DanItemB, 1)
        .Item(DanItemC, 1)
        .Item(Yuanbao, 203, "Yuanbao")
        .NoticeCode(-999, "refused")
        .NoticeCode(50500, "renamed")
        .NoticeCode(50504, "out")
        .NoticeCode(50505, "resting")
        .NoticeCode(50521, "skin {0}")
        .NoticeCode(50527, "levelled {0}")
        .NoticeCode(50528, "failed {0}")
        .NoticeCode(50529, "forgot {0}")
        .NoticeCode(50533, "no energy")
        .NoticeCode(50541, "level {0} {1}");
    return config;
}

// The pet that the tests start from: rank 1, duan 1, skin 61, slot 0 open and empty, slot 1
// holding skill 901 at level 2, slot 2 locked. Expected totals elsewhere rest on these values, for
// example 150 + 200 = 350 for the aptitude sum and level 2 x 10 = 20 for the skill power, so an
// edit here shifts several tests.
pb::PBMsgPetInfo PetInfo(int entityId, const std::string& name) {
    pb::PBMsgPetInfo info;
    info.set_pet_entity_id(entityId);
    info.set_pet_tpl_id(7);
    info.set_name(name);
    info.set_jie(1);
    info.set_skin_id(61);
    info.set_level(12);
    info.set_duan(1);
    info.set_swallow_count(2);
    // Aptitude 10 is below its cap of 300 while 11 already sits at its cap of 200, so the pet as a
    // whole is not full yet.
    for (auto [type, value] : {std::pair{10, 150}, {11, 200}}) {
        pb::PBBasicProperty* p = info.add_zi_zhi();
        p->set_property_type(static_cast<pb::EPropertyType>(type));
        p->set_property_value(value);
    }
    // The last trained value, 160, differs from the current 150, so a test can tell whether the
    // two lists were mixed up.
    pb::PBBasicProperty* trained = info.add_last_zi_zhi();
    trained->set_property_type(static_cast<pb::EPropertyType>(10));
    trained->set_property_value(160);
    *info.add_skill_slot() = pettest::PetSkillSlot(0, true, 1, 0, 0);
    *info.add_skill_slot() = pettest::PetSkillSlot(1, true, 2, 901, 2);
    *info.add_skill_slot() = pettest::PetSkillSlot(2, false, 1, 0, 0);
    // The duplicate is deliberate input: the unlocked list is expected to hold 61 once.
    for (int skin : {61, 61}) info.add_unlock_skin_id(skin);
    return info;
}

// Fixture that joins a client to an in-process server and records what the client raises. Events
// go to log in the order they arrive, so a comparison with log checks order as well as content.
class PetTest : public testing::DataRootTest {
public:
    void SetUp() override {
        PetConfig().Install();
        pets();  // its red-point listener comes first
        // An event missing from this list never reaches log. An exact comparison therefore speaks
        // for these ids alone, and a test for a further event has to add its id here first.
        for (int id : {1, 15, 107, 5001, 5003, 5005, 5008, 5018, 5021, 5022, 5023, 5024, 5025, 5026})
            ClientEventManager::GetInstance()->RegisterEvent(id, EventDelegate([this](const ClientEvent& e) {
                                                                 // Event 107 carries a text, which goes to texts and
                                                                 // not to log; that is why Ids() never contains 107.
                                                                 if (e.eventId() == 107) {
                                                                     std::string text;
                                                                     e.GetParameter(0, text);
                                                                     texts.push_back(text);
                                                                     return;
                                                                 }
                                                                 int arg = 0;
                                                                 // An event whose first parameter can't be read as an
                                                                 // int is logged with -1. This keeps it apart from a
                                                                 // real 0, as in {5025, 0} after learning a skill
                                                                 // into slot 0.
                                                                 if (!e.GetParameter(0, arg)) arg = -1;
                                                                 log.emplace_back(e.eventId(), arg);
                                                             }));
        NetHandlerRegister::RegisterAllHandler();
        net = MonoBehaviourSingle<NetManager>::GetInstance();
        // Has to happen before the first Deliver. The marker counts handled feed answers, and
        // without its handler the count would not rise and Deliver would wait in vain. The feed
        // answer is thereby taken up by the marker in all of these tests.
        marker.Install(net);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // dead connection.
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
    }
    void TearDown() override { testing::DestroyNetManager(); }

    template <class T>
    void Deliver(int id, const T& message) {
        // Once this passes, the client has handled the message, and a test may check state at once
        // without stepping frames. A failed ASSERT leaves this helper but not the calling test,
        // which goes on to its own checks.
        ASSERT_TRUE(marker.Deliver(server, frames, id, message.SerializeAsString()));
    }
    // Sends all records in one notice, in the given order; the order matters because the last pet
    // becomes the player's pet.
    void Notify(std::vector<pb::PBMsgPetInfo> infos) {
        pb::PBMsgS2CPetNotify notice;
        for (const auto& info : infos) *notice.add_pet_info() = info;
        Deliver(pb::ID_S2C_PET_NOTIFY, notice);
    }
    void Bag(const std::vector<testing::GridSpec>& grids) { pettest::InitBag(grids); }
    template <class T>
    std::vector<T> Sent(int id, std::size_t atLeast) {
        // The tests pass 0 as the minimum when they expect that nothing was sent, and 1 when a
        // request has to turn up.
        return testing::SentRecords<T>(server, id, atLeast);
    }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (auto [id, arg] : log) ids.push_back(id);
        return ids;
    }
    // Called after the preparing messages, so that their events, such as the 5022 of a pet notice,
    // don't appear in the next comparison.
    void ClearLog() {
        log.clear();
        texts.clear();
    }
    static UserPetMgr* pets() { return Singleton<UserPetMgr>::GetInstance(); }
    static Pet* pet() { return pets()->get_userPet(); }
    // Lists pairs of slot id and skill id in stored order: the real slots first, then the innate
    // skills of the worn skin, which have slot id -1.
    static std::vector<std::pair<int, int>> Skills() {
        std::vector<std::pair<int, int>> skills;
        for (const auto& slot : pet()->get_skillList()) skills.emplace_back(slot.slot_id(), slot.skill_id());
        return skills;
    }

    testing::FakeGameServer server;
    testing::FrameStepper frames;
    NetManager* net = nullptr;
    pettest::DeliveryMarker marker;
    std::vector<std::pair<int, int>> log;
    std::vector<std::string> texts;
};

// Covers the step from notice to pet record, then sends the same record twice more with an
// affordable cost in the bag to see when 5026 is raised.
TEST_F(PetTest, APetNoticeFillsTheRecordAndTheRedPointChangesOnlyWhenItsAnswerDoes) {
    Notify({PetInfo(40, "First"), PetInfo(PetEntityId, "Rex")});
    ASSERT_NE(pet(), nullptr);
    EXPECT_EQ(pet()->get_entityId(), PetEntityId) << "the last pet of the notice wins";
    EXPECT_EQ(pets()->get_currentPetEntityId(), PetEntityId);
    EXPECT_EQ(pet()->get_level(), 12);
    const PetZizhi* strength = pet()->GetZizhi(10);
    ASSERT_NE(strength, nullptr);
    // Rank 1 has three rows for aptitude 10: one without segments, one with {50, 1, 100} and {50,
    // 100, 300}, and one ending in 999. The empty row is passed over and the next one decides, so
    // the cap is 300 and not 100 or 999.
    EXPECT_EQ(strength->maxValue, 300) << "the last segment of the first row with segments";
    EXPECT_EQ(strength->curValue, 150);
    EXPECT_EQ(strength->lastTrainValue, 160);
    EXPECT_EQ(pet()->GetZizhi(11)->maxValue, 200);
    EXPECT_EQ(pet()->GetZizhiSum(), 350);
    EXPECT_EQ(Skills(), (std::vector<std::pair<int, int>>{{0, 0}, {1, 901}, {2, 0}, {-1, 801}, {-1, 802}}));
    EXPECT_EQ(pet()->get_skillList().Get(3).skill_level(), 1) << "innate skills are level 1";
    // Skill 901 gives 2 x 10 = 20. The innate skills 801 and 802 are configured with 100 each, so
    // counting them would give 220.
    EXPECT_EQ(pet()->get_skillPower(), 20) << "only real slots count";
    EXPECT_EQ(pet()->get_unlockSkin(), std::vector<int>{61});
    EXPECT_EQ(Ids(), std::vector<int>{5022}) << "nothing affordable: the red point stays off";
    EXPECT_EQ(pet()->get_maxJie(), 2) << "the last rank row, not the highest";
    // The duan rows are stored as 1, 3, 2, and again the last row decides, not the highest.
    EXPECT_EQ(pets()->get_maxDuan(), 2);
    EXPECT_FALSE(pet()->get_IsCurDuanMax());
    EXPECT_TRUE(pet()->get_ColoredName().ends_with("]Rex[-]")) << pet()->get_ColoredName();
    EXPECT_FALSE(pet()->GetColoredJieName(9).has_value());

    ClearLog();
    // Rank 1 asks for one TrainItem, so this single item is enough to turn the red point on.
    Bag({{.pos = 1, .tpl = TrainItem}});
    Notify({PetInfo(PetEntityId, "Rex")});
    EXPECT_TRUE(pets()->get_showPetIndicator()) << "the aptitudes can be washed";
    EXPECT_EQ(Ids(), (std::vector<int>{5026, 5022}));
    ClearLog();
    Notify({PetInfo(PetEntityId, "Rex")});
    EXPECT_EQ(Ids(), std::vector<int>{5022}) << "no change, no 5026";
}

// Walks through the request and both kinds of answer. The request itself leaves the pet as it is;
// the fight state changes when an answer with ret 0 arrives.
TEST_F(PetTest, FightingNeedsEnergyAndARefusedFightChangesNothing) {
    Notify({PetInfo(PetEntityId, "Rex")});
    ClearLog();
    pets()->SendPetFightRequest();
    EXPECT_EQ(texts, std::vector<std::string>{"no energy"});
    EXPECT_TRUE(Sent<pb::PBMsgC2SPetFightReq>(pb::ID_C2S_PET_FIGHT_REQ, 0).empty());

    // Without this notice the manager has no energy for the pet, which is what the first half of
    // the test relies on.
    pb::PBMsgS2CPetEnergyNotify energy;
    energy.set_cur_energy(10);
    Deliver(pb::ID_S2C_PET_ENERGY_NOTIFY, energy);
    pets()->SendPetFightRequest();
    auto sent = Sent<pb::PBMsgC2SPetFightReq>(pb::ID_C2S_PET_FIGHT_REQ, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].pet_entity_id(), PetEntityId);

    ClearLog();
    pb::PBMsgS2CPetFightRes answer;
    answer.set_ret(-999);
    Deliver(pb::ID_S2C_PET_FIGHT_RES, answer);
    EXPECT_FALSE(pet()->get_isFight());
    EXPECT_EQ(texts, std::vector<std::string>{"refused"});
    // The refusal raises none of the logged events, so the pair 5022, 5001 further down comes from
    // the successful answer alone.
    EXPECT_TRUE(log.empty());
    answer.set_ret(0);
    Deliver(pb::ID_S2C_PET_FIGHT_RES, answer);
    EXPECT_TRUE(pet()->get_isFight());
    EXPECT_EQ(texts, (std::vector<std::string>{"refused", "out"}));
    EXPECT_EQ(Ids(), (std::vector<int>{5022, 5001}));
    pets()->SendPetFightRequest();
    EXPECT_EQ(Sent<pb::PBMsgC2SPetFightReq>(pb::ID_C2S_PET_FIGHT_REQ, 1).size(), 1u) << "already out";
}

// Runs the answers for skin change, learning, level-up, forgetting and renaming against one pet.
// The steps build on each other: a later step expects the skills and the name left by the earlier
// ones.
TEST_F(PetTest, SkinSkillAndNameAnswersUpdateThePetAndRaiseTheirEvents) {
    // The entity must exist under the pet's id before the answers arrive, because the test also
    // checks that the new name reaches the entity.
    Singleton<EntityManager>::GetInstance()->AddEntity(PetEntityId, 9, testing::EntityRecord(PetEntityId, 9));
    Notify({PetInfo(PetEntityId, "Rex")});

    ClearLog();
    pb::PBMsgS2CPetHuanHuaRes skin;
    skin.set_appearance_id(62);
    skin.set_name("Frosty");
    Deliver(pb::ID_S2C_PET_HUANHUA_RES, skin);
    EXPECT_EQ(pet()->get_appearanceId(), 62);
    // Skin 62 brings its own innate skill: 801 and 802 disappear and 803 takes their place, while
    // the three real slots stay as they were.
    EXPECT_EQ(Skills(), (std::vector<std::pair<int, int>>{{0, 0}, {1, 901}, {2, 0}, {-1, 803}}));
    EXPECT_EQ(pet()->get_skillPower(), 20);
    EXPECT_EQ(pet()->get_name(), "Frosty");
    auto* entity = Singleton<EntityManager>::GetInstance()->GetEntity<PetEntity>(PetEntityId);
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->get_Name(), "Frosty");
    EXPECT_EQ(log, (std::vector<std::pair<int, int>>{{5005, -1}, {5001, -1}, {1, PetEntityId}}));

    // Learning: with and without the slot record.
    ClearLog();
    // The selector is static and outlives a single answer, so it is set to a known value; the 3
    // seen below must then come from the learning answer.
    UIPetSkillPanel::rightUIType() = 0;
    pb::PBMsgS2CPetLearnSkillRes learn;
    *learn.mutable_skill_slot() = pettest::PetSkillSlot(0, true, 1, 902, 1);
    Deliver(pb::ID_S2C_PET_LEARN_SKILL_RES, learn);
    EXPECT_EQ(pet()->GetSkillBySlot(0)->skill_id(), 902);
    EXPECT_EQ(UIPetSkillPanel::rightUIType(), 3);
    EXPECT_EQ(log, (std::vector<std::pair<int, int>>{{5001, -1}, {5023, -1}, {5025, 0}}));
    // Skill 902 at level 1 adds 1 x 5 to the 20 of skill 901.
    EXPECT_EQ(pet()->get_skillPower(), 25);
    ClearLog();
    // An answer without a slot record still raises 5001 and 5023, but not 5025, which would name
    // the slot.
    Deliver(pb::ID_S2C_PET_LEARN_SKILL_RES, pb::PBMsgS2CPetLearnSkillRes());
    EXPECT_EQ(Ids(), (std::vector<int>{5001, 5023}));

    // Level-up: no slot shows nothing at all; a refusal names the skill.
    ClearLog();
    pb::PBMsgS2CPetUpgradeSkillRes upgrade;
    upgrade.set_ret(-999);
    Deliver(pb::ID_S2C_PET_UPGRADE_SKILL_RES, upgrade);
    EXPECT_TRUE(texts.empty());
    *upgrade.mutable_skill_slot() = pettest::PetSkillSlot(1, true, 2, 901, 3);
    Deliver(pb::ID_S2C_PET_UPGRADE_SKILL_RES, upgrade);
    EXPECT_EQ(texts, (std::vector<std::string>{"refused", "failed Bite"}));
    // The refused answer carries level 3, yet the slot keeps level 2: the record is taken over
    // only on success.
    EXPECT_EQ(pet()->GetSkillBySlot(1)->skill_level(), 2);
    upgrade.set_ret(0);
    Deliver(pb::ID_S2C_PET_UPGRADE_SKILL_RES, upgrade);
    EXPECT_EQ(pet()->GetSkillBySlot(1)->skill_level(), 3);
    EXPECT_EQ(texts.back(), "levelled Bite");
    // This log spans all three level-up answers, so it also proves that the two refusals raised
    // none of these events.
    EXPECT_EQ(log, (std::vector<std::pair<int, int>>{{5008, 1}, {5023, -1}, {5018, -1}}));

    // Forgetting empties the slot and turns to the learning page.
    ClearLog();
    pb::PBMsgS2CPetForgetSkillResponse forget;
    forget.set_slot_id(1);
    Deliver(pb::ID_S2C_PET_SKILL_FORGET_RESPONSE, forget);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("forgot"), std::string::npos);
    // Forgetting sets the skill id to 0 but leaves the slot unlocked, so it can take another
    // skill.
    EXPECT_EQ(pet()->GetSkillBySlot(1)->skill_id(), 0);
    EXPECT_TRUE(pet()->GetSkillBySlot(1)->is_unlock());
    EXPECT_EQ(UIPetSkillPanel::rightUIType(), 2);
    EXPECT_EQ(Ids(), (std::vector<int>{5001, 5018}));

    // Renaming: the entity's event is queued.
    ClearLog();
    pb::PBMsgS2CPetRenameRes rename;
    rename.set_name("Max");
    Deliver(pb::ID_S2C_PET_RENAME_RES, rename);
    EXPECT_EQ(texts, std::vector<std::string>{"renamed"});
    EXPECT_EQ(pet()->get_name(), "Max");
    EXPECT_EQ(entity->get_Name(), "Max");
    EXPECT_EQ(Ids().front(), 5001);
    // Event 15 waits in the queue until the manager's Update runs. Without this call the log would
    // not end with it.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->Update();
    EXPECT_EQ(log.back(), (std::pair<int, int>{15, PetEntityId}));
}

// Shows that holding a skin, wearing a skin and the look of another entity are separate: unlocking
// 62 leaves 61 worn, and the broadcast for entity 77 changes that entity alone.
TEST_F(PetTest, SkinsUnlockOnceAndCompleteTheirSuitsAndOtherPetsChangeTheirLook) {
    Singleton<EntityManager>::GetInstance()->AddEntity(77, 3, testing::EntityRecord(77, 3));
    Notify({PetInfo(PetEntityId, "Rex")});
    // With 61 held, suit 72 {61} is complete, while suit 71 {61, 62} still lacks 62.
    EXPECT_EQ(pets()->get_canActiveSuitList(), std::vector<int>{72});
    pb::PBMsgS2CPetUnlockSkinRes unlock;
    unlock.set_appearance_id(62);
    Deliver(pb::ID_S2C_PET_UNLOCK_SKIN_RES, unlock);
    Deliver(pb::ID_S2C_PET_UNLOCK_SKIN_RES, unlock);
    EXPECT_EQ(pets()->get_unlockSkinNum(), 2) << "a repeated answer does not count the skin twice";
    EXPECT_EQ(pets()->get_canActiveSuitList(), (std::vector<int>{71, 72}));
    EXPECT_EQ(texts, (std::vector<std::string>{"skin Frost", "skin Frost"}));
    unlock.set_ret(-999);
    // The same message object is reused, so both the result and the skin id have to be set again;
    // 63 is a skin that was never held.
    unlock.set_appearance_id(63);
    Deliver(pb::ID_S2C_PET_UNLOCK_SKIN_RES, unlock);
    EXPECT_FALSE(pets()->IsUnlockSkin(63));
    EXPECT_TRUE(pets()->IsEquipedSkin(61));

    pb::PBMsgS2CPetDataBroadcast look;
    look.set_entity_id(77);
    look.mutable_main_data()->set_skin_id(62);
    Deliver(pb::ID_SCENE_S2C_PET_MAIN_DATA_BROADCAST, look);
    auto* other = Singleton<EntityManager>::GetInstance()->GetEntity<PetEntity>(77);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->get_PetData()->skin_id(), 62);
    EXPECT_EQ(pet()->get_appearanceId(), 61) << "the player's pet is not touched";
}

// Asks the manager's yes-or-no checks first with no items, then with two different bags, so that
// each answer can be traced to one item or limit.
TEST_F(PetTest, CultivationChecksAnswerFromTheBagAndTheDuanTable) {
    Notify({PetInfo(PetEntityId, "Rex")});
    pets()->InitPetDuanDanList();
    ASSERT_NE(pets()->get_PetDuanDanList(), nullptr);
    // The pet is at duan 1, and the first duan row has four entries.
    ASSERT_EQ(pets()->get_PetDuanDanList()->size(), 4u);
    const PetDuanDan* two = pets()->GetPetDuanDanByType(2);
    // Entry 2 costs "9402,2;9403,1", so 9403 is kept and 9402 is dropped.
    EXPECT_EQ(two->itemTid, DanItemC) << "of two item entries the later one counts";
    EXPECT_FALSE(pets()->GetPetDuanDanByType(3)->itemConsume.has_value()) << "a currency-only cost";
    EXPECT_EQ(pets()->GetPetDuanDanByType(3)->currencyConsume->count, 100);
    // Entries 1 and 4 both cost DanItem; the lookup by item returns the first of them.
    EXPECT_EQ(pets()->GetPetDuanDanByTid(DanItem)->type, 1);
    EXPECT_EQ(pets()->GetPetDuanDanByType(1)->confUpDuan, pets()->GetConfPetCommonDuan(2));

    // Type 1 has its placeholder filled. Type 2 is flagged false and keeps {0} as written. Types 3
    // and 4 are flagged true but can't be formatted with a single argument, and their text comes
    // back unchanged. Type 9 has no row and gives an empty string.
    struct Desc {
        int type;
        const char* text;
    } descs[] = {{1, "loses up to 1 duan"}, {2, "plain {0}"}, {3, "broken {"}, {4, "missing {1}"}, {9, ""}};
    for (const Desc& d : descs) EXPECT_EQ(pets()->GetPetDuanDanDesc(d.type), d.text) << d.type;

    EXPECT_FALSE(pets()->CanTrain());
    EXPECT_FALSE(pets()->CanUseJingYuanItem());
    EXPECT_FALSE(pets()->CanUnlockSkin());
    EXPECT_FALSE(pets()->CanLearnSkill(0));
    Bag({{.pos = 1, .tpl = DanItem}, {.pos = 2, .tpl = 9302}, {.pos = 3, .tpl = 9202}, {.pos = 4, .tpl = Book}});
    EXPECT_TRUE(pets()->CanTrain());
    EXPECT_FALSE(pets()->CanUseJingYuanItem()) << "a cost of two entries is never looked at";
    EXPECT_TRUE(pets()->CanUnlockSkin()) << "skin 62 is affordable";
    EXPECT_FALSE(pets()->CanUnlockSkin(61)) << "held already";
    EXPECT_FALSE(pets()->CanLearnSkill(2)) << "every passive slot holds a skill, whatever books are owned";
    EXPECT_FALSE(pets()->CanLearnSkill(1)) << "no active book";
    Bag({{.pos = 1, .tpl = SwallowItem}, {.pos = 4, .tpl = ActiveBook}});
    EXPECT_TRUE(pets()->CanUseJingYuanItem());
    EXPECT_TRUE(pets()->CanLearnSkill(1)) << "active slot 0 is open and an active book is owned";
    // The notice set the count to 2, so SwallowItem could still be used; 5 is the limit given to
    // PetCommon, and reaching it is enough to refuse.
    pet()->set_curSwallowNum(5);
    EXPECT_FALSE(pets()->CanUseJingYuanItem()) << "the configuration's cap";

    EXPECT_FALSE(pets()->IsZiZhiFull());
    google::protobuf::RepeatedPtrField<pb::PBBasicProperty> full;
    // Both values equal their caps, 300 and 200. Aptitude 10 was the one still missing, at 150.
    for (auto [type, value] : {std::pair{10, 300}, {11, 200}}) {
        pb::PBBasicProperty* p = full.Add();
        p->set_property_type(static_cast<pb::EPropertyType>(type));
        p->set_property_value(value);
    }
    pet()->UpdateCurZizhi(&full);
    EXPECT_TRUE(pets()->IsZiZhiFull());
    // The same item that made washing possible in the first test is owned again, so the refusal
    // comes from the full aptitudes and not from a missing cost.
    Bag({{.pos = 1, .tpl = TrainItem}});
    EXPECT_FALSE(pets()->CanWash()) << "full aptitudes are never washed";
}

// Checks the list of skill books, its filter by type and the owned counts.
TEST_F(PetTest, SkillBooksKnowTheirSlotKindAndCountWhatTheBagHolds) {
    const std::vector<PetSkillBook>* books = pets()->get_PetSkillBookList();
    ASSERT_NE(books, nullptr);
    // Six rows are configured, but the three innate skills have book item 0 and are left out.
    ASSERT_EQ(books->size(), 3u);
    // Book types and slot types are numbered the other way round: book type 1 maps to slot type 2,
    // and 2 maps to 1. Type 0 fits neither and stays 0.
    EXPECT_EQ((*books)[0].slotType, 2) << "passive 1 fits passive slots";
    EXPECT_EQ((*books)[1].slotType, 1);
    EXPECT_EQ((*books)[2].slotType, 0);
    EXPECT_EQ((*books)[0].skillId, 901);
    // TrainItem is an item but not a skill book; the result is an entry with zero ids, not an
    // error.
    const PetSkillBook missing = PetSkillBook::CreateSkillBook(TrainItem);
    EXPECT_EQ(missing.skillId, 0);
    EXPECT_EQ(missing.slotType, 0);
    std::vector<PetSkillBook> filtered;
    EXPECT_EQ(pets()->GetPetSkillBookByType(0, filtered), books) << "type 0 is the manager's own list";
    EXPECT_EQ(pets()->GetPetSkillBookByType(1, filtered)->size(), 1u);
    EXPECT_EQ((*books)[0].get_Count(), 0);
    Bag({{.pos = 1, .tpl = Book, .num = 3}});
    // The entry was fetched before the bag was filled and still reports 3, so the count is read
    // from the bag on each call and not stored in the list.
    EXPECT_EQ((*books)[0].get_Count(), 3);
    EXPECT_EQ(UIPetSkillPanel::rightUIType(), 0) << "the page selector starts at the slot descriptions";
}

}  // namespace
}  // namespace zt
