#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "protocol/messages/robot_record.pb.h"

namespace zt {

// Starts simulated players against a game server, one per interval, from a
// robot configuration (XML) and a recorded packet list; all run in this
// process, each on its own connection, polled once per frame.
class RobotClient : public engine::MonoBehaviour {
public:
    static constexpr int RobotMode = 2;
    static constexpr const char* FactoryFileName = "robot_factory.xml";
    static constexpr const char* RootName = "RobotRoot";
    static constexpr const char* DefaultAccountPrefix = "robot";
    static constexpr const char* AccountSeparator = "_";
    // The setting that holds the password of generated accounts; nothing in code.
    static constexpr const char* PasswordSetting = "ZT_ROBOT_PASSWORD";

    static RobotClient* GetInstance();
    static bool HasInstance() { return static_cast<bool>(instance_); }

    std::shared_ptr<pb::PBRobotSendingRecord> sendingRecord = std::make_shared<pb::PBRobotSendingRecord>();
    std::optional<pb::PBRobotFactory> factory;
    int runMode = 0;
    std::string accountPrefix = DefaultAccountPrefix;
    int nextAccountNumber = 0;
    engine::Ref<engine::GameObject> robotRoot;
    int createdCount = 0;
    float loginTimer = 0.0f;
    // Where set-up reads; the read-only data folder unless set before.
    std::string recordPath;
    std::string factoryPath;

    inline static std::string loginIp;
    inline static int loginPort = 0;
    inline static int gender = 0;
    inline static int occupation = 0;
    inline static int faceId = 0;
    inline static int headId = 0;
    inline static int bodyId = 0;
    inline static int starSign = 0;
    inline static int failedCount = 0;
    // Robots that entered the game (for the counts at the end of a run).
    inline static int enteredCount = 0;
    // Taken as the run quits, after its last frame's updates (the robots are
    // gone after it): the robots started, and those of them neither entered
    // nor failed: still connecting, never answered or still queued.
    inline static int startedCount = 0;
    inline static int waitingCount = 0;

    static std::string DefaultPassword();

    // Set-up in robot mode; false (logged) when the files do not read.
    bool Init();
    void Update() override;
    void CreateRobotPlayer(const pb::PBRobotAccount* account);
    // The counts text the label shows.
    std::string CountsText() const;
    void OnGUI();
    void OnApplicationQuit() override;
    // The end-of-run line: "robots started: S, entered: E, failed: F, waiting: W".
    static std::string SummaryText();
    // 0 only when robots started and every one entered and none failed; 1
    // otherwise, a run that started none included.
    static int SummaryExitStatus();
    const std::string& label() const { return label_; }

    static void ResetCounts();

private:
    inline static engine::Ref<RobotClient> instance_;
    std::string label_;
};

}  // namespace zt
