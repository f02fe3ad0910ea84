/*
 * Plays the task and activity side of a loopback game server with protobuf frames. Install
 * registers one responder per request id, while EnterFrames only builds the two opening frames and
 * leaves sending them to the caller. The accept and commit responders come from one template,
 * which parses the request, compares its task id and returns the answer followed by a notify of
 * the changed tasks. No task state is kept between requests, so accepting or committing the demo
 * task twice gives the same task frames twice.
 */
#include "testing/TaskServerScript.h"

#include <cstdio>

#include "protocol/enums/task.pb.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/ids/task_activity.pb.h"
#include "protocol/messages/scene_world.pb.h"

namespace zt::testing {

namespace {

// The single target has a maximum of 1, so a progress of 0 leaves it open and 1 meets it.
pb::PBTask Task(int id, int status, int progress) {
    pb::PBTask task;
    task.set_task_id(id);
    task.set_task_status(status);
    pb::PBTaskProgress* target = task.add_progress();
    target->set_cur_progress(progress);
    target->set_max_progress(1);
    return task;
}

template <class Answer>
std::string Answered(int code, int taskId) {
    Answer answer;
    answer.set_ret_code(code);
    answer.set_task_id(taskId);
    return answer.SerializeAsString();
}

// The demo task's answer and the change it makes; any other task is refused.
template <class Request, class Response>
FakeGameServer::Responder DemoTaskAnswer(int responseId, std::vector<pb::PBTask> changed,
                                         std::function<std::vector<FakeGameServer::OutFrame>()> after = {}) {
    // The responder runs long after this function has returned, so it owns the task list and the
    // callback instead of referring to the arguments.
    return [responseId, changed = std::move(changed), after = std::move(after)](const FakeGameServer::ReceivedFrame& request) {
        Request asked;
        asked.ParseFromString(request.body);
        if (asked.task_id() != TaskServerScript::DemoTask)
            return std::vector<FakeGameServer::OutFrame>{
                {responseId, Answered<Response>(TaskServerScript::RefusedCode, asked.task_id())}};
        pb::PBMsgS2CTaskNotify notify;
        for (const pb::PBTask& task : changed) *notify.add_task() = task;
        std::vector<FakeGameServer::OutFrame> out{{responseId, Answered<Response>(0, asked.task_id())},
                                                  {pb::ID_TASK_NOTIFY, notify.SerializeAsString()}};
        // The callback runs anew for each accepted request, so its frames reflect the moment of
        // the hand-in; they go behind the answer and the notify.
        if (after)
            for (auto& frame : after()) out.push_back(std::move(frame));
        return out;
    };
}

}  // namespace

pb::PBMsgS2CTaskOldNotify TaskServerScript::TaskList() {
    pb::PBMsgS2CTaskOldNotify list;
    *list.add_task() = Task(DemoTask, pb::TASK_STATUS_ACCEPTABLE, 0);
    return list;
}

pb::PBMsgS2CActivityListNotify TaskServerScript::ActivityList() {
    pb::PBMsgS2CActivityListNotify list;
    list.set_huoyuedu(DemoLiveness);
    pb::PBActivity* activity = list.add_activities();
    activity->set_activity_id(DemoActivity);
    activity->set_join_times(1);
    activity->set_max_join_times(3);
    activity->set_huoyuedu(DemoLiveness);
    return list;
}

std::vector<FakeGameServer::OutFrame> TaskServerScript::EnterFrames() const {
    return {{pb::ID_S2C_TASK_OLD_NOTIFY, TaskList().SerializeAsString()},
            {pb::ID_S2C_ACTIVITY_LIST_NOTIFY, ActivityList().SerializeAsString()}};
}

void TaskServerScript::Install(FakeGameServer& server) {
    server.AnswerRequest(pb::ID_SCENE_VEDIO_PLAY_FINISH, [](const FakeGameServer::ReceivedFrame& request) {
        pb::PBMsgC2SVedioPlayFinish finish;
        if (finish.ParseFromString(request.body)) {
            // One call per line: the I/O thread prints while the main thread may too.
            std::printf("loopback server: 524 the end of cutscene %d\n", finish.vedio_id());
            std::fflush(stdout);
        }
        // An empty list of frames means that nothing is sent back.
        return std::vector<FakeGameServer::OutFrame>{};
    });
    server.AnswerRequest(pb::ID_TASK_ACCEPT_REQUEST,
                         DemoTaskAnswer<pb::PBMsgC2SAcceptTaskRequest, pb::PBMsgS2CAcceptTaskResponse>(
                             pb::ID_TASK_ACCEPT_RESPONSE, {Task(DemoTask, pb::TASK_STATUS_COMPLETED, 1)}));
    // The callback holds this script by pointer, so the script must outlive the server's use of
    // the responder. Because handInAward is looked up at each commit, it may be set after Install;
    // it is tested here since calling an empty std::function throws.
    server.AnswerRequest(pb::ID_TASK_COMMIT_REQUEST,
                         DemoTaskAnswer<pb::PBMsgC2SCommitTaskRequest, pb::PBMsgS2CCommitTaskResponse>(
                             pb::ID_TASK_COMMIT_RESPONSE,
                             {Task(DemoTask, pb::TASK_STATUS_COMMITTED, 1), Task(DemoNextTask, pb::TASK_STATUS_ACCEPTABLE, 0)},
                             [this] { return handInAward ? handInAward() : std::vector<FakeGameServer::OutFrame>{}; }));
}

}  // namespace zt::testing
