/*
 * Runs the system settings window with its display, audio and operation pages. OnStart binds the
 * widgets, OnShow fills them from the stored settings, and OnClose writes them back through each
 * page's Apply. Two things go another way: the quality level changes at once after a dialog, and
 * three refusal switches are sent to the server as requests. A session end writes the pages early
 * and sets writtenBack_, which makes the close that follows do nothing.
 */
#include "shell/UISystemSettingPanel.h"

#include <algorithm>

#include "login/flow/LoginManager.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StaticState.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/StringFormat.h"
#include "ui/widgets/UILabel.h"
#include "platform/widgets/UIToggle.h"
#include "resources/runtime/SceneResMgr.h"
#include "richtext/strings/StaticStringMgr.h"
#include "shell/DevicesQuality.h"
#include "shell/SysSettingMsgHandler.h"
#include "shell/ZtQualitySetting.h"
#include "shell/ZtSystemSetting.h"
#include "ui/DialogBoxManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "world/scene/LoadingController.h"

namespace zt {

namespace {

// Holds the recommendation text for the whole program, with empty meaning not built yet. The
// static initializer adds the reset hook once, on the first call, so a state reset empties the
// text and the next show builds it again.
std::string& RecommendCache() {
    static std::string text;
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { text.clear(); });
        return true;
    }();
    (void)hooked;
    return text;
}

std::string StaticText(std::string_view key) { return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(0, key); }

ZtSystemDisplaySetting* Display() { return ZtSystemSetting::get_display_setting(); }
ZtSystemAudioSetting* Audio() { return ZtSystemSetting::get_audio_setting(); }
ZtSystemOpSetting* Op() { return ZtSystemSetting::get_op_setting(); }

// The display page lives inside its panel, which may be gone when the
// quality dialog is answered.
DialogBoxManager::ParamDelegate SetClickOfPanel(engine::GameObject* root) {
    // The delegate captures a Ref instead of a plain pointer and tests it when the answer arrives.
    // With no root, or a root without the panel, the Ref is empty and the answer has no effect.
    const engine::Ref<UISystemSettingPanel> panel(root ? root->GetComponent<UISystemSettingPanel>() : nullptr);
    return DialogBoxManager::ParamDelegate([panel](const runtime::Box& param) {
        if (panel) panel->display().OnSetClick(param);
    });
}

}  // namespace

// --- display page ------------------------------------------------------------

void UISystemDiplaySetting::InitWidget(engine::GameObject* root) {
    // Paths start at the panel's root object. A widget that is not found leaves its reference
    // empty, and the page's other methods skip it.
    root_ = root;
    recommend_ = ObjectCommon::GetChildComponent<UILabel>(root, "Display/Recommend");
    low_ = ObjectCommon::GetChildComponent<UIToggle>(root, "Display/Low");
    medium_ = ObjectCommon::GetChildComponent<UIToggle>(root, "Display/Medium");
    high_ = ObjectCommon::GetChildComponent<UIToggle>(root, "Display/High");
    playerSlider_ = ObjectCommon::GetChildComponent<UISlider>(root, "Display/PlayerSlider");
    playerLabel_ = ObjectCommon::GetChildComponent<UILabel>(root, "Display/PlayerCount");
    head_ = ObjectCommon::GetChildComponent<UIToggle>(root, "Display/Head");
    fx_ = ObjectCommon::GetChildComponent<UIToggle>(root, "Display/Fx");
    fashion_ = ObjectCommon::GetChildComponent<UIToggle>(root, "Display/Fashion");
    screenFx_ = ObjectCommon::GetChildComponent<UIToggle>(root, "Display/ScreenFx");
    // The three quality toggles report a click through their own callback, which leads to a dialog
    // instead of a direct change. The four toggles for head, fx, fashion and screen fx get no
    // handler; their values are read in Apply.
    if (low_) low_->clickWhileOffCallback = ZT_DELEGATE(this, &UISystemDiplaySetting::OnLowLevelClick);
    if (medium_) medium_->clickWhileOffCallback = ZT_DELEGATE(this, &UISystemDiplaySetting::OnMediumLevelClick);
    if (high_) high_->clickWhileOffCallback = ZT_DELEGATE(this, &UISystemDiplaySetting::OnHigLevelClick);
    if (playerSlider_) playerSlider_->onChange.push_back(ZT_DELEGATE(this, &UISystemDiplaySetting::OnPlayerNumChange));
}

