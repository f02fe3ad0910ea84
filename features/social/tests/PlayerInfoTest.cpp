/*
 * Checks how the manager of the viewed player turns a server answer into what its queries return:
 * main data, properties, equipment slots, mounts and pet. Most tests build a Viewed record, let
 * Open deliver it and wait for the window, then query the manager. That manager is a singleton, so
 * a later accepted answer replaces what an earlier one left. Mount selection is state of its own:
 * a new answer clears it, and a change of selection raises the event that SelectionEvents counts.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

#include "config/ConfMountConfig.h"
#include "core/ClientEventManager.h"
#include "features/pets/Pet.h"
#include "features/social/PlayerInfoMsgHandler.h"
#include "features/social/tests/PlayerInfoTestSupport.h"

namespace zt::playerinfotest {
namespace {

// Gives 0 when nothing is selected, so tests can compare ids without a null check.
int SelectedId() {
    const pb::PBMount* mount = PlayerInfoTest::viewed()->GetCurSelPlayerMountInfo();
    return mount ? mount->mount_id() : 0;
}

// Keeps the manager's own order, which is the configured one and can differ from the order in the
// answer.
std::vector<int> ListedIds() {
    std::vector<int> ids;
    for (const pb::PBMount* mount : PlayerInfoTest::viewed()->GetPlayerAllMountInfo()) ids.push_back(mount->mount_id());
    return ids;
}

TEST_F(PlayerInfoTest, TheRequestGoesOutAndItsAnswerOpensTheWindowForThatRole) {
    PlayerInfoPanelManager::SendGetPlayerInfoRequest(77);
    const auto sent = Sent<pb::PBMsgC2SPlayerInfoRequest>(pb::ID_C2S_PLAYERINFO_REQUEST, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].role_id(), 77);

    UIplayerinfo_panel* window = Open(Viewed(77, "Ann").Prop(pb::PROPERTY_MAX_HP, 900));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->roleId(), 77);
    EXPECT_EQ(viewed()->get_RoleID(), 77);
    ASSERT_NE(viewed()->GetPlayerMainData(), nullptr);
    EXPECT_EQ(viewed()->GetPlayerMainData()->name(), "Ann");
    EXPECT_EQ(viewed()->GetPropValueByType(pb::PROPERTY_MAX_HP), 900);
    EXPECT_EQ(viewed()->GetPropValueByType(pb::PROPERTY_MAX_MP), 0) << "a type the list does not hold";
}

TEST_F(PlayerInfoTest, ARefusedAnswerKeepsThePreviousPlayerAndOpensNothing) {
    Open(Viewed(5, "First").Mounts({101}, 101));
    // The window left by the first answer is hidden, so that seeing it visible later could only
    // mean the refused answer opened it.
    panels()->ShowPanel(UIplayerinfo_panel::PanelName, false);
    frames.Step();

    Viewed refused(6, "Second");
    refused.answer.set_ret_code(-7);
    // Answer is used rather than Open, which would wait for a window that must not appear. The two
    // frames after it give a wrongly opened window time to show.
    Answer(refused);
    frames.Step();
    frames.Step();
    EXPECT_FALSE(panels()->IsPanelVisible(UIplayerinfo_panel::PanelName));
    EXPECT_EQ(viewed()->get_RoleID(), 5);
    EXPECT_EQ(viewed()->GetPlayerMainData()->name(), "First");
    EXPECT_EQ(ListedIds(), std::vector<int>{101});
}

TEST_F(PlayerInfoTest, StrengthenResonanceTakesTheLowestLevelAndCountsFullRolls) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, std::vector<int>>> slots;  // (level, rolls); level < 0: no strengthening
        // Expected results: the lowest strengthened level, the number of rolls equal to the full
        // roll of their slot's level, and the number of slots above level 9.
        int level, full, above9;
    } cases[] = {
        {"levels 12, 15 and 9", {{12, {9, 3, 9}}, {15, {10}}, {9, {8, 8, 2, 8}}}, 9, 6, 2},
        {"no strengthening at all", {{-1, {}}, {-1, {}}}, 100, 0, 0},
        // Rolls beyond the level are not looked at; an unconfigured level (1) and
        // one configured without rolls (20) count none.
        {"rolls past the level, levels without rolls", {{1, {4, 4}}, {20, {10, 10}}}, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Viewed player(9);
        int slot = 1;
        for (const auto& [level, rolls] : c.slots) player.Slot(slot++, level, rolls);
        Open(player);
        // Starts at a value no case expects, so a query that left the output unwritten would fail
        // even where the count is 0.
        int full = -1;
        EXPECT_EQ(viewed()->GetCurStrengthenResonantLev(full), c.level);
        EXPECT_EQ(full, c.full);
        EXPECT_EQ(viewed()->GetNextLevelProgress(9), c.above9);
    }
}

TEST_F(PlayerInfoTest, EquipmentLookUpsAnswerFromTheFirstSlotOfTheType) {
    // Type 3 is worn twice, and the item, level and power must all come from the first entry. Type
    // 4 has slot data but no item, and type 5 is absent altogether.
    Open(Viewed(9).Slot(3, 4, {}, 5001, 120).Slot(3, 7, {}, 5002, 999).Slot(4));
    ASSERT_NE(viewed()->GetEquipByType(3), nullptr);
    EXPECT_EQ(viewed()->GetEquipByType(3)->item_base().tpl_id(), 5001);
    EXPECT_EQ(viewed()->GetEquipSlotDataByType(3)->strength().strength_level(), 4);
    EXPECT_EQ(viewed()->GetEquipSlotPowerByType(3), 120);
    EXPECT_EQ(viewed()->GetEquipByType(4), nullptr) << "an empty slot";
    EXPECT_NE(viewed()->GetEquipSlotDataByType(4), nullptr);
    EXPECT_EQ(viewed()->GetEquipSlotDataByType(5), nullptr);
    EXPECT_EQ(viewed()->GetEquipSlotPowerByType(5), 0);
}

TEST_F(PlayerInfoTest, TheCharacterSheetsSettersStillFeedTheSlotQueries) {
    pb::PBSlotData weapon;
    weapon.mutable_strength()->set_strength_level(6);
    // Slots can be fed without a server answer, and null main data is accepted. The single slot
    // makes 6 the lowest level.
    viewed()->SetViewedPlayer(nullptr, {{1, weapon}});
    ASSERT_NE(viewed()->GetEquipSlotDataByType(1), nullptr);
    EXPECT_EQ(viewed()->GetEquipSlotDataByType(1)->strength().strength_level(), 6);
    int full = 0;
    EXPECT_EQ(viewed()->GetCurStrengthenResonantLev(full), 6);
}

TEST_F(PlayerInfoTest, TheActivatedMountIsSelectedElseTheFirstListed) {
    SelectionEvents events;
    struct Case {
        const char* what;
        std::vector<int> mounts;
        int activated, selected;
    } cases[] = {
        {"the activated mount listed", {103, 101, 102}, 102, 102},
        {"no activated mount", {103, 101}, 0, 101},
        {"an activated mount that is not listed", {102, 103}, 104, 102},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(Viewed(9).Mounts(c.mounts, c.activated));
        EXPECT_EQ(SelectedId(), 0) << "a new player's answer clears the selection";
        // Read after the answer has been handled, so the difference counts only what the selection
        // itself raises.
        const int before = events.raised;
        viewed()->OnSelectPlayerActivateMount();
        EXPECT_EQ(SelectedId(), c.selected);
        EXPECT_EQ(events.raised, before + 1);
    }
}

TEST_F(PlayerInfoTest, SelectingTheSelectedMountAgainRaisesNothing) {
    SelectionEvents events;
    Open(Viewed(9).Mounts({101, 102}, 101));
    viewed()->OnSelectPlayerActivateMount();
    const int before = events.raised;
    // Both ways of selecting are tried on the mount already selected: by its record, and through
    // the activated mount, which is also 101.
    viewed()->OnSelectPlayerMount(viewed()->GetCurSelPlayerMountInfo());
    viewed()->OnSelectPlayerActivateMount();
    EXPECT_EQ(events.raised, before);
    viewed()->OnSelectPlayerMount(viewed()->GetPlayerAllMountInfo()[1]);
    EXPECT_EQ(SelectedId(), 102);
    EXPECT_EQ(events.raised, before + 1);
    EXPECT_TRUE(viewed()->IsSeletPlayerMount(102));
    EXPECT_FALSE(viewed()->IsSeletPlayerMount(101));
}

TEST_F(PlayerInfoTest, MountsFollowTheConfiguredOrderAndSumWithUnlockedEquipment) {
    // 104 has no mount item in the configuration: not listed, adds nothing.
    Open(Viewed(9).Mounts({104, 102, 101}, 0, 345).MountEquip(1, true, 1).MountEquip(2, false, 3));
    EXPECT_EQ(ListedIds(), (std::vector<int>{101, 102}));
    EXPECT_TRUE(viewed()->HasMountInfo());
    // The power is the total sent with the answer, not a sum over the listed mounts.
    EXPECT_EQ(viewed()->GetPlayerMountPower(), 345);
    const auto total = viewed()->GetPlayerMountTotalProperty();
    ASSERT_TRUE(total.has_value());
    std::map<int, int> sums;
    // Assigning instead of adding checks that the manager has merged equal types: separate entries
    // of 10 and 20 for type 1 would leave 20 here, not 30.
    for (const ConfEquipBaseProperty& p : *total) sums[p.property_type()] = p.property_value();
    // 101: (1, 10) (2, 5); 102: (2, 7) (3, 1); slot 1 at level 1: (1, 20); the locked slot 2 adds nothing.
    EXPECT_EQ(sums, (std::map<int, int>{{1, 30}, {2, 12}, {3, 1}}));
}

TEST_F(PlayerInfoTest, AnAnswerWithoutMountsOrPetLeavesThemEmpty) {
    Open(Viewed(9).Mounts({101}, 101));
    Viewed bare(10);
    // The second answer carries no mount or pet part, so whatever the queries still returned would
    // be left over from player 9.
    Open(bare);
    EXPECT_FALSE(viewed()->HasMountInfo());
    EXPECT_TRUE(viewed()->GetPlayerAllMountInfo().empty());
    EXPECT_EQ(viewed()->GetPlayerMountPower(), 0);
    EXPECT_FALSE(viewed()->GetPlayerMountTotalProperty().has_value());
    EXPECT_EQ(viewed()->GetCurSelPlayerMountInfo(), nullptr);
    EXPECT_EQ(viewed()->get_PetInfo(), nullptr);
}

TEST_F(PlayerInfoTest, ThePetComesFromThePetInfoAndItsPowerFromTheAttributes) {
    Viewed bare(9);
    // Pet returns the nested pet record rather than the Viewed, so it cannot be chained into Open
    // and needs a named variable.
    bare.Pet(31).set_level(12);
    Open(bare);
    ASSERT_NE(viewed()->get_PetInfo(), nullptr);
    EXPECT_EQ(viewed()->get_PetInfo()->get_entityId(), 31);
    EXPECT_EQ(viewed()->get_PetInfo()->get_level(), 12);
    EXPECT_EQ(viewed()->get_PetInfo()->get_power(), 0) << "no attributes came with it";

    Viewed strong(10);
    strong.Pet(32);
    // The value is above 2147483647, so it survives only if the power stays 64 bits wide from the
    // message to the getter.
    strong.answer.mutable_pet_info()->mutable_pet_attr()->set_combat_power(5000000000LL);
    Open(strong);
    ASSERT_NE(viewed()->get_PetInfo(), nullptr);
    EXPECT_EQ(viewed()->get_PetInfo()->get_entityId(), 32);
    EXPECT_EQ(viewed()->get_PetInfo()->get_power(), 5000000000LL);
}

}  // namespace
}  // namespace zt::playerinfotest
