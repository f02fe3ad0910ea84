/*
 * Delivers pack messages over a test connection and checks both the state the bag ends up in and
 * the exact sequence of events raised on the way. Each test first loads the same start bag, then
 * clears the event log, so that the log holds the events of the message under test. Event 41
 * closes every expected sequence and serves as the signal that a message has been applied. The
 * bag, the worn equipment and the award queue are singletons, which is why the table test clears
 * the bag before each row.
 */
#include <gtest/gtest.h>

#include "features/equip/EntityEquipManager.h"
#include "features/items/AwardTipsUIMgr.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackHandleManager.h"
#include "features/items/tests/BagTestSupport.h"
#include "net/NetHandlerRegister.h"
#include "protocol/ids/possessions.pb.h"
#include "protocol/records/equipment.pb.h"

namespace zt {
namespace {

using namespace bagtest;
using testing::GridSpec;
using testing::MakeGrid;
using testing::MakePack;
using testing::MakeUpdate;

// The three items stand for different values of showAwardTips: 0, 1 and 3. The rows with reason 3
// pass one of them as the reason parameter, and that item's setting then decides whether and how
// the gain is announced.
constexpr int ShowNone = 5000, ShowUnShow = 5001, ShowSpecial = 5003;
constexpr int Add = pb::E_PACK_ADD, Update = pb::E_PACK_UPDATE, Delete = pb::E_PACK_DELETE;

class PackMessagesTest : public ConnectedBag {
protected:
    void SetUp() override {
        StandardItems()
            .Item({.id = ShowNone, .showAwardTips = 0})
            .Item({.id = ShowUnShow, .showAwardTips = 1})
            .Item({.id = ShowSpecial, .showAwardTips = 3})
            .Install();
        NetHandlerRegister::RegisterAllHandler();
        // The result is dropped because the call is there to create the manager. It and the
        // message handlers are in place before the connection opens, so the first message already
        // finds them.
        Singleton<PackHandleManager>::GetInstance();
        Connect();
        bag = Singleton<PackDataManager>::GetInstance();
    }

    // The bag of every scenario: two potions at 1, a sword at 2, a task pack.
    void SendStartBag() {
        const std::string body = testing::PackInitBody(
            {MakePack(1, 20, {{.pos = 1, .tpl = Potion, .num = 2}, {.pos = 2, .tpl = Sword, .equip = true}}),
             MakePack(2, 10, {})});
        ASSERT_TRUE(Deliver(pb::ID_ITEM_PACK_INIT, body, [&] { return bag->GetPackData(2) != nullptr; }));
    }

