/*
 * Drives the mount equipment slots with simulated server answers and checks what the MountManager
 * makes of them. The fixture installs slot and notice configuration, Info delivers a starting slot
 * list, and each test then sends change or training messages on top of it. Results are read back
 * from the slots, the requests sent and the notice texts collected in events. Steps within a test
 * build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include <limits>

#include "features/pets/tests/MountTestSupport.h"

namespace zt::mounttest {

namespace {

class MountEquipTest : public MountTest {
public:
    void SetUp() override {
        MountTest::SetUp();
        // The two notice texts make results visible in events.texts: a bless gain of 30 reads
        // "bless +30", and a level-up fills in the name and the new level.
        MountConfig()
            .MountEquip(EquipConfig())
            .NoticeCode(MountManager::LevelUpCode, "{0} is now level {1}")
            .NoticeCode(MountManager::BlessGainedCode, "bless +{0}")
            .Install();
    }
    void Info(const pb::PBMountEquipItemList& slots) {
        // The return code stays unset and reads as 0, so the manager accepts the answer.
        pb::PBMsgS2CMountInfoResponse info;
        *info.mutable_equip_list() = slots;
        info.set_equip_power(40);
        Deliver(pb::ID_S2C_MOUNT_INFO_RESPONSE, info);
    }
    // Turns properties into type and value pairs that EXPECT_EQ can compare and print. A null list
    // and an empty one both give an empty result, so tests that care about null compare the
    // pointer itself.
    static std::vector<std::pair<int, int>> Pairs(const std::vector<ConfEquipBaseProperty>* list) {
        std::vector<std::pair<int, int>> pairs;
        if (list)
            for (const auto& p : *list) pairs.emplace_back(p.property_type(), p.property_value());
        return pairs;
    }
    // Constructed with the fixture, before SetUp, and it collects texts for the whole test. Checks
    // therefore look at texts.back() for the latest one.
    MountEvents events;
};

TEST_F(MountEquipTest, SlotsAreBuiltFromTheInfoAnswerAndResonanceFollowsTheLowestLevel) {
    // Each entry is slot, unlocked, level and bless. Slot 1 starts unlocked at level 1 and slot 2
    // locked at level 0, so the lowest level is 0.
    Info(Slots({{1, true, 1, 20}, {2, false, 0, 0}}));
    ASSERT_EQ(mounts()->get_mountEquipList().size(), 2u);
    const MountEquipInfo* first = mounts()->GetMountEquipInfo(1);
    EXPECT_EQ(first->unlockLv, 10);
    EXPECT_EQ(first->maxLevel, 3);
    EXPECT_EQ((std::vector<int>{first->itemClass, first->grade}), (std::vector<int>{2, 1}));
    EXPECT_EQ(first->icon, "a1");
    EXPECT_EQ(first->curProperty.size(), 1u);
    ASSERT_NE(first->levelConf, nullptr);
    EXPECT_EQ(first->levelConf->equip_level(), 1);
    // For property type 1 the slot gives 20 at level 1, as the total below shows, and would give
    // 30 at level 2.
    EXPECT_EQ(MountManager::GetMountEquipNextProperty(first, 1), 30);  // level 2
    const MountEquipInfo* locked = mounts()->GetMountEquipInfo(2);
    EXPECT_EQ(locked->levelConf, nullptr);
    EXPECT_FALSE(locked->nextProperty.has_value());
    EXPECT_TRUE(mounts()->HasUnlockMountEquip());
    EXPECT_EQ(mounts()->GetMountEquipRuleID(), 77);
    const auto total = mounts()->GetMountEquipTotalProperty();
    ASSERT_TRUE(total.has_value());
    EXPECT_EQ(Pairs(&*total), (std::vector<std::pair<int, int>>{{1, 20}}));

    // Starts at -1 so that the 0 read back proves the call wrote it even though it returned null.
    int level = -1;
    EXPECT_EQ(mounts()->GetCurResonanceProperty(level), nullptr);  // a slot at level 0
    EXPECT_EQ(level, 0);
    // Starts as true, the opposite of the expected answer, so an output left untouched would fail
    // the check.
    bool isMax = true;
    int next = 0, count = 0;
    EXPECT_EQ(Pairs(mounts()->GetNextResonanceProperty(0, isMax, next, count)), (std::vector<std::pair<int, int>>{{3, 100}}));
    // The flag becomes 0 or 1 in the vector, so one comparison covers all three outputs: not at
    // the maximum, next level 1, count 1.
    EXPECT_EQ((std::vector<int>{isMax, next, count}), (std::vector<int>{0, 1, 1}));

    // The change notice replaces the list; the selection follows its slot.
    mounts()->OnSelectMountEquip(mounts()->GetMountEquipInfo(2));
    // Pointers fetched before this notice belong to the old list, so everything below asks for its
    // slot again. Levels 3 and 2 make the lowest level 2.
    pb::PBMsgS2CMountEquipChangeNotice notice;
    *notice.mutable_equip_list() = Slots({{1, true, 3, 0}, {2, true, 2, 5}});
    notice.set_equip_power(90);
    Deliver(pb::ID_S2C_MOUNT_EQUIP_CHANGE_NOTICE, notice);
    EXPECT_EQ(mounts()->get_mountEquipTotalPower(), 90);
    ASSERT_TRUE(mounts()->IsSeletMountEquip(2));
    // Compares addresses: the selection must be the new list's entry for slot 2, not a leftover of
    // the old one.
    EXPECT_EQ(mounts()->GetCurSelMountEquip(), mounts()->GetMountEquipInfo(2));
    EXPECT_FALSE(mounts()->GetMountEquipInfo(1)->nextProperty.has_value());  // at the top level
    EXPECT_EQ(MountManager::GetMountEquipNextProperty(mounts()->GetMountEquipInfo(1), 1), 0);
    EXPECT_EQ(Pairs(mounts()->GetCurResonanceProperty(level)), (std::vector<std::pair<int, int>>{{3, 200}}));
    EXPECT_EQ(level, 2);
    // Level 2 is the highest resonance level, so there is no next entry. isMax was set to false by
    // the earlier call, which makes true a fresh result.
    EXPECT_EQ(mounts()->GetNextResonanceProperty(2, isMax, next, count), nullptr);
    EXPECT_TRUE(isMax);
    std::string reason;
    // Slot 1 stands at level 3 of 3, so it can't be upgraded.
    EXPECT_FALSE(MountManager::IsMountEquipCanUpgrade(mounts()->GetMountEquipInfo(1), reason));
}

TEST_F(MountEquipTest, TrainingChecksItsCostSendsOnceAtATimeAndTheAnswerUpdatesTheSlot) {
    Info(Slots({{1, true, 0, 0}, {2, true, 1, 0}}));
    // Level 1 costs item 9001, which the bag does not hold: nothing is sent.
    mounts()->OnSelectMountEquip(mounts()->GetMountEquipInfo(2));
    EXPECT_FALSE(mounts()->OnClickUpgradeMountEquip(nullptr));
    // Switches to paying with yuanbao in place of the item. The flag is cleared again below,
    // because the request sent later must carry use_yuanbao as false.
    mounts()->set_isCostReplace(true);
    EXPECT_FALSE(mounts()->OnClickUpgradeMountEquip(nullptr));  // nothing to pay in yuanbao with
    mounts()->set_isCostReplace(false);
    std::string reason;
    EXPECT_FALSE(MountManager::IsMountEquipCanUpgrade(mounts()->GetMountEquipInfo(2), reason));  // role level 20 needed

    // Level 0 trains for free; a second click while it is in flight sends nothing.
    mounts()->OnSelectMountEquip(mounts()->GetMountEquipInfo(1));
    EXPECT_TRUE(mounts()->OnClickUpgradeMountEquip(nullptr));
    EXPECT_FALSE(mounts()->OnClickUpgradeMountEquip(nullptr));
    const auto sent = Sent<pb::PBMsgC2SMountEquipTrainRequest>(pb::ID_C2S_MOUNT_EQUIP_TRAIN_REQUEST, 1);
    // Two clicks but exactly one request: the second was stopped on the client and did not reach
    // the server.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].equip_id(), 1);
    EXPECT_FALSE(sent[0].use_yuanbao());

    std::vector<const MountEquipInfo*> trained;
    int refused = 0;
    ClientEventManager::GetInstance()->RegisterEvent(MountManager::EventMountEquipTrained,
                                                     EventDelegate([&](const ClientEvent& e) {
                                                         // Starts null, so a parameter that could not be read
                                                         // would show up as a null entry in trained.
                                                         MountEquipInfo* info = nullptr;
                                                         e.GetParameter(0, info);
                                                         trained.push_back(info);
                                                     }));
    ClientEventManager::GetInstance()->RegisterEvent(MountManager::EventMountEquipTrainRefused,
                                                     EventDelegate([&](const ClientEvent&) { ++refused; }));
    // The level stays 0 while bless rises from 0 to 30, so the text reports a gain of 30 and not a
    // level-up.
    pb::PBMsgS2CMountEquipTrainResponse answer;
    *answer.mutable_cur_equip() = Slots({{1, true, 0, 30}}).equip_list(0);
    answer.set_equip_power(55);
    Deliver(pb::ID_S2C_MOUNT_EQUIP_TRAIN_RESPONSE, answer);
    EXPECT_FALSE(mounts()->get_isLockBless());
    EXPECT_EQ(mounts()->get_mountEquipTotalPower(), 55);
    EXPECT_EQ(events.texts.back(), "bless +30");

    // The same answer is reused with bless still at 30 and only the level raised, so this time the
    // level-up text appears.
    answer.mutable_cur_equip()->set_cur_level(1);
    Deliver(pb::ID_S2C_MOUNT_EQUIP_TRAIN_RESPONSE, answer);
    const MountEquipInfo* slot = mounts()->GetMountEquipInfo(1);
    EXPECT_EQ(slot->curLevel, 1);
    EXPECT_EQ(slot->levelConf->equip_level(), 1);
    EXPECT_EQ(MountManager::GetMountEquipNextProperty(slot, 1), 30);
    EXPECT_EQ(events.texts.back(), " is now level 1");  // no name text configured for the grade
    // Both events carry the same address as the slot fetched afterwards: a training answer updates
    // the slot in place, unlike the change notice, which replaces the list.
    EXPECT_EQ(trained, (std::vector<const MountEquipInfo*>{slot, slot}));

    // Locked by hand so that the refusal has something to release. Otherwise the check for false
    // below would pass without the handler doing anything.
    mounts()->set_isLockBless(true);
    answer.set_ret_code(-999);
    Deliver(pb::ID_S2C_MOUNT_EQUIP_TRAIN_RESPONSE, answer);
    EXPECT_EQ(refused, 1);
    EXPECT_FALSE(mounts()->get_isLockBless());
    EXPECT_EQ(slot->curLevel, 1);
}

// The gain is after minus before, and with 32-bit values it can exceed the 32-bit signed range.
// From -1 to 2147483647 it is 2147483648, so the subtraction has to be done in a wider type.
TEST_F(MountEquipTest, TheBlessGainOfExtremeServerBlessingsIsCountedWide) {
    constexpr int Lowest = std::numeric_limits<std::int32_t>::min(), Highest = std::numeric_limits<std::int32_t>::max();
    const struct {
        int before, after;
        const char* text;
    } cases[] = {{-1, Highest, "bless +2147483648"},
                 {Lowest, Highest, "bless +4294967295"},
                 {Lowest, 100000, "bless +2147583648"}};
    for (const auto& c : cases) {
        // Every round delivers a new starting bless, so the gain is measured from this value and
        // not from the previous round's result.
        Info(Slots({{1, true, 0, c.before}}));
        pb::PBMsgS2CMountEquipTrainResponse answer;
        *answer.mutable_cur_equip() = Slots({{1, true, 0, c.after}}).equip_list(0);
        Deliver(pb::ID_S2C_MOUNT_EQUIP_TRAIN_RESPONSE, answer);
        // Calling back() on an empty vector is undefined, so stop here first. The three expected
        // texts differ, so one left from an earlier round can't satisfy the next check.
        ASSERT_FALSE(events.texts.empty());
        EXPECT_EQ(events.texts.back(), c.text);
    }
}

}  // namespace
}  // namespace zt::mounttest
