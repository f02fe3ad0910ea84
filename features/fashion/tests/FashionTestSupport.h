/*
 * Sets up the client that the fashion tests run on: a small fashion configuration, a loopback
 * server, window panels and the player's own entity. SetUp installs the configuration, registers
 * the handlers, connects, and then adds the entity, so that Init can deliver the first fashion
 * answer against a complete client. Each delivery is followed by a marker message, and frames are
 * pumped until the marker has been handled. An event recorder, created with the fixture, logs what
 * the manager raises on the way.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ClientEventManager.h"
#include "features/fashion/FashionConfigExtend.h"
#include "features/fashion/FashionInfo.h"
#include "features/fashion/FashionManager.h"
#include "features/pets/tests/LoopbackRecords.h"
#include "net/NetHandlerRegister.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/LoopbackPump.h"
#include "platform/engine/GameObject.h"
#include "protocol/ids/possessions.pb.h"
#include "protocol/messages/fashion.pb.h"
#include "testing/CompanionConfigBuilder.h"
#include "testing/FakeGameServer.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PlayerInfoManager.h"
#include "world/entities/UserEntity.h"
#include "world/entities/tests/CharacterFixtures.h"
#include "world/entities/tests/EntityFixtures.h"

namespace zt::fashiontest {

// Dresses 3001 (the born dress), 3002 and 3003 (locked, costs item 9001),
// the hat 3004 (born, not dyeable), the weapon 3005 and the cloak 3006 (no
// born default). Occupation 1 gender 0 wears 3003 in colours 3, 4 by default.
// Colours 1 to 8 (7 is the third of the random wheel 5 to 8); item 9002
// counts as fashion quality points; wardrobe grade 2 costs 10 of them.
// `create` is the character creation set, (position, fashion) entries.
inline testing::CompanionConfigBuilder FashionConfig(bool withCatalogue = true,
                                                      std::vector<std::pair<int, int>> create = {}) {
    testing::CompanionConfigBuilder config;
    // Builds a dress-like row whose one module entry is for occupation 1 and gender 0. `defaults`
    // are the colours a locked piece shows, and an empty cost means that unlocking is free.
    auto dyeable = [](int id, int pos, std::string cost, std::vector<int> defaults = {}) {
        std::string name = "F";
        name += std::to_string(id);
        return testing::FashionSpec{.id = id, .pos = pos, .quality = 2, .name = std::move(name),
                                    .modules = {{1, 0, 0, 0, std::move(defaults)}}, .consumeList = std::move(cost),
                                    .enableColour = true};
    };
    config.Fashion(dyeable(3001, 3, ""))
        .Fashion(dyeable(3002, 3, ""))
        .Fashion(dyeable(3003, 3, "9001,1", {3, 4}))
        .Fashion({.id = 3004, .pos = 2, .name = "Hat"})
        .Fashion(dyeable(3005, 1, ""))
        .Fashion(dyeable(3006, 4, "9001,1"))
        .ColorGroup("warm", {{1, 255, 0, 0, 255}, {2, 0, 255, 0, 255}, {3, 0, 0, 255, 255}, {4, 255, 0, 0, 128}})
        .ColorGroup("wheel", {{5, 1, 1, 1, 255}, {6, 2, 2, 2, 255}, {7, 3, 3, 3, 255}, {8, 4, 4, 4, 255}})
        .FashionSystem({.randomColorCost = "9001,1", .randomColors = {5, 6, 7, 8}, .slnCosts = {{2, "9001,1"}},
                        .grades = {{2, "9002,10"}}})
        .FashionPosList({3, 2, 1, 4})
        .Item(9001, 1, "Cloth")
        .Item(9002, FashionConfigExtend::FashionQualityPointType, "Quality")
        .NoticeCode(51805, "dyed")
        .NoticeCode(51807, "dressed {0}")
        .NoticeCode(51808, "unlocked {0}")
        .NoticeCode(-999, "refused")
        .NoticeCode(FashionManager::NotOwnedCode, "not owned");
    // Each group names its position and its pieces in display order. A test that needs another
    // catalogue passes false and adds its own to the returned builder.
    if (withCatalogue) config.FashionCatalogue({{3, {3001, 3002, 3003}}, {2, {3004}}, {1, {3005}}, {4, {3006}}});
    // The template list is written field by field: the born defaults go into field 12 and the
    // creation set into field 14. Each entry holds the position in field 1 and the fashion id in
    // field 2, and these numbers must match ConfPlayerTempleteList.
    testing::RowMessage born;
    for (auto [pos, id] : {std::pair{3, 3001}, std::pair{2, 3004}})
        born.Message(1, testing::RowMessage().Int32(1, pos).Int32(2, id));
    testing::RowMessage templates;
    templates.Message(12, born);
    // Without entries field 14 is left out altogether, instead of being written as an empty set.
    if (!create.empty()) {
        testing::RowMessage set;
        for (auto [pos, id] : create) set.Message(1, testing::RowMessage().Int32(1, pos).Int32(2, id));
        templates.Message(14, set);
    }
    config.Object(PlayerInfoManager::TempleteListName, "ConfPlayerTempleteList", templates);
    return config;
}

// A colour set is created by its first colour. An empty list therefore leaves the field unset,
// which differs from a set that is present but empty.
inline pb::PBColorSolution Sln(pb::EFashionSolutionState state, std::vector<int> saved, std::vector<int> unsaved = {}) {
    pb::PBColorSolution sln;
    sln.set_state(state);
    for (int c : saved) sln.mutable_saved_color()->add_colour_id(c);
    for (int c : unsaved) sln.mutable_unsaved_color()->add_colour_id(c);
    return sln;
}

// Without solutions the record still marks the piece as owned, as for the hat 3004, which cannot
// be dyed.
inline pb::PBFashion Owned(int id, std::vector<pb::PBColorSolution> slns = {}) {
    pb::PBFashion record;
    record.set_tpl_id(id);
    for (auto& sln : slns) *record.add_fashion_sln() = std::move(sln);
    return record;
}

inline pb::PBFashionView View(int id, std::vector<int> colours = {}) {
    pb::PBFashionView view;
    view.set_id(id);
    for (int c : colours) view.mutable_colours()->add_colour_id(c);
    return view;
}

// Keeps the order of the list, so that comparisons also check the sorting. The entries must not be
// null.
inline std::vector<int> Ids(const std::vector<FashionInfo*>& list) {
    std::vector<int> ids;
    for (const FashionInfo* piece : list) ids.push_back(piece->Id);
    return ids;
}

inline std::vector<int> Ids(const google::protobuf::RepeatedField<std::int32_t>& list) {
    return std::vector<int>(list.begin(), list.end());
}

// A role view as (fashion id, colour ids) pairs.
inline std::vector<std::pair<int, std::vector<int>>> Look(const pb::PBRoleFashionView& view) {
    std::vector<std::pair<int, std::vector<int>>> look;
    for (const pb::PBFashionView& v : view.fashions()) look.emplace_back(v.id(), Ids(v.colours().colour_id()));
    return look;
}

// Fashion events as (id, bool argument as 0/1 or -1), with the last preview
// and wheel angle and the prompt texts.
class FashionEvents {
public:
    // Covers the event ids 6005 to 6017 and the prompt event 107; an event outside these does not
    // appear in the log, so an exact match says nothing about it.
    FashionEvents() {
        for (int id = 6005; id <= 6017; ++id) Listen(id);
        Listen(107);
    }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (auto [id, arg] : log) ids.push_back(id);
        return ids;
    }
    // Empties the log and the texts. The last preview and the angle keep their values, so they may
    // stem from before the call.
    void Clear() {
        log.clear();
        texts.clear();
    }
    std::vector<std::pair<int, int>> log;
    std::vector<std::string> texts;
    pb::PBRoleFashionView lastPreview;
    float angle = -1;

private:
    void Listen(int id) {
        ClientEventManager::GetInstance()->RegisterEvent(id, EventDelegate([this](const ClientEvent& e) {
            // Parameter 0 is tried as each type in turn, because the events carry different
            // arguments. The value stays at its default where the type does not fit: a bool false
            // logs 0, while a text logs -1 and goes to `texts`.
            bool flag = false;
            int arg = -1;
            if (e.GetParameter(0, flag)) arg = flag;
            std::string text;
            if (e.GetParameter(0, text)) texts.push_back(text);
            // The event passes a pointer, so the view is copied here and can still be read after
            // the event has ended.
            if (e.eventId() == FashionManager::EventPreview)
                if (const auto* view = e.GetParameter<const pb::PBRoleFashionView*>(0)) lastPreview = *view;
            float degrees = 0;
            if (e.GetParameter(0, degrees)) angle = degrees;
            log.emplace_back(e.eventId(), arg);
        }));
    }
};

// A client on the loopback server with the fashion configuration, the
// window panels and the player's own entity (id 1, occupation 1, gender 0)
// wearing the dress 3002 in colours 1, 2, the hat 3004 and the weapon 3005.
class FashionTest : public testing::DataRootTest {
public:
    // Called from SetUp, where virtual dispatch already reaches the derived class, so overriding
    // this is enough to change the configuration.
    virtual testing::CompanionConfigBuilder Config() { return FashionConfig(); }
    void SetUp() override {
        // Comes first, because the parts set up below read their tables from it.
        Config().Install();
        NetHandlerRegister::RegisterAllHandler();
        net = MonoBehaviourSingle<NetManager>::GetInstance();
        // The range end carries nothing: it marks the end of a delivery.
        net->Register<pb::PBMsgS2CFashionInit>(
            pb::ID_MODULE_FASHION_END,
            MsgPBCallbackDelegate<pb::PBMsgS2CFashionInit>(
                [this](int, const std::shared_ptr<pb::PBMsgS2CFashionInit>&) { ++delivered; }));
        // The marker handler is registered before connecting, so it is in place for the first
        // delivery.
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames.frames, server));
        InstallPanels();
        // Runs after InstallPanels, so the panels are known when the manager starts.
        panels.InitManager();
        pb::PBEntity record = testing::UserRecord(1, 500);
        record.mutable_player_main_data()->set_occupation(static_cast<pb::PBOccupationType>(1));
        record.mutable_player_main_data()->set_gender(static_cast<pb::PBGenderType>(0));
        *record.mutable_role_fashion()->add_fashions() = View(3002, {1, 2});
        *record.mutable_role_fashion()->add_fashions() = View(3004);
        *record.mutable_role_fashion()->add_fashions() = View(3005);
        // Type 0 makes this the player's own entity, which the next line fetches. Its view must be
        // complete by now, since the worn table is built from it during Init.
        Singleton<EntityManager>::GetInstance()->AddEntity(1, 0, record);
        user = Singleton<EntityManager>::GetInstance()->get_userEntity();
        ASSERT_NE(user, nullptr);
    }
    void TearDown() override { testing::DestroyNetManager(); }
    // Bare panels by default: the manager only reads whether they are visible.
    virtual void InstallPanels() {
        for (const char* name : {FashionManager::FashionPanelName, FashionManager::ColourPanelName}) {
            engine::GameObject* panel = engine::GameObject::Create(name);
            // Starts hidden, so that a test waiting for the window sees a real change.
            panel->SetActive(false);
            panel->AddComponent<UIPanelBase>();
            panels.Panel(name, 1);
            panels.Object(name, panel);
        }
    }

    template <class T>
    // `frameSeconds` 0 holds the game's clock while the answer travels, so
    // what runs on game time (a tween) is where the answer left it.
    void Deliver(int id, const T& message, float frameSeconds = testing::FrameStepper::DefaultFrame) {
        // Remembers the count before sending. With 2 deliveries done, the pump runs until the
        // count reaches 3.
        const int before = delivered;
        ASSERT_TRUE(server.Send(id, message.SerializeAsString()));
        // The connection keeps the order of messages, so once the marker is handled the message
        // before it has been handled too. This also works for a message that raises no event.
        ASSERT_TRUE(server.Send(pb::ID_MODULE_FASHION_END, ""));
        ASSERT_TRUE(testing::PumpUntil(frames.frames, [&] { return delivered > before; }, testing::LoopbackWait,
                                       frameSeconds));
    }
    // The standard catalogue answer: 3001, 3002 (solutions in use and
    // unlocked), 3004, 3005, 3006 owned; 3003 locked.
    static pb::PBMsgS2CFashionInit StandardInit() {
        // The order of the records matters to tests that remove one by index: 3001 is at 0. The
        // dress 3002 has different saved and unsaved colours, so a mix-up of the two sets would
        // show.
        pb::PBMsgS2CFashionInit init;
        init.set_wardrobe_level(1);
        init.set_cur_power(40);
        init.set_next_power(90);
        *init.add_fashions() = Owned(3001, {Sln(pb::EFASHION_SLN_USING, {})});
        *init.add_fashions() =
            Owned(3002, {Sln(pb::EFASHION_SLN_USING, {1, 2}, {5, 6}), Sln(pb::EFASHION_SLN_UNLOCKED, {3, 4})});
        *init.add_fashions() = Owned(3004);
        *init.add_fashions() = Owned(3005, {Sln(pb::EFASHION_SLN_USING, {2})});
        *init.add_fashions() = Owned(3006, {Sln(pb::EFASHION_SLN_USING, {4})});
        return init;
    }
    void Init() {
        Deliver(pb::ID_S2C_FASHION_INIT, StandardInit());
        // 3006 is in the last catalogue group, so finding it shows that the whole catalogue was
        // built. A failed ASSERT leaves just this helper, and the test goes on.
        ASSERT_NE(fashions()->GetFashionInfoByFashionId(3006), nullptr);
    }
    void ShowPanel(const char* name, bool show) {
        auto* ui = SingleBase<ZtUIManager>::GetInstance();
        ui->ShowPanel(name, show);
        // Showing and hiding take frames to finish, so the call returns once the manager reports
        // the wanted state.
        ASSERT_TRUE(testing::PumpUntil(frames.frames, [&] { return ui->IsPanelVisible(name) == show; }));
    }
    template <class T>
    std::vector<T> Sent(int id, std::size_t atLeast) {
        // `atLeast` is the number of requests to expect; tests compare the size as well, to catch
        // one too many.
        return testing::SentRecords<T>(server, id, atLeast);
    }

    static FashionManager* fashions() { return Singleton<FashionManager>::GetInstance(); }

    testing::FakeGameServer server;
    testing::CharacterFrames frames;
    testing::UiPanelFixture panels;
    NetManager* net = nullptr;
    UserEntity* user = nullptr;
    // Counts the handled markers, not the messages sent, and is what Deliver waits on.
    int delivered = 0;
    // Registers its listeners when the fixture is constructed, ahead of SetUp, so events raised
    // during the setup are recorded too.
    FashionEvents events;
};

}  // namespace zt::fashiontest
