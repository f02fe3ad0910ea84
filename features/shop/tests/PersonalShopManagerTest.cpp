/*
 * Drives the personal shop manager against a test server and checks both what it returns and what
 * it sends. Look-ups are compared with the fixture's configuration, where null and an empty list
 * mean different things. The role tests first feed a client data record in through EnterRole, then
 * change searches or channels and read the saved record back from the notifications. Message
 * counts run from the start of a test, so each later wait asks for the total so far, not for the
 * number of new messages.
 */
#include <gtest/gtest.h>

#include "config/ConfPersonalShopList_UI.h"
#include "features/shop/tests/PersonalShopTestSupport.h"
#include "protocol/ids/core.pb.h"
#include "protocol/ids/reward_shop_rank.pb.h"
#include "protocol/messages/auction.pb.h"
#include "protocol/messages/core_messages.pb.h"
#include "shell/ClientDataManager.h"

// The personal shop's configuration look-ups, keyword search, and the
// recent searches and channels kept in the role's client data.
namespace zt {
namespace {

using namespace personalshoptest;
using Ids = std::vector<std::int32_t>;

// A null list comes out as empty ids, so a test that must tell null from empty has to check the
// pointer itself first.
Ids TplIds(const std::vector<const ConfTradeItemDetail*>* list) {
    Ids ids;
    if (list)
        for (const ConfTradeItemDetail* d : *list) ids.push_back(d->tpl_id());
    return ids;
}

class PersonalShopManagerTest : public PersonalShopTest {
protected:
    // A role entering with the given records; a potion slot so entry itself sends nothing.
    void EnterRole(const std::optional<Ids>& searches, std::optional<int> channel) {
        pb::PBClientData record;
        record.mutable_runecasedata();
        record.add_medicinesettingdata()->set_itemid(ClientDataManager::DefaultMedicineItem);
        if (searches) {
            auto* list = record.mutable_search_record();
            for (int id : *searches) list->add_search_list(id);
        }
        if (channel) record.mutable_auction_channel()->set_channel_id(*channel);
        ClientDataManager::GetInstance()->InitializeServerData(&record);
    }
    // The count is the total number of notifications since the test began. Saved(2) returns the
    // first save as well, with the newest one last.
    std::vector<pb::PBClientData> Saved(size_t count) {
        std::vector<pb::PBClientData> data;
        for (const auto& n : Await<pb::PBMsgC2SClientDataNotify>(pb::ID_CORE_CLIENTDATA_NOTIFY, count))
            data.push_back(n.client_data());
        return data;
    }
};

// Each step builds on the list left by the one before, so the steps cannot be reordered. Adding 8
// to a full list of 1 to 7 drops 1. Adding 5 then changes nothing, so 9 drops 2 and leaves 3 to 9.
TEST_F(PersonalShopManagerTest, RecentSearchesKeepSevenInOrderAndSaveTheWholeListEachTime) {
    EnterRole(Ids{}, 0);
    struct Step {
        int tplId;
        Ids expected;
        bool saves;
    } const steps[] = {
        {1, {1}, true},
        {2, {1, 2}, true},
        {3, {1, 2, 3}, true},
        {4, {1, 2, 3, 4}, true},
        {5, {1, 2, 3, 4, 5}, true},
        {6, {1, 2, 3, 4, 5, 6}, true},
        {7, {1, 2, 3, 4, 5, 6, 7}, true},
        {8, {2, 3, 4, 5, 6, 7, 8}, true},  // the oldest goes
        {5, {2, 3, 4, 5, 6, 7, 8}, false},  // a repeat neither moves nor saves
        {9, {3, 4, 5, 6, 7, 8, 9}, true},
    };
    // Counts the saves expected so far; it ends at 9, since one of the ten steps is a repeat.
    size_t saves = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.tplId);
        Manager()->AddSearchRecord(s.tplId);
        EXPECT_EQ(Manager()->GetSearchRecords(), s.expected);
        if (!s.saves) continue;
        const auto saved = Saved(++saves);
        ASSERT_EQ(saved.size(), saves);
        // The newest notification must hold the whole list, not just the id that was added.
        const auto& list = saved.back().search_record().search_list();
        EXPECT_EQ(Ids(list.begin(), list.end()), s.expected);
    }
    // Waiting for a given number of messages does not rule out one more, so the total is compared
    // again after settling. This is where a save caused by the repeated 5 would show.
    Settle();
    EXPECT_EQ(server.ReceivedWithId(pb::ID_CORE_CLIENTDATA_NOTIFY).size(), saves);

