/*
 * Declares the handler that links the task messages to the managers. Requests are static and can
 * be sent without an instance, whereas the callbacks are members that RegisterMessageHandler binds
 * to this object. The header needs no generated protobuf headers.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/MsgHandlerBase.h"

namespace zt {

namespace pb {
// Forward declarations suffice because the types appear here only inside shared_ptr parameters.
// Code that reads a field must include the generated header.
class PBMsgS2CAcceptTaskResponse;
class PBMsgS2CAbortTaskResponse;
class PBMsgS2CCommitTaskResponse;
class PBMsgS2CTaskNotify;
class PBMsgS2CTaskAllCommittedNotify;
class PBMsgS2CTaskDeleteNotify;
class PBMsgS2CTaskOldNotify;
class PBMsgS2CQiyuAwardResponse;
class PBMsgS2CQiyuUpdateNotify;
}  // namespace pb

// The task messages: the server's task lists into the task manager, the
// accept, commit and abort requests out, and the encounter messages passed
// on to the encounter manager. It keeps no state.
class TaskMsgHandler : public MsgHandlerBase {
public:
    // Must match the name the panel is opened under, since the accept callback closes it by this
    // string.
    static constexpr const char* TaskDialogPanelName = "UItaskdialog_panel";
    // Passed to the message code manager after a successful commit that is not an achievement's.
    static constexpr int CommittedCode = 50005;

    void RegisterMessageHandler() override;

    static void SendAcceptTaskRequest(std::int32_t taskId, std::int64_t entityId);
    static void SendCommitTaskRequest(std::int32_t taskId, std::int64_t entityId, std::int32_t chooseTaskId);
    static void SendAbortTaskRequest(std::int32_t taskId);
    static void SendTaskExecptionRequest(std::int32_t taskId);
    static void SendQiyuAwardRequest(std::int32_t qiyuId);

    // The callbacks share one signature, message id first. The definitions leave that id unnamed
    // because each serves a single message.
    void OnAbortTaskResponse(int id, const std::shared_ptr<pb::PBMsgS2CAbortTaskResponse>& message);
    void OnAcceptTaskResponse(int id, const std::shared_ptr<pb::PBMsgS2CAcceptTaskResponse>& message);
    void OnCommitTaskResponse(int id, const std::shared_ptr<pb::PBMsgS2CCommitTaskResponse>& message);
    void OnTaskHistoryNotify(int id, const std::shared_ptr<pb::PBMsgS2CTaskAllCommittedNotify>& message);
    void OnTaskOldChangeNotify(int id, const std::shared_ptr<pb::PBMsgS2CTaskOldNotify>& message);
    void OnTaskChangeNotify(int id, const std::shared_ptr<pb::PBMsgS2CTaskNotify>& message);
    void OnTaskDeleteNotify(int id, const std::shared_ptr<pb::PBMsgS2CTaskDeleteNotify>& message);
    void OnQiyuAwardResponse(int id, const std::shared_ptr<pb::PBMsgS2CQiyuAwardResponse>& message);
    void OnQiyuUpdateNotify(int id, const std::shared_ptr<pb::PBMsgS2CQiyuUpdateNotify>& message);
};

}  // namespace zt
