/*
 * Carries task and encounter messages between the network layer and the managers that hold the
 * data. RegisterMessageHandler ties each incoming id to a message type and a callback, and nothing
 * arrives here before it has run. The senders copy their arguments into a request and return at
 * once. A response with a return code must get through Passes before its follow-up runs, while
 * notifications go straight to the task or encounter manager. Each callback ignores a null
 * message.
 */
#include "features/tasks/TaskMsgHandler.h"

#include "features/tasks/QiyuManager.h"
#include "features/tasks/TaskManager.h"
#include "net/MsgCodeManager.h"
#include "net/NetManager.h"
#include "protocol/enums/task.pb.h"
#include "protocol/ids/task_activity.pb.h"
#include "protocol/messages/task.pb.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {

namespace {

// Both helpers fetch the singleton on each call, so no manager pointer is kept between messages.
NetManager* Net() { return MonoBehaviourSingle<NetManager>::GetInstance(); }
TaskManager* Tasks() { return Singleton<TaskManager>::GetInstance(); }

// Code 0 passes; any other shows its text and stops the callback.
bool Passes(std::int32_t code) {
    // An installed delegate decides alone, and its result is what the callbacks act on. Without
    // one, only 0 passes: code 7 gives false and no text is shown.
    const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler;
    return handler ? handler(code, runtime::BoxArray()) : code == 0;
}

}  // namespace

// The message type, the id and the callback's parameter must agree on each line. A new message
// needs its own entry here as well as its callback.
void TaskMsgHandler::RegisterMessageHandler() {
    NetManager* net = Net();
    net->Register<pb::PBMsgS2CAbortTaskResponse>(pb::ID_TASK_ABORT_RESPONSE,
                                                 ZT_DELEGATE(this, &TaskMsgHandler::OnAbortTaskResponse));
    net->Register<pb::PBMsgS2CAcceptTaskResponse>(pb::ID_TASK_ACCEPT_RESPONSE,
                                                  ZT_DELEGATE(this, &TaskMsgHandler::OnAcceptTaskResponse));
    net->Register<pb::PBMsgS2CCommitTaskResponse>(pb::ID_TASK_COMMIT_RESPONSE,
                                                  ZT_DELEGATE(this, &TaskMsgHandler::OnCommitTaskResponse));
    net->Register<pb::PBMsgS2CTaskAllCommittedNotify>(pb::ID_TASK_ALL_COMMITTED_NOTIFY,
                                                      ZT_DELEGATE(this, &TaskMsgHandler::OnTaskHistoryNotify));
    net->Register<pb::PBMsgS2CTaskOldNotify>(pb::ID_S2C_TASK_OLD_NOTIFY,
                                             ZT_DELEGATE(this, &TaskMsgHandler::OnTaskOldChangeNotify));
    net->Register<pb::PBMsgS2CTaskNotify>(pb::ID_TASK_NOTIFY, ZT_DELEGATE(this, &TaskMsgHandler::OnTaskChangeNotify));
    net->Register<pb::PBMsgS2CTaskDeleteNotify>(pb::ID_S2C_TASK_DELETE_NOTIFY,
                                                ZT_DELEGATE(this, &TaskMsgHandler::OnTaskDeleteNotify));
    net->Register<pb::PBMsgS2CQiyuAwardResponse>(pb::ID_S2C_QIYU_AWARD_RESPONSE,
                                                 ZT_DELEGATE(this, &TaskMsgHandler::OnQiyuAwardResponse));
    net->Register<pb::PBMsgS2CQiyuUpdateNotify>(pb::ID_S2C_QIYU_UPDATE_NOTIFY,
                                                ZT_DELEGATE(this, &TaskMsgHandler::OnQiyuUpdateNotify));
}

// Changes nothing locally. The outcome comes back through OnAcceptTaskResponse.
void TaskMsgHandler::SendAcceptTaskRequest(std::int32_t taskId, std::int64_t entityId) {
    pb::PBMsgC2SAcceptTaskRequest request;
    request.set_task_id(taskId);
    request.set_entity_id(entityId);
    Net()->Send(pb::ID_TASK_ACCEPT_REQUEST, request);
}