    PackDataManager* bag = nullptr;
    // An expected sequence covers the ids listed here; an event outside the list has to be added
    // before a test can see it.
    EventLog events{{28, 41, 54, 19, 1613, 7021, EntityEquipManager::EquipReadyEvent}};
};

TEST_F(PackMessagesTest, UpdatesApplyTheirEntriesAndRaiseTheirEventsInOrder) {
    struct Row {
        const char* name;
        std::vector<pb::PBItemUpdate> updates;
        int reason, reasonParam;
        std::vector<int> ids;
        std::vector<std::string> award;  // arguments of event 28, when raised
        std::vector<int> newPositions;
        int potionCount;
    };
    // The start bag holds two potions, so a new stack of 5 is a gain of 3, and 3 more in the task
    // pack also count as 5 in total. The silent reasons 58 and 59 still change the bag (2 + 4 = 6)
    // but mark no new position and raise no award. A position marked as new goes with an
    // additional 54 early in the sequence. The second award argument is 2 unless the reason's item
    // has showAwardTips 3.
    const Row rows[] = {
        {"a stack grows by 3",
         {MakeUpdate(1, Update, MakeGrid({.pos = 1, .tpl = Potion, .num = 5, .bind = true}))},
         5, 0, {54, 28, 7021, 54, 41}, {"3", "2", "list"}, {1}, 5},
        {"a stack shrinks", {MakeUpdate(1, Update, MakeGrid({.pos = 1, .tpl = Potion, .num = 1}))},
         5, 0, {54, 41}, {}, {}, 1},
        {"silent reason 58", {MakeUpdate(1, Add, MakeGrid({.pos = 3, .tpl = Potion, .num = 4, .bind = true}))},
         58, 0, {54, 41}, {}, {}, 6},
        {"silent reason 59 with a fresh indicator item", {MakeUpdate(1, Add, MakeGrid({.pos = 3, .tpl = Stone}))},
         59, 0, {54, 41}, {}, {}, 2},
        {"a gain with a fresh indicator", {MakeUpdate(1, Add, MakeGrid({.pos = 3, .tpl = Stone}))},
         5, 0, {1613, 54, 28, 54, 41}, {"3", "2", "list"}, {3}, 2},
        {"the task pack", {MakeUpdate(2, Add, MakeGrid({.pos = 1, .tpl = Potion, .num = 3}))},
         5, 0, {28, 54, 41}, {"3", "2", "list"}, {}, 5},
        {"a delete", {MakeUpdate(1, Delete, testing::EmptyGrid(2))}, 5, 0, {54, 41}, {}, {}, 2},
        {"a pack the bag does not hold", {MakeUpdate(4, Add, MakeGrid({.pos = 1, .tpl = Potion}))},
         5, 0, {54, 41}, {}, {}, 2},
        {"reason 3, notices 0", {MakeUpdate(1, Add, MakeGrid({.pos = 4, .tpl = Horn}))},
         3, ShowNone, {54, 54, 41}, {}, {4}, 2},
        {"reason 3, notices 1", {MakeUpdate(1, Add, MakeGrid({.pos = 4, .tpl = Horn}))},
         3, ShowUnShow, {54, 54, 41}, {}, {4}, 2},
        {"reason 3, notices 3", {MakeUpdate(1, Add, MakeGrid({.pos = 4, .tpl = Horn}))},
         3, ShowSpecial, {54, 28, 54, 41}, {"3", "3", "list"}, {4}, 2},
        {"reason 3 without a row", {MakeUpdate(1, Add, MakeGrid({.pos = 4, .tpl = Horn}))},
         3, 777, {54, 28, 54, 41}, {"3", "2", "list"}, {4}, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row starts from the same bag, so rows can be added or reordered without changing
        // the others' counts and positions.
        bag->Clear();
        SendStartBag();
        events.log.clear();
        // 41 comes last in each row, so once it is logged the sequence before it is complete and
        // can be compared as a whole.
        ASSERT_TRUE(Deliver(pb::ID_ITEM_PACK_UPDATE, testing::PackUpdateBody(row.updates, row.reason, row.reasonParam),
                            [&] { return !events.Of(41).empty(); }));
        std::vector<int> ids = events.Ids();
        std::erase(ids, 19);  // the delayed refresh of the row before may land in between
        EXPECT_EQ(ids, row.ids);
        const auto award = events.Of(28);
        // A row that expects no award has an empty list, which matches the empty vector used when
        // event 28 was not raised.
        EXPECT_EQ(award.empty() ? std::vector<std::string>() : award.front().args, row.award);
        EXPECT_EQ(bag->newItemPosList(), row.newPositions);
        EXPECT_EQ(bag->GetItemsCountByTplId(Potion), row.potionCount);
    }
}

TEST_F(PackMessagesTest, AGainIsAnnouncedOnceWithItsCountAndThePanelRefreshesATenthLater) {
    SendStartBag();
    events.log.clear();
    ASSERT_TRUE(Deliver(pb::ID_ITEM_PACK_UPDATE,
                        testing::PackUpdateBody({MakeUpdate(1, Update, MakeGrid({.pos = 1, .tpl = Potion, .num = 5}))}, 5),
                        [&] { return !events.Of(41).empty(); }));
    // The delay is measured from this event and not from the sending, so the time the message
    // spends travelling does not count.
    const float appliedAt = events.Of(41).front().time;
    // The award notices took the entry out of the bag's list into their better queue.
    EXPECT_TRUE(bag->awardTipList()->empty());
    const auto& queued = Singleton<AwardTipsUIMgr>::GetInstance()->betterDataList();
    ASSERT_EQ(queued.size(), 1u);
    const AwardTipData& tip = queued.front();
    // The count is what was gained, 5 - 2 = 3, not the new size of the stack.
    EXPECT_EQ((std::vector<int>{tip.type, tip.count, tip.id}), (std::vector<int>{3, 3, Potion}));
    EXPECT_NE(tip.conf, nullptr);
    EXPECT_TRUE(events.Of(19).empty());
    frames.StepUntil([&] { return !events.Of(19).empty(); }, 10, 0.05f);
    ASSERT_EQ(events.Of(19).size(), 1u);
    EXPECT_EQ(events.Of(19).front().args, (std::vector<std::string>{"true", "false"}));
    EXPECT_NEAR(events.Of(19).front().time - appliedAt, 0.1f, 1e-4f);
}

TEST_F(PackMessagesTest, InitialisationKeepsUnlistedPacksHandsOverTheWornPiecesAndClearStartsOver) {
    SendStartBag();
    // This second message lists pack 1 alone. Its contents replace the old ones, so the potion
    // total becomes 5 and not 2 + 5 = 7, while the unlisted pack 2 is left as it was.
    pb::PBMsgS2CItemPackInit again;
    *again.add_item_pack() = MakePack(1, 20, {{.pos = 9, .tpl = Potion, .num = 5, .bind = true}});
    pb::PBEquipSlot* slot = again.mutable_equip_storage()->add_equip_list();
    slot->set_slot_id(1);
    slot->set_power(120);
    *slot->mutable_equip() = MakeGrid({.tpl = Sword, .equip = true}).props();
    again.mutable_equip_storage()->add_equip_list()->set_slot_id(42);  // out of range: logged, skipped
    events.log.clear();
    ASSERT_TRUE(Deliver(pb::ID_ITEM_PACK_INIT, again.SerializeAsString(), [&] { return !events.Of(41).empty(); }));
    EXPECT_NE(bag->GetPackData(2), nullptr) << "pack 2 was not listed, so it stays";
    EXPECT_EQ(bag->GetItemsCountByTplId(Potion), 5);
    EXPECT_EQ(bag->get_CurPackType(), pb::E_PACK_MAIN);
    auto* equip = Singleton<EntityEquipManager>::GetInstance();
    ASSERT_TRUE(equip->IsEquip(1));
    // The piece arrived as a slot record beside the packs and is given the equipment pack's type
    // on the way into its slot.
    EXPECT_EQ(equip->GetEquipItem(1)->get_PackType(), pb::E_PACK_EQUIP);
    EXPECT_EQ(equip->GetEquipItem(1)->get_SlotPower(), 120);
    EXPECT_EQ(equip->GetEquipItem(1)->get_EquipType(), 1);
    EXPECT_FALSE(equip->IsEquip(2));
    // The bound shortcut potion is offered for quick use once, then 54 and 41.
    EXPECT_EQ(events.Ids(), (std::vector<int>{EntityEquipManager::EquipReadyEvent, 7021, 54, 41}));

    ASSERT_TRUE(Deliver(pb::ID_ITEM_PACK_UPDATE,
                        testing::PackUpdateBody({MakeUpdate(1, Add, MakeGrid({.pos = 3, .tpl = Sword, .equip = true}))}, 5),
                        [&] { return bag->GetPackItem(1, 3) != nullptr; }));
    // Clear() can only be shown to drop the redpoint if there is one, so the added sword has to
    // raise it first.
    ASSERT_TRUE(bag->IsShowRedpoint());
    bag->Clear();
    EXPECT_EQ(bag->GetPackData(1), nullptr);
    EXPECT_FALSE(bag->IsShowRedpoint());
    EXPECT_TRUE(bag->shortCutPosList().empty());
    EXPECT_TRUE(bag->newEquipPosList().empty());
    EXPECT_TRUE(bag->awardTipList()->empty());
    EXPECT_EQ(bag->get_CurPackType(), pb::E_PACK_NULL);
    EXPECT_EQ(bag->GetItemsCountByTplId(Potion), 0);
}

}  // namespace
}  // namespace zt