// Lower numbers mean better quality: 0 lights High, 1 lights Medium, and 2 or 3 both light Low.
// The three tests exclude one another, so no two toggles are on together.
void UISystemDiplaySetting::ShowLevel() {
    const std::int32_t level = Display()->get_graphic_level();
    if (low_) low_->set_value(level > 1);
    if (medium_) medium_->set_value(level == 1);
    if (high_) high_->set_value(level == 0);
}

void UISystemDiplaySetting::ShowRefursh() {
    if (recommend_) recommend_->set_text(get_strQualityRecommend());
    ShowLevel();
    pendingPlayerCount_ = Display()->get_player_count();
    if (playerLabel_) playerLabel_->set_text(std::to_string(pendingPlayerCount_));
    if (playerSlider_) {
        // The slider works in shares of the maximum: 10 players out of 40 put it at 0.25. The test
        // for a maximum above 0 also avoids a division by zero.
        const std::int32_t maxCount = Display()->get_player_maxCount();
        // A device tier that shows no players leaves the slider at its start.
        playerSlider_->set_value(maxCount > 0 ? static_cast<float>(pendingPlayerCount_) / static_cast<float>(maxCount) : 0.0f);
        // Setting the slider can run OnPlayerNumChange, which works the count out again from the
        // slider and cuts off the fraction. With a maximum of 0 that gives 0, whatever was saved.
        // Reading the stored count again keeps merely opening the window from changing it.
        pendingPlayerCount_ = Display()->get_player_count();
        if (playerLabel_) playerLabel_->set_text(std::to_string(pendingPlayerCount_));
    }
    if (head_) head_->set_value(Display()->get_disable_head());
    if (fx_) fx_->set_value(Display()->get_disable_fx());
    if (fashion_) fashion_->set_value(Display()->get_disable_fashion());
    if (screenFx_) screenFx_->set_value(Display()->get_disable_screen_fx());
}

void UISystemDiplaySetting::OnPlayerNumChange() {
    if (!playerSlider_) return;
    // The cast drops the fraction: half of a maximum of 25 is 12.5 and becomes 12. Only the
    // pending count and its label change here; the setting itself waits for Apply.
    pendingPlayerCount_ = static_cast<std::int32_t>(playerSlider_->value() * static_cast<float>(Display()->get_player_maxCount()));
    if (playerLabel_) playerLabel_->set_text(std::to_string(pendingPlayerCount_));
}

// Writes the pending count, not the slider position, so the count loaded by ShowRefursh survives
// even without a slider. The quality level is absent because SetQualityLevel has already set it.
void UISystemDiplaySetting::Apply() {
    Display()->set_player_count(pendingPlayerCount_);
    if (head_) Display()->set_disable_head(head_->value());
    if (fx_) Display()->set_disable_fx(fx_->value());
    if (fashion_) Display()->set_disable_fashion(fashion_->value());
    if (screenFx_) Display()->set_disable_screen_fx(screenFx_->value());
}

// CanChange picks the way: 1 shows a warning whose acceptance already sets the level, 2 refuses
// with a message, and any other result asks for plain confirmation. Nothing is changed here yet.
void UISystemDiplaySetting::TrySetQualityLevel(std::int32_t level) {
    switch (ZtQualitySetting::CanChange(level)) {
    case 1:
        Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(0, StaticText(WarnKey), "",
                                                                    DialogBoxManager::ParamDelegate(), SetClickOfPanel(root_.get()),
                                                                    runtime::Box(static_cast<QualityLevelType>(level)));
        break;
    case 2: SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(RefusedCode, runtime::BoxArray()); break;
    default: TryAgainSetQualityLevel(level); break;
    }
}

// Asks with the ordinary confirmation text. The level travels inside the dialog's parameter and
// comes back to OnSetClick, so the page need not remember it. It is boxed as QualityLevelType, the
// type OnSetClick asks for.
void UISystemDiplaySetting::TryAgainSetQualityLevel(std::int32_t level) {
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(0, StaticText(ConfirmKey), "",
                                                                DialogBoxManager::ParamDelegate(), SetClickOfPanel(root_.get()),
                                                                runtime::Box(static_cast<QualityLevelType>(level)));
}

void UISystemDiplaySetting::OnSetClick(const runtime::Box& param) {
    // Get yields null if the box holds anything but a QualityLevelType, and the answer is then
    // ignored.
    const QualityLevelType* level = param.Get<QualityLevelType>();
    if (!level) return;
    SetQualityLevel(static_cast<std::int32_t>(*level));
}

