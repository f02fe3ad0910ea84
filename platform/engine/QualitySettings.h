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
};

}  // namespace engine
