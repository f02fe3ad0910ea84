#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfXinmoConfig.h"
#include "core/SingleManager.h"
#include "protocol/records/boss.pb.h"

namespace zt {

class ActivityInfo;

// Manager of the inner-demon boss dungeons: the configured groups and bosses,
// the groups as the module-16 messages last brought them, and which bosses
// and groups are open or passed.
class XinmoManager : public SingleBase<XinmoManager> {
public:
    static constexpr const char* ConfigName = "ConfXinmoConfig";
    static constexpr int XinmoDataEvent = 6570, SelectBossEvent = 6571, AwardEvent = 6572;

    void Init() override;
    void OnXinmoDataNotify(const google::protobuf::RepeatedPtrField<pb::PBXinmoGroup>& groups);
    void OnReceiveAwardResponse(std::int32_t groupId);

    // None until the first data response.
    const std::vector<pb::PBXinmoGroup>* GetXinmoBossData() const { return xinmoGroups ? &*xinmoGroups : nullptr; }
    ActivityInfo* GetActivity();
    bool IsXinmoDungeon(std::int32_t sceneId);
    // The strong, equal or weak format filled with `suggest`; empty without
    // the map setting or the player's entity.
    static std::string GetBattleStyle(std::int32_t basic, std::int32_t suggest);
    // 1 when the boss may be challenged: the first of the first group, the
    // first of a later group once the group before is passed, any other once
    // the boss before it is defeated.
    int GetBossState(std::int32_t bossId) const;
    int GetBossGroupState(std::int32_t groupId) const;
    bool IsPassGroup(std::int32_t groupId) const { return GetBossGroupState(groupId) == 1; }

    const ConfXinmoBossGroup* GetConfXinmoBossGroupById(std::int32_t groupId);
    const ConfXinmoBoss* GetConfXinmoBossById(std::int32_t bossId);
    const pb::PBXinmoGroup* GetPBXinmoGroupById(std::int32_t groupId) const;
    const pb::PBXinmoBoss* GetPBXinmoBossById(std::int32_t bossId) const;

    const ConfXinmoConfig* xinmoConfig = nullptr;
    std::optional<std::vector<pb::PBXinmoGroup>> xinmoGroups;

private:
    const ConfXinmoConfig* Config();
};

}  // namespace zt