void UISystemDiplaySetting::SetQualityLevel(std::int32_t level) {
    // The loading screen must close even when the reload took this panel with it.
    SceneResMgr::GetInstance()->ReloadScene(SceneResMgr::LoadDone(&UISystemDiplaySetting::OnLoadLevelEnd));
    if (LoadingController* loading = LoadingController::instance()) loading->show();
    ZtQualitySetting::SetCurLevel(level);
    // Reads the level back from the display settings, so the toggles show what is stored and not
    // what was clicked.
    ShowLevel();
}

// Static, so it needs no page to be alive when the reload ends. It looks the loading screen up
// again, since that may be gone by then too.
void UISystemDiplaySetting::OnLoadLevelEnd() {
    if (LoadingController* loading = LoadingController::instance()) loading->close();
}

const std::string& UISystemDiplaySetting::get_strQualityRecommend() {
    std::string& cached = RecommendCache();
    // Built on first use and then kept until the reset hook clears it. Should the finished text be
    // empty, it is built again on the next call.
    if (cached.empty()) {
        std::string format = StaticText(RecommendKey);
        std::string tier;
        // Device levels run like the graphic levels: 0 is high, 1 medium, 2 and 3 low. Any other
        // level leaves the tier empty, and the sentence is then formatted without a tier name.
        switch (DevicesQuality::get_DeviceLevel()) {
        case 0: tier = StaticText(HighKey); break;
        case 1: tier = StaticText(MediumKey); break;
        case 2:
        case 3: tier = StaticText(LowKey); break;
        default: break;
        }
        try {
            cached = runtime::Format(format, tier);
        } catch (const runtime::FormatException& error) {
            // A broken text from the configuration is shown as it stands.
            engine::Debug::LogError("UISystemDiplaySetting: recommendation text \"" + format + "\": " + error.what());
            // Storing the raw text also means the formatting error is logged once and not at each
            // show, as long as the text is not empty.
            cached = format;
        }
    }
    return cached;
}

// --- audio page --------------------------------------------------------------

void UISystemAudioSetting::InitWidget(engine::GameObject* root) {
    root_ = root;
    musicSlider_ = ObjectCommon::GetChildComponent<UISlider>(root, "Audio/MusicSlider");
    musicToggle_ = ObjectCommon::GetChildComponent<UIToggle>(root, "Audio/Music");
    soundSlider_ = ObjectCommon::GetChildComponent<UISlider>(root, "Audio/SoundSlider");
    soundToggle_ = ObjectCommon::GetChildComponent<UIToggle>(root, "Audio/Sound");
    voiceSlider_ = ObjectCommon::GetChildComponent<UISlider>(root, "Audio/VoiceSlider");
    voiceToggle_ = ObjectCommon::GetChildComponent<UIToggle>(root, "Audio/Voice");
    autoPlay_ = ObjectCommon::GetChildComponent<UIToggle>(root, "Audio/AutoPlay");
    team_ = ObjectCommon::GetChildComponent<UIToggle>(root, "Audio/Team");
    guild_ = ObjectCommon::GetChildComponent<UIToggle>(root, "Audio/Guild");
    camp_ = ObjectCommon::GetChildComponent<UIToggle>(root, "Audio/Camp");
    world_ = ObjectCommon::GetChildComponent<UIToggle>(root, "Audio/World");
    // One handler serves the three volume sliders and their three on/off toggles. The toggles for
    // automatic playback and the four voice channels have no handler here and take effect through
    // Apply.
    const UISlider::Handler change = ZT_DELEGATE(this, &UISystemAudioSetting::OnAudioChange);
    for (UISlider* s : {musicSlider_.get(), soundSlider_.get(), voiceSlider_.get()})
        if (s) s->onChange.push_back(change);
    for (UIToggle* t : {musicToggle_.get(), soundToggle_.get(), voiceToggle_.get()})
        if (t) t->onChange.push_back(change);
}

