#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ClientEventManager.h"
#include "features/equip/EntityEquipManager.h"
#include "features/equip/EquipPromoteController.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackHandleManager.h"
#include "net/MsgCodeManager.h"
#include "net/NetHandlerRegister.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/LoopbackPump.h"
#include "net/tests/SettleSends.h"
#include "platform/runtime/StringFormat.h"
#include "protocol/ids/possessions.pb.h"
#include "testing/EquipFixture.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/ItemFixture.h"
#include "testing/TempDataRoot.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt::equiptest {

// Templates of the small item sheet the equipment tests share: a sword for
// the player's occupation 1, a sword for occupation 2, a helmet and a dress
// (the dress may be stamped), a strengthen stone and an engrave stone.
constexpr int Sword = 1001, OtherSword = 1002, Helmet = 1003, Dress = 1004, Stone = 4001, EngraveStone = 4002;
constexpr int PlayerOccupation = 1, PlayerGender = 2;

inline testing::ItemFixtureBuilder EquipItems() {
    testing::ItemFixtureBuilder items;
    items.Item({.id = Sword, .family = 1, .type = 100, .itemClass = 3, .level = 30, .occupations = "10", .name = "Sword",
                .equipType = 1, .equipSlot = 1, .stageRefineLibraries = {1, 2, 3}})
        .Item({.id = OtherSword, .family = 1, .type = 100, .itemClass = 3, .level = 30, .occupations = "01",
               .equipType = 1, .equipSlot = 1})
        .Item({.id = Helmet, .family = 1, .type = 100, .itemClass = 2, .level = 10, .occupations = "10",
               .equipType = 2, .equipSlot = 2})
        .Item({.id = Dress, .family = 1, .type = 100, .itemClass = 4, .level = 40, .occupations = "10",
               .equipType = 3, .equipSlot = 3, .canStamp = true})
        .Item({.id = Stone, .family = 4, .type = 401})
        .Item({.id = EngraveStone, .family = 4, .type = 402})
        .MsgCode(-999, "refused")
        .MsgCode(-50903, "cannot stamp")
        .MsgCode(50015, "{0} reached stage {1}");
    return items;
}

// One raised event with its arguments as texts.
struct Raised {
    int id = 0;
    std::vector<std::string> args;
    bool operator==(const Raised&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Raised& r) {
    out << r.id << "(";
    for (const auto& a : r.args) out << a << ",";
    return out << ")";
}

class EventLog {
public:
    explicit EventLog(std::vector<int> ids) {
        auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
        for (int id : ids)
            events->RegisterEvent(id, EventDelegate([this](const ClientEvent& e) {
                                      Raised r{e.eventId(), {}};
                                      for (const runtime::Box& arm : e.arms()) r.args.push_back(Text(arm));
                                      log.push_back(std::move(r));
                                  }));
    }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const Raised& r : log) ids.push_back(r.id);
        return ids;
    }
    std::vector<int> Take() {
        std::vector<int> ids = Ids();
        log.clear();
        return ids;
    }
    std::vector<Raised> log;

private:
    static std::string Text(const runtime::Box& arm) {
        if (const bool* b = arm.Get<bool>()) return *b ? "true" : "false";
        if (const int* i = arm.Get<int>()) return std::to_string(*i);
        if (const float* f = arm.Get<float>()) return runtime::Format("{0}", *f);
        if (const std::string* s = arm.Get<std::string>()) return *s;
        return "?";
    }
};

// A client connected to the loopback game server with every handler bound,
// the return codes shown, the player entity at a level, and the item sheet
// with the given equipment configuration.
class ConnectedEquip : public testing::DataRootTest {
protected:
    void Install(const testing::EquipConfigBuilder& config, testing::ItemFixtureBuilder items = EquipItems()) {
        config.AddTo(items).Install();
        NetHandlerRegister::RegisterAllHandler();
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        SingleBase<EquipPromoteController>::GetInstance()->Init();
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
    }
    static UserEntity* Player(int level) {
        pb::PBEntity record;
        record.set_entity_id(1);
        record.mutable_position()->set_x(0);
        record.mutable_player_main_data()->set_occupation(static_cast<pb::PBOccupationType>(PlayerOccupation));
        record.mutable_player_main_data()->set_gender(static_cast<pb::PBGenderType>(PlayerGender));
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, record);
        UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
        if (user) user->get_Attributes()->set_level(level);
        return user;
    }
    void TearDown() override {
        testing::DestroyNetManager();
        server.Stop();
    }

    bool Deliver(int id, const std::string& body, const std::function<bool()>& done) {
        if (!server.Send(id, body)) return false;
        return testing::PumpUntil(frames, done);
    }
    // Delivers a frame, then an empty storage update as a marker, and pumps
    // until the marker's 10092 arrived: the frame before it was handled.
    void DeliverThenMark(int id, const std::string& body) {
        ASSERT_TRUE(server.Send(id, body));
        const int before = marks_;
        ASSERT_TRUE(server.Send(pb::ID_EQUIP_STORAGE_UPDATE, testing::EquipStorageUpdateBody({})));
        ASSERT_TRUE(testing::PumpUntil(frames, [&] { return marks_ > before; }));
    }
    // The bag's first message with the worn equipment and a main pack.
    void SendBag(const pb::PBEquipStorage& storage, const std::vector<testing::GridSpec>& main = {}) {
        const std::string body = testing::PackInitWithEquipBody({testing::MakePack(1, 40, main)}, storage);
        const int before = marks_;
        ASSERT_TRUE(Deliver(pb::ID_ITEM_PACK_INIT, body, [&] { return marks_ > before; }));
    }
    // Pumps until `count` frames `id` reached the server, then settles: the
    // frames returned are every one of `id` sent before the call.
    std::vector<testing::FakeGameServer::ReceivedFrame> Sent(int id, std::size_t count) {
        frames.StepUntil([&] { return server.ReceivedWithId(id).size() >= count; }, testing::QuietFrames);
        EXPECT_TRUE(testing::SettleSends(server)) << "the marker behind the requests never arrived";
        return server.ReceivedWithId(id);
    }
    template <class T>
    static T Parse(const testing::FakeGameServer::ReceivedFrame& frame) {
        T record;
        record.ParseFromString(frame.body);
        return record;
    }

    static EquipPromoteController* Hub() { return SingleBase<EquipPromoteController>::GetInstance(); }
    static EntityEquipManager* Worn() { return EntityEquipManager::GetInstance(); }

    testing::FakeGameServer server;
    testing::FrameStepper frames;
    NetManager* net = nullptr;

private:
    int marks_ = 0;
    [[maybe_unused]] const bool markerBound_ = [this] {
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
            EntityEquipManager::EquipReadyEvent, EventDelegate([this](const ClientEvent&) { ++marks_; }));
        return true;
    }();
};

}  // namespace zt::equiptest