    Manager()->ClearSearchRecord();
    EXPECT_TRUE(Manager()->GetSearchRecords().empty());
    Settle();
    EXPECT_EQ(server.ReceivedWithId(pb::ID_CORE_CLIENTDATA_NOTIFY).size(), saves) << "clearing saves nothing";
}

// A role without records must not inherit the previous role's searches and
// channels, nor save them into its own client data.
TEST_F(PersonalShopManagerTest, ARoleWithoutRecordsStartsEmptyAndSavesOnlyItsOwn) {
    // The first role needs values that differ from the empty defaults, otherwise anything left
    // over in the manager would go unnoticed after the second entry.
    EnterRole(Ids{5, 6}, 5);
    EXPECT_EQ(Manager()->GetSearchRecords(), (Ids{5, 6}));
    EXPECT_EQ(Manager()->ChannelID(), 5);

    EnterRole(std::nullopt, std::nullopt);
    EXPECT_TRUE(Manager()->GetSearchRecords().empty());
    EXPECT_EQ(Manager()->ChannelID(), 0);

    // One added search sends the role's channel along with it, so the saved channel must be 0 here
    // and not the 5 of the role before. The count of 1 also shows that neither entry saved
    // anything.
    Manager()->AddSearchRecord(7);
    auto saved = Saved(1);
    ASSERT_EQ(saved.size(), 1u);
    const auto& list = saved[0].search_record().search_list();
    EXPECT_EQ(Ids(list.begin(), list.end()), Ids{7});
    EXPECT_EQ(saved[0].auction_channel().channel_id(), 0);

    // The channels are bit flags. Starting from 0, the two together give 5, so no bit of another
    // channel may be set.
    Manager()->AddChannelId(PersonalShopManager::ChannelWorld | PersonalShopManager::ChannelGuild);
    saved = Saved(2);
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[1].auction_channel().channel_id(), 5);
    EXPECT_EQ(Manager()->ChannelID(), 5);
}

TEST_F(PersonalShopManagerTest, TradableTemplatesComeOnlyFromTheTradeTypes) {
    struct Case {
        int tplId;
        bool tradable;
    } const cases[] = {
        {Sword, true}, {Shield, true}, {Jian, true}, {HotOnly, false},  // the hot list does not count
        {NoRow, false}, {Untraded, false}, {0, false}, {-5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tplId);
        // The look-up returns null for an id it cannot offer, and that includes zero and negative
        // ids.
        const ConfTradeItemDetail* found = Manager()->GetItemListByTplID(c.tplId);
        EXPECT_EQ(found != nullptr, c.tradable);
        if (found) { EXPECT_EQ(found->tpl_id(), c.tplId); }
    }
}

