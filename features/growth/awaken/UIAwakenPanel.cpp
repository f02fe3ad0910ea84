/*
 * Runs the awakening window: it shows the obtained steps, plays each step's reveal once per role,
 * and offers the awaken button when all three steps are in. InitView rebuilds the whole view from
 * the manager's record, on show and on PanelRefresh. The button only sends the request; a
 * successful answer comes back as AwakenDone, which closes the window and starts the cutscene. A
 * delayed callback may be pending for the button, and closing cancels it.
 */
#include "features/growth/awaken/UIAwakenPanel.h"

#include <string>

#include "config/ConfJianHunConfig.h"
#include "core/ClientEventManager.h"
#include "features/cutscene/CinemaManager.h"
#include "features/growth/awaken/AwakenHandler.h"
#include "features/growth/awaken/AwakenManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/timer/vp_Timer.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(UIAwakenPanel, UIPanelBase) {}

namespace {
AwakenManager* Awaken() { return Singleton<AwakenManager>::GetInstance(); }
// Child names count from 1, so index 0 gives "Step1/" followed by the child.
std::string StepPath(int index, const char* child) { return "Step" + std::to_string(index + 1) + "/" + child; }
}  // namespace

void UIAwakenPanel::OnStart() { Initialization(); }

void UIAwakenPanel::Initialization() {
    engine::GameObject* root = gameObject();
    awakenBtn_ = ObjectCommon::GetChildComponent<UIButton>(root, AwakenBtnPath);
    waiting_ = ObjectCommon::GetChild(root, WaitingPath);
    for (int i = 0; i < 3; ++i) {
        steps_[i].icon = ObjectCommon::GetChildComponent<UIRenderTextureAtlasIcon>(root, StepPath(i, IconPath));
        steps_[i].label = ObjectCommon::GetChildComponent<UILabel>(root, StepPath(i, LabelPath));
        steps_[i].steadyFx = ObjectCommon::GetChildComponent<UIParticleController>(root, StepPath(i, SteadyFxPath));
        steps_[i].revealFx = ObjectCommon::GetChildComponent<UIParticleController>(root, StepPath(i, RevealFxPath));
    }
    for (const char* path : CloseBtnPaths)
        if (UIButton* close = ObjectCommon::GetChildComponent<UIButton>(root, path))
            close->onClick.emplace_back(kit::EventDelegate::Callback([this] { OnButtonCloseClick(); }));
    if (UIButton* awaken = awakenBtn_.get())
        awaken->onClick.emplace_back(kit::EventDelegate::Callback([this] { OnButtonAwakenClick(); }));
}

void UIAwakenPanel::OnRegisterEvent() {
    RegisterEvent(2, AwakenManager::AwakenEvent, ZT_DELEGATE(this, &UIAwakenPanel::HandleEvent));
}

void UIAwakenPanel::OnShow() {
    InitView();
    // The flag is cleared before the event, since the HUD entry rereads it when handling RedPoint.
    Awaken()->OnHideHudButtonRedPoint();
    AwakenManager::Raise(eAwakenEventType::RedPoint);
}

// The callback is rebuilt from the same object and method as the one InitAwakenView schedules,
// which is what lets CancelAll match it. Without this the button could be switched on after the
// window has closed.
void UIAwakenPanel::OnClose() { vp_Timer::CancelAll(vp_Timer::Callback(this, &UIAwakenPanel::ShowAwakenButton)); }

void UIAwakenPanel::InitView() {
    const auto& base = Awaken()->baseInfo();
    // The order matters. InitSword may set thirdRevealPlayed_, which InitAwakenView reads, and
    // InitNormalView resets the button and waiting object to the state InitAwakenView then
    // changes.
    InitSword(base);
    InitNormalView(Awaken()->confJianHunConfig(), base);
    if (CheckCanAwaken(base)) InitAwakenView();
}

bool UIAwakenPanel::CheckCanAwaken(const std::optional<pb::PBJianHunBase>& base) {
    // Needs a held record with exactly three step entries and jianhun_status still false. Two
    // steps, or a status already true, leave the normal view.
    return base && base->jianhun_step_size() == 3 && !base->jianhun_status();
}

bool UIAwakenPanel::CheckIsShow() { return Awaken()->IsOpen(); }

void UIAwakenPanel::InitSword(const std::optional<pb::PBJianHunBase>& base) {
    // Everything goes off before the listed steps go on, so steps missing from the record end up
    // hidden.
    for (int i = 0; i < 3; ++i) ChangeStep(i, false);
    if (!base) return;
    for (std::int32_t id : base->jianhun_step())
        if (id >= 1 && id <= 3) ChangeStep(id - 1, true);
}

