#pragma once

#include <memory>

#include "net/MsgHandlerBase.h"

namespace zt {

namespace pb {
class PBS2CAddNewTitleNotify;
class PBS2CDelTitleListNotify;
class PBS2CTitleResponse;
}  // namespace pb

// The title messages of module 36. Requests name the title by its node id;
// answers that pass their return code go to TitleManager.
class RoleMsgHandler : public MsgHandlerBase {
public:
    void RegisterMessageHandler() override;

    static void SendWearTitleRequest(int nodeId);
    static void SendUnWearTitleRequest(int nodeId);
    // Activates the title's attributes.
    static void SendPropertyRequest(int nodeId);
    static void SendUnPropertyRequest(int nodeId);

    void OnAddNewTitleNotify(int id, const std::shared_ptr<pb::PBS2CAddNewTitleNotify>& notify);
    void OnTitleWearResponse(int id, const std::shared_ptr<pb::PBS2CTitleResponse>& response);
    void OnTitleUnWearResponse(int id, const std::shared_ptr<pb::PBS2CTitleResponse>& response);
    void OnTitlePropertyResponse(int id, const std::shared_ptr<pb::PBS2CTitleResponse>& response);
    void OnTitleUnPropertyResponse(int id, const std::shared_ptr<pb::PBS2CTitleResponse>& response);
    void OnTitleDeleteNotify(int id, const std::shared_ptr<pb::PBS2CDelTitleListNotify>& notify);
};

}  // namespace zt
