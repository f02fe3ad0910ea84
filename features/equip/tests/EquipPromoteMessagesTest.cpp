/*
 * Presses the hub's buttons and parses the frames that go out, then feeds server answers in and
 * checks the worn pieces, the slot data and the raised events. Requests take their address from
 * the current selection, so tests select a row before pressing. Answers are handled
 * asynchronously: each delivery waits on a condition, and the event log is cleared beforehand so
 * that old events cannot satisfy it. Most checks compare the whole log, which makes an extra or
 * reordered event a failure.
 */
#include <gtest/gtest.h>

#include "features/equip/EquipPromoteMsgHandler.h"
#include "features/equip/tests/EquipTestSupport.h"
#include "protocol/messages/equip_improve.pb.h"
#include "ui/dialogs/DialogBoxManager.h"

// The promotion buttons as frames on the wire, and the answers applied to
// the hub and the worn slots with the events they raise.
namespace zt {
namespace {

using namespace equiptest;
using testing::EngraveAttrSpec;
using testing::EquipConfigBuilder;

// The events the tests watch. Fresh is expected by none of them, but since it is recorded, raising
// it would break the exact log comparisons.
constexpr int Result = 62, Notice = 107, Stamped = 1704, Refined = 1705, Engraved = 1706, Changed = 1707,
              Fresh = 1701;

class EquipPromoteMessagesTest : public ConnectedEquip {
protected:
    // Engraving is configured for slot 3 only, with resonance type 2 named Thunder and thresholds
    // at 2 and 4 attributes. The static string supplies the notice, so reaching a threshold reads
    // "Thunder resonates".
    void SetUp() override {
        EquipConfigBuilder config;
        config.Engrave({{.equipType = 3, .openLev = 1, .maxCount = 4, .resonateType = 2, .thresholds = {2, 4}}},
                       {{2, "Thunder"}})
            .StaticStrings("EquipStar", {{EquipPromoteMsgHandler::EngraveResonateNoticeKey, "{0} resonates"}});
        Install(config);
        Player(30);
        // Worn: the sword in 1 (strengthened to 2), the dress in 3 (may be
        // stamped, engraved once). Bag: a sword at 7.
        SendBag(testing::MakeEquipStorage(
                    {{.slot = 1, .tpl = Sword, .strengthLevel = 2, .ratios = {100, 200}},
                     {.slot = 3, .tpl = Dress, .engrave = true, .engraved = {{.pos = 0, .bgType = 1, .value = 5}}}}),
                {{.pos = 7, .tpl = Sword, .equip = true}});
    }
    // Constructed before SetUp, so it also records events raised while the bag is loaded. Tests
    // that compare the full log clear it first.
    EventLog events{{Result, Notice, Stamped, Refined, Engraved, Changed, Fresh}};
};

TEST_F(EquipPromoteMessagesTest, ButtonsSendTheirRequestsForTheSelection) {
    auto* hub = Hub();
    // Opening on slot 3 selects it, and the four presses below must all send that slot. Only the
    // repeated strengthening also carries a level, here 2.
    hub->OpenStrengthenPanel(3);
    hub->OnStrengthenBtn();
    hub->OnReStrengthenBtn(2);
    hub->OnEngraveBtn();
    hub->OnSaveEngraveBtn();
    const auto strengthen = Sent(pb::ID_EQUIP_STRENGTHEN_REQUEST, 1);
    ASSERT_EQ(strengthen.size(), 1u);
    EXPECT_EQ(Parse<pb::PBMsgC2SEquipStrengthenRequest>(strengthen[0]).slot(), 3);
    const auto again = Sent(pb::ID_EQUIP_RE_STRENGTHEN_REQUEST, 1);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(Parse<pb::PBMsgC2SEquipReStrengthenRequest>(again[0]).slot(), 3);
    EXPECT_EQ(Parse<pb::PBMsgC2SEquipReStrengthenRequest>(again[0]).strength_level(), 2);
    ASSERT_EQ(Sent(pb::ID_EQUIP_ENGRAVE_REQUEST, 1).size(), 1u);
    EXPECT_EQ(Parse<pb::PBMsgC2SEquipEngraveRequest>(Sent(pb::ID_EQUIP_ENGRAVE_REQUEST, 1)[0]).slot_id(), 3);
    ASSERT_EQ(Sent(pb::ID_ENGRAVE_REPLACE_REQUEST, 1).size(), 1u);
    EXPECT_EQ(Parse<pb::PBMsgC2SEngraveReplaceRequest>(Sent(pb::ID_ENGRAVE_REPLACE_REQUEST, 1)[0]).slot_id(), 3);

    // Stamping: the sword's record forbids it, the dress allows it.
    hub->OpenRefinePanelFromEquipPos();
    // The order matters: the forbidden sword comes first, so the single stamp frame found
    // afterwards can only be the dress's.
    hub->SelectEquipItem(1, 1, 0, 0);
    hub->OnFirstStamp();
    hub->SelectEquipItem(1, 3, 0, 0);
    hub->OnFirstStamp();
    const auto stamps = Sent(pb::ID_EQUIP_STAMP_REQUEST, 1);
    ASSERT_EQ(stamps.size(), 1u) << "the forbidden stamp sends nothing";
    const auto stamp = Parse<pb::PBMsgC2SEquipStampRequest>(stamps[0]);
    EXPECT_EQ(stamp.equip_pos(), 3);
    EXPECT_EQ(stamp.pack_type(), 0);
    EXPECT_EQ(stamp.pos(), 0);
    ASSERT_FALSE(events.log.empty());
    // The log has not been cleared in this test, so looking at its front also requires that no
    // other watched event came before the refusal.
    EXPECT_EQ(events.log.front(), (Raised{Notice, {"cannot stamp"}}));

    // Refining: a worn row by its slot; a bag row by its own pack and place,
    // whatever the worn flag says.
    hub->OnRefineBtn();
    hub->OpenRefinePanelFromPack();
    // A precondition of the next press: the worn flag is still set while a bag row is selected,
    // which is the case where the two could disagree.
    ASSERT_TRUE(hub->refineOnEquip);
    hub->OnRefineBtn();
    hub->SwitchStampPlace(false);
    hub->OnReRefineBtn();
    // Refining and refining again use the same message id, so all three presses end up in one
    // list, in the order they were made.
    const auto refines = Sent(pb::ID_EQUIP_REFINE_REQUEST, 3);
    ASSERT_EQ(refines.size(), 3u);
    struct Address {
        int equipPos, pack, pos;
        bool operator==(const Address&) const = default;
    };
    std::vector<Address> sent;
    for (const auto& frame : refines) {
        const auto r = Parse<pb::PBMsgC2SEquipRefineRequest>(frame);
        sent.push_back({r.equip_pos(), r.pack_type(), r.pos()});
    }
    // The dress goes out as {3,0,0}, its slot alone. The bag sword goes out as {11,1,7}, its row
    // type, pack and position, both with the worn flag set and after switching to the bag side.
    EXPECT_EQ(sent, (std::vector<Address>{{3, 0, 0}, {11, 1, 7}, {11, 1, 7}}));

    // Two up-stage requests, each with its own fields.
    EquipPromoteMsgHandler::SendAdvanceRequest(6, 1, 7);
    EquipPromoteMsgHandler::SendAdvanceRequest(1, 7, 0);
    const auto stages = Sent(pb::ID_C2S_ITEM_UPSTAGE_REQUEST, 2);
    ASSERT_EQ(stages.size(), 2u);
    const auto first = Parse<pb::PBMsgC2SEquipUpStageRequest>(stages[0]);
    const auto second = Parse<pb::PBMsgC2SEquipUpStageRequest>(stages[1]);
    EXPECT_EQ((std::array<int, 3>{first.equippack(), first.equip_pos(), first.del_equip_pos()}), (std::array<int, 3>{6, 1, 7}));
    EXPECT_EQ((std::array<int, 3>{second.equippack(), second.equip_pos(), second.del_equip_pos()}), (std::array<int, 3>{1, 7, 0}));
}

TEST_F(EquipPromoteMessagesTest, AWeakerRefineAsksBeforeItReplacesTheCommittedRoll) {
    auto* hub = Hub();
    auto* dialogs = DialogBoxManager::GetInstance();
    hub->OpenRefinePanelFromEquipPos();
    hub->SelectEquipItem(1, 3, 0, 0);
    // The pointer is to the worn piece itself, so rebuild data set through it is what the hub
    // reads when saving.
    PackItemPtr dress = Worn()->GetEquipItem(3);
    // The first number is the power of the committed roll and 400 that of the pending one. As 400
    // is below 500, saving has to open the two-button dialog instead of sending.
    dress->set_EquipRebuildData(testing::MakeRebuildData(500, {1, 2}, 0, 400, {3, 4}));
    hub->OnSaveRefineBtn();
    EXPECT_EQ(Sent(pb::ID_REFINE_REPLACE_REQUEST, 0).size(), 0u) << "nothing before the answer";
    EXPECT_EQ(dialogs->currentType(), DialogBoxManager::DoubleButton);
    dialogs->TriggerFun(DialogBoxManager::Right);
    ASSERT_EQ(Sent(pb::ID_REFINE_REPLACE_REQUEST, 1).size(), 1u) << "sent on confirm";

    // With 500 against 500 the pending roll is not weaker, so no question is asked. Frames add up
    // within a test, which is why two are expected now and the new one is at index 1.
    dress->set_EquipRebuildData(testing::MakeRebuildData(500, {1, 2}, 0, 500, {3, 4}));
    hub->OnSaveRefineBtn();
    const auto sent = Sent(pb::ID_REFINE_REPLACE_REQUEST, 2);
    ASSERT_EQ(sent.size(), 2u) << "an equal roll goes at once";
    EXPECT_EQ(Parse<pb::PBMsgC2SRefineReplaceRequest>(sent[1]).equip_pos(), 3);
}

TEST_F(EquipPromoteMessagesTest, StrengthenAnswersReplaceOrAppendRatiosAndRaiseTheResult) {
    struct Row {
        const char* name;
        int id, level, ratio;
        std::vector<int> ratios;
        int levelAfter;
        std::string shown;
    };
    // The cases build on each other and on the starting ratios {100, 200}, so their order is
    // fixed. Level 2 overwrites the second entry with 250, and level 3 has no entry yet and adds
    // 75. The plain strengthen answer for level 4 raises the same events but leaves level and
    // ratios alone. The text shown is the ratio divided by 100 without trailing zeros: 250 gives
    // 2.5.
    const Row rows[] = {
        {"re-strengthening level 2 replaces its ratio", pb::ID_EQUIP_RE_STRENGTHEN_RESPONSE, 2, 250, {100, 250}, 2,
         "2.5"},
        {"level 3 is appended", pb::ID_EQUIP_RE_STRENGTHEN_RESPONSE, 3, 75, {100, 250, 75}, 3, "0.75"},
        {"a strengthen answer leaves the model to the next storage", pb::ID_EQUIP_STRENGTHEN_RESPONSE, 4, 120,
         {100, 250, 75}, 3, "1.2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        events.log.clear();
        // The wait is for both events, so the comparison below sees the result first and the
        // change after it.
        ASSERT_TRUE(Deliver(row.id, testing::StrengthenAnswerBody(0, 1, row.level, row.ratio),
                            [&] { return events.Ids().size() >= 2; }));
        EXPECT_EQ(events.log, (std::vector<Raised>{{Result, {row.shown}}, {Changed, {}}}));
        const pb::PBSlotStrengthen* strength = Hub()->GetSlotStrengthenByEquipType(1);
        ASSERT_TRUE(strength);
        EXPECT_EQ(std::vector<int>(strength->addtion_ratio().begin(), strength->addtion_ratio().end()), row.ratios);
        EXPECT_EQ(strength->strength_level(), row.levelAfter);
    }
}

TEST_F(EquipPromoteMessagesTest, EngraveAnswersReportTheFirstChangedPositionAndTheResonance) {
    using testing::MakeSlotEngrave;
    struct Row {
        const char* name;
        int id;
        pb::PBSlotEngrave engrave;
        std::vector<Raised> raised;
    };
    // Committed attributes sit at positions 0 and 2, leaving position 1 free for the case where a
    // pending attribute has no counterpart.
    const std::vector<EngraveAttrSpec> committed{{.pos = 0, .bgType = 1, .value = 5}, {.pos = 2, .bgType = 1, .value = 6}};
    // With nothing committed, the lowest pending position counts, so 3 and 1 give 1 whatever their
    // order. Otherwise only positions present on both sides are compared: position 1 is skipped
    // and position 2 is named because its type went from 1 to 2. In the last case the stored
    // attributes are both of type 1, so saving two of type 2 lifts that count from 0 to the
    // threshold of 2. Saving raises the notice without a change event.
    const Row rows[] = {
        {"a first roll names its lowest pending position", pb::ID_EQUIP_ENGRAVE_RESPONSE,
         MakeSlotEngrave({}, {{.pos = 3, .value = 1}, {.pos = 1, .value = 1}}),
         {{Engraved, {"1"}}, {Changed, {}}}},
        {"a roll equal to the committed attributes changes no position", pb::ID_EQUIP_ENGRAVE_RESPONSE,
         MakeSlotEngrave(committed, committed), {{Changed, {}}}},
        {"a pending attribute without a committed one is no change", pb::ID_EQUIP_ENGRAVE_RESPONSE,
         MakeSlotEngrave(committed, {{.pos = 1, .bgType = 2, .value = 9}, {.pos = 2, .bgType = 2, .value = 6}}),
         {{Engraved, {"2"}}, {Changed, {}}}},
        {"saving two thunder attributes reaches the first threshold", pb::ID_ENGRAVE_REPLACE_RESPONSE,
         MakeSlotEngrave({{.pos = 0, .bgType = 2}, {.pos = 1, .bgType = 2}, {.pos = 2, .bgType = 1}}, {}),
         {{Notice, {"Thunder resonates"}}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        events.log.clear();
        ASSERT_TRUE(Deliver(row.id, testing::EngraveAnswerBody(0, 3, &row.engrave),
                            [&] { return events.log.size() >= row.raised.size(); }));
        EXPECT_EQ(events.log, row.raised);
        ASSERT_TRUE(Hub()->GetSlotEngraveByEquipType(3));
        // Protobuf messages have no equality operator, so their serialized bytes are compared.
        // This covers the committed and the pending attributes: the answer replaces the slot's
        // engraving as a whole.
        EXPECT_EQ(Hub()->GetSlotEngraveByEquipType(3)->SerializeAsString(), row.engrave.SerializeAsString());
    }
}

TEST_F(EquipPromoteMessagesTest, StampAndRefineResultsLandOnThePieceTheirRequestNamed) {
    auto* hub = Hub();
    hub->OpenRefinePanelFromEquipPos();
    hub->SelectEquipItem(1, 3, 0, 0);
    hub->OnReStamp();
    ASSERT_EQ(Sent(pb::ID_EQUIP_STAMP_REQUEST, 1).size(), 1u);
    hub->SelectEquipItem(1, 1, 0, 0);  // the player moves on before the answer
    events.log.clear();
    // The answer is built from a result code and rebuild data alone and names no piece, so the
    // target has to be remembered from the request. Using the current selection would put power 9
    // on the sword.
    ASSERT_TRUE(Deliver(pb::ID_EQUIP_STAMP_RESPONSE, testing::RebuildAnswerBody(0, testing::MakeRebuildData(9, {4}, 1)),
                        [&] { return events.log.size() >= 2; }));
    EXPECT_EQ(events.Ids(), (std::vector<int>{Stamped, Changed}));
    ASSERT_TRUE(Worn()->GetEquipItem(3)->get_EquipRebuildData());
    EXPECT_EQ(Worn()->GetEquipItem(3)->get_EquipRebuildData()->power(), 9);
    EXPECT_EQ(Worn()->GetEquipItem(1)->get_EquipRebuildData(), nullptr) << "the selected sword is untouched";

    // A bag piece refined, then gone before the answer: the result is dropped.
    hub->OpenRefinePanelFromPack();
    // Opening from the bag selected the sword at 7, the only piece there, so the request is for
    // that one.
    hub->OnRefineBtn();
    ASSERT_EQ(Sent(pb::ID_EQUIP_REFINE_REQUEST, 1).size(), 1u);
    const std::string empty = testing::PackInitWithEquipBody({testing::MakePack(1, 40, {})}, {});
    // The refine answer must not arrive until the piece has really left the bag, otherwise it
    // would still find its target.
    ASSERT_TRUE(Deliver(pb::ID_ITEM_PACK_INIT, empty, [] { return !PackDataManager::GetInstance()->GetPackItem(1, 7); }));
    events.log.clear();
    ASSERT_TRUE(Deliver(pb::ID_EQUIP_REFINE_RESPONSE, testing::RebuildAnswerBody(0, testing::MakeRebuildData(3, {}, 0)),
                        [&] { return events.log.size() >= 2; }));
    // Both events are raised even though there is no piece left to take the result.
    EXPECT_EQ(events.Ids(), (std::vector<int>{Refined, Changed}));
    // A lost target must not fall back to a worn piece, so the sword in slot 1 still has no
    // rebuild data.
    EXPECT_EQ(Worn()->GetEquipItem(1)->get_EquipRebuildData(), nullptr);
}

TEST_F(EquipPromoteMessagesTest, UpStageReplacesStageAndRebuildDataAndListsTheWornSideAgain) {
    // This value lives on a singleton, so it is set here instead of relying on what was left in
    // it.
    PackHandleManager::GetInstance()->ShowPlace = 0;
    Hub()->OpenAdvancePanelFromEquipPos();
    events.log.clear();
    // The answer addresses slot 1 of the worn pieces and brings it to stage 2.
    ASSERT_TRUE(Deliver(pb::ID_S2C_ITEM_UPSTAGE_RESPONSE, testing::UpStageAnswerBody(0, pb::E_PACK_EQUIP, 1, 2),
                        [&] { return events.log.size() >= 2; }));
    EXPECT_EQ(Worn()->GetEquipItem(1)->GetCurAdvanceStage(), 2);
    // This has to be an assertion that stops the test, because the next lines index into the log.
    ASSERT_EQ(events.Ids(), (std::vector<int>{Notice, Changed}));
    EXPECT_NE(events.log[0].args.at(0).find("Sword"), std::string::npos);
    EXPECT_NE(events.log[0].args.at(0).find("reached stage 2"), std::string::npos);
    // The two rows are the sword and the dress. The bag holds a single piece, so a listing of the
    // wrong side could not reach this count.
    EXPECT_EQ(Hub()->get_EquipItemList().size(), 2u) << "the worn pieces are listed again";
}

TEST_F(EquipPromoteMessagesTest, FailedAnswersChangeNothingAndRaiseOnlyTheirCode) {
    const pb::PBSlotEngrave engrave = testing::MakeSlotEngrave({}, {{.pos = 1}});
    struct Row {
        const char* name;
        int id;
        std::string body;
    };
    // Each body carries a non-zero result code together with data that would be visible if it were
    // applied, such as a third ratio or stage 5.
    const Row rows[] = {
        {"strengthen", pb::ID_EQUIP_RE_STRENGTHEN_RESPONSE, testing::StrengthenAnswerBody(-999, 1, 3, 70)},
        {"stamp", pb::ID_EQUIP_STAMP_RESPONSE, testing::RebuildAnswerBody(-999, testing::MakeRebuildData(9, {1}, 0))},
        {"engrave", pb::ID_EQUIP_ENGRAVE_RESPONSE, testing::EngraveAnswerBody(-999, 3, &engrave)},
        {"up-stage", pb::ID_S2C_ITEM_UPSTAGE_RESPONSE, testing::UpStageAnswerBody(-999, pb::E_PACK_EQUIP, 1, 5)},
    };
    // Selects the worn sword, so there is a current piece that a wrongly applied stamp could land
    // on.
    Hub()->OpenRefinePanelFromEquipPos();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        events.log.clear();
        // A refused answer alters nothing in the model that a wait could look for, so this helper
        // is used in place of Deliver with a condition.
        DeliverThenMark(row.id, row.body);
        EXPECT_EQ(events.log, (std::vector<Raised>{{Notice, {"refused"}}}));
    }
    // These checks run once after all the cases: the two ratios from SetUp remain, no engraving is
    // pending on slot 3, and the sword has neither a stage nor rebuild data.
    EXPECT_EQ(Hub()->GetSlotStrengthenByEquipType(1)->addtion_ratio_size(), 2);
    EXPECT_EQ(Hub()->GetSlotEngraveByEquipType(3)->attr_list_cache_size(), 0);
    EXPECT_EQ(Worn()->GetEquipItem(1)->GetCurAdvanceStage(), 0);
    EXPECT_EQ(Worn()->GetEquipItem(1)->get_EquipRebuildData(), nullptr);
}

}  // namespace
}  // namespace zt
