#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "features/pvp/CPlayerPKStateManager.h"
#include "features/pvp/PlayerPKData.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Vector3.h"

namespace zt {

namespace ConfRuntime {
class PBPlayerPKConfig;
}
namespace pb {
class PBMsgS2CPlayerPkStartNotify;
}
class CharacterEntity;
class DynamicMesh;

// Duels of the local player: the pending invitations, the agreed duel (its
// opponent, centre and time limit) and the state machine that runs it. The
// server decides every outcome; this side counts down, warns and gives up.
class PlayerPKManager : public Singleton<PlayerPKManager> {
public:
    static constexpr const char* ConfigName = "PlayerPKConfig";
    // Static text of group 0: the invitation, {0} the challenger's name.
    static constexpr const char* InviteTextKey = "PlayerPKInvite";
    static constexpr int RelationEvent = 7002;
    static constexpr int OutRangeCode = 51500, WonCode = 51501, LostCode = 51502, DrawCode = 51503,
                         StartCode = 51504, TimeLimitCode = 51506, RejectedCode = 51507;
    static constexpr float DefaultTotalTime = 180.0f;

    void OnInit() override;
    void OnUpdate(float deltaTime) override;
    void Clear() override;

    bool IsPlayerPKTarget(const CharacterEntity* character) const;

    void DealPKRequest(const pb::PBMsgS2CPlayerPkStartNotify& notify);
    PlayerPKData* AddPlayerPKData(const pb::PBMsgS2CPlayerPkStartNotify& notify);
    // The record of the pair moved to the front, or a new record appended.
    PlayerPKData* GetPlayerPKData(std::int32_t src, std::int32_t dec);
    // Drops the pair both ways round; the record of (src, dec) when there was one.
    std::optional<PlayerPKData> DeletePlayerPKData(std::int32_t src, std::int32_t dec);
    void DealPKReply(std::int32_t src, std::int32_t dec, std::int32_t replyType, std::int32_t startFight);
    void DealPKResult(std::int32_t src, std::int32_t dec, std::int32_t srcResult, std::int32_t decResult);
    void PromptMsg(std::int32_t result);
    void CancelPK();
    void ResetTarget();
    void ComputePkOriginPos();
    bool IsOutRange(float distance);
    void PlayStartEffect();
    void DrawWarnningArea();

    const ConfRuntime::PBPlayerPKConfig* playerPkConfig();
    // The configured out_range_fail_time; 0 without configuration.
    float giveUpWarnningTime();
    // A duel's length: the configured pk_total_time, or DefaultTotalTime.
    float pkTotalTime();
    CPlayerPKStateManager* stateManager() const { return playerPKStateManager.get(); }

    std::int32_t curPkRoleId = 0;
    std::int32_t curEntityId = 0;
    engine::Vector3 curPkOriginPos{};
    float curPkTotalTime = 0.0f;
    std::string curPkRoleName;
    float start_left_time = 0.0f;
    std::int32_t curPKRoleFaceId = 0;
    bool prompt10seconds = false, prompt30seconds = false;
    engine::Ref<DynamicMesh> dynamicMesh;
    std::unique_ptr<CPlayerPKStateManager> playerPKStateManager;
    std::list<PlayerPKData> pkDataList;
    std::int32_t replyRoleId = 0;
    engine::Ray groundRay{};

private:
    void RemoveExpired();
    void CheckTimeLimit();

    const ConfRuntime::PBPlayerPKConfig* playerPkConfig_ = nullptr;
};

}  // namespace zt
