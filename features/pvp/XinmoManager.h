#pragma once

#include <vector>

#include "core/SingleManager.h"
#include "protocol/records/boss.pb.h"

namespace zt {

// Manager of the xinmo battles: the boss groups as the module-16 messages
// bring them, and the group boxes claimed.
class XinmoManager : public SingleBase<XinmoManager> {
public:
    static constexpr int XinmoDataEvent = 6570, AwardEvent = 6572;
    void Init() override { SetInited(true); }
    void OnXinmoDataNotify(const google::protobuf::RepeatedPtrField<pb::PBXinmoGroup>& groups);
    void OnReceiveAwardResponse(int group);

    std::vector<pb::PBXinmoGroup> groupList;
};

}  // namespace zt
