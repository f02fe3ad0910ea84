#pragma once

#include <string>
#include <vector>

#include "core/SingleManager.h"
#include "protocol/records/position.pb.h"

namespace zt {

// The local player's ways back to life in the current scene, as the server
// reports them: per revive type, how often it may be used and its cost. The
// scene change replaces them, a revive answer updates one type; the revive
// panel reads them.
class ReviveMgr : public SingleBase<ReviveMgr> {
public:
    // The revive in place, paid with items.
    static constexpr int PropReviveType = 1;
    // The XML configuration entity with the in-place revive's cost text.
    static constexpr const char* ReviveConfigName = "ReviveConfig";

    void Init() override { SetInited(true); }
    void Clear() override;

    const std::vector<pb::PBReviveInfo>& get_ReviveInfo() const { return ReviveInfo; }
    // The whole list, from a scene change.
    template <class List>
    void ChangeReviveInfo(const List& infos) {
        ReviveInfo.assign(infos.begin(), infos.end());
        ++changes_;
    }
    // Replaces every entry of the same type, or appends it when there is none.
    void UpdateReviveInfo(const pb::PBReviveInfo* info);
    // The first entry of the type, or null.
    const pb::PBReviveInfo* GetReviveInfo(int reviveType) const;
    bool IsPropRevive() const { return GetReviveInfo(PropReviveType) != nullptr; }
    // The in-place revive's cost text; empty without the configuration.
    std::string get_consume() const;
    int changes() const { return changes_; }

private:
    std::vector<pb::PBReviveInfo> ReviveInfo;
    int changes_ = 0;
};

}  // namespace zt
