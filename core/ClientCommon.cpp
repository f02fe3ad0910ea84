/*
 * Builds remaining-time texts, places objects on actors and draws warning circles. For the texts,
 * Split breaks the seconds into units and Format picks the static string that fits the largest
 * unit present. Attach turns a mode number into one of three ActorAttach calls, while the circle
 * gets a new game object that can grow through a scale tween.
 */
#include "core/ClientCommon.h"

#include <memory>

#include "core/services/ActorAttach.h"
#include "core/services/WarningArea.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StaticState.h"
#include "platform/widgets/TweenScale.h"
#include "platform/runtime/StringFormat.h"
#include "richtext/strings/StaticStringMgr.h"

namespace zt {

namespace {

std::string Text(const char* key) {
    return StaticStringMgr::GetInstance()->GetStaticString(ClientCommon::LeftTimeType, key);
}

// The bounds are strictly greater: 3600 seconds read as 60 minutes, 60 as
// 60 seconds, 86400 as 24 hours.
struct LeftTime {
    int32_t days = 0;
    int32_t hours = 0;
    int32_t minutes = 0;
    int32_t seconds = 0;
};

// The strict bounds hold for the remainders as well: 3660 gives 1 hour, 0 minutes and 60 seconds.
// Without days the hours run on, so 90061 is 25 h 1 min 1 s instead of 1 day 1 h 1 min 1 s. Zero
// and negative input passes through as seconds.
LeftTime Split(int32_t s, bool withDays) {
    LeftTime left;
    if (withDays && s > 86400) {
        left.days = s / 86400;
        s %= 86400;
    }
    if (s > 3600) {
        left.hours = s / 3600;
        s %= 3600;
    }
    if (s > 60) {
        left.minutes = s / 60;
        s %= 60;
    }
    left.seconds = s;
    return left;
}

// Chosen by the largest unit, so smaller ones may be zero: 7200 uses the hour format with 2, 0 and
// 0.
std::string Format(const LeftTime& left) {
    if (left.days >= 1) {
        return runtime::Format(Text(ClientCommon::KeyDayHourMinuteSecond), left.days, left.hours, left.minutes,
                               left.seconds);
    }
    if (left.hours >= 1) {
        return runtime::Format(Text(ClientCommon::KeyHourMinuteSecond), left.hours, left.minutes, left.seconds);
    }
    if (left.minutes >= 1) return runtime::Format(Text(ClientCommon::KeyMinuteSecond), left.minutes, left.seconds);
    return runtime::Format(Text(ClientCommon::KeySecond), left.seconds);
}

}  // namespace

std::string& ClientCommon::get_tempStrBuilder() {
    // The initializer runs once, which registers the reset hook a single time; the buffer itself
    // is made below on demand. A static reset frees it, so don't keep the returned reference
    // across one.
    static std::unique_ptr<std::string> builder = [] {
        engine::StaticState::AddResetHook([] { builder.reset(); });
        return std::unique_ptr<std::string>();
    }();
    if (!builder) builder = std::make_unique<std::string>();
    return *builder;
}

std::string ClientCommon::GetLeftTimeFormatHourMinuteSecond(int32_t seconds) {
    return Format(Split(seconds, false));
}

std::string ClientCommon::GetLeftTimeFormatDayHourMinuteSecond(int32_t seconds) {
    return Format(Split(seconds, true));
}

void ClientCommon::Attach(ActorInstance* actor, engine::Transform* object, int32_t attachMode, int32_t boneIndex,
                          const engine::Vector3& offset) {
    // The identity rotation matters for mode 0 only, as the other modes pass no rotation on.
    Attach(actor, object, attachMode, boneIndex, offset, engine::Quaternion::identity());
}

void ClientCommon::Attach(ActorInstance* actor, engine::Transform* object, int32_t attachMode, int32_t boneIndex,
                          const engine::Vector3& offset, const engine::Quaternion& rotation) {
    // A missing object or actor makes this a silent no-op. Negative modes pass this check and end
    // in the default case.
    if (!object || !actor || attachMode >= AttachModeCount) return;
    switch (attachMode) {
        case 0:
            services::ActorAttach().MoveToActor(actor, object, offset, rotation);
            break;
        case 3:
            // Mode 3 is mode 1 limited to bones 34 and 35; with another bone the object stays
            // where it was and a warning is logged.
            if (boneIndex != FollowBoneA && boneIndex != FollowBoneB) {
                engine::Debug::LogWarning("ClientCommon.Attach: attach mode 3 follows bone " +
                                          std::to_string(FollowBoneA) + " or " + std::to_string(FollowBoneB) +
                                          " only, not bone " + std::to_string(boneIndex));
                break;
            }
            [[fallthrough]];
        case 1:
            services::ActorAttach().AttachToBone(actor, object, boneIndex, offset);
            break;
        case 2:
        case 4:
            services::ActorAttach().MoveToBone(actor, object, boneIndex, offset);
            break;
        default:
            break;
    }
}

DynamicMesh* ClientCommon::DrawCircleWarnningArea(const engine::Vector3& position, float radius, float circleValue,
                                                  const engine::Color& color, float lifeTime, float growTime) {
    engine::GameObject* go = engine::GameObject::Create(WarningAreaName);
    engine::Transform* transform = go->transform();
    transform->SetPosition(position);
    transform->SetLocalScale(engine::Vector3::one());
    transform->SetRotation(engine::Quaternion::identity());
    // The full scale set above stays when there is no grow time. Otherwise the object starts at
    // zero and the tween brings it back to one, so the mesh is built at its final radius either
    // way and only the transform animates.
    if (growTime > 0.0f) {
        transform->SetLocalScale(engine::Vector3::zero());
        TweenScale::Begin(go, growTime, engine::Vector3::one());
    }
    return services::WarningAreaMesh().AddCircleMesh(go, color, radius, circleValue, lifeTime);
}

}  // namespace zt
