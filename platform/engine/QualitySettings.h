#pragma once

namespace engine {

// The engine's quality presets; nothing is rendered, the chosen level is kept.
class QualitySettings {
public:
    static int GetQualityLevel();
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    // Whether the last change asked for the expensive changes too.
    static bool lastApplyExpensiveChanges();
};

class Shader {
public:
    static int globalMaximumLOD();
    static void set_globalMaximumLOD(int lod);
};

}  // namespace engine
