/*
 * Shared ground for the pet window tests: a small pet configuration, a builder for pet messages
 * and a fixture that connects the client to a loopback server. State goes in through SetPet and
 * Bag, windows come up through Open, and Sent reads the resulting requests back from the server.
 * The ids and caps here are what the expected texts and costs in the tests are worked out from, so
 * a change to them changes those expectations too. A derived fixture calls the base SetUp first,
 * then installs its windows and starts the UI manager.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/items/PackDataManager.h"
#include "features/pets/UserPetMgr.h"
#include "features/pets/tests/LoopbackRecords.h"
#include "features/pets/tests/PetTestSupport.h"
#include "net/NetHandlerRegister.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/LoopbackPump.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/enums/attribute.pb.h"
#include "protocol/messages/item.pb.h"
#include "protocol/messages/pet.pb.h"
#include "shell/GameScripts.h"
#include "testing/CompanionConfigBuilder.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/ItemFixture.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIManager.h"

namespace zt::petwindowtest {

// The entity id given to the pet in PetWindowInfo, which tests expect to find again in the
// requests sent.
constexpr int PetEntity = 50;
constexpr int WashItem = 9101, DanItem = 9401, DanItemB = 9402;
constexpr int Growth = pb::PROPERTY_PET_CHENGZHANG_FIXED, Attack = pb::PROPERTY_PET_PROPERTY_ATTACK,
              Defence = pb::PROPERTY_PET_PROPERTY_DEFENCE;

// Pet 7 of rank 1, washed for one item 9101; aptitude caps: growth 15000,
// attack 2000, defence 500. Duans 1 to 3 with growth coefficients 0.05,
// 0.1 and 0; duan 1 offers pill 1 (one item 9401, chance 150) and pill 2
// (one item 9402, chance 99), both to duan 2.
inline testing::CompanionConfigBuilder PetWindowConfig() {
    // Costs are written as item and count, so "9101,1" is one item 9101. Growth coefficients are
    // in ten-thousandths: 500.0f stands for 0.05 and 1000.0f for 0.1.
    testing::CompanionConfigBuilder config;
    config.Pet({7,
                {{1, "Novice", 2, "9101,1",
                  {{Growth, {{100, 1, 15000}}}, {Attack, {{100, 1, 2000}}}, {Defence, {{100, 1, 500}}}}},
                 {2, "Adept", 3, "", {}}}})
        .PetCommon({5,
                    {},
                    {{1, "pill one", false}, {2, "pill two", false}},
                    {{1, 500.0f, {{1, 150, "9401,1", 2, 0}, {2, 99, "9402,1", 2, 0}}}, {2, 1000.0f, {}}, {3, 0, {}}}})
        .PetSkillSlots({{0, 1, 1}})
        .Item(WashItem, 1)
        .Item(DanItem, 1)
        .Item(DanItemB, 1)
        .NoticeCode(-50504, "short {0}");
    return config;
}

// One aptitude of a pet info: its saved value and, when given, the roll.
struct AptitudeSpec {
    // A rolled value of 0 means no roll, so a roll that comes out as 0 cannot be described with
    // this type.
    int type = 0, value = 0, rolled = 0;
};

// The template id 7, jie 1 and duan 1 must match entries of PetWindowConfig, because costs, caps
// and pills are looked up there.
inline pb::PBMsgPetInfo PetWindowInfo(const std::vector<AptitudeSpec>& aptitudes,
                                     const std::vector<pb::PBMsgPetSkillSlot>& slots = {}) {
    pb::PBMsgPetInfo info;
    info.set_pet_entity_id(PetEntity);
    info.set_pet_tpl_id(7);
    info.set_name("Rex");
    info.set_jie(1);
    info.set_level(12);
    info.set_duan(1);
    info.set_energy(100);
    for (const AptitudeSpec& a : aptitudes) {
        pb::PBBasicProperty* p = info.add_zi_zhi();
        p->set_property_type(static_cast<pb::EPropertyType>(a.type));
        p->set_property_value(a.value);
        // The roll goes into a separate list under the same property type. Without one the
        // aptitude has no entry there, so the two lists can differ in length and are matched by
        // type, not by position.
        if (a.rolled) {
            pb::PBBasicProperty* r = info.add_last_zi_zhi();
            r->set_property_type(static_cast<pb::EPropertyType>(a.type));
            r->set_property_value(a.rolled);
        }
    }
    for (const pb::PBMsgPetSkillSlot& slot : slots) *info.add_skill_slot() = slot;
    return info;
}

// The UI manager with the pet windows the test installs, and the client
// on the loopback server so that requests can be read off the wire.
class PetWindowTest : public testing::DataRootTest {
public:
    // Scripts, configuration and message handlers are all registered before the connection is
    // made, so they are ready for whatever arrives over it.
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        PetWindowConfig().Install();
        NetHandlerRegister::RegisterAllHandler();
        net = MonoBehaviourSingle<NetManager>::GetInstance();
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
    }
    void TearDown() override { testing::DestroyNetManager(); }

    // Hands the pet over through the manager's own notify handler, as a pet message would. The
    // notice is a local and lasts just for this call.
    void SetPet(const std::vector<AptitudeSpec>& aptitudes, const std::vector<pb::PBMsgPetSkillSlot>& slots = {}) {
        pb::PBMsgS2CPetNotify notice;
        *notice.add_pet_info() = PetWindowInfo(aptitudes, slots);
        pets()->OnlineNotifyPet(&notice);
    }
    void Bag(const std::vector<testing::GridSpec>& grids) { pettest::InitBag(grids); }
    static ZtUIManager* panels() { return SingleBase<ZtUIManager>::GetInstance(); }
    static UserPetMgr* pets() { return Singleton<UserPetMgr>::GetInstance(); }
    // Showing a panel may take several frames, so this steps until it is visible and once more
    // after that. The result is null when the panel is not a T, which is why tests assert on it
    // before use.
    template <class T>
    T* Open(const std::string& name, runtime::BoxArray args = {}) {
        panels()->ShowPanel(name, true, {}, args);
        EXPECT_TRUE(frames.StepUntil([&] { return panels()->IsPanelVisible(name); }));
        frames.Step();
        return dynamic_cast<T*>(panels()->GetPanel(name));
    }
    // T must be the message type that belongs to the id, since the records are returned as T.
    template <class T>
    std::vector<T> Sent(int id, std::size_t atLeast) {
        return testing::SentRecords<T>(server, id, atLeast);
    }

    // Members are destroyed in reverse order, so the UI goes first and the server last, after
    // TearDown has already destroyed the net manager.
    testing::FakeGameServer server;
    testing::FrameStepper frames;
    testing::UiPanelFixture ui;
    // Points at the singleton and is not owned here; it is valid from SetUp until TearDown.
    NetManager* net = nullptr;
};

}  // namespace zt::petwindowtest
