/*
 * Checks how the worn equipment changes as server messages arrive, which events that raises and
 * which suit results. Messages fill the worn items and the per-slot improvement data, a ready
 * event follows, and the suit is then derived from the worn pieces and announced with its own
 * event. An event log records the order, and tests empty it between steps so that each expectation
 * covers one step. Worn items and slot data have separate lifetimes: taking a piece off removes
 * the item, while the slot's data stays until it is replaced. The last tests cover the effect
 * attached for a suit and the seen mark of the advance point.
 */
#include <gtest/gtest.h>

#include "features/equip/EquipAdvanceManager.h"
#include "features/equip/tests/EquipTestSupport.h"
#include "protocol/messages/equip_improve.pb.h"

// The worn slots as the bag's first message, the wear answers and the
// storage update leave them, and the suit derived from them.
namespace zt {
namespace {

using namespace equiptest;
using testing::EquipConfigBuilder;
using testing::EquipSlotSpec;

constexpr int Put = EntityEquipManager::EquipPutOnEvent, Ready = EntityEquipManager::EquipReadyEvent;
// The notice is the event a refused answer raises, with the text to show as its argument.
constexpr int Suit = EquipAdvanceManager::SuitChangedEvent, Notice = 107;

// The three suit units differ in what they ask for: a bare count, a stage, or an equipment level.
// That lets a test satisfy a later unit while an earlier one fails.
class EquipSlotsTest : public ConnectedEquip {
protected:
    void SetUp() override {
        EquipConfigBuilder config;
        // Unit 0: any one piece; unit 1: two pieces of stage 1; unit 2: two
        // pieces of level 35 or more (only the dress is).
        config.Suit({{.num = 1, .suitId = 11, .defaultAfx = 500, .effects = {{PlayerOccupation, PlayerGender, 501}}},
                     {.num = 2, .stage = 1, .suitId = 12, .defaultAfx = 600, .effects = {{PlayerOccupation, 1, 601}}},
                     {.num = 2, .lv = 35, .suitId = 13, .defaultAfx = 700}});
        Install(config);
        user = Player(30);
    }
    UserEntity* user = nullptr;
    // Only these four events are recorded, in the order they are raised. Take hands over the ids
    // collected so far and empties the log.
    EventLog events{{Put, Ready, Suit, Notice}};
};

TEST_F(EquipSlotsTest, StorageEquipUnequipAndUpdateKeepSlotsSlotDataAndSuitPowers) {
    EXPECT_EQ(Worn()->GetPowerBySuitID(7), 0) << "before the first bag";
    SendBag(testing::MakeEquipStorage({{.slot = 1, .tpl = Sword, .stage = 2, .power = 70, .strengthLevel = 3},
                                       {.slot = 2, .strengthLevel = 1},  // the slot without equipment
                                       {.slot = 3, .tpl = Dress, .stage = 1, .engrave = true}},
                                      {{7, 900}, {8, 50}}));
    // The order matters: the suit is computed from the worn pieces, so its event comes after the
    // one saying they are ready.
    EXPECT_EQ(events.Take(), (std::vector<int>{Ready, Suit}));
    EXPECT_TRUE(Worn()->IsEquip(1));
    EXPECT_FALSE(Worn()->IsEquip(2));
    // A slot listed without a template gets an entry with no item data inside. Callers have to use
    // IsEquip, or look at the item data, since a non-null entry does not mean that something is
    // worn.
    ASSERT_TRUE(Worn()->GetEquipItem(2)) << "the empty entry is still there";
    EXPECT_EQ(Worn()->GetEquipItem(2)->get_PBItem().get(), nullptr);
    EXPECT_EQ(Worn()->GetEquipedCount(), 2);
    EXPECT_EQ(Worn()->GetEquipItem(1)->get_PackType(), pb::E_PACK_EQUIP);
    EXPECT_EQ(Worn()->GetEquipItem(1)->get_Position(), 1);
    EXPECT_EQ(Worn()->GetEquipItem(1)->get_EquipType(), 1);
    EXPECT_EQ(Worn()->GetEquipItem(1)->get_SlotPower(), 70);
    EXPECT_EQ(Worn()->GetPowerBySuitID(7), 900);
    EXPECT_EQ(Worn()->GetPowerBySuitID(9), 0);
    ASSERT_TRUE(Hub()->GetSlotStrengthenByEquipType(1));
    EXPECT_EQ(Hub()->GetSlotStrengthenByEquipType(1)->strength_level(), 3);
    EXPECT_TRUE(Hub()->GetSlotEngraveByEquipType(3));
    EXPECT_EQ(Hub()->GetSlotEngraveByEquipType(1), nullptr);

    // Any value other than -1 would do; it only has to differ from the cleared value expected
    // after the equip answer.
    PackHandleManager::GetInstance()->Position = 5;
    // The last argument is the condition that shows the answer has been handled. It must be false
    // beforehand, which holds here because slot 2 has an entry but no equipment.
    ASSERT_TRUE(Deliver(pb::ID_EQUIP_UP_RESPONSE,
                        testing::EquipUpAnswerBody(0, {.slot = 2, .tpl = Helmet, .strengthLevel = 6}),
                        [&] { return Worn()->IsEquip(2); }));
    EXPECT_EQ(events.Take(), (std::vector<int>{Put, Ready, Suit}));
    EXPECT_EQ(PackHandleManager::GetInstance()->Position, -1) << "the bag selection is cleared";
    // The answer brings the slot's data along with the piece, so level 1 from the bag becomes 6.
    EXPECT_EQ(Hub()->GetSlotStrengthenByEquipType(2)->strength_level(), 6);

    // Here the entry itself goes away, unlike the empty entry that the bag message made for slot
    // 2.
    ASSERT_TRUE(Deliver(pb::ID_EQUIP_DOWN_RESPONSE, testing::EquipDownAnswerBody(0, 1),
                        [&] { return !Worn()->GetEquipItem(1); }));
    // Taking a piece off raises no put-on event, only the two that follow a change of the worn
    // set.
    EXPECT_EQ(events.Take(), (std::vector<int>{Ready, Suit}));
    ASSERT_TRUE(Hub()->GetSlotStrengthenByEquipType(1)) << "slot data stays with the slot";
    EXPECT_EQ(Hub()->GetSlotStrengthenByEquipType(1)->strength_level(), 3);

    // Slot 3 came with engrave data and no strengthen data, so the appearance of strengthen data
    // is a sure sign that the update has been applied.
    ASSERT_TRUE(Deliver(pb::ID_EQUIP_STORAGE_UPDATE,
                        testing::EquipStorageUpdateBody(testing::MakeEquipStorage(
                            {{.slot = 3, .tpl = Dress, .stage = 4, .strengthLevel = 9}}, {{7, 1}})),
                        [&] { return Hub()->GetSlotStrengthenByEquipType(3) != nullptr; }));
    EXPECT_EQ(events.Take(), (std::vector<int>{Ready, Suit}));
    EXPECT_EQ(Worn()->GetEquipItem(3)->GetCurAdvanceStage(), 4);
    // The update named only strengthen data for slot 3, and the engraving is gone: a slot's data
    // is replaced as a whole, not merged field by field.
    EXPECT_EQ(Hub()->GetSlotEngraveByEquipType(3), nullptr) << "the slot data is replaced";
    EXPECT_EQ(Worn()->GetPowerBySuitID(7), 900) << "suit powers come with the bag only";
}

TEST_F(EquipSlotsTest, FailedOrSlotlessWearAnswersChangeNothingAndRaiseNothing) {
    SendBag(testing::MakeEquipStorage({{.slot = 1, .tpl = Sword}}));
    // Removes the events of the bag message, so that the first row sees only its own.
    events.log.clear();
    struct Row {
        const char* name;
        int id;
        std::string body;
        bool shown;
    };
    // A refusal by code shows its text to the player. Slot 11 in a successful answer is dropped
    // without any notice.
    const Row rows[] = {
        {"a refused equip", pb::ID_EQUIP_UP_RESPONSE, testing::EquipUpAnswerBody(-999, {.slot = 2, .tpl = Helmet}), true},
        {"an equip into no slot", pb::ID_EQUIP_UP_RESPONSE, testing::EquipUpAnswerBody(0, {.slot = 11, .tpl = Helmet}),
         false},
        {"a refused unequip", pb::ID_EQUIP_DOWN_RESPONSE, testing::EquipDownAnswerBody(-999, 1), true},
        {"an unequip of no slot", pb::ID_EQUIP_DOWN_RESPONSE, testing::EquipDownAnswerBody(0, 11), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // An answer that changes nothing leaves nothing to wait for. A marker message is therefore
        // sent after it, and once the marker has been handled the answer must have been handled
        // too.
        DeliverThenMark(row.id, row.body);
        std::vector<Raised> before;
        // Ready and suit events are set aside here because the marker raises them as well; the
        // count below checks that they came once and not twice.
        for (const Raised& r : events.log)
            if (r.id != Ready && r.id != Suit) before.push_back(r);
        // Only the marker's own 10092 (and the suit it recomputes) came.
        const std::vector<Raised> expected =
            row.shown ? std::vector<Raised>{{Notice, {"refused"}}} : std::vector<Raised>{};
        EXPECT_EQ(before, expected);
        const std::vector<int> ids = events.Ids();
        // A second ready event would mean that the ignored answer had also announced a change.
        EXPECT_EQ(std::count(ids.begin(), ids.end(), Ready), 1);
        EXPECT_TRUE(Worn()->IsEquip(1));
        EXPECT_FALSE(Worn()->GetEquipItem(2));
        events.log.clear();
    }
}

TEST_F(EquipSlotsTest, TheLastSatisfiedUnitIsTheSuitAndItsEffectIsAttachedOnce) {
    auto* advance = EquipAdvanceManager::GetInstance();
    // Index 0 is also the index of the first unit, so the suit id of 0 is what tells that no unit
    // is satisfied.
    EXPECT_EQ(advance->GetCurEquipSuitUnitIndex(), 0) << "nothing worn: no unit";
    EXPECT_EQ(advance->get_curSuitId(), 0);
    EXPECT_EQ(events.Take(), std::vector<int>{}) << "no unit, no 10093";

    struct Row {
        const char* name;
        std::vector<EquipSlotSpec> slots;
        int index, suitId;
    };
    // In the second row both pieces have stage 1 or more, so units 0 and 1 hold and the later one
    // wins. In the third both dresses are at stage 0: unit 1 fails, yet unit 2 is still found, so
    // the search must not stop at the first unit that fails.
    const Row rows[] = {
        {"one piece of stage 0", {{.slot = 1, .tpl = Sword}}, 0, 11},
        {"two pieces of stage 1: the later unit wins",
         {{.slot = 1, .tpl = Sword, .stage = 2}, {.slot = 3, .tpl = Dress, .stage = 1}}, 1, 12},
        {"two pieces of level 35 and more", {{.slot = 1, .tpl = Dress}, {.slot = 3, .tpl = Dress}}, 2, 13},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Fills the worn slots directly, without a message, and must raise the same two events in
        // the same order.
        Worn()->InitItemEquipInfo(std::make_shared<pb::PBEquipStorage>(testing::MakeEquipStorage(row.slots)));
        EXPECT_EQ(advance->GetCurEquipSuitUnitIndex(), row.index);
        EXPECT_EQ(advance->get_curSuitId(), row.suitId);
        EXPECT_EQ(events.Take(), (std::vector<int>{Ready, Suit}));
    }

    // Occupation and sex pick the effect; otherwise the list's default.
    EXPECT_EQ(EquipAdvanceManager::GetAfxId(advance->GetConfEquipSuitBySuitID(11), user), 501);
    // The only effect listed for suit 12 is for sex 1, which does not match the player, so the
    // default 600 is used. A null entity stands for the player's own.
    EXPECT_EQ(EquipAdvanceManager::GetAfxId(advance->GetConfEquipSuitBySuitID(12), nullptr), 600) << "own entity";
    EXPECT_EQ(EquipAdvanceManager::GetAfxId(nullptr, user), 0);
    EXPECT_EQ(advance->GetConfEquipSuitBySuitID(0), nullptr);

    const auto attached = [&] {
        std::vector<int> ids;
        for (const auto& [id, handles] : user->attachFxTable) ids.push_back(id);
        return ids;
    };
    // The suits computed above may already have left an effect on the player, so the table and the
    // remembered id are reset together.
    user->attachFxTable.clear();
    user->suitAfxId = 0;
    advance->ChangeUserEquipSuitAfx(user, 12);
    user->attachFxTable[600].push_back(-1);  // a second attach would replace this mark
    // The same suit gives the same effect id, which matches the remembered one, so the call must
    // leave the table alone.
    advance->ChangeUserEquipSuitAfx(user, 12);
    EXPECT_EQ(attached(), std::vector<int>{600});
    EXPECT_EQ(user->attachFxTable[600], std::vector<int>{-1}) << "attached once";
    EXPECT_EQ(user->suitAfxId, 600);
    // Moving to another effect has to take off 600 before only 501 is left; attaching without
    // removing would leave both ids in the table.
    advance->ChangeUserEquipSuitAfx(user, 11);
    EXPECT_EQ(user->suitAfxId, 501);
    EXPECT_EQ(attached(), std::vector<int>{501}) << "the earlier effect went";
    advance->ChangeUserEquipSuitAfx(user, 0);
    EXPECT_EQ(user->suitAfxId, 0) << "suit 0 removes the effect";
    EXPECT_EQ(attached(), std::vector<int>{});
}

// The getter and setter with the same name run in opposite senses: setting true marks the point as
// seen, and the getter then returns false. The getter is true only while the point is on and not
// yet seen.
TEST_F(EquipSlotsTest, AdvanceRedPointSeenMarkFollowsItsSwitch) {
    auto* advance = EquipAdvanceManager::GetInstance();
    advance->SetHasEquipAdvanceRedPoint(true);
    advance->SetEquipAdvanceRedPoint(true);
    EXPECT_TRUE(advance->HasEquipAdvanceRedPoint()) << "a seen mark cannot be set while the point is off";
    advance->SetHasEquipAdvanceRedPoint(true);
    EXPECT_FALSE(advance->HasEquipAdvanceRedPoint());
    advance->SetEquipAdvanceRedPoint(true);
    EXPECT_FALSE(advance->HasEquipAdvanceRedPoint()) << "switching on again keeps it seen";
    // Only switching off clears the seen mark, so both calls are needed to show the point again.
    advance->SetEquipAdvanceRedPoint(false);
    advance->SetEquipAdvanceRedPoint(true);
    EXPECT_TRUE(advance->HasEquipAdvanceRedPoint()) << "off and on again shows it anew";
}

}  // namespace
}  // namespace zt
