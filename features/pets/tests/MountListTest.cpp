/*
 * Checks how the mount list, its sums and its events follow server answers, and what the goto
 * button does for the selected mount. InfoResponse builds an answer, while Order and Totals reduce
 * the manager's state to plain vectors. The MountTest fixture supplies three configured mounts,
 * 101 to 103. The last test does without the fixture to start with no configuration at all.
 */
#include <gtest/gtest.h>

#include "features/items/ItemTipsManager.h"
#include "features/pets/tests/MountTestSupport.h"

namespace zt::mounttest {

namespace {

// Each tuple is mount id, unlocked and power. The powers 300 and 40 and the refresh time are
// fixed, and a nonzero retCode turns the same answer into a refusal.
pb::PBMsgS2CMountInfoResponse InfoResponse(std::initializer_list<std::tuple<int, bool, int>> mounts, int retCode = 0) {
    pb::PBMsgS2CMountInfoResponse response;
    response.set_ret_code(retCode);
    response.set_skin_power(300);
    response.set_equip_power(40);
    response.set_refresh_time(7);
    for (auto [id, unlock, power] : mounts) {
        pb::PBMount* mount = response.add_mount_list();
        mount->set_mount_id(id);
        mount->set_unlock(unlock);
        mount->set_mount_power(power);
    }
    return response;
}

// Reads the ids in the manager's current order, which is what the sorting checks compare.
std::vector<int> Order() {
    std::vector<int> ids;
    for (const MountInfo* info : Singleton<MountManager>::GetInstance()->GetAllMountInfo()) ids.push_back(info->mountId);
    return ids;
}

std::vector<std::pair<int, int>> Totals() {
    std::vector<std::pair<int, int>> totals;
    for (const ConfEquipBaseProperty& p : Singleton<MountManager>::GetInstance()->get_totalPropertyList())
        totals.emplace_back(p.property_type(), p.property_value());
    return totals;
}

}  // namespace

TEST_F(MountTest, TheMountListFollowsTheInfoAnswerUnlockedFirstThenByConfigurationIndex) {
    EXPECT_EQ(Order(), (std::vector<int>{101, 102, 103}));
    MountEvents events;
    // Mount 101 is not mentioned and 999 is not configured. The unlocked 103 moves to the front,
    // 101 and 102 follow in configuration order, and 999 is dropped, so the unlocked count is 1
    // and not 2.
    Deliver(pb::ID_S2C_MOUNT_INFO_RESPONSE, InfoResponse({{103, true, 9}, {102, false, 5}, {999, true, 1}}));
    EXPECT_EQ(Order(), (std::vector<int>{103, 101, 102}));
    EXPECT_EQ(mounts()->get_curMountUnlockNum(), 1);
    // Locked mounts add nothing: the total holds just the property of 103.
    EXPECT_EQ(Totals(), (std::vector<std::pair<int, int>>{{3, 4}}));
    EXPECT_EQ(mounts()->GetMountInfo(103)->mountPower, 9);
    EXPECT_EQ(mounts()->get_mountTotalPower(), 300);
    EXPECT_EQ(events.log, (std::vector<std::pair<int, int>>{{8553, 1}}));

    // 101 unlocked too: totals in first-seen order; a second equal answer changes no lock.
    events.log.clear();
    const auto both = InfoResponse({{101, true, 2}, {102, false, 5}, {103, true, 9}});
    Deliver(pb::ID_S2C_MOUNT_INFO_RESPONSE, both);
    EXPECT_EQ(Order(), (std::vector<int>{101, 103, 102}));
    // Mount 101 brings types 1 and 2 and comes first in the order, then 103 adds type 3. The
    // locked 102 contributes nothing.
    EXPECT_EQ(Totals(), (std::vector<std::pair<int, int>>{{1, 10}, {2, 5}, {3, 4}}));
    Deliver(pb::ID_S2C_MOUNT_INFO_RESPONSE, both);
    // The second number tells whether a lock changed: 1 for the answer that unlocked 101, 0 for
    // its repetition.
    EXPECT_EQ(events.log, (std::vector<std::pair<int, int>>{{8553, 1}, {8553, 0}}));

    // A refusal changes nothing; an empty list keeps locks and order but resets the sums.
    events.log.clear();
    // The refusal claims that 102 is unlocked, so the lock check below shows that its contents
    // were ignored.
    Deliver(pb::ID_S2C_MOUNT_INFO_RESPONSE, InfoResponse({{102, true, 1}}, -999));
    EXPECT_TRUE(mounts()->GetMountInfo(102)->isLock);
    EXPECT_EQ(events.texts, std::vector<std::string>{"refused"});
    Deliver(pb::ID_S2C_MOUNT_INFO_RESPONSE, InfoResponse({}));
    EXPECT_EQ(Order(), (std::vector<int>{101, 103, 102}));
    // The count and the sums come from the entries of the latest answer, so they drop to zero
    // although 101 and 103 keep their unlocked state and their places.
    EXPECT_EQ(mounts()->get_curMountUnlockNum(), 0);
    EXPECT_TRUE(Totals().empty());
    // The single entry belongs to the refusal. The empty answer raised no list event.
    EXPECT_EQ(events.log, (std::vector<std::pair<int, int>>{{107, -1}}));
}

TEST_F(MountTest, ActivationRaisesTheListEventThenTheActivatedFlag) {
    MountEvents events;
    pb::PBMsgS2CMountActivateNotice notice;
    notice.set_activate_mount_id(101);
    Deliver(pb::ID_S2C_MOUNT_ACTIVATE_NOTICE, notice);
    EXPECT_TRUE(mounts()->IsActivateMount(101));
    EXPECT_TRUE(mount()->CanMount());
    // Mount id 0 means that no mount is active, so this notice takes 101 off again and the flag
    // event carries 0.
    notice.set_activate_mount_id(0);
    Deliver(pb::ID_S2C_MOUNT_ACTIVATE_NOTICE, notice);
    pb::PBMsgS2CMountActivateResponse refused;
    refused.set_ret_code(-999);
    refused.set_mount_id(103);
    Deliver(pb::ID_S2C_MOUNT_ACTIVATE_RESPONSE, refused);
    // Two entries for activating, two for deactivating, and one for the refusal, which raises
    // neither the list event nor the flag event.
    EXPECT_EQ(events.log, (std::vector<std::pair<int, int>>{{8553, -1}, {8552, 1}, {8553, -1}, {8552, 0}, {107, -1}}));
    EXPECT_FALSE(mounts()->HasActivateMount());
    EXPECT_FALSE(mount()->CanMount());
}

TEST_F(MountTest, TheGotoButtonActivatesUnlocksOrOpensTheTipsOfTheFirstCost) {
    MountEvents events;
    Deliver(pb::ID_S2C_MOUNT_INFO_RESPONSE, InfoResponse({{101, true, 0}}));
    mounts()->ActivateMount(101);
    auto& all = mounts()->GetAllMountInfo();
    // Item 0 names no cost, and the selection lands on 101, the head of the list.
    mounts()->RefreshSelMountInfo(&all, 0);
    EXPECT_EQ(mounts()->GetCurSelMountInfo()->mountId, 101);
    mounts()->OnHandleMountGotoLogic();
    EXPECT_EQ(events.texts, std::vector<std::string>{"already active"});

    // Mount 103 is still locked here, so the button deals with its cost instead of activating it.
    mounts()->RefreshSelMountInfo(&all, 9002);
    ASSERT_EQ(mounts()->GetCurSelMountInfo()->mountId, 103) << "the mount whose cost names the item";
    mounts()->OnHandleMountGotoLogic();
    EXPECT_EQ(Singleton<ItemTipsManager>::GetInstance()->shownItems(), std::vector<int>{9002})
        << "unlock type 2 opens the tips";
    mounts()->RefreshSelMountInfo(&all, 5555);
    EXPECT_EQ(mounts()->GetCurSelMountInfo()->mountId, 103) << "an unknown item keeps the selection";

    const MountInfo* crane = mounts()->GetMountInfo(102);
    mounts()->OnSelectMount(const_cast<MountInfo*>(crane));
    mounts()->OnHandleMountGotoLogic();
    EXPECT_TRUE(Sent<pb::PBMsgC2SMountUnlockRequest>(pb::ID_C2S_MOUNT_UNLOCK_REQUEST, 0).empty())
        << "two of item 9001 are not in the bag";
    mounts()->OnSelectMount(mounts()->GetMountInfo(101));
    // Clears the active mount first. With 101 still active the button would only show the "already
    // active" text and send no request.
    mounts()->ActivateMount(0);
    mounts()->OnHandleMountGotoLogic();
    auto activate = Sent<pb::PBMsgC2SMountActivateRequest>(pb::ID_C2S_MOUNT_ACTIVATE_REQUEST, 1);
    ASSERT_EQ(activate.size(), 1u);
    EXPECT_EQ(activate[0].mount_id(), 101);

    EXPECT_FALSE(mounts()->GetMountFuncIndicator(2));
    mounts()->SetMountFuncIndicator(2, true);
    mounts()->SetMountFuncIndicator(1, true);
    // Both indicators were set to true, yet only 1 reads back as true after the second call.
    EXPECT_FALSE(mounts()->GetMountFuncIndicator(2));
    EXPECT_TRUE(mounts()->GetMountFuncIndicator(1));
    EXPECT_EQ(mounts()->GetMountInfoList(2).size(), 1u);
}

// A plain TEST, so no fixture has installed configuration. The first query finds nothing, and if
// that empty result were cached, the count after Install would stay 0 instead of 3.
TEST(MountListWithoutConfiguration, IsBuiltOnceTheConfigurationArrives) {
    testing::TempDataRoot root;
    auto* mounts = Singleton<MountManager>::GetInstance();
    EXPECT_TRUE(mounts->GetAllMountInfo().empty());
    MountConfig().Install();
    EXPECT_EQ(mounts->GetAllMountCount(), 3) << "an early miss is not kept";
}

}  // namespace zt::mounttest
