/*
 * Tests how SkillDataManager keeps rune cases, the saved sets of slot and rune pairs, in step with
 * the skill records and the server. A case enters through InitRuneCaseData or is made by default
 * at login, is compared against the equipped runes to form a quick-equip request, and is rewritten
 * by the answer or by single equips. Skill records must be loaded with InitConfig first, because
 * the server names skills by id and the manager has to find the slot for each.
 */
#include <gtest/gtest.h>

#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/LoopbackPump.h"
#include "net/tests/SettleSends.h"
#include "protocol/ids/core.pb.h"
#include "protocol/ids/fight_growth.pb.h"
#include "protocol/messages/core_messages.pb.h"
#include "protocol/messages/player_data.pb.h"
#include "shell/ClientDataManager.h"
#include "combat/skills/tests/SkillTestSupport.h"
#include "testing/CombatConfigBuilder.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {
namespace {

using testing::CombatConfigBuilder;

// Three skills in slots 0, 1 and 2 with server ids 300, 301 and 302; the
// rune 60 at level 2 gives skill 1100 its second row.
CombatConfigBuilder Tables() {
    CombatConfigBuilder b;
    for (int i = 0; i < 3; ++i) {
        b.SkillId({.groupId = 5000 + i, .skillId = 1100 + i, .minLvl = 0, .maxLvl = 9});
        b.Skill({.id = 5000 + i, .serverSkillId = 300 + i, .stages = {8001}});
    }
    // The row needs rune 60 at exactly level 2. A record carrying the rune at level 1 matches
    // neither this row nor the one without a rune, so its group id is 0 until the level rises.
    b.SkillId({.groupId = 5010, .skillId = 1100, .minLvl = 0, .maxLvl = 9, .runeId = 60, .runeLevel = 2});
    b.Skill({.id = 5010, .serverSkillId = 300, .stages = {8001}});
    b.Logic({.id = 8001});
    return b;
}

// Works with a connected user whose entity id is 1, the id passed to GetSkillDataBySlot. Each test
// loads the skills it needs itself.
class RuneCaseTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        Tables().Install();
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
        skilltest::AddUser();
    }
    void TearDown() override { testing::DestroyNetManager(); }

    // Waiting for the count alone would only prove that enough frames came. Settling behind a
    // marker lets surplus ones arrive too, so a size check of 1 in a test means exactly once.
    std::vector<testing::FakeGameServer::ReceivedFrame> Sent(int id, size_t count) {
        testing::PumpUntil(frames, [&] { return server.ReceivedWithId(id).size() >= count; });
        EXPECT_TRUE(testing::SettleSends(server)) << "the marker behind the requests never arrived";
        return server.ReceivedWithId(id);
    }
    // Skills learnt at level 1 in the given slots; unlearnt ones at level 0.
    static void Skills(const std::vector<std::pair<int, int>>& slotLevels) {
        // The position in the argument picks the skill, 1100 + i, and so the server id 300 + i;
        // the pair gives its slot and level. Rune 60 is known at level 1.
        pb::PBSkillInfoList list;
        for (std::size_t i = 0; i < slotLevels.size(); ++i)
            skilltest::AddSkill(list, 1100 + static_cast<int>(i), slotLevels[i].first, slotLevels[i].second);
        skilltest::AddRune(list.mutable_rune_list(), 60, 1);
        manager()->InitConfig(&list);
    }
    static SkillDataManager* manager() { return Singleton<SkillDataManager>::GetInstance(); }
    // Builds view data with a single case, so it becomes the current one and index 1 finds
    // nothing.
    static pb::PBRuneViewData Case(std::vector<std::pair<int, int>> slotRunes) {
        pb::PBRuneViewData data;
        auto* view = data.add_runecaseunit();
        for (auto [slot, rune] : slotRunes) {
            auto* item = view->add_runecasesingleviewitemlist();
            item->set_slot(slot);
            item->set_runeid(rune);
        }
        return data;
    }
    // Keeps the order of the items, so comparisons check the order of the entries as well as their
    // content.
    static std::vector<std::pair<int, int>> Entries(const pb::PBRuneCaseSingleView& view) {
        std::vector<std::pair<int, int>> out;
        for (const auto& item : view.runecasesingleviewitemlist()) out.emplace_back(item.slot(), item.runeid());
        return out;
    }

    testing::FakeGameServer server;
    testing::FrameStepper frames;
    NetManager* net = nullptr;
};

