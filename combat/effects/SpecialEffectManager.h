#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "world/camera/CameraShake.h"

namespace zt {

// The kinds of special effect, named by the lower-case words "shake" and
// "transformation" (or their numbers) before the '#' of a description.
enum class TSpecialEffectType { Shake = 0, Transformation = 1 };

// One played special effect: parses its parameter text, then plays.
class SpecialEffectBase {
public:
    virtual ~SpecialEffectBase() = default;
    virtual bool Parse(std::string_view text) = 0;
    virtual bool Play() = 0;
    std::int32_t get_EntityID() const { return entityId; }
    void set_EntityID(std::int32_t value) { entityId = value; }

private:
    std::int32_t entityId = 0;
};

// Entries "a:b:cycles:c:axis[:delayMs]" separated by ','. The amplitude, b
// in thousandths and c go into Amplitude, AmpAcceleration and CycleDelta;
// the camera's shake reads AmpAcceleration as the cycle length and
// CycleDelta as the amplitude change per cycle.
class ShakeCameraSpecialEffect : public SpecialEffectBase {
public:
    bool Parse(std::string_view text) override;
    bool Play() override;
    // Slot per camera axis (x, y, z); empty slots do not shake.
    std::vector<std::shared_ptr<CameraShakeParam>> shakeParams;
};

// "id:milliseconds": the entity takes that shape for that long.
class TransformationSpecialEffect : public SpecialEffectBase {
public:
    bool Parse(std::string_view text) override;
    bool Play() override;
    std::int32_t get_TransformationID() const { return transformationId; }
    void set_TransformationID(std::int32_t value) { transformationId = value; }
    float get_DuringTime() const { return duringTime; }
    void set_DuringTime(float value) { duringTime = value; }

private:
    std::int32_t transformationId = 0;
    float duringTime = 0;
};

// Plays camera shakes and timed transformations from their description
// texts ("shake#…", "transformation#id:ms"), fire and forget. Malformed
// numbers are logged; what was read before them still plays.
class SpecialEffectManager : public Singleton<SpecialEffectManager> {
public:
    void Stop() {}
    void PlaySpecialEffectByAnimationID(std::int32_t entityId, std::int32_t fxSetId);
    void Play(std::int32_t entityId, std::int32_t specialId);
    void PlaySpecialEffectByDesString(std::int32_t entityId, std::string_view description);
    static std::unique_ptr<SpecialEffectBase> GetSpecialEffectByType(int type);
};

}  // namespace zt
