#include "testing/robot/RobotClient.h"

#include <cstdlib>
#include <fstream>

#include "net/PacketRecorder.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "testing/robot/RobotPlayer.h"
#include "testing/robot/RobotRecords.h"

namespace zt {

namespace {
const bool resetHookRegistered = [] {
    engine::StaticState::AddResetHook([] { RobotClient::ResetCounts(); });
    return true;
}();
}  // namespace

void RobotClient::ResetCounts() {
    loginIp.clear();
    loginPort = gender = occupation = faceId = headId = bodyId = starSign = 0;
    failedCount = 0;
    enteredCount = 0;
    startedCount = 0;
    waitingCount = 0;
}

RobotClient* RobotClient::GetInstance() {
    (void)resetHookRegistered;
    if (!instance_) {
        auto* go = engine::GameObject::Create("RobotClient");
        engine::Object::DontDestroyOnLoad(go);
        instance_ = go->AddComponent<RobotClient>();
    }
    return instance_.get();
}

std::string RobotClient::DefaultPassword() {
    const char* setting = std::getenv(PasswordSetting);
    return setting ? setting : "";
}

bool RobotClient::Init() {
    if (runMode != RobotMode) return false;
    const std::string folder = engine::Application::dataPath();
    if (recordPath.empty()) recordPath = folder + "/" + PacketRecorder::RecordFileName;
    if (factoryPath.empty()) factoryPath = folder + "/" + FactoryFileName;
    std::ifstream recordFile(recordPath, std::ios::binary);
    if (!recordFile || !sendingRecord->ParseFromIstream(&recordFile)) {
        engine::Debug::LogError("RobotClient: the packet record " + recordPath + " cannot be read");
        return false;
    }
    factory = ReadRobotFactory(factoryPath);
    if (!factory) return false;
    loginIp = factory->login_ip();
    loginPort = factory->login_port();
    gender = factory->gender();
    occupation = factory->occupation();
    faceId = factory->face_id();
    headId = factory->head_id();
    bodyId = factory->body_id();
    starSign = factory->star_sign();
    failedCount = 0;
    enteredCount = 0;
    startedCount = 0;
    waitingCount = 0;
    auto* root = engine::GameObject::Create(RootName);
    engine::Object::DontDestroyOnLoad(root);
    robotRoot = root;
    return true;
}

void RobotClient::Update() {
    if (!factory) return;
    loginTimer -= engine::Time::deltaTime();
    if (loginTimer > 0.0f) return;
    loginTimer = factory->login_interval();
    if (createdCount >= factory->login_count()) return;
    const long long index = static_cast<long long>(createdCount) + factory->login_from();
    if (index >= 0 && index < factory->account_list_size()) {
        CreateRobotPlayer(&factory->account_list(static_cast<int>(index)));
    } else {
        pb::PBRobotAccount generated;
        generated.set_account(accountPrefix + AccountSeparator + std::to_string(nextAccountNumber++));
        generated.set_password(DefaultPassword());
        CreateRobotPlayer(&generated);
    }
    ++createdCount;
}

void RobotClient::CreateRobotPlayer(const pb::PBRobotAccount* account) {
    if (!account) return;
    auto* go = engine::GameObject::Create(account->account());
    if (robotRoot) go->transform()->SetParent(robotRoot->transform(), false);
    else engine::Object::DontDestroyOnLoad(go);
    auto* robot = go->AddComponent<RobotPlayer>();
    robot->record = sendingRecord;
    robot->account = account->account();
    robot->password = account->password();
}

std::string RobotClient::CountsText() const {
    return "robots failed: " + std::to_string(failedCount) + "  started: " + std::to_string(createdCount);
}

void RobotClient::OnGUI() {
    if (runMode != RobotMode) return;
    label_ = CountsText();
}

void RobotClient::OnApplicationQuit() {
    startedCount = createdCount;
    waitingCount = 0;
    // Inactive robots too: every started robot is entered, failed or waiting.
    for (engine::GameObject* go : engine::AllGameObjects())
        for (RobotPlayer* robot : go->GetComponents<RobotPlayer>())
            if (robot->state != 1 && !robot->failed()) ++waitingCount;
}

std::string RobotClient::SummaryText() {
    return "robots started: " + std::to_string(startedCount) + ", entered: " + std::to_string(enteredCount) +
           ", failed: " + std::to_string(failedCount) + ", waiting: " + std::to_string(waitingCount);
}

// A run that started no robot tested nothing, so it does not pass.
int RobotClient::SummaryExitStatus() { return startedCount == 0 || failedCount > 0 || waitingCount > 0 ? 1 : 0; }

}  // namespace zt
