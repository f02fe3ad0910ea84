#pragma once

// The shader level of detail lives with the shaders (Shader::globalMaximumLOD).
#include "platform/engine/Shader.h"

namespace engine {

// The engine's quality presets; nothing is rendered, the chosen level is kept.
class QualitySettings {
public:
    static int GetQualityLevel();
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    // Whether the last change asked for the expensive changes too.
    static bool lastApplyExpensiveChanges();
    // Lights drawn per pixel (the rest per vertex); 4 until set.
    static int pixelLightCount();
    static void set_pixelLightCount(int count);
};

}  // namespace engine
