/*
 * Drives the loading panel: its progress bar, its tips and its delayed closing. Awake publishes
 * the instance, and until then the static setters do nothing. While the panel is open, Update
 * copies the scene manager's progress to the bar and a repeating timer picks tips. A close only
 * starts a coroutine; the flag closing_ keeps Update from moving the bar meanwhile, and show
 * cancels the wait if another load begins.
 */
#include "world/scene/LoadingController.h"

#include <algorithm>

#include "config/ConfGMList.h"
#include "config/XmlConfigManager.h"
#include "core/MathfUtils.h"
#include "core/services/GameStates.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StaticState.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/UIProgressBar.h"
#include "richtext/strings/SystemLangMrg.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

namespace {
// Initialised during static initialisation, which registers the reset hook without a call from
// elsewhere.
const bool registered = [] {
    engine::StaticState::AddResetHook([] { LoadingController::ResetStatics(); });
    return true;
}();
}  // namespace

void LoadingController::ResetStatics() {
    instance_ = nullptr;
    isShowing_ = false;
    isAwake_ = false;
    tipTable_ = nullptr;
}

void LoadingController::init() {
    engine::GameObject* root = engine::GameObject::Find(LoadingObjectName);
    if (!root) return;
    engine::Transform* display = root->transform()->Find(DisplayChildName);
    if (!display) {
        engine::Debug::LogError("LoadingController: the loading screen has no display");
        return;
    }
    display->gameObject()->SetActive(true);
}

const ConfLoadingTips* LoadingController::confXingzuoConflict() {
    // Only a table that was found is cached; after a null result the next call looks again.
    if (!tipTable_) tipTable_ = XmlConfigManager::GetInstance()->GetEntityXmlByName<ConfLoadingTips>(TipTableName);
    return tipTable_;
}

void LoadingController::SetProgress(float value) {
    if (LoadingController* loading = instance()) loading->setProgress(value);
}

void LoadingController::SetLoadingLabel(int textId) {
    if (LoadingController* loading = instance()) loading->SetLabel(SystemLangMrg::GetSystemLang(textId));
}

void LoadingController::Awake() {
    // Must come before setProgress, which returns early while this flag is unset.
    isAwake_ = true;
    setProgress(0.0f);
    instance_ = this;
    // The panel outlives every level load.
    engine::Object::DontDestroyOnLoad(transform()->root()->gameObject());
}

// Values below 0 are raised to 0, values above 1 are not lowered. The percentage is cut, not
// rounded: 0.999 shows as 99%.
void LoadingController::setProgress(float value) {
    if (!isAwake_) return;
    value = std::max(value, 0.0f);
    if (UIProgressBar* bar = progressBar.get()) bar->set_value(value);
    if (UILabel* label = progressLabel.get())
        label->set_text(std::to_string(static_cast<int>(value * 100.0f)) + PercentSuffix);
}

void LoadingController::show() {
    if (!isAwake_) return;
    // A close still pending would hide the screen of the load that starts now.
    if (closing_) {
        StopCoroutine(closeRoutine_);
        closing_ = false;
    }
    gameObject()->SetActive(true);
    setProgress(0.0f);
}

// Does nothing on a hidden panel. A second call while one is pending restarts the full delay.
void LoadingController::close() {
    if (!isAwake_ || !gameObject()->activeInHierarchy()) return;
    // Makes the next load choose its tips again, as the player's level may have changed.
    tips_.clear();
    if (closing_) StopCoroutine(closeRoutine_);
    closing_ = true;
    closeRoutine_ = StartCoroutine(CloseAfterDelay());
}

engine::IEnumerator LoadingController::CloseAfterDelay() {
    co_yield engine::WaitForSeconds{CloseDelay};
    CloseInternal();
}

void LoadingController::CloseInternal() {
    closing_ = false;
    setProgress(0.0f);
    gameObject()->SetActive(false);
}

void LoadingController::OnShow() {
    // The first tip comes without delay, then one every TipInterval seconds. The handle is kept so
    // that OnClose can cancel the repetition.
    vp_Timer::In(0.0f, vp_Timer::Callback(this, &LoadingController::UpdateTips), 999999, TipInterval, &tipTimer_);
    isShowing_ = true;
}

void LoadingController::OnClose() {
    vp_Timer::Cancel(tipTimer_);
    closing_ = false;
    isShowing_ = false;
}

void LoadingController::Update() {
    const int state = services::GameStates().GetCurrentStateId();
    if (state == 0 || state == 2 || closing_) return;
    setProgress(Singleton<ZtSceneManager>::GetInstance()->get_progress());
}

// Builds the list on first use and keeps it until close empties it. Without a table or a user it
// stays empty and is tried again on the next call. Both level limits are inclusive: a tip for 10
// to 20 shows at 10 and at 20.
const std::vector<std::string>& LoadingController::tips() {
    if (!tips_.empty()) return tips_;
    const ConfLoadingTips* table = confXingzuoConflict();
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!table || !user) return tips_;
    const int level = user->get_Attributes()->get_level();
    for (const ConfLoadingTip& tip : table->loadingtip())
        if (tip.minlevel() <= level && level <= tip.maxlevel()) tips_.push_back(tip.des());
    return tips_;
}

void LoadingController::UpdateTips() {
    const std::vector<std::string>& list = tips();
    // With no tips the label keeps its text; otherwise a text set through SetLoadingLabel lasts
    // only until the next tick.
    if (list.empty()) return;
    SetLabel(list[static_cast<size_t>(MathfUtils::RandomInt(static_cast<int>(list.size())))]);
}

void LoadingController::SetLabel(const std::string& text) {
    if (UILabel* label = tipLabel.get()) label->set_text(text);
}

void LoadingController::SetViceLabel(const std::string& text) {
    if (UILabel* label = viceLabel.get()) label->set_text(text);
}

void LoadingController::ShowViceLabel(bool visible) {
    if (UILabel* label = viceLabel.get()) label->gameObject()->SetActive(visible);
}

// Fades the tip label to alpha 0.1 over one second; its size does not change.
void LoadingController::zoomIn() {
    if (UILabel* label = tipLabel.get()) TweenAlpha::Begin(label->gameObject(), 1.0f, 0.1f);
}

}  // namespace zt