// The login record has other data but no rune cases, which is what triggers the defaults: three
// cases, numbered 0 to 2, each with slots 1 to 4 and rune 0.
TEST_F(RuneCaseTest, AFirstLoginWithoutCasesMakesThreeDefaultsAndSendsThemOnce) {
    pb::PBClientData record;
    record.add_medicinesettingdata()->set_itemid(5);
    ClientDataManager::GetInstance()->InitializeServerData(&record);
    auto sent = Sent(pb::ID_CORE_CLIENTDATA_NOTIFY, 1);
    ASSERT_EQ(sent.size(), 1u);
    pb::PBMsgC2SClientDataNotify notify;
    ASSERT_TRUE(notify.ParseFromString(sent[0].body));
    const pb::PBRuneViewData& cases = notify.client_data().runecasedata();
    ASSERT_EQ(cases.runecaseunit_size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cases.runecaseunit(i).runecaseindex(), i);
        EXPECT_EQ(Entries(cases.runecaseunit(i)), (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {3, 0}, {4, 0}}));
    }
}

TEST_F(RuneCaseTest, QuickEquipWithAGapWritesEachRuneIntoItsOwnSlot) {
    Skills({{0, 1}, {1, 0}, {2, 1}});  // slot 1 unlearnt: the request leaves it out
    pb::PBRuneViewData cases = Case({{0, 0}, {1, 0}, {2, 60}});
    manager()->InitRuneCaseData(&cases);
    // Only slot 2 differs from what is equipped, yet the request lists both learnt skills, 300 and
    // 302.
    manager()->CompareRuneCaseView(manager()->GetCurrentRuneCaseSingleView());
    auto sent = Sent(pb::ID_FIGHT_C2S_RUNE_QUICK_EQUIP_REQUEST, 1);
    ASSERT_EQ(sent.size(), 1u);
    pb::PBMsgSkillC2SRuneQuickEquipRequest request;
    ASSERT_TRUE(request.ParseFromString(sent[0].body));
    ASSERT_EQ(request.skill_rune_size(), 2);
    // Entry 1 of the request is the skill in slot 2: positions and slots drift apart after the
    // gap. The answer has to be matched by skill id, or rune 60 would land in slot 1.
    EXPECT_EQ(request.skill_rune(1).skill_id(), 302);

    pb::PBMsgSkillS2CRuneQuickEquipResponse answer;
    auto* first = answer.add_skill_rune();
    first->set_skill_id(300);
    first->set_rune_id(0);
    auto* second = answer.add_skill_rune();  // position 1, but slot 2
    second->set_skill_id(302);
    second->set_rune_id(60);
    // Skill 999 has no record, so its entry is dropped and the case keeps its three slots.
    auto* unknown = answer.add_skill_rune();
    unknown->set_skill_id(999);
    unknown->set_rune_id(61);
    manager()->OnQuickEquipResponse(&answer);
    EXPECT_EQ(Entries(*manager()->GetCurrentRuneCaseSingleView()),
              (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 60}}));
    EXPECT_EQ(manager()->GetSkillDataBySlot(1, 2)->GetEquipRuneID(), 60);
}

// The same skill sits in slots 1 and 5 with rune 60, so a level change that stopped at the first
// match would leave slot 5 without a row.
TEST_F(RuneCaseTest, ARuneLevelChangeReResolvesEveryRecordCarryingIt) {
    pb::PBSkillInfoList list;
    for (int slot : {1, 5}) skilltest::AddSkill(list, 1100, slot, 1, 60);
    skilltest::AddRune(list.mutable_rune_list(), 60, 1);
    manager()->InitConfig(&list);
    EXPECT_EQ(manager()->GetSkillDataBySlot(1, 5)->GetGroudSkillID(), 0);
    manager()->SetRuneLevel(60, 2);
    EXPECT_EQ(manager()->GetSkillDataBySlot(1, 1)->GetGroudSkillID(), 5010);
    EXPECT_EQ(manager()->GetSkillDataBySlot(1, 5)->GetGroudSkillID(), 5010);
    manager()->SetRuneLevel(61, 3);  // a new rune is appended, no record re-resolved
    EXPECT_EQ(manager()->GetRuneLevel(61), 3);
}

TEST_F(RuneCaseTest, EquipRewritesTheCurrentCaseAndAddsAMissingSlot) {
    Skills({{0, 1}, {1, 1}});
    pb::PBRuneViewData cases = Case({{0, 7}});
    manager()->InitRuneCaseData(&cases);
    // Skill 300 sits in slot 0, whose rune 7 is replaced; skill 301 sits in slot 1, which the case
    // lacks, so an entry is appended. Skill 999 belongs to no slot and changes nothing.
    manager()->UpdateCurrentRuneCase(300, 60);
    manager()->UpdateCurrentRuneCase(301, 61);
    manager()->UpdateCurrentRuneCase(999, 62);
    EXPECT_EQ(Entries(*manager()->GetCurrentRuneCaseSingleView()), (std::vector<std::pair<int, int>>{{0, 60}, {1, 61}}));
    EXPECT_EQ(manager()->GetRuneCaseByRuneIndex(1), nullptr);
    EXPECT_EQ(manager()->GetRuneCaseByRuneIndex(-1), nullptr);
}

}  // namespace
}  // namespace zt