void UISystemAudioSetting::ShowRefursh() {
    const ZtSystemAudioSetting& shown = *Audio();
    // Setting a slider or toggle can raise the change handler, and filling_ lets it tell this
    // filling from a player's input. The reference above is to the live settings, not to a copy:
    // an Apply halfway through would write widgets not yet filled over values still to be read.
    filling_ = true;
    // The destructor clears the flag on the way out, even if a setter throws. Left set, it would
    // make later changes by the player look like filling.
    struct Done {
        bool& filling;
        ~Done() { filling = false; }
    } done{filling_};
    if (musicSlider_) musicSlider_->set_value(shown.get_music_volume());
    if (musicToggle_) musicToggle_->set_value(shown.get_enable_music());
    if (soundSlider_) soundSlider_->set_value(shown.get_sound_volume());
    if (soundToggle_) soundToggle_->set_value(shown.get_enable_sound());
    if (voiceSlider_) voiceSlider_->set_value(shown.get_voice_volume());
    if (voiceToggle_) voiceToggle_->set_value(shown.get_enable_voice());
    if (autoPlay_) autoPlay_->set_value(shown.get_voice_auto());
    if (team_) team_->set_value(shown.get_voice_team());
    if (guild_) guild_->set_value(shown.get_voice_guild());
    if (camp_) camp_->set_value(shown.get_voice_camp());
    if (world_) world_->set_value(shown.get_voice_world());
}

// A widget that is missing leaves its setting untouched. The volume and the on/off state are
// separate settings, so switching music off does not lose its volume.
void UISystemAudioSetting::Apply() {
    if (musicSlider_) Audio()->set_music_volume(musicSlider_->value());
    if (musicToggle_) Audio()->set_enable_music(musicToggle_->value());
    if (soundSlider_) Audio()->set_sound_volume(soundSlider_->value());
    if (soundToggle_) Audio()->set_enable_sound(soundToggle_->value());
    if (voiceSlider_) Audio()->set_voice_volume(voiceSlider_->value());
    if (voiceToggle_) Audio()->set_enable_voice(voiceToggle_->value());
    if (autoPlay_) Audio()->set_voice_auto(autoPlay_->value());
    if (team_) Audio()->set_voice_team(team_->value());
    if (guild_) Audio()->set_voice_guild(guild_->value());
    if (camp_) Audio()->set_voice_camp(camp_->value());
    if (world_) Audio()->set_voice_world(world_->value());
}

// --- operation page ----------------------------------------------------------

void UISystemOpSetting::InitWidget(engine::GameObject* root) {
    // No handlers are attached on this page; the toggles are simply read when Apply runs.
    root_ = root;
    lockCamera_ = ObjectCommon::GetChildComponent<UIToggle>(root, "Op/LockCamera");
    freeCamera_ = ObjectCommon::GetChildComponent<UIToggle>(root, "Op/FreeCamera");
    rockerOn_ = ObjectCommon::GetChildComponent<UIToggle>(root, "Op/RockerOn");
    rockerOff_ = ObjectCommon::GetChildComponent<UIToggle>(root, "Op/RockerOff");
    push_ = ObjectCommon::GetChildComponent<UIToggle>(root, "Op/Push");
    hug_ = ObjectCommon::GetChildComponent<UIToggle>(root, "Op/Hug");
    pk_ = ObjectCommon::GetChildComponent<UIToggle>(root, "Op/Pk");
    team_ = ObjectCommon::GetChildComponent<UIToggle>(root, "Op/Team");
}

void UISystemOpSetting::ShowRefursh() {
    // Camera and rocker each use a pair of toggles for one stored flag. With the camera locked,
    // LockCamera is on and FreeCamera off.
    if (lockCamera_) lockCamera_->set_value(Op()->get_lock_camera());
    if (freeCamera_) freeCamera_->set_value(!Op()->get_lock_camera());
    if (rockerOn_) rockerOn_->set_value(Op()->get_enable_rocker());
    if (rockerOff_) rockerOff_->set_value(!Op()->get_enable_rocker());
    if (push_) push_->set_value(Op()->get_system_push());
    // These three are refusals: on means that the player does not accept the action. Their stored
    // values come from the server by way of SetServerSetting.
    if (hug_) hug_->set_value(Op()->get_disable_hug());
    if (pk_) pk_->set_value(Op()->get_disable_pk());
    if (team_) team_->set_value(Op()->get_disable_team());
}

