/*
 * Boots the game from its launch scene on data written for the test, then checks start-up, the
 * frame loop, focus changes and quitting. SetUp writes the server list, configuration containers,
 * bundles and camera states before it loads the scene, because start-up reads them. Tests then
 * step frames: the first brings up the ZtGame instance, and Boot goes on until that instance is
 * inited. Warnings and errors gather in problems, while the probe managers write to the shared
 * journal. The loading bar weights at the end are checked on a lone controller without a boot.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/effects/ShadowRender.h"
#include "config/BinaryFileConfigManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/LayerUtils.h"
#include "core/Singleton.h"
#include "login/service/ServiceManager.h"
#include "net/NetManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/SceneManager.h"
#include "protocol/ids/core.pb.h"
#include "protocol/messages/core_messages.pb.h"
#include "shell/GameInitController.h"
#include "shell/GameStateManager.h"
#include "shell/LaunchScene.h"
#include "shell/ZtGame.h"
#include "resources/update/HotfixManager.h"
#include "testing/BundleSetBuilder.h"
#include "testing/CameraRig.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FrameStepper.h"
#include "testing/LoginDataSet.h"
#include "testing/LocationFixture.h"
#include "testing/ScriptedNativeFacade.h"
#include "testing/TempDataRoot.h"
#include "ui/manager/ZtUIManager.h"
#include "platform/widgets/UIProgressBar.h"
#include "world/SceneConfData.h"
#include "world/camera/TPCamera.h"
#include "world/scene/LoadingController.h"

namespace {

using zt::ZtGame;

// Shared by the probe classes, which have no way to reach the fixture. It outlives a single test,
// so SetUp empties it.
std::vector<std::string> journal;

// A listed manager that marks itself inited in Init. A test has to append it to singleManagers to
// have it updated.
class ProbeSingle : public zt::SingleBase<ProbeSingle> {
public:
    void Init() override { SetInited(true); }
    void DoUpdate(float) override { journal.push_back("single"); }
};

// Unlike ProbeSingle it is put on no list by the test: asking for the instance is enough to have
// OnUpdate called in the frame loop.
class ProbeFeature : public zt::Singleton<ProbeFeature> {
public:
    void OnUpdate(float) override { journal.push_back("feature"); }
};

// Throws before it can call SetInited, so it stays initing and is never inited. A "broken" entry
// in the journal would mean the loop updated it all the same.
class BrokenSingle : public zt::SingleBase<BrokenSingle> {
public:
    void Init() override { throw std::runtime_error("broken manager"); }
    void DoUpdate(float) override { journal.push_back("broken"); }
};

class BootTest : public zt::testing::DataRootTest {
protected:
    void SetUp() override {
        journal.clear();
        zt::testing::LoginDataSet(8000, 9000).WriteLocal(engine::Application::streamingAssetsPath());
        nativeSide.UseDemoPreset();
        // A configuration with two reminders only: start-up needs the two containers to exist.
        const zt::testing::ConfigObject reminders = zt::testing::LocalNotificationObject(
            {{.id = 1, .type = 0, .repeatInterval = 2, .hour = 20, .text = "daily"},
             {.id = 2, .type = 1, .repeatInterval = 0, .hour = 1, .text = "come back"}});
        // Reminder 1 repeats and is scheduled by start-up itself; reminder 2 is one-shot and is
        // scheduled when focus is lost. The focus test relies on exactly these two ids.
        zt::testing::ObjectContainerBuilder(zt::BinaryFileConfigManager::FileName)
            .Add(reminders.name, reminders.typeName, reminders.message)
            .Build()
            .WriteTo(zt::HotfixManager::GetConfigPath(zt::BinaryFileConfigManager::FileName));
        zt::testing::SheetContainerBuilder(zt::BinarySheetConfigManager::FileName)
            .Build()
            .WriteTo(zt::HotfixManager::GetConfigPath(zt::BinarySheetConfigManager::FileName));
        // The packaged bundle set start-up preloads: manifest, shaders, scene configuration.
        zt::testing::BundleSetBuilder().Write(zt::testing::BundleSetBuilder::Folder::Packaged);
        // The game camera's states: start-up chooses the second by its name.
        using zt::testing::PrefabValue;
        // The two states differ in field of view, 30 against 45, so the camera test can tell that
        // the second one was really applied. The height of 2 returns there as the height of the
        // look-at point.
        zt::testing::WriteCameraStateList(
            "boot", {PrefabValue::Record({{"Name", "Default"}, {"fov", 30.0f}}),
                     PrefabValue::Record({{"Name", zt::GameInitController::FirstCameraState}, {"fov", 45.0f}, {"height", 2.0f}})});
        // The world scripts are registered before the scene is loaded.
        engine::ScriptRegistry::Install(engine::ScriptOrigin::Game, &zt::RegisterWorldScripts);
        // Warnings count as well as errors, so an empty list means that start-up had nothing to
        // report.
        engine::Application::logMessageReceived += [this](const std::string& m, const std::string&, engine::LogType t) {
            if (t == engine::LogType::Error || t == engine::LogType::Warning) problems.push_back(m);
        };
        zt::LaunchScene::Register();
        engine::SceneManager::LoadScene(zt::LaunchScene::Name);
    }
    static std::filesystem::path Packaged(const char* name) {
        return std::filesystem::path(engine::Application::streamingAssetsPath()) / name;
    }
    // The instance does not exist until a frame has run, hence the null test before inited. Gives
    // false if start-up has not ended within 200 frames.
    bool Boot() {
        return frames.StepUntil([] { return ZtGame::Instance() && ZtGame::Instance()->inited(); }, 200);
    }
    // Steps well past the point where service data would have loaded, then expects the state to be
    // still 0 and the failure to be recorded and logged. The list is asserted non-empty first
    // because back() on an empty vector is undefined.
    void ExpectStopsWithoutServerList() {
        frames.StepFrames(20);
        EXPECT_EQ(StateId(), 0);
        EXPECT_FALSE(ZtGame::Instance()->serviceConfLoaded());
        ASSERT_TRUE(ZtGame::startFailure());
        EXPECT_EQ(ZtGame::startFailure()->code, zt::ServiceManager::NoServerList);
        ASSERT_FALSE(problems.empty());
        EXPECT_NE(problems.back().find("service configuration"), std::string::npos);
    }
    static int StateId() { return zt::SingleBase<zt::GameStateManager>::GetInstance()->GetCurrentStateId(); }

    zt::testing::FrameStepper frames;
    zt::testing::ScriptedNativeFacade nativeSide;
    std::vector<std::string> problems;
};

TEST_F(BootTest, ReachesTheLoginStateOverFrames) {
    frames.Step();
    ASSERT_NE(ZtGame::Instance(), nullptr);
    // After one frame the game object exists but no state has been entered.
    EXPECT_EQ(StateId(), 0);
    // The service configuration arrives while start-up is still running, so the server ids can be
    // read before Boot is called.
    ASSERT_TRUE(frames.StepUntil([] { return ZtGame::Instance()->serviceConfLoaded(); }, 20));
    EXPECT_EQ(zt::ServiceManager::TrueGameId(), zt::testing::LoginDataSet::GameId);
    EXPECT_EQ(zt::ServiceManager::instance()->ActiveServerID(), 1001);
    ASSERT_TRUE(Boot());
    EXPECT_EQ(StateId(), 2);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    EXPECT_EQ(zt::LoadingController::instance()->progressBar->value(), 1.0f);
    EXPECT_EQ(zt::ZtGame::singleManagers().size(), 13u);
    auto* ui = zt::SingleBase<zt::ZtUIManager>::GetInstance();
    EXPECT_TRUE(ui->IsPanelShown(zt::GameInitController::FirstPanel));
    EXPECT_TRUE(ui->IsPanelShown("UILoginPanel"));
    // The message is streamed only when the check fails, so front() is not evaluated on an empty
    // list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

// The first scene brings the game camera: start-up puts it in its state from
// the resources, it outlives a level load, and once something gives it a
// target it snaps behind and above that target, looking at it.
TEST_F(BootTest, TheFirstScenesCameraRigTakesTheStartUpStateOutlivesLevelsAndSnapsBehindItsTarget) {
    ASSERT_TRUE(Boot());
    zt::TPCamera* rig = zt::TPCamera::get_instance();
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(rig->CameraStateList, nullptr);
    EXPECT_EQ(rig->CameraStateList->Name, "boot");
    EXPECT_EQ(rig->index, 1) << "the start-up state, not the first";
    ASSERT_NE(rig->mainCamera, nullptr);
    EXPECT_EQ(rig->mainCamera.get(), engine::Camera::main());
    EXPECT_EQ(rig->mainCamera->fieldOfView, 45.0f);
    // The bit of the UI layer must be clear in the mask of the game camera.
    EXPECT_EQ(rig->mainCamera->cullingMask & (1 << engine::LayerMask::NameToLayer("UI")), 0) << "the interface has its own cameras";
    EXPECT_NE(rig->GetCameraShake(), nullptr);
    EXPECT_NE(rig->GetCameraCollider(), nullptr);
    zt::ShadowRender* shadow = rig->GetShadowRender();
    ASSERT_NE(shadow, nullptr) << "the player's real-time shadow hangs under the rig";
    EXPECT_EQ(shadow->gameObject(), rig->mainCamera->gameObject()) << "on the camera, whose render draws its map";
    EXPECT_NE(shadow->visibleLayers & (1 << zt::LayerUtils::UserLayer()), 0) << "the player's body casts it";
    EXPECT_NE(shadow->visibleLayers & (1 << zt::LayerUtils::NpcLayer()), 0) << "and the characters around it";

    // An empty level is enough: loading it replaces the launch scene, and the same rig pointer
    // afterwards shows that the rig was not built anew.
    engine::SceneManager::RegisterScene("Town", [] {});
    engine::SceneManager::LoadScene("Town");
    frames.StepFrames(2);
    ASSERT_EQ(zt::TPCamera::get_instance(), rig);
    ASSERT_NE(rig->get_TargetLookAt(), nullptr) << "the pivot outlives the level too";

    auto* body = engine::GameObject::Create("Body");
    body->transform()->SetPosition(engine::Vector3(10, 0, 20));
    rig->target = body->transform();
    // Places the camera at once: position and direction are checked before another frame is
    // stepped.
    rig->SetCameraInfo();
    // The body stands at (10, 0, 20), and the state's height of 2 lifts the point looked at to
    // (10, 2, 20).
    const engine::Vector3 look(10, 2, 20);
    // The body is not turned, so behind it is negative z, with a small shift of 0.35 to the side.
    // Normalised, the direction is about (0.33, 0, -0.94), which the rig's distance then scales.
    const engine::Vector3 behind = engine::Vector3(0.35f, 0, -1).normalized() * rig->distance;
    EXPECT_NEAR((rig->transform()->position() - (look + behind)).magnitude(), 0.0f, 1e-3f);
    // The camera looks back along the offset it was moved by.
    EXPECT_NEAR((rig->transform()->forward() - (-behind).normalized()).magnitude(), 0.0f, 1e-3f);
    // The shadow gets its centre before the three frames, in which its camera has to render.
    shadow->set_centerTarget(body->transform());
    frames.StepFrames(3);
    EXPECT_NEAR((rig->get_TargetLookAt()->position() - look).magnitude(), 0.0f, 1e-3f) << "it follows from there";
    ASSERT_NE(shadow->get_shadowCamera(), nullptr);
    EXPECT_GT(shadow->get_shadowCamera()->renderCount(), 0) << "the shadow map is drawn as the game camera renders";
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(BootTest, FrameLoopRunsItsPartsInOrderOnlyAfterStartUp) {
    // The list is filled after one frame, while start-up is still under way, so that start-up
    // initialises the probe along with its own managers.
    frames.Step();
    ZtGame::singleManagers().push_back(zt::SingleBase<ProbeSingle>::GetInstance());
    ProbeFeature::GetInstance();
    auto* events = zt::ClientEventManager::GetInstance();
    events->RegisterEvent(900, runtime::Delegate<void(const zt::ClientEvent&)>(
                                   [](const zt::ClientEvent&) { journal.push_back("event"); }));
    frames.Step();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "single"), 0) << "nothing before start-up ends";
    ASSERT_TRUE(Boot());
    // Frames of the boot itself may have written entries, so the order is judged on one fresh
    // frame.
    journal.clear();
    // Pushed with false, the event waits for the frame loop. Had it been delivered inside this
    // call, "event" would stand before "single" in the journal.
    events->PushEvent(900, false, 0.0f);
    frames.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"single", "event", "feature"}));
}

TEST_F(BootTest, ManagerThatFailsToInitialiseIsLoggedAndLeftOut) {
    // In the list before start-up appends its own: initialised with the others.
    frames.Step();
    ZtGame::singleManagers().push_back(zt::SingleBase<BrokenSingle>::GetInstance());
    ASSERT_TRUE(Boot());
    frames.StepFrames(3);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "broken"), 0);
    // One entry only: the failure is reported once, and nothing else in start-up complains because
    // of it.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("broken manager"), std::string::npos);
    EXPECT_TRUE(zt::SingleBase<BrokenSingle>::GetInstance()->initing());
    EXPECT_FALSE(zt::SingleBase<BrokenSingle>::GetInstance()->inited());
    EXPECT_EQ(StateId(), 2) << "the other managers went on";
}

// Without service addresses, or with a server list that reads from no source,
// start-up reports it rather than wait for ever.
TEST_F(BootTest, StartUpWithoutServiceAddressesStopsWithAClearError) {
    std::filesystem::remove(Packaged(zt::ServiceConstants::SrvListSettingFile));
    ExpectStopsWithoutServerList();
}

TEST_F(BootTest, StartUpWithoutAnyServerListStopsWithAClearError) {
    // Both files exist but hold a tag that is cut off, which is not well-formed XML. Breaking just
    // one of them would leave the other to read from.
    for (const char* name : {"server_list.xml", zt::ServiceConstants::DefaultPackedServerList})
        std::ofstream(Packaged(name)) << "<server_list";
    ExpectStopsWithoutServerList();
}

TEST_F(BootTest, FocusSchedulesAndCancelsNotificationsAndQuitShutsDown) {
    ASSERT_TRUE(Boot());
    // Start-up scheduled the repeating reminder; losing focus schedules the
    // one-shot one, coming back withdraws it.
    auto named = [this](const std::string& function) {
        // Collects the first argument of each recorded call, which for these functions is the
        // reminder's id, in the order of the calls.
        std::vector<std::string> ids;
        for (const zt::testing::NativeCall& call : nativeSide.CallsTo(function)) ids.push_back(call.arguments.at(0));
        return ids;
    };
    EXPECT_EQ(named("createRepeatLocalNotification"), std::vector<std::string>{"1"});
    engine::FrameDriver::SetFocus(false);
    EXPECT_EQ(named("createDisposableLocalNotification"), std::vector<std::string>{"2"});
    // Losing focus only schedules; nothing is withdrawn yet.
    EXPECT_TRUE(named("removeLocalNotifications").empty());
    engine::FrameDriver::SetFocus(true);
    // Only the one-shot reminder is withdrawn. Reminder 1 stays scheduled.
    EXPECT_EQ(named("removeLocalNotifications"), std::vector<std::string>{"2"});

    // A record still queued for sending is dropped when the network manager is
    // cleared: its release shows what the shut-down had done by then. The
    // processing thread (started once a connection was tried) would encode
    // and release it at any moment, so it is stopped first: the record then
    // waits in the queue until the shut-down clears it.
    zt::NetManager::GetInstance()->Clear();
    // Each default is the opposite of what the end of the test expects, so a record that is never
    // released fails the checks instead of passing them by accident.
    struct Seen {
        bool released = false, running = true, objectsOpen = false, sheetsOpen = false;
    } atNetworkClear;
    // The custom deleter is the probe: it runs at the moment the last owner lets go, and notes how
    // far the shut-down had come. It writes to a local variable, so the record has to be released
    // before this test returns. It must still delete the message itself.
    auto record = std::shared_ptr<zt::pb::PBMsgC2SClientDataNotify>(
        new zt::pb::PBMsgC2SClientDataNotify, [&atNetworkClear](zt::pb::PBMsgC2SClientDataNotify* r) {
            atNetworkClear = {true, ZtGame::running(), zt::XmlConfigManager::GetInstance()->isOpen(),
                              zt::XmlSheetConfigManager::GetInstance()->isOpen()};
            delete r;
        });
    // Moving the pointer leaves no owner in the test. With a copy kept here, clearing the queue
    // would not run the deleter.
    zt::NetManager::GetInstance()->Send(zt::pb::ID_CORE_CLIENTDATA_NOTIFY, std::move(record));
    // Proves that the record is still waiting, so a release seen later belongs to the quit.
    ASSERT_FALSE(atNetworkClear.released);
    ASSERT_TRUE(zt::XmlSheetConfigManager::GetInstance()->isOpen());

    bool runningDuringDestroy = true;
    // Notes what running says when the scene's objects are destroyed. The pointer must be set
    // before the quit, since OnDestroy writes through it unchecked.
    struct Watcher : engine::MonoBehaviour {
        bool* seen = nullptr;
        void OnDestroy() override { *seen = ZtGame::running(); }
    };
    auto* watcher = engine::GameObject::Create("watcher")->AddComponent<Watcher>();
    watcher->seen = &runningDuringDestroy;
    // Runs the whole shut-down before it returns: the checks below follow without another frame.
    engine::FrameDriver::Quit();
    EXPECT_FALSE(ZtGame::running());
    EXPECT_FALSE(runningDuringDestroy) << "destroy handlers see the quit";
    ASSERT_TRUE(atNetworkClear.released) << "clearing the network manager drops what waits to be sent";
    EXPECT_FALSE(atNetworkClear.running) << "running goes false before anything is cleared";
    EXPECT_TRUE(atNetworkClear.objectsOpen && atNetworkClear.sheetsOpen) << "the network first, then the configuration";
    EXPECT_FALSE(zt::XmlConfigManager::GetInstance()->isOpen());
    EXPECT_FALSE(zt::XmlSheetConfigManager::GetInstance()->isOpen());
}

}  // namespace

namespace {

TEST_F(BootTest, ManagersAreInitialisedThreeAFrame) {
    frames.Step();
    auto* init = ZtGame::Instance()->initController();
    // Holds the progress values in order, each noted only when it differs from the last, so frames
    // spent on other start-up steps add nothing.
    std::vector<float> seen;
    for (int i = 0; i < 100 && !ZtGame::Instance()->inited(); ++i) {
        frames.Step();
        if (seen.empty() || seen.back() != init->progress_mgr) seen.push_back(init->progress_mgr);
    }
    // Progress stands at the index of the manager just done when a frame ends. After the 1st that
    // is 0, after the 4th 3/13, after the 13th 12/13, and then 1 at the end. The floats are
    // compared exactly, so the test divides in float too.
    std::vector<float> expected = {0.0f, 3.0f / 13, 6.0f / 13, 9.0f / 13, 12.0f / 13, 1.0f};
    EXPECT_EQ(seen, expected) << "13 managers: a frame after the 1st, 4th, 7th, 10th and 13th";
}

// One row of inputs for the loading bar: two switches that choose the weights, four step
// progresses from 0 to 1, and the blended value expected.
struct ProgressCase {
    bool initSheetConfig, compileSheetProto;
    float xml, sheet, sheetProto, mgr, expected;
};

// Takes the parameter interface separately because DataRootTest is already the fixture base. It
// does not boot the game, so the controller is alone and its progress fields keep what the test
// sets.
class LoadingBarWeights : public zt::testing::DataRootTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(LoadingBarWeights, BlendTheStepProgresses) {
    // No resource explorer yet: the shader progress counts 0.
    auto* init = engine::GameObject::Create("init")->AddComponent<zt::GameInitController>();
    const auto& c = GetParam();
    init->initSheetConfig = c.initSheetConfig;
    init->compileSheetProto = c.compileSheetProto;
    init->progress_xml = c.xml;
    init->progress_sheet = c.sheet;
    init->progress_sheet_proto = c.sheetProto;
    init->progress_mgr = c.mgr;
    EXPECT_FLOAT_EQ(init->progress(), c.expected);
}

// With both switches off, half of the xml step alone gives 0.225, a weight of 0.45. With all four
// steps at 1 the result is 0.55, so 0.1 comes from the rest, and the bar stops short of 1 because
// the shader part counts 0. The other rows turn the switches on, which shifts the weights between
// the steps.
INSTANTIATE_TEST_SUITE_P(Switches, LoadingBarWeights,
                         ::testing::Values(ProgressCase{false, false, 1, 1, 1, 1, 0.55f},
                                           ProgressCase{false, false, 0.5f, 0, 0, 0, 0.225f},
                                           ProgressCase{true, false, 1, 0.5f, 1, 1, 0.55f},
                                           ProgressCase{true, true, 1, 0, 0.5f, 1, 0.55f},
                                           ProgressCase{false, true, 0, 1, 1, 0, 0.3f}));

}  // namespace