// All three values go out unchecked by this method, and the answer arrives in
// OnCommitTaskResponse.
void TaskMsgHandler::SendCommitTaskRequest(std::int32_t taskId, std::int64_t entityId, std::int32_t chooseTaskId) {
    pb::PBMsgC2SCommitTaskRequest request;
    request.set_task_id(taskId);
    request.set_entity_id(entityId);
    request.set_choose_task_id(chooseTaskId);
    Net()->Send(pb::ID_TASK_COMMIT_REQUEST, request);
}

// The task stays in the local lists after this call, since only the request is sent.
void TaskMsgHandler::SendAbortTaskRequest(std::int32_t taskId) {
    pb::PBMsgC2SAbortTaskRequest request;
    request.set_task_id(taskId);
    Net()->Send(pb::ID_TASK_ABORT_REQUEST, request);
}

void TaskMsgHandler::SendTaskExecptionRequest(std::int32_t taskId) {
    pb::PBMsgC2STaskExceptionRequest request;
    request.set_task_id(taskId);
    Net()->Send(pb::ID_TASK_EXCEPTION_REQUEST, request);
}

// The award is marked in OnQiyuAwardResponse, using the id the server returns rather than the one
// sent here.
void TaskMsgHandler::SendQiyuAwardRequest(std::int32_t qiyuId) {
    pb::PBMsgC2SQiyuAwardRequest request;
    request.set_qiyu_id(qiyuId);
    Net()->Send(pb::ID_C2S_QIYU_AWARD_REQUEST, request);
}

// The result is dropped on purpose of the call alone: Passes runs so that a failure can be
// reported, and there is no follow-up step.
void TaskMsgHandler::OnAbortTaskResponse(int, const std::shared_ptr<pb::PBMsgS2CAbortTaskResponse>& message) {
    if (message) Passes(message->ret_code());
}

void TaskMsgHandler::OnAcceptTaskResponse(int, const std::shared_ptr<pb::PBMsgS2CAcceptTaskResponse>& message) {
    if (!message || !Passes(message->ret_code())) return;
    // The false closes the dialog. A refused accept returns above, so the dialog stays as it was.
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(TaskDialogPanelName, false, {}, {});
}

void TaskMsgHandler::OnCommitTaskResponse(int, const std::shared_ptr<pb::PBMsgS2CCommitTaskResponse>& message) {
    if (!message || !Passes(message->ret_code())) return;
    // Achievements commit without the general message. A look-up that finds no task counts as no
    // achievement, so the message is still shown.
    const TaskInfoPtr achievement = Tasks()->GetAchievementTask(message->task_id());
    if (achievement && achievement->type() == pb::TASK_TYPE_ACHIEVEMENT) return;
    SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(CommittedCode);
}

void TaskMsgHandler::OnTaskHistoryNotify(int, const std::shared_ptr<pb::PBMsgS2CTaskAllCommittedNotify>& message) {
    if (message) Tasks()->OnTaskHistoryNotify(message->task_tpl_id());
}

void TaskMsgHandler::OnTaskOldChangeNotify(int, const std::shared_ptr<pb::PBMsgS2CTaskOldNotify>& message) {
    // This message takes the manager's initial-list path, unlike OnTaskChangeNotify, which applies
    // its tasks with isInit false.
    if (message) Tasks()->OnTaskInitNotify(message->task());
}

void TaskMsgHandler::OnTaskChangeNotify(int, const std::shared_ptr<pb::PBMsgS2CTaskNotify>& message) {
    if (message) Tasks()->TaskDataChange(message->task(), false);
}

void TaskMsgHandler::OnTaskDeleteNotify(int, const std::shared_ptr<pb::PBMsgS2CTaskDeleteNotify>& message) {
    if (message) Tasks()->OnTaskDeleteNotify(message->task_id());
}

void TaskMsgHandler::OnQiyuAwardResponse(int, const std::shared_ptr<pb::PBMsgS2CQiyuAwardResponse>& message) {
    if (!message || !Passes(message->ret_code())) return;
    // Reached only after the code has passed, so a refused claim leaves the encounter data
    // untouched.
    Singleton<QiyuManager>::GetInstance()->SetQiyuAward(message->qiyu_id());
}

void TaskMsgHandler::OnQiyuUpdateNotify(int, const std::shared_ptr<pb::PBMsgS2CQiyuUpdateNotify>& message) {
    // Reading an unset protobuf submessage yields a default instance, so without has_qiyu an empty
    // record would be passed on as an update.
    if (message && message->has_qiyu()) Singleton<QiyuManager>::GetInstance()->UpdateQiyuData(message->qiyu());
}

}  // namespace zt