// Camera, rocker and push are written straight to the local settings. Only the first toggle of
// each pair is read, since the second is its opposite.
void UISystemOpSetting::Apply() {
    if (lockCamera_) Op()->set_lock_camera(lockCamera_->value());
    if (rockerOn_) Op()->set_enable_rocker(rockerOn_->value());
    if (push_) Op()->set_system_push(push_->value());
    // The refusal switches belong to the server, so each toggle found sends a request and the
    // local value is left alone. It changes when SysSettingMsgHandler accepts the answer.
    if (hug_) SysSettingMsgHandler::SendShildRequest(pb::EShield_Jiaohu, hug_->value());
    if (pk_) SysSettingMsgHandler::SendShildRequest(pb::EShield_PlayerPk, pk_->value());
    if (team_) SysSettingMsgHandler::SendShildRequest(pb::EShield_Team, team_->value());
}

// --- the panel ---------------------------------------------------------------

void UISystemSettingPanel::OnStart() {
    // All three pages receive the panel's own object, because their paths already begin with the
    // page name, such as Audio/Music. Binding here must come before OnShow, which fills the
    // widgets found.
    display_.InitWidget(gameObject());
    audio_.InitWidget(gameObject());
    op_.InitWidget(gameObject());
    InitWidget();
}

// Ties each button path to its handler through one table, so a new button needs one more row. A
// path the layout does not contain is skipped and the remaining buttons still work.
void UISystemSettingPanel::InitWidget() {
    struct Button {
        const char* path;
        void (UISystemSettingPanel::*handler)(engine::GameObject*);
        const char* name;
    };
    const Button buttons[] = {
        {"Buttons/Close", &UISystemSettingPanel::OnCloseBtnClick, "OnCloseBtnClick"},
        {"Buttons/Service", &UISystemSettingPanel::OnBtnServiceClick, "OnBtnServiceClick"},
        {"Buttons/Share", &UISystemSettingPanel::OnBtnShareClick, "OnBtnShareClick"},
        {"Buttons/Relate", &UISystemSettingPanel::OnBtnRelateClick, "OnBtnRelateClick"},
        {"Buttons/UserCenter", &UISystemSettingPanel::OnBtnUserCenterClick, "OnBtnUserCenterClick"},
        {"Buttons/ExchangeRole", &UISystemSettingPanel::OnBtnExchangeRoleClick, "OnBtnExchangeRoleClick"},
        {"Buttons/ReturnLogin", &UISystemSettingPanel::OnBtnReturnLoginClick, "OnBtnReturnLoginClick"},
    };
    for (const Button& b : buttons) {
        engine::Transform* t = transform()->Find(b.path);
        if (!t) continue;
        ZtUIEventListener::Get(t->gameObject())->onClick = ZtUIEventListener::VoidDelegate(this, b.handler, b.name);
    }
}

void UISystemSettingPanel::OnShow() {
    // A new showing starts with unwritten pages. Without this, a panel shown again after a session
    // end would never save its changes.
    writtenBack_ = false;
    display_.ShowRefursh();
    audio_.ShowRefursh();
    op_.ShowRefursh();
}

// Writes the three pages back unless a session end has already done so. In that case the return
// also keeps the refusal requests from going out a second time.
void UISystemSettingPanel::OnClose() {
    if (writtenBack_) return;
    display_.Apply();
    audio_.Apply();
    op_.Apply();
}

void UISystemSettingPanel::OnSessionEnd() {
    // The order matters: with the flag set first, OnClose would return at once and nothing would
    // be written. A second session end before the next show finds the flag set and writes nothing.
    OnClose();
    writtenBack_ = true;
}

void UISystemSettingPanel::OnCloseBtnClick(engine::GameObject*) {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false);
}

// Shows one fixed message. The share, relate, user center and exchange role buttons all forward to
// this method, so giving one of them a real action means replacing its own handler and leaving
// this one alone.
void UISystemSettingPanel::OnBtnServiceClick(engine::GameObject*) {
    SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(PlaceholderCode, runtime::BoxArray());
}
void UISystemSettingPanel::OnBtnShareClick(engine::GameObject* go) { OnBtnServiceClick(go); }
void UISystemSettingPanel::OnBtnRelateClick(engine::GameObject* go) { OnBtnServiceClick(go); }
void UISystemSettingPanel::OnBtnUserCenterClick(engine::GameObject* go) { OnBtnServiceClick(go); }
void UISystemSettingPanel::OnBtnExchangeRoleClick(engine::GameObject* go) { OnBtnServiceClick(go); }

void UISystemSettingPanel::OnBtnReturnLoginClick(engine::GameObject*) { LoginManager::GetInstance()->ReturnLogin(); }

}  // namespace zt
