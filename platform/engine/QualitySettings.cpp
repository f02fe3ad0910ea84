/*
 * Keeps quality and shader-detail choices in one process-wide record, created on first use;
 * setters write it and getters read it back. That first use also registers a hook through which a
 * static-state reset restores the defaults.
 */
#include "platform/engine/QualitySettings.h"

#include "platform/engine/StaticState.h"

namespace engine {

namespace {

struct QualityState {
    int level = 0;
    bool expensive = false;
    int shaderLod = 0x7fffffff;
    int pixelLights = 4;
};

QualityState& State() {
    static QualityState state;
    // A static initialiser runs once, so repeated calls do not register the hook again.
    static const bool hooked = [] {
        StaticState::AddResetHook([] { state = QualityState{}; });
        return true;
    }();
    (void)hooked;
    return state;
}

}  // namespace

int QualitySettings::GetQualityLevel() { return State().level; }
void QualitySettings::SetQualityLevel(int level, bool applyExpensiveChanges) {
    State().level = level;
    State().expensive = applyExpensiveChanges;
}
bool QualitySettings::lastApplyExpensiveChanges() { return State().expensive; }
int QualitySettings::pixelLightCount() { return State().pixelLights; }
// Negative counts are stored as 0.
void QualitySettings::set_pixelLightCount(int count) { State().pixelLights = count < 0 ? 0 : count; }

int Shader::globalMaximumLOD() { return State().shaderLod; }
void Shader::set_globalMaximumLOD(int lod) { State().shaderLod = lod; }

}  // namespace engine
