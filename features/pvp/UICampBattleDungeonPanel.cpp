/*
 * Draws the camp battle's stage, score, resource and flag state on the HUD from data held by
 * CampBattleMgr and CurrencyDataMgr. InitComponents collects the widgets and wires the buttons.
 * After that FreshUI, FlushCurrency and FlushFlagState redraw one part each, all three on show and
 * singly on their own events. Between redraws two vp_Timer countdowns keep the stage time and the
 * flag bar moving, based on stageLeft and flagLeft. The timers call back into the panel, so they
 * must be cancelled before it goes away.
 */
#include "features/pvp/UICampBattleDungeonPanel.h"

#include <cmath>

#include "config/PBCampConfig.h"
#include "core/ClientEventManager.h"
#include "core/TimeManager.h"
#include "features/items/ConfItemGroupEx.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/items/ItemTipsManager.h"
#include "features/pvp/CampBattleMgr.h"
#include "features/pvp/CampBattleWidgets.h"
#include "features/pvp/CampMgr.h"
#include "features/pvp/ScreenPromptManager.h"
#include "features/social/UIHeadIcon.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "features/tasks/HudTriggerManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/timer/vp_Timer.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/ZtUIEventListener.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/framework/CommonRuleManager.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"
#include "world/entities/EntityMsgHandler.h"

