#pragma once

#include <memory>

#include "net/MsgHandlerBase.h"
#include "protocol/records/item.pb.h"

namespace zt {

// The counter module: the full list and its partial updates into
// CountController. It keeps no state.
class CountMsgHandler : public MsgHandlerBase {
public:
    void RegisterMessageHandler() override;

    void CountNotify(int id, const std::shared_ptr<pb::PBS2CRoleCountNofity>& message);
    void CountModifyNotify(int id, const std::shared_ptr<pb::PBS2CRoleCountNofity>& message);
};

}  // namespace zt
