#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/ClientEventManager.h"
#include "features/pets/MountAbility.h"
#include "features/pets/MountManager.h"
#include "net/NetHandlerRegister.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/LoopbackPump.h"
#include "protocol/ids/possessions.pb.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/mount.pb.h"
#include "protocol/messages/scene_entity.pb.h"
#include "features/pets/tests/LoopbackRecords.h"
#include "testing/CompanionConfigBuilder.h"
#include "testing/FakeGameServer.h"
#include "testing/TempDataRoot.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/entities/tests/CharacterFixtures.h"
#include "world/entities/tests/EntityFixtures.h"

namespace zt::mounttest {

// Mounts of the fixture: 101 a ground horse, 102 a sky crane, 103 a ground
// ox, 105 another sky crane; 104 has no client info. Collection order 101, 102, 103 (unlock by
// paying item 9001 for 102); show and hide effects 71 and 72, the horse's own
// effect 81, the horse's animation speeds 900, the ox's 901.
inline testing::CompanionConfigBuilder MountConfig() {
    testing::CompanionConfigBuilder config;
    config.MountSheet({101, 1, "mount_horse", "Saddle", "Hips", 3, 900, 81, 5, {"run", "idle", "run", ""}, true, true,
                       "Horse", "head_horse", 6.5f})
        .MountSheet({102, 2, "mount_crane", "Back", "Hips", 4, 0, 0, 0, {}, true, false, "Crane", "head_crane", 8.0f})
        .MountSheet({103, 1, "mount_ox", "Saddle", "Hips", 5, 901, 0, 0, {}, true, false, "Ox", "head_ox", 4.0f})
        .MountSheet({104, 1, "", "", "", 0, 0, 0, 0, {}, false})
        .MountSheet({105, 2, "mount_crane", "Back", "Hips", 4, 0, 0, 0, {}})
        .MountItem({101, 1, "", {{1, 10}, {2, 5}}})
        .MountItem({102, 1, "9001,2", {{2, 7}, {3, 1}}})
        .MountItem({103, 2, "9002,1", {{3, 4}}})
        .AnimationSpeed({900, {{"run", 2.0f}, {"walk", 0.0f}}})
        .AnimationSpeed({901, {{"run", 8.0f}}})
        .MountSetting(71, 72)
        .NoticeCode(51204, "holding someone")
        .NoticeCode(51205, "being held")
        .NoticeCode(51250, "already active")
        .NoticeCode(-999, "refused");
    // The effect sets 71, 72, 81 each hold one effect (710, 720, 810) that
    // waits long before it starts, so it stays listed.
    for (auto [set, effect] : {std::pair{71, 710}, {72, 720}, {81, 810}}) {
        config.Row("ConfAnimationFxSet", set, "ConfAnimationFxSet", testing::RowMessage().Int32(1, set).Int32(14, effect));
        config.Row("ConfEffect", effect, "ConfEffect",
                   testing::RowMessage().Int32(1, effect).String(11, "fx").Float(13, 1000.0f).Int32(15, 0));
    }
    testing::RegisterModelBones("mount_horse", {"Root/Saddle"});
    testing::RegisterModelBones("mount_crane", {"Root/Back"});
    testing::RegisterModelBones("mount_ox", {"Root/Saddle"});
    return config;
}

// The mount equipment configuration, and the slots of an answer.
inline testing::RowMessage Property(int type, int value) { return testing::RowMessage().Int32(1, type).Int32(2, value); }

// Two slots (1 and 2), levels 0 to 3: level 0 trains for free, level 1 costs
// item 9001 and money 9002 and needs role level 20, level 2 two of item
// 9001 alone; grades up to level 1 and
// up to 3; resonance tiers at 1 and 2.
inline testing::RowMessage EquipConfig() {
    testing::RowMessage config;
    for (int slot : {1, 2}) {
        testing::RowMessage item;
        item.Int32(1, slot).Int32(2, 10 * slot).Int32(3, 3);
        for (int level = 0; level <= 3; ++level) {
            testing::RowMessage entry;
            entry.Int32(1, level).Int32(2, level == 1 ? 20 : 1).String(3, level == 1 ? "9001,1;9002,100" : level == 2 ? "9001,2" : "");
            entry.Message(5, Property(1, 10 * (level + 1)));
            if (level == 0) entry.Message(5, Property(2, slot));
            entry.Message(6, testing::RowMessage().Int32(1, 0).Int32(2, 10)).Message(6, testing::RowMessage().Int32(1, 50).Int32(2, 60));
            item.Message(4, entry);
        }
        config.Message(12, item);
    }
    config.Message(13, testing::RowMessage().Int32(1, 1).Message(2, Property(3, 100)));
    config.Message(13, testing::RowMessage().Int32(1, 2).Message(2, Property(3, 200)));
    config.Message(14, testing::RowMessage().Int32(1, 0).Int32(2, 1)).Message(14, testing::RowMessage().Int32(1, 50).Int32(2, 2));
    config.Message(15, testing::RowMessage().Int32(1, 1).Int32(2, 2).Int32(3, 1).Message(4, testing::RowMessage().Int32(1, 1).String(2, "a1")));
    config.Message(15, testing::RowMessage().Int32(1, 2).Int32(2, 3).Int32(3, 3).Message(4, testing::RowMessage().Int32(1, 1).String(2, "a2")));
    config.Int32(16, 77);
    return config;
}

inline pb::PBMountEquipItemList Slots(std::initializer_list<std::tuple<int, bool, int, int>> slots) {
    pb::PBMountEquipItemList list;
    for (auto [id, unlock, level, zhufu] : slots) {
        pb::PBMountEquipItem* item = list.add_equip_list();
        item->set_equip_id(static_cast<pb::EMountEquipType>(id));
        item->set_is_unlock(unlock);
        item->set_cur_level(level);
        item->set_cur_zhufu(zhufu);
        item->mutable_equip_pro()->add_property_list();
    }
    return list;
}

// The events the mount manager raises as (id, first bool argument as 0/1, or -1 without one).
class MountEvents {
public:
    MountEvents() {
        for (int id : {8552, 8553, 8554, 54, 107})
            ClientEventManager::GetInstance()->RegisterEvent(id, EventDelegate([this](const ClientEvent& e) {
                                                                 bool flag = false;
                                                                 std::string text;
                                                                 int arg = -1;
                                                                 if (e.GetParameter(0, flag)) arg = flag;
                                                                 if (e.GetParameter(0, text)) texts.push_back(text);
                                                                 log.emplace_back(e.eventId(), arg);
                                                             }));
    }
    std::vector<std::pair<int, int>> log;
    std::vector<std::string> texts;
};

// A client with the handlers on the loopback server, the mount configuration
// and the player's own entity (id 1) standing at the origin.
class MountTest : public testing::DataRootTest {
public:
    void SetUp() override {
        MountConfig().Install();
        NetHandlerRegister::RegisterAllHandler();
        net = MonoBehaviourSingle<NetManager>::GetInstance();
        // The rest answer with code 0 does nothing: it marks the end of a delivery.
        net->Register<pb::PBMsgS2CMountRestResponse>(
            pb::ID_S2C_MOUNT_REST_RESPONSE,
            MsgPBCallbackDelegate<pb::PBMsgS2CMountRestResponse>(
                [this](int, const std::shared_ptr<pb::PBMsgS2CMountRestResponse>&) { ++delivered; }));
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames.frames, server));
        Singleton<EntityManager>::GetInstance()->AddEntity(1, 0, testing::UserRecord(1, 500));
        user = Singleton<EntityManager>::GetInstance()->get_userEntity();
        ASSERT_NE(user, nullptr);
        user->SetLayer(1);
        frames.Step();
        frames.Step();
    }
    void TearDown() override { testing::DestroyNetManager(); }

    template <class T>
    void Deliver(int id, const T& message) {
        const int before = delivered;
        ASSERT_TRUE(server.Send(id, message.SerializeAsString()));
        ASSERT_TRUE(server.Send(pb::ID_S2C_MOUNT_REST_RESPONSE, ""));
        ASSERT_TRUE(testing::PumpUntil(frames.frames, [&] { return delivered > before; }));
    }
    void MountUpdate(int entityId, int mountId) {
        pb::PBMsgS2CEntityMountUpdate update;
        update.set_entity_id(entityId);
        update.set_mount_id(mountId);
        Deliver(pb::ID_SCEEN_ENTITY_UPDATE_MOUNT, update);
    }
    template <class T>
    std::vector<T> Sent(int id, std::size_t atLeast) {
        return testing::SentRecords<T>(server, id, atLeast);
    }

    static MountManager* mounts() { return Singleton<MountManager>::GetInstance(); }
    MountAbility* mount() const { return user->get_Mount(); }

    testing::FakeGameServer server;
    testing::CharacterFrames frames;
    NetManager* net = nullptr;
    UserEntity* user = nullptr;
    int delivered = 0;
};

}  // namespace zt::mounttest