void UIAwakenPanel::ChangeStep(int index, bool show) {
    UIParticleController* steady = steps_[index].steadyFx.get();
    UIParticleController* reveal = steps_[index].revealFx.get();
    // A step changes only when both effects and the user entity exist; otherwise it keeps its
    // present state and no reveal is recorded.
    if (!steady || !reveal) return;
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!user) return;
    // The role id in the key gives each role on this device its own reveals.
    const std::string key = RevealKeyPrefixes[index] + std::to_string(user->get_role_id());
    steady->gameObject()->SetActive(show);
    // Switching off leaves the stored key alone, so the off pass in InitSword does not make a
    // reveal play again.
    if (!show) {
        reveal->gameObject()->SetActive(false);
        return;
    }
    steady->Play();
    if (engine::PlayerPrefs::GetInt(key, 0) != 0) return;
    // Stored before the effect starts, so a reveal cut short by closing the window still counts as
    // seen.
    engine::PlayerPrefs::SetInt(key, 1);
    engine::PlayerPrefs::Save();
    reveal->gameObject()->SetActive(true);
    reveal->Play();
    // Index 2 is the third step; the flag makes InitAwakenView hold the button back for
    // ButtonDelay.
    if (index == 2) thirdRevealPlayed_ = true;
}

void UIAwakenPanel::InitNormalView(const ConfJianHunConfig* conf, const std::optional<pb::PBJianHunBase>& base) {
    if (UIButton* awaken = awakenBtn_.get()) awaken->gameObject()->SetActive(false);
    if (engine::GameObject* waiting = waiting_.get()) waiting->SetActive(true);
    for (const Step& step : steps_)
        if (UIRenderTextureAtlasIcon* icon = step.icon.get()) icon->gameObject()->SetActive(false);
    if (!base) return;
    const auto* entries = conf && conf->jianhun_base() ? &conf->jianhun_base()->jianhun() : nullptr;
    for (std::int32_t id : base->jianhun_step()) {
        if (id < 1 || id > 3) continue;
        UIRenderTextureAtlasIcon* icon = steps_[id - 1].icon.get();
        UILabel* label = steps_[id - 1].label.get();
        if (!icon || !label) continue;
        icon->gameObject()->SetActive(true);
        // Entries are matched by position: id 2 takes entry 1. With only two entries, id 3 fails
        // the test and its icon keeps the image it had, though it is still shown and labelled.
        if (entries && static_cast<std::size_t>(id - 1) < entries->size()) icon->SetIcon((*entries)[id - 1].icon_id());
        label->set_text(Singleton<StaticStringMgr>::GetInstance()->GetStaticString(0, StepLabelKey));
    }
}

void UIAwakenPanel::InitAwakenView() {
    // The third step's reveal plays before the button comes; a refresh while
    // the button waits starts the wait again.
    if (thirdRevealPlayed_) {
        const vp_Timer::Callback show(this, &UIAwakenPanel::ShowAwakenButton);
        vp_Timer::CancelAll(show);
        vp_Timer::In(ButtonDelay, show);
    } else {
        ShowAwakenButton();
    }
    // Hidden on both paths, so during the delay neither the waiting object nor the button is
    // visible.
    if (engine::GameObject* waiting = waiting_.get()) waiting->SetActive(false);
}

void UIAwakenPanel::ShowAwakenButton() {
    if (UIButton* awaken = awakenBtn_.get()) awaken->gameObject()->SetActive(true);
}

// The window stays open until AwakenDone arrives; a refused request raises no event and changes
// nothing here.
void UIAwakenPanel::OnButtonAwakenClick() { AwakenHandler::StartAwakeRequest(); }

void UIAwakenPanel::OnButtonCloseClick() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

void UIAwakenPanel::HandleEvent(const ClientEvent& event) {
    const auto type = AwakenManager::EventType(event);
    if (!type) return;
    switch (*type) {
        case eAwakenEventType::AwakenDone:
            OnButtonCloseClick();
            SingleBase<CinemaManager>::GetInstance()->PlayCutscene(AwakenCutscene, {});
            break;
        case eAwakenEventType::PanelClose: OnButtonCloseClick(); break;
        case eAwakenEventType::PanelRefresh:
            // Once the feature is closed or the record cleared, a refresh leaves the view as it
            // stands.
            if (CheckIsShow()) InitView();
            break;
        default: break;
    }
}

}  // namespace zt