namespace zt {

ZT_SCRIPT(UICampBattleDungeonPanel, UIPanelBase) {}

using namespace campbattle;

namespace {

CampBattleMgr* Battle() { return Singleton<CampBattleMgr>::GetInstance(); }
// Can be null when there is no camp config, so callers check it before reading an id.
const ConfjudianClient* Settings() {
    const ConfRuntime::PBCampConfig* camp = CampMgr::get_confCamp();
    return camp ? camp->judian_client() : nullptr;
}
// Hands the clicked object to the handler, because the item tips are placed and sized by it. A
// missing icon is skipped. The delegate keeps a plain pointer to the owner, which must therefore
// outlive the icon's clicks.
template <class Owner>
void OnIconClick(engine::GameObject* root, const char* path, Owner* owner, void (Owner::*handler)(engine::GameObject*)) {
    if (engine::GameObject* icon = ObjectCommon::GetChild(root, path))
        UIEventListener::Get(icon)->onClick =
            UIEventListener::VoidDelegate([owner, handler](engine::GameObject* clicked) { (owner->*handler)(clicked); });
}

}  // namespace

// The timer callbacks are bound to this object, so none may be pending once it is gone, even if
// OnRemove hasn't run.
UICampBattleDungeonPanel::~UICampBattleDungeonPanel() { CancelTimers(); }

void UICampBattleDungeonPanel::CancelTimers() {
    // No timer handle is kept; a callback built again from the same object and method identifies
    // the timer. The pair must match the one used when starting it.
    vp_Timer::CancelAll(vp_Timer::TickCallback(this, &UICampBattleDungeonPanel::UpdateLeftTime));
    vp_Timer::CancelAll(vp_Timer::TickCallback(this, &UICampBattleDungeonPanel::UpdateFlagLeftTime));
}

void UICampBattleDungeonPanel::OnStart() { InitComponents(); }

void UICampBattleDungeonPanel::InitComponents() {
    engine::GameObject* root = gameObject();
    stageNodeA = ObjectCommon::GetChild(root, StageNodeAPath);
    stageNodeB = ObjectCommon::GetChild(root, StageNodeBPath);
    zhanziLabel = ObjectCommon::GetChildUILabel(root, ZhanziLabelPath);
    resourceLabel = ObjectCommon::GetChildUILabel(root, ResourceLabelPath);
    leftTimeLabel = ObjectCommon::GetChildUILabel(root, LeftTimeLabelPath);
    stageLabel = ObjectCommon::GetChildUILabel(root, StageLabelPath);
    OnClick(root, RankBtnPath, [this] { OnRankBtnClick(); });
    OnClick(root, RuleBtnPath, [this] { OnRuleBtnClick(); });
    OnClick(root, LeaveBtnPath, [this] { OnLeaveBtnClick(); });
    OnIconClick(root, BattleOlderIconPath, this, &UICampBattleDungeonPanel::OnBattleOlderBtnClick);
    OnIconClick(root, ResourceIconPath, this, &UICampBattleDungeonPanel::OnJudianResBtnClick);
    flagProgress = ObjectCommon::GetChildComponent<UIProgressBar>(root, FlagProgressPath);
    if (UIProgressBar* bar = flagProgress.get()) bar->set_value(0.0f);
    pickerHead = ObjectCommon::GetChildComponent<UIHeadIcon>(root, PickerHeadPath);
    if (UIHeadIcon* head = pickerHead.get()) head->onClick = [this](std::int32_t roleId) { OnPickFlagTargetClick(roleId); };
    attackEffect = ObjectCommon::GetChildComponent<UIParticleController>(root, AttackEffectPath);
    // Stays off until FlushFlagState finds an attacker holding the flag.
    if (UIParticleController* effect = attackEffect.get()) effect->Stop();
}

void UICampBattleDungeonPanel::OnRegisterEvent() {
    RegisterEvent(1, CampBattleMgr::EventBattleInfo, EventDelegate([this](const ClientEvent&) { FreshUI(); }));
    RegisterEvent(2, CurrencyChangedEvent, EventDelegate([this](const ClientEvent&) { FlushCurrency(); }));
    RegisterEvent(2, CampBattleMgr::EventFlagState, EventDelegate([this](const ClientEvent&) { FlushFlagState(); }));
}

void UICampBattleDungeonPanel::OnShow() {
    FreshUI();
    FlushCurrency();
    FlushFlagState();
}

// Stops only the stage countdown, which FreshUI starts again on the next show. The flag countdown
// isn't cancelled here, but in CancelTimers or at its own end.
void UICampBattleDungeonPanel::OnClose() {
    vp_Timer::CancelAll(vp_Timer::TickCallback(this, &UICampBattleDungeonPanel::UpdateLeftTime));
}

void UICampBattleDungeonPanel::OnRemove() {
    // Comes first, so that no tick meets the references cleared below.
    CancelTimers();
    stageNodeA = stageNodeB = nullptr;
    zhanziLabel = resourceLabel = leftTimeLabel = stageLabel = nullptr;
    flagProgress = nullptr;
    pickerHead = nullptr;
    attackEffect = nullptr;
}

void UICampBattleDungeonPanel::ChagneToggleValue(const std::string& name, bool show) {
    // The toggle names the panel it is meant for; other names are ignored.
    if (name != gameObject()->name()) return;
    // At 0.01 a part 200 units wide shrinks to 2 while its object stays active.
    const float scale = show ? 1.0f : 0.01f;
    transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
}

// --- the stage ----------------------------------------------------------------------------------

void UICampBattleDungeonPanel::FreshUI() {
    CheckShow();
    SetText(stageLabel, GetStageString());
    SetText(zhanziLabel, std::to_string(Battle()->warScore));
    // The countdown works from this copy. Ticks subtract the elapsed time from it and never lower
    // it, so a late tick causes no lasting error.
    stageLeft = Battle()->stageLeftTime;
    const vp_Timer::TickCallback tick(this, &UICampBattleDungeonPanel::UpdateLeftTime);
    // FreshUI runs on every battle-info event. Without this cancel the countdowns would pile up
    // and write different times to the same label.
    vp_Timer::CancelAll(tick);
    vp_Timer::In(0.0f, tick, 1.0f, static_cast<float>(stageLeft),
                 vp_Timer::Callback(this, &UICampBattleDungeonPanel::EndLeftTime));
}

void UICampBattleDungeonPanel::CheckShow() {
    const bool show = Battle()->IsShow();
    SetActive(stageNodeA, show);
    SetActive(stageNodeB, show);
    ClientEventManager::GetInstance()->PushEvent(HudStateEvent, true, 0.0f,
                                                 SingleBase<HudTriggerManager>::GetInstance()->HudType, show);
    // The head and the bar have conditions of their own, but both sit below StageB, so they can be
    // seen only while that node is active too.
    SetShown(pickerHead, Battle()->IsShowTargetUI());
    SetShown(flagProgress, Battle()->IsShowFlagProgress());
}

std::string UICampBattleDungeonPanel::GetStageString() {
    // States other than 4, 5 and 6 share this text.
    const char* key = StageKeyOther;
    switch (Battle()->judianState) {
        case 4: key = StageKeyCmgf; break;
        case 5: key = StageKeyJjbw; break;
        case 6: key = StageKeyDqzd; break;
        default: break;
    }
    return StaticStringMgr::GetInstance()->GetStaticString(0, key);
}

void UICampBattleDungeonPanel::UpdateLeftTime(float elapsed) {
    // With stageLeft 90 and elapsed 30.4, the rounding gives 30 and the label shows the format of
    // 60 seconds.
    SetText(leftTimeLabel, TimeManager::GetResidueTimeFormat(stageLeft - engine::Mathf::RoundToInt(elapsed)));
}

void UICampBattleDungeonPanel::EndLeftTime() {
    // Written explicitly, so the label ends at zero whatever the last tick showed.
    SetText(leftTimeLabel, TimeManager::GetResidueTimeFormat(0));
    vp_Timer::CancelAll(vp_Timer::TickCallback(this, &UICampBattleDungeonPanel::UpdateLeftTime));
}

void UICampBattleDungeonPanel::FlushCurrency() {
    if (!resourceLabel) return;
    const CurrencyDataMgr* currency = Singleton<CurrencyDataMgr>::GetInstance();
    SetText(resourceLabel, runtime::Format(StaticStringMgr::GetInstance()->GetStaticString(0, ResourceKey),
                                           currency->JudianResStr(), currency->JudianResMaxStr()));
}

// --- the flag -----------------------------------------------------------------------------------

void UICampBattleDungeonPanel::FlushFlagState() {
    CampBattleMgr* battle = Battle();
    if (UIHeadIcon* head = pickerHead.get()) {
        const pb::PBPlayerMainData* picker = battle->OnGetFlagPicker();
        head->gameObject()->SetActive(picker != nullptr);
        if (picker) head->SetHeadIcon(*picker);
        // This call has the last word on whether the head is seen. The one above follows the
        // picker, so the head is active while SetHeadIcon fills it.
        head->gameObject()->SetActive(battle->IsShowTargetUI());
    }
    UIProgressBar* bar = flagProgress.get();
    if (!bar) return;
    const bool attacker = battle->IsAttackerPickFlag();
    if (UIParticleController* effect = attackEffect.get()) {
        if (attacker) {
            effect->Play();
        } else {
            effect->Stop();
        }
    }
    // The total is the divisor below. With none set, the bar is simply shown full.
    if (battle->totalPickTime == 0) {
        bar->set_value(1.0f);
        return;
    }
    // With 12 of 30 seconds left the bar stands at 0.4. This is set whoever holds the flag.
    bar->set_value(static_cast<float>(battle->GetFlagLeftPickTime()) / static_cast<float>(battle->totalPickTime));
    const vp_Timer::TickCallback tick(this, &UICampBattleDungeonPanel::UpdateFlagLeftTime);
    vp_Timer::CancelAll(tick);
    // Time runs down only while an attacker holds the flag; otherwise the bar rests at the value
    // just set, with the old countdown cancelled.
    if (!attacker) return;
    flagLeft = battle->GetFlagLeftPickTime();
    vp_Timer::In(0.0f, tick, 1.0f, static_cast<float>(flagLeft),
                 vp_Timer::Callback(this, &UICampBattleDungeonPanel::EndFlagLeftTime));
}

void UICampBattleDungeonPanel::UpdateFlagLeftTime(float elapsed) {
    UIProgressBar* bar = flagProgress.get();
    if (!bar) return;
    const std::int32_t total = Battle()->totalPickTime;
    // The total is read again on each tick and may have become 0 since the start, hence the check.
    // With flagLeft 12, elapsed 3.2 and total 30 the result is (12 - 3) / 30 = 0.3.
    bar->set_value(total != 0 ? static_cast<float>(flagLeft - engine::Mathf::RoundToInt(elapsed)) / static_cast<float>(total)
                              : 0.0f);
}

void UICampBattleDungeonPanel::EndFlagLeftTime() {
    if (UIProgressBar* bar = flagProgress.get()) bar->set_value(0.0f);
    vp_Timer::CancelAll(vp_Timer::TickCallback(this, &UICampBattleDungeonPanel::UpdateFlagLeftTime));
}

// --- buttons ------------------------------------------------------------------------------------

void UICampBattleDungeonPanel::OnRankBtnClick() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(CampBattleMgr::RankPanelName, true);
}

