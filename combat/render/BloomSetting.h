#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace zt {

class BloomOptimized;

// A scene's bloom values, pushed into the bloom of its cameras. The graphics
// quality level allows or forbids bloom for every scene through
// SetBloomActive.
class BloomSetting : public engine::MonoBehaviour {
public:
    enum class Resolution { Quarter = 0, Half = 1, Full = 2 };
    enum class ToneMapping { Mode0 = 0, Mode1 = 1, Mode2 = 2 };

    // The scene object whose bloom is configured besides the first camera's.
    static constexpr const char* SceneBloomObjectName = "SceneBloomCamera";

    bool bloomActive = true;
    float threshold = 0.25f;
    float intensity = 0.75f;
    float actorIntensity = 0.75f;
    float blurSize = 0.25f;
    int blurIterations = 2;
    Resolution resolution = Resolution::Quarter;
    bool blendPreviousFrame = true;
    bool useToneMap = false;
    ToneMapping toneMappingMode = ToneMapping::Mode0;
    float exposure = 1.0f;

    // The current scene's setting, or null.
    static BloomSetting* instance();
    // Whether the quality level allows bloom; kept across scenes.
    static bool bloomAllowed();
    static void SetBloomActive(bool active);

    void Start() override;
    void OnDestroy() override;
    void SettingBloomData();
    void _setBloomOption(BloomOptimized* bloom);
};

}  // namespace zt