// Sword appears twice for "Iron" because two types list it, and the result is not reduced to
// distinct templates. Callers have to expect repeated ids.
TEST_F(PersonalShopManagerTest, KeywordSearchIsAnOrdinalSubstringMatchListedOncePerType) {
    struct Case {
        std::string keyword;
        Ids expected;
    } const cases[] = {
        {"Iron", {Sword, Sword, Shield}},  // once per type, in configuration order; not the hot-only one
        {"iron", {Ring}},                  // case-sensitive
        {"Sword", {Sword, Sword}},
        {"\xE5\x89\x91", {Jian}},          // one UTF-16 unit of a non-Latin name
        {"\xE9\x93\x81\xE5\x89\x91", {Jian}},
        {"Axe", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        const auto found = Manager()->GetItemListByKeyword(c.keyword);
        // A keyword without a match, such as "Axe", gives an empty list, while the empty keyword
        // checked after the loop gives null. The pointer is tested here because TplIds would hide
        // that difference.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(TplIds(found.get()), c.expected);
    }
    EXPECT_EQ(Manager()->GetItemListByKeyword(""), nullptr);
}

TEST_F(PersonalShopManagerTest, CategoryTreeFiltersAndTypeListsComeFromConfiguration) {
    const auto mains = Manager()->GetMainLevelConf();
    ASSERT_NE(mains, nullptr);
    Ids mainIds;
    for (const ConfPersonalShop_UI* node : *mains) mainIds.push_back(node->id());
    EXPECT_EQ(mainIds, (Ids{MainNode, HotMain}));
    ASSERT_NE(Manager()->GetConfShopInfo_UI(WeaponLeaf), nullptr);
    EXPECT_EQ(Manager()->GetConfShopInfo_UI(WeaponLeaf)->serverconfid().at(0).filt(), 1);
    // Unknown ids give null in these look-ups instead of an empty object, as with 99 here, the
    // filter kind without a configuration and type 77 below.
    EXPECT_EQ(Manager()->GetConfShopInfo_UI(99), nullptr);

    ASSERT_NE(Manager()->GetComboxCof(PersonalShopManager::SiftLevel), nullptr);
    EXPECT_EQ(Manager()->GetComboxCof(PersonalShopManager::SiftLevel)->item().at(0).value(), "1,20");
    EXPECT_EQ(Manager()->GetComboxCof(PersonalShopManager::SiftClass), nullptr);

    ASSERT_NE(Manager()->GetItemListForType(0), nullptr);
    EXPECT_EQ(Manager()->GetItemListForType(0)->size(), 2u) << "type 0 is the hot list";
    ASSERT_NE(Manager()->GetItemListForType(ArmourType), nullptr);
    EXPECT_EQ(Manager()->GetItemListForType(ArmourType)->at(1).tpl_id(), Shield);
    EXPECT_EQ(Manager()->GetItemListForType(77), nullptr);
}

// The server sees one request per leaf with the types so far, each followed
// by event 10056: kept as the game has it.
TEST_F(PersonalShopManagerTest, OpeningAMainCategorySendsOneGrowingListRequestPerLeaf) {
    // The event's first argument is collected in order of arrival. The weapon leaf contributes its
    // configured filter value 1 and the second leaf 0, hence the expected 1, 0.
    Ids filts;
    Events()->RegisterEvent(PersonalShopManager::CategoryChosenEvent, EventDelegate([&](const ClientEvent& e) {
                                filts.push_back(*e.arms()[0].Get<std::int32_t>());
                            }));
    Manager()->SetShopPanelTabId(Manager()->GetConfShopInfo_UI(MainNode));
    // The type list is carried over from leaf to leaf: the first request holds the weapon type
    // alone, the second holds weapon and armour.
    const auto sent = Await<pb::PBMsgC2SAuctionListRequest>(pb::ID_AUCTION_C2S_LIST_REQUEST, 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(Ids(sent[0].item_type().begin(), sent[0].item_type().end()), (Ids{WeaponType}));
    EXPECT_EQ(Ids(sent[1].item_type().begin(), sent[1].item_type().end()), (Ids{WeaponType, ArmourType}));
    EXPECT_FALSE(sent[0].is_hot());
    EXPECT_FALSE(sent[1].is_hot());
    EXPECT_EQ(filts, (Ids{1, 0}));

    Manager()->SetShopPanelTabId(Manager()->GetConfShopInfo_UI(HotMain));
    // The wait is for 3 because the two earlier requests are still counted, which puts the hot
    // request at index 2. Its single type shows that the list starts afresh for a new main
    // category.
    const auto hot = Await<pb::PBMsgC2SAuctionListRequest>(pb::ID_AUCTION_C2S_LIST_REQUEST, 3);
    ASSERT_EQ(hot.size(), 3u);
    EXPECT_TRUE(hot[2].is_hot());
    EXPECT_EQ(hot[2].item_type_size(), 1);

    // Neither a node without children nor null may send a request or raise the event, so both
    // totals stay at 3.
    Manager()->SetShopPanelTabId(Manager()->GetConfShopInfo_UI(WeaponLeaf));  // no children
    Manager()->SetShopPanelTabId(nullptr);
    Settle();
    EXPECT_EQ(server.ReceivedWithId(pb::ID_AUCTION_C2S_LIST_REQUEST).size(), 3u);
    EXPECT_EQ(filts.size(), 3u);
}

}  // namespace
}  // namespace zt
