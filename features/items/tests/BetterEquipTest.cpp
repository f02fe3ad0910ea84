/*
 * Checks how the client picks equipment worth wearing, along two paths. The quick-use queue offers
 * better bag pieces when a bag arrives, when an update adds one or when the player's level rises;
 * the recommendation list for a slot shows the worn piece, stronger bag pieces and a suit piece to
 * obtain. Tests set both sides up with SendBag, giving each piece a chosen power, and read the
 * results from PackHandleManager. That manager owns the list and recycles its records, so each new
 * list takes over the records of the one before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/equip/RecommendEquipData.h"
#include "features/equip/tests/EquipTestSupport.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackHandleManager.h"
#include "protocol/ids/possessions.pb.h"
#include "protocol/messages/item.pb.h"

namespace zt {
namespace {

using namespace equiptest;

// Weapons of the player's occupation at (level, quality), a helmet, a
// weapon out of reach (level 70) and the suit pieces of qualities 3 to 5.
constexpr int W40q3 = 1201, W50q3 = 1202, W40q4 = 1203, W70 = 1204, Cap = 1205;
constexpr int SuitQ3 = 1301, SuitQ4 = 1302, SuitQ5 = 1303;

testing::ItemFixtureBuilder Items() {
    testing::ItemFixtureBuilder items = EquipItems();
    // The weapons made here differ only in id, level and quality, so a comparison between two of
    // them turns on those and on the power a test gives them.
    const auto weapon = [&](int id, int level, int quality) {
        items.Item({.id = id, .family = 1, .type = 100, .itemClass = quality, .level = level, .occupations = "10",
                    .equipType = 1, .equipSlot = 1});
    };
    weapon(W40q3, 40, 3);
    weapon(W50q3, 50, 3);
    weapon(W40q4, 40, 4);
    weapon(W70, 70, 3);
    weapon(SuitQ3, 30, 3);
    weapon(SuitQ4, 30, 4);
    weapon(SuitQ5, 30, 5);
    items.Item({.id = Cap, .family = 1, .type = 100, .itemClass = 2, .level = 10, .occupations = "10", .equipType = 2,
                .equipSlot = 2});
    // Suit pieces need a group entry besides their item. All three are level 30 and in slot 1, so
    // only quality separates them, and other slots have no suit piece to recommend.
    items.Group({.id = SuitQ3, .type = 100, .itemClass = 3, .level = 30, .slot = 1})
        .Group({.id = SuitQ4, .type = 100, .itemClass = 4, .level = 30, .slot = 1})
        .Group({.id = SuitQ5, .type = 100, .itemClass = 5, .level = 30, .slot = 1});
    return items;
}

// A piece with its fighting power for the player's occupation.
void SetPower(pb::PBItem& item, int power) {
    pb::PBEquipObj* equip = item.mutable_item_extend()->mutable_equip();
    // Cleared first, so a second call replaces the powers instead of adding to them.
    equip->clear_base_power();
    // Writes one entry for each occupation up to the player's. The earlier ones get 0, so reading
    // the wrong entry would show up as a missing power.
    for (int occupation = 1; occupation <= PlayerOccupation; ++occupation) {
        pb::PBStagePower* stage = equip->add_base_power()->add_stage_power();
        // Uses the piece's own stage, so that the power belongs to the stage the piece is in.
        stage->set_stage(equip->stage());
        stage->set_base_power(occupation == PlayerOccupation ? power : 0);
    }
}
struct Piece {
    int where = 0;  // bag position or worn slot
    int tpl = 0;
    int power = 0;
};
pb::PBPropsGrid PoweredGrid(const Piece& piece) {
    pb::PBPropsGrid grid = testing::MakeGrid({.pos = piece.where, .tpl = piece.tpl, .equip = true});
    SetPower(*grid.mutable_props(), piece.power);
    return grid;
}

class BetterEquipTest : public ConnectedEquip {
protected:
    void SetUp() override { Install(testing::EquipConfigBuilder(), Items()); }

    void SendBag(const std::vector<Piece>& worn, const std::vector<Piece>& bag) {
        std::vector<testing::EquipSlotSpec> slots;
        for (const Piece& p : worn) slots.push_back({.slot = p.where, .tpl = p.tpl});
        pb::PBEquipStorage storage = testing::MakeEquipStorage(slots);
        // The slot specs carry no power, so it is written in afterwards by index. This relies on
        // the storage keeping the order of `worn`.
        for (int i = 0; i < storage.equip_list_size(); ++i)
            SetPower(*storage.mutable_equip_list(i)->mutable_equip(), worn[static_cast<std::size_t>(i)].power);
        pb::PBItemPack pack = testing::MakePack(1, 40, {});
        for (const Piece& p : bag) *pack.add_grid_list() = PoweredGrid(p);
        // Remembering the count makes each call wait for its own ready event. Without it, a second
        // bag in the same test would be taken as arrived because of the first one's event.
        const std::size_t before = readyMarks.log.size();
        ASSERT_TRUE(Deliver(pb::ID_ITEM_PACK_INIT, testing::PackInitWithEquipBody({pack}, storage),
                            [&] { return readyMarks.log.size() > before; }));
    }
    static PackDataManager* Bag() { return Singleton<PackDataManager>::GetInstance(); }
    static PackHandleManager* Handle() { return Singleton<PackHandleManager>::GetInstance(); }
    // Takes every offered piece out of the quick-use queue, by template.
    static std::vector<int> TakeOffers() {
        // NeedUseItem removes the piece it returns and gives null once the queue is empty.
        // Draining it means that a later call reports only newer offers.
        std::vector<int> offered;
        while (PackItemPtr item = Handle()->NeedUseItem()) offered.push_back(item->TplID());
        return offered;
    }
    // Makes an item that is in no pack, for passing straight to the comparison.
    static PackItemPtr Loose(const Piece& piece) {
        return std::make_shared<PackItem>(std::make_shared<const pb::PBPropsGrid>(PoweredGrid(piece)), pb::E_PACK_MAIN);
    }
    // Flattens each record to {type, target, templateId, mark, power}. The type decides what
    // target means: a template to obtain for 0, a worn slot for 1, a bag position for 2.
    static std::vector<std::vector<int>> Rows(const PackHandleManager::RecommendEquipList* list) {
        std::vector<std::vector<int>> rows;
        for (const auto& d : *list)
            rows.push_back({d->type, d->target, d->templateId, d->mark ? 1 : 0, d->power});
        return rows;
    }

    // Both logs are built with the fixture, before SetUp runs, so they count from the start of the
    // test.
    EventLog quickUse{{PackHandleManager::QuickUseEvent}};
    EventLog readyMarks{{EntityEquipManager::EquipReadyEvent}};
};

TEST_F(BetterEquipTest, StrongerBagWeaponIsOfferedOnceAfterTheBagArrives) {
    Player(60);
    SendBag({{1, W40q3, 800}}, {{5, W40q3, 900}, {6, W40q3, 850}});
    // Both bag weapons beat the worn 800, but a slot gets a single offer, the 900 at position 5.
    ASSERT_EQ(Handle()->GetEquipQueueCount(), 1);
    ASSERT_EQ(quickUse.log.size(), 1u);
    EXPECT_EQ(quickUse.log[0].args, std::vector<std::string>{"true"});
    const PackItemPtr offered = Handle()->NeedUseItem();
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->get_Position(), 5) << "the stronger of the two candidates";
    EXPECT_TRUE(Bag()->newEquipPosList().empty());
}

TEST_F(BetterEquipTest, WeakerOrTiedBagPiecesAreNotOffered) {
    Player(60);
    SendBag({{1, W40q3, 800}}, {{5, W40q3, 800}, {6, W40q3, 700}, {7, W40q4, 0}});
    // Each piece fails for its own reason: 800 only ties, 700 is weaker, and the quality 4 weapon
    // has no power at all.
    EXPECT_EQ(Handle()->GetEquipQueueCount(), 0);
    EXPECT_TRUE(quickUse.log.empty());
}

TEST_F(BetterEquipTest, CandidateDecisionTable) {
    Player(60);
    SendBag({}, {});
    struct Case {
        Piece candidate;
        std::optional<Piece> compare;
        bool better;
        const char* why;
    };
    // Power decides first, then level, then quality, so 800 against 800 falls to level 50 over 40.
    // A power of 0 on either side rules the candidate out, except against an empty slot, where
    // power is not asked for. Level and occupation still count there: 900 does not help a level 70
    // weapon at level 60.
    const std::vector<Case> cases = {
        {{1, W40q3, 900}, Piece{2, W40q3, 800}, true, "more power"},
        {{1, W40q3, 800}, Piece{2, W40q3, 900}, false, "less power"},
        {{1, W50q3, 800}, Piece{2, W40q3, 800}, true, "equal power, higher level"},
        {{1, W40q3, 800}, Piece{2, W50q3, 800}, false, "equal power, lower level"},
        {{1, W40q4, 800}, Piece{2, W40q3, 800}, true, "equal power and level, higher quality"},
        {{1, W40q3, 800}, Piece{2, W40q4, 800}, false, "equal power and level, lower quality"},
        {{1, W40q3, 800}, Piece{2, W40q3, 800}, false, "a full tie is not better"},
        {{1, W40q3, 0}, Piece{2, W40q3, 800}, false, "no power of its own"},
        {{1, W40q3, 900}, Piece{2, W40q3, 0}, false, "the compared piece has no power"},
        {{1, W40q3, 0}, std::nullopt, true, "an empty slot takes anything wearable"},
        {{1, W70, 900}, std::nullopt, false, "level too low"},
        {{1, OtherSword, 900}, std::nullopt, false, "another occupation's piece"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Handle()->CheckNeedShowMiniUseItemPanel(Loose(c.candidate), c.compare ? Loose(*c.compare) : nullptr),
                  c.better)
            << c.why;
}

TEST_F(BetterEquipTest, AnUpdateOffersOnlyTheNewPieces) {
    Player(60);
    SendBag({{1, W40q3, 800}}, {{5, W40q3, 900}});
    ASSERT_EQ(TakeOffers(), std::vector<int>{W40q3});
    // Adds a helmet at position 6 while the weapon at 5 still beats the worn one. A check of the
    // whole bag would offer that weapon again.
    const std::string update = testing::PackUpdateBody(
        {testing::MakeUpdate(1, pb::E_PACK_ADD, PoweredGrid({6, Cap, 100}), true)}, 1);
    ASSERT_TRUE(Deliver(pb::ID_ITEM_PACK_UPDATE, update, [&] { return Bag()->GetPackItem(1, 6) != nullptr; }));
    EXPECT_EQ(TakeOffers(), std::vector<int>{Cap}) << "the stronger weapon was in the bag before the update";
    EXPECT_TRUE(Bag()->newEquipPosList().empty());
}

TEST_F(BetterEquipTest, ALevelRiseOffersAPieceThatBecameWearable) {
    UserEntity* user = Player(60);
    // Lowered before the bag arrives, so the level 70 weapon is out of reach when the first offers
    // are made.
    user->get_Attributes()->set_level(50);
    SendBag({{1, W40q3, 800}}, {{5, W70, 900}});
    EXPECT_TRUE(TakeOffers().empty());
    user->get_Attributes()->set_level(70);
    // Setting the level is followed by the event that triggers the new check. The offers are read
    // with no frame stepped, so the check has to run inside this call.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(PackHandleManager::LevelUpEvent, true, 0.0f);
    EXPECT_EQ(TakeOffers(), std::vector<int>{W70});
}

TEST_F(BetterEquipTest, RecommendationListsWornThenStrongerBagPiecesByPower) {
    Player(60);
    // The worn piece is the quality-5 suit piece, so no suit piece is recommended.
    SendBag({{1, SuitQ5, 800}}, {{5, W40q3, 700}, {6, W40q3, 950}, {7, W50q3, 900}, {8, W70, 2000}, {9, Cap, 10}});
    // The worn piece leads although 950 and 900 are stronger; the bag pieces follow in falling
    // power. Left out are the 700, which is weaker than the worn 800, the level 70 weapon despite
    // its 2000, and the cap, which belongs to another slot.
    EXPECT_EQ(Rows(Handle()->GetRecommendDataList(1)),
              (std::vector<std::vector<int>>{{1, 1, SuitQ5, 0, 800}, {2, 6, W40q3, 0, 950}, {2, 7, W50q3, 0, 900}}));
}

TEST_F(BetterEquipTest, RecommendationRecordsGoBackToThePoolAndTheNextListReusesThemWhole) {
    Player(60);
    SendBag({{1, SuitQ5, 800}}, {{6, W40q3, 950}, {7, W50q3, 900}});
    std::vector<const RecommendEquipData*> made;
    // Keeps raw addresses only to recognise the records later; the manager still owns them.
    for (const auto& d : *Handle()->GetRecommendDataList(1)) made.push_back(d.get());
    ASSERT_EQ(made.size(), 3u);
    EXPECT_TRUE(Handle()->get_dataPool().empty());
    const auto pooled = [&] {
        std::vector<const RecommendEquipData*> records;
        for (const auto& d : Handle()->get_dataPool()) records.push_back(d.get());
        return records;
    };

    // Slot 2 has nothing to list, yet the call still hands the three records of the previous list
    // back to the pool.
    EXPECT_TRUE(Handle()->GetRecommendDataList(2)->empty());
    EXPECT_EQ(pooled(), made) << "the last list's records, in its order";

    // The next list takes the pooled records first and writes each one whole.
    SendBag({{1, SuitQ5, 800}}, {{8, W40q4, 990}});
    // Two rows take made[0] and made[1] from the front of the pool and leave made[2]. The second
    // record last held position 6 and power 950, so a field left unwritten would show up in this
    // comparison.
    EXPECT_EQ(Rows(Handle()->GetRecommendDataList(1)),
              (std::vector<std::vector<int>>{{1, 1, SuitQ5, 0, 800}, {2, 8, W40q4, 0, 990}}));
    std::vector<const RecommendEquipData*> reused;
    for (const auto& d : Handle()->get_activeDataList()) reused.push_back(d.get());
    EXPECT_EQ(reused, (std::vector<const RecommendEquipData*>{made[0], made[1]}));
    EXPECT_EQ(pooled(), std::vector<const RecommendEquipData*>{made[2]});

    Handle()->ClearActiveDataList();
    EXPECT_TRUE(Handle()->get_activeDataList().empty());
    // Returned records go behind made[2], and the next one is taken from the front.
    EXPECT_EQ(pooled(), (std::vector<const RecommendEquipData*>{made[2], made[0], made[1]}));
    // Ownership passes to the caller, so the pool drops from 3 records to 2.
    const std::unique_ptr<RecommendEquipData> taken = Handle()->GetRecommendEquipData();
    EXPECT_EQ(taken.get(), made[2]);
    EXPECT_EQ(Handle()->get_dataPool().size(), 2u);
}

TEST_F(BetterEquipTest, EmptySlotWithAnEmptyBagRecommendsTheSuitPiece) {
    Player(60);
    SendBag({}, {});
    // With nothing worn, the climb starts at the lowest suit quality. The row is of type 0, names
    // the template as its target too, carries the mark and has no power.
    EXPECT_EQ(Rows(Handle()->GetRecommendDataList(1)), (std::vector<std::vector<int>>{{0, SuitQ3, SuitQ3, 1, 0}}));
    EXPECT_TRUE(Handle()->GetRecommendDataList(2)->empty()) << "no suit piece for the helmet slot";
}

TEST_F(BetterEquipTest, SuitRecommendationClimbsTheQualities) {
    Player(60);
    struct Case {
        int worn;
        std::vector<Piece> bag;
        std::optional<int> recommended;
    };
    // A worn suit piece leads to the next quality up, and quality 5 has none above it. The plain
    // weapon in the first case is also quality 3 but no suit piece, so it still starts at SuitQ3.
    const std::vector<Case> cases = {
        {W40q3, {}, SuitQ3},
        {SuitQ3, {}, SuitQ4},
        {SuitQ4, {}, SuitQ5},
        {SuitQ5, {}, std::nullopt},
        {SuitQ3, {{5, SuitQ4, 100}}, std::nullopt},  // held, so not to obtain
    };
    for (const Case& c : cases) {
        SendBag({{1, c.worn, 500}}, c.bag);
        // Stays empty when the list has no row of type 0, which is what the nullopt cases expect.
        std::optional<int> found;
        for (const auto& d : *Handle()->GetRecommendDataList(1))
            if (d->type == 0) found = d->target;
        EXPECT_EQ(found, c.recommended) << "worn " << c.worn;
    }
}

TEST_F(BetterEquipTest, RowButtonsRaiseObtainPathsOrSendWearRequests) {
    EventLog paths({PackHandleManager::ObtainPathsEvent});
    // Type 0 raises its event within the call and hands over the template to obtain; the other two
    // types go to the server instead.
    Handle()->OnEquipRecommendBtnClick(0, SuitQ4);
    ASSERT_EQ(paths.log.size(), 1u);
    EXPECT_EQ(paths.log[0].args, std::vector<std::string>{std::to_string(SuitQ4)});
    // No bag was sent, so slot 3 and position 17 are empty here: the buttons pass on the number
    // they are given without looking up an item.
    Handle()->OnEquipRecommendBtnClick(1, 3);
    Handle()->OnEquipRecommendBtnClick(2, 17);
    const auto down = Sent(pb::ID_EQUIP_DOWN_REQUEST, 1);
    const auto up = Sent(pb::ID_EQUIP_UP_REQUEST, 1);
    ASSERT_EQ(down.size(), 1u);
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(Parse<pb::PBMsgC2SEquipDownRequest>(down[0]).slot_id(), 3);
    EXPECT_EQ(Parse<pb::PBMsgC2SEquipUpRequest>(up[0]).pos(), 17);
}

}  // namespace
}  // namespace zt
