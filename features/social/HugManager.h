#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/runtime/Box.h"

namespace zt {

// Carrying another player: the invitation received (who, when) and its
// lifetime, the check other features make before acting (whether the
// player carries or is carried), and the server's carry notices applied to
// the entities they name.
class HugManager : public Singleton<HugManager> {
public:
    static constexpr int InvitedCode = 51200;
    static constexpr int RefusedCode = 51201;
    static constexpr int HugOtherCode = 51204;
    static constexpr int BeHugCode = 51205;
    static constexpr int ExpiredCode = 51206;
    static constexpr int SelfRidingCode = 51253;
    static constexpr int TargetRidingCode = 51254;
    static constexpr float DefaultInviteLifetime = 30.0f;
    // Static texts of group 0.
    static constexpr const char* InviteKey = "hug_invite";
    static constexpr const char* RefuseKey = "hug_refuse";
    static constexpr const char* AcceptKey = "hug_accept";

    // True in a carry (states 1 and 2); unless quiet, then says why the action is refused.
    static bool CheckUserHugState(bool quiet);
    // The invitation's lifetime in seconds: the client setting, else 30.
    static float InviteLifetime();
    // Whether `since` (engine time) lies more than the lifetime back; an
    // answer at the lifetime itself must not fail on the frames' rounding.
    static bool InviteExpired(double since);

    // The interaction menu's carry button: asks to carry the player of that role.
    void OnSendHoldRequest(int roleId);
    // Sends 8960 unless the player rides a mount.
    void SendHoldRequest(int entityId);
    // The invitation reached the player of that entity.
    void OnHoldResponse(int entityId);
    // 8962: an invitation, ignored while invitations are disabled.
    void OnHoldRequestNotify(int roleId, const std::string& roleName);
    void OnHugInvite();
    void AcceptHugInvite(const runtime::Box& args);
    void RefuseHugInvite(const runtime::Box& args);
    bool CheckHugEffective();
    void OnHoldAckNotify(bool agree, const std::string& name);
    void OnCancelHugState();
    void ConfirmCancelHugState(const runtime::Box& args);
    // 567: applies the holder's new state to the entity it concerns.
    void OnEntityHugNotify(int holderState, int holderId, int targetId);
    const std::string& GetCurHoldAckRoleName() const { return inviterName; }

    bool get_disable_hug() const { return disable_hug; }
    void set_disable_hug(bool value) { disable_hug = value; }

    // The latest carry notices in arrival order, a short trail for diagnosis.
    struct HugNotice {
        int holderState = 0;
        int holderId = 0;
        int targetId = 0;
        bool operator==(const HugNotice&) const = default;
    };
    static constexpr std::size_t NoticeTrail = 8;
    std::vector<HugNotice> notices;

    std::int32_t inviterRoleId = 0;
    std::string inviterName;
    double inviteTime = 0.0;
    bool disable_hug = false;

private:
    void Answer(const runtime::Box& args, bool agree);
};

}  // namespace zt
