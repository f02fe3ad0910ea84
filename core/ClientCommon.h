#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace engine {
class Transform;
}

namespace zt {

class ActorInstance;
class DynamicMesh;

// Remaining-time texts from a number of seconds, in the shapes the static
// strings of group 0 give them; and two helpers of the effects: placing an
// object on an actor and drawing a warning circle on the ground.
class ClientCommon {
public:
    static constexpr int32_t LeftTimeType = 0;
    // Formats of (d, h, m, s), (h, m, s), (m, s) and (s).
    static constexpr const char* KeyDayHourMinuteSecond = "left_time_day_hour_minute_second";
    static constexpr const char* KeyHourMinuteSecond = "left_time_hour_minute_second";
    static constexpr const char* KeyMinuteSecond = "left_time_minute_second";
    static constexpr const char* KeySecond = "left_time_second";

    // One scratch buffer for whoever asks; callers clear it before use.
    static std::string& get_tempStrBuilder();

    static std::string GetLeftTimeFormatHourMinuteSecond(int32_t seconds);
    static std::string GetLeftTimeFormatDayHourMinuteSecond(int32_t seconds);

    // Attach modes: 0 at the actor's root with the rotation given; 1 following
    // the bone; 2 and 4 moved to the bone, rotation untouched; 3 following the
    // bone, for the two bones that allow it only. 5 and above do nothing.
    static constexpr int32_t AttachModeCount = 5;
    static constexpr int32_t FollowBoneA = 34;
    static constexpr int32_t FollowBoneB = 35;
    static void Attach(ActorInstance* actor, engine::Transform* object, int32_t attachMode, int32_t boneIndex,
                       const engine::Vector3& offset);
    static void Attach(ActorInstance* actor, engine::Transform* object, int32_t attachMode, int32_t boneIndex,
                       const engine::Vector3& offset, const engine::Quaternion& rotation);

    static constexpr const char* WarningAreaName = "WarningArea";
    // A circle on a new object of its own; with a grow time it scales up from nothing.
    static DynamicMesh* DrawCircleWarnningArea(const engine::Vector3& position, float radius, float circleValue,
                                               const engine::Color& color, float lifeTime, float growTime);
};

}  // namespace zt