void UICampBattleDungeonPanel::OnRuleBtnClick() {
    // Without the config the click does nothing.
    if (const ConfjudianClient* settings = Settings())
        Singleton<CommonRuleManager>::GetInstance()->ShowImageRule(settings->rule_id(), false);
}

void UICampBattleDungeonPanel::OnLeaveBtnClick() {
    auto* texts = StaticStringMgr::GetInstance();
    // OnLeaveDungeon is static and the delegate captures nothing, so a confirmation doesn't need
    // the panel to be still there.
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        1, texts->GetStaticString(LeaveTextType, LeaveMessageKey), texts->GetStaticString(LeaveTextType, LeaveTitleKey), {},
        DialogBoxManager::ParamDelegate([](const runtime::Box&) { OnLeaveDungeon(); }));
}

void UICampBattleDungeonPanel::OnLeaveDungeon() {
    // Done before the config is looked up, so the ready time stops even when there is no exit
    // scene to go to.
    ScreenPromptManager::GetInstance()->StopReadyTime();
    // The stronghold is left by a scene change to the configured exit, not by the dungeon leave.
    if (const ConfjudianClient* settings = Settings()) EntityMsgHandler::SendChangeSceneRequest(settings->exit_scene_id(), 0);
}

void UICampBattleDungeonPanel::OnPickFlagTargetClick(std::int32_t roleId) { Battle()->OnSelectPickFlagTarget(roleId); }

