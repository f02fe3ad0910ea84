/*
 * Fades a whole float text through one `alpha` and plays its clip. Start records the child widgets
 * and rich labels with their own alphas, and Update scales these by `alpha` when it changes.
 * PlayEx stops the old clip, fetches the one named by `animName` and plays it.
 */
#include "world/hud/FloatTextAnimController.h"

#include "core/services/GameHost.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "richtext/exui/ExUIRichLabel.h"
#include "ui/widgets/UIWidget.h"
#include "world/entities/HeadInfoMgr.h"

namespace zt {

// The clips reach `alpha` through the script registry's fields.
ZT_SCRIPT(FloatTextAnimController, engine::MonoBehaviour) {
    t.Field("alpha", &FloatTextAnimController::alpha);
    t.Field("animName", &FloatTextAnimController::animName);
}

void FloatTextAnimController::Start() {
    widgets.clear();
    widgetAlphas.clear();
    // Inactive children are included. Each alpha shares its widget's index, so both vectors must
    // grow together.
    for (UIWidget* widget : gameObject()->GetComponentsInChildren<UIWidget>(true)) {
        widgets.emplace_back(widget);
        widgetAlphas.push_back(widget->alpha());
    }
    richLabels.clear();
    richLabelAlphas.clear();
    for (ExUIRichLabel* label : gameObject()->GetComponentsInChildren<ExUIRichLabel>(true)) {
        richLabels.emplace_back(label);
        richLabelAlphas.push_back(label->alpha());
    }
}

void FloatTextAnimController::Update() {
    if (alpha == lastAlpha) return;
    lastAlpha = alpha;
    // Scales from the recorded alpha, not the current one, so factors do not pile up: 0.5 at
    // `alpha` 0.4 gives 0.2.
    for (size_t i = 0; i < widgets.size(); ++i)
        if (UIWidget* widget = widgets[i].get()) widget->set_alpha(alpha * widgetAlphas[i]);
    for (size_t i = 0; i < richLabels.size(); ++i)
        if (ExUIRichLabel* label = richLabels[i].get()) label->set_alpha(alpha * richLabelAlphas[i]);
}

// Returns null for an unknown clip, before anything is changed. Asking for the stored name again
// keeps the clip already added; another name replaces it.
engine::Animation* FloatTextAnimController::SetAnimClip(const std::string& name) {
    const engine::AnimationClipPtr clip = Singleton<HeadInfoMgr>::GetInstance()->GetFloatTextAnimClip(name);
    if (!clip) return nullptr;
    engine::Animation* animation = anim.get();
    if (!animation) {
        animation = GetComponent<engine::Animation>();
        if (!animation) {
            animation = gameObject()->AddComponent<engine::Animation>();
            animation->playAutomatically = false;
        }
        anim = animation;
    }
    if (!clipName.empty()) {
        if (name == clipName) return animation;
        animation->RemoveClip(clipName);
    }
    // Stored without the suffix, so that later requests compare against the plain name. Play and
    // IsAnimEnd use this same key.
    clipName = clip->name();
    if (const size_t at = clipName.find(ClipNameSuffix); at != std::string::npos)
        clipName.erase(at, std::char_traits<char>::length(ClipNameSuffix));
    animation->AddClip(clip, clipName);
    return animation;
}

void FloatTextAnimController::Play() {
    // Undoes the fade a previous run may have left behind.
    alpha = 1.0f;
    if (engine::Animation* animation = anim.get()) animation->Play(clipName);
}

void FloatTextAnimController::PlayEx() {
    Stop();
    if (SetAnimClip(animName)) Play();
}

void FloatTextAnimController::Stop() {
    if (engine::Animation* animation = anim.get()) animation->Stop();
}

// Also true when no animation was ever set up, so a caller waiting for the end is not held up.
bool FloatTextAnimController::IsAnimEnd() const {
    const engine::Animation* animation = anim.get();
    return !animation || !animation->IsPlaying(clipName);
}

void FloatTextAnimController::OnDestroy() {
    if (!services::GameHost().running()) return;
    widgets.clear();
    richLabels.clear();
    anim = nullptr;
    clipName.clear();
}

}  // namespace zt
