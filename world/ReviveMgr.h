#pragma once

#include <vector>

#include "core/SingleManager.h"
#include "protocol/records/position.pb.h"

namespace zt {

// Manager of revival; so far it keeps the revive options of the scene.
class ReviveMgr : public SingleBase<ReviveMgr> {
public:
    void Init() override { SetInited(true); }
    template <class List>
    void ChangeReviveInfo(const List& infos) {
        reviveInfo_.assign(infos.begin(), infos.end());
        ++changes_;
    }
    const std::vector<pb::PBReviveInfo>& reviveInfo() const { return reviveInfo_; }
    int changes() const { return changes_; }

private:
    std::vector<pb::PBReviveInfo> reviveInfo_;
    int changes_ = 0;
};

}  // namespace zt