void UICampBattleDungeonPanel::OnBattleOlderBtnClick(engine::GameObject* object) {
    OnShowSmallItemTips(object, BattleOlderFamily);
}

void UICampBattleDungeonPanel::OnJudianResBtnClick(engine::GameObject* object) {
    OnShowSmallItemTips(object, JudianResFamily);
}

// Opens the small tip for an item family beside the clicked icon. Without a sprite the size stays
// 0 and the tip still opens at the icon's position.
void UICampBattleDungeonPanel::OnShowSmallItemTips(engine::GameObject* object, std::int32_t family) {
    if (!object) return;
    float width = 0.0f, height = 0.0f;
    if (const UISprite* sprite = object->GetComponent<UISprite>()) {
        const auto corners = sprite->worldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their differences give the size: (1, 1) and
        // (4, 3) make 3 by 2. The absolute value keeps a mirrored sprite's size positive.
        width = std::fabs(corners[2].x - corners[0].x);
        height = std::fabs(corners[2].y - corners[0].y);
    }
    const auto items = ConfItemGroupEx::GetConfItemsByFamily(family);
    // The family's first item stands for all of it; an unknown or empty family opens nothing.
    if (!items || items->empty()) return;
    Singleton<ItemTipsManager>::GetInstance()->OnShowSmallTipsPanel(items->front()->id(), false,
                                                                    object->transform()->position(), width, height,
                                                                    width * 0.5f, height * 0.5f);
}

}  // namespace zt
