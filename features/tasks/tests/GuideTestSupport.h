/*
 * Builds the world in which guides run and gives tests the means to drive it: a log-in record, a
 * task status, a client event, a wait for a guide's step. Build comes first, since it installs the
 * configuration, the panels and the player the rest works on. The managers are singletons, so the
 * helpers keep no copy of their state and ask for it at each call. StoredLists looks the other
 * way, at what the loopback server was sent, and so needs a connection.
 */
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "core/ClientEventManager.h"
#include "features/items/tests/BagTestSupport.h"
#include "features/tasks/Guide.h"
#include "features/tasks/GuideDataManager.h"
#include "features/tasks/GuideManager.h"
#include "features/tasks/TaskManager.h"
#include "protocol/ids/core.pb.h"
#include "protocol/messages/core_messages.pb.h"
#include "shell/ClientDataManager.h"
#include "testing/FrameStepper.h"
#include "testing/GuideFixture.h"
#include "testing/TaskFixture.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt::guidetest {

constexpr int TaskT = 5001;
constexpr int HudTriggerId = 61;

// The guide's world: configured guides, the task they watch, the player,
// the interface camera and the open tree panel; log-ins through the client
// data, optionally against the loopback server.
class GuideBed : public bagtest::ConnectedBag {
protected:
    // Task and guide rows are gathered before the single Install, and both panels get their
    // objects before the tree panel is shown. Connecting comes last, when the world already
    // stands.
    void Build(const std::vector<testing::GuideSpec>& guides, bool connect = false) {
        testing::RegisterGuideScripts();
        auto items = bagtest::StandardItems();
        testing::AddTaskRows(items, {{.id = TaskT, .type = 1, .name = "t"}});
        testing::AddGuides(items, guides);
        items.Install();
        ui.InitManager();
        camera = testing::MakeInterfaceCamera();
        tree = testing::MakeGuideUiTree();
        ui.Panel(testing::GuideUiTree::PanelName, ZtUIManager::MainLayer);
        ui.Object(testing::GuideUiTree::PanelName, tree.root);
        ui.Panel(GuideManager::GuidePanelName, ZtUIManager::IndependentLayer);
        ui.Object(GuideManager::GuidePanelName, testing::MakeGuidePanelObject());
        pb::PBEntity user;
        user.set_entity_id(1);
        user.set_entity_type(0);
        // Touching the sub-message marks it as present; its fields keep their defaults.
        user.mutable_position();
        user.mutable_player_main_data()->set_role_id(77);
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, user);
        ZtUIManager::GetInstance()->ShowPanel(testing::GuideUiTree::PanelName, true);
        frames.StepFrames(2);
        if (connect) Connect();
    }
    // A log-in with the stored finished guides.
    void LogIn(const std::vector<int>& stored) {
        pb::PBClientData record;
        record.mutable_runecasedata();
        record.add_medicinesettingdata()->set_itemid(ClientDataManager::DefaultMedicineItem);
        for (int id : stored) record.add_guideinfo()->set_guide_index(id);
        ClientDataManager::GetInstance()->InitializeServerData(&record);
    }
    // The task reaches `status` and the task list says so.
    void TaskStatus(int id, int status) {
        // The list holds just this task. The event is raised after the manager has it, so that a
        // listener reads the new status.
        google::protobuf::RepeatedPtrField<pb::PBTask> list;
        *list.Add() = testing::MakeTask(id, status);
        Singleton<TaskManager>::GetInstance()->OnTaskInitNotify(list);
        Raise(BaseCondition::EventTaskChanged, id, status);
    }
    template <class... Args>
    void Raise(int id, Args&&... args) {
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(id, true, 0.0f, std::forward<Args>(args)...);
    }
    GuideManager* guides() { return GuideManager::GetInstance(); }
    // The first preparing guide, or null when none prepares. The pointer is borrowed and does not
    // keep the guide alive.
    Guide* Preparing() { return guides()->listPreparingGuides().empty() ? nullptr : guides()->listPreparingGuides()[0].get(); }
    std::vector<int> Ids(const std::vector<GuidePtr>& list) {
        std::vector<int> ids;
        for (const auto& g : list) ids.push_back(g->guideID);
        return ids;
    }
    // Waits for more than the guide: its current step must be prepared and not yet finished, the
    // window in which a test can act on it.
    bool StepUntilProcessing(int id) {
        return frames.StepUntil([&] {
            Guide* p = guides()->processingGuide();
            return p && p->guideID == id && p->currStep && !p->currStep->IsFinished && p->currStep->IsStepPrepareOK;
        });
    }
    // The finished-guide lists of the 273s the server got, after a fence
    // record sent last (every earlier frame has arrived with it).
    std::vector<std::vector<int>> StoredLists() {
        ClientDataManager::GetInstance()->SetAuctionADChannel(FenceChannel);
        std::vector<std::vector<int>> lists;
        // Run again at each pump, so it clears the lists and decodes from the first frame;
        // otherwise earlier records would be counted twice.
        auto decode = [&] {
            lists.clear();
            bool fenced = false;
            for (const auto& frame : server.ReceivedWithId(pb::ID_CORE_CLIENTDATA_NOTIFY)) {
                pb::PBMsgC2SClientDataNotify notify;
                if (!notify.ParseFromString(frame.body)) continue;
                // The fence record itself is not part of the result, nor is anything after it.
                if (notify.client_data().auction_channel().channel_id() == FenceChannel) {
                    fenced = true;
                    break;
                }
                std::vector<int> ids;
                for (const auto& info : notify.client_data().guideinfo()) ids.push_back(info.guide_index());
                lists.push_back(ids);
            }
            return fenced;
        };
        // If the fence does not arrive, the test fails here, but the lists read so far are still
        // returned.
        EXPECT_TRUE(testing::PumpUntil(frames, decode));
        return lists;
    }

    // Must differ from any channel a test sets itself, or the lists would end too early.
    static constexpr int FenceChannel = 4242;
    testing::UiPanelFixture ui;
    testing::GuideUiTree tree;
    UICamera* camera = nullptr;
};

}  // namespace zt::guidetest
