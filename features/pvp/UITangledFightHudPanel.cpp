/*
 * Shows the melee's ranks, resource count, current stage and two gift skills on the HUD, and holds
 * the widgets behind them. OnShow pulls this data from TangledFightManager, and the score, stage
 * and gift events are bound to handlers for later changes. Two things run per frame: each skill
 * button's cooldown and the stage time. A click on a skill button just sends a cast request; the
 * cooldown starts with SetSkillState(true), not with the click. SetSkill must come before that,
 * since it loads the cooldown length from the gift's row.
 */
#include "features/pvp/UITangledFightHudPanel.h"

#include "combat/skills/TargetManager.h"
#include "core/TimeManager.h"
#include "features/activities/ActivityMsgHandler.h"
#include "features/pvp/TangledFightManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "features/pvp/UItangledfight_main_panel.h"
#include "ui/ZtUIEventListener.h"
#include "ui/framework/CommonRuleManager.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UITangledFightHudPanel, UIPanelBase) {}
ZT_SCRIPT(UITangledFightSkill, engine::MonoBehaviour) {}
ZT_SCRIPT(UITangledFightSkillItem, engine::MonoBehaviour) {}
ZT_SCRIPT(UITangledFightGiftItem, UIListItem) {}
ZT_SCRIPT(UITangledFightStage, engine::MonoBehaviour) {}

namespace {

TangledFightManager* Melee() { return Singleton<TangledFightManager>::GetInstance(); }

// Skips a null label, so callers need not check for children that are missing.
void SetText(const engine::Ref<UILabel>& label, const std::string& text) {
    if (UILabel* shown = label.get()) shown->set_text(text);
}

}  // namespace

// --- the gift skill button ---------------------------------------------------------------------

void UITangledFightSkill::Awake() {
    engine::GameObject* root = gameObject();
    icon = ObjectCommon::GetChildUISprite(root, IconPath);
    mask = ObjectCommon::GetChildUISprite(root, MaskPath);
    cdLabel = ObjectCommon::GetChildUILabel(root, CdLabelPath);
    OnTangledFightClick(root, [this] { OnSkillBtnClick(); });
}

// Puts a gift on the button and makes it ready at once, dropping a cooldown that is still running.
// A gift without a row empties the button instead.
void UITangledFightSkill::SetSkill(std::int32_t gift, std::int32_t giftSlot) {
    giftId = gift;
    slot = giftSlot;
    const ConfTangledFightSkill* row = Melee()->GetTangledFightSkill(gift);
    if (!row) {
        ClearSkillData();
        return;
    }
    cooldown = row->cd_time();
    if (UISprite* sprite = icon.get()) {
        sprite->gameObject()->SetActive(true);
        sprite->set_spriteName(row->skill_icon());
    }
    if (UISprite* sprite = mask.get()) sprite->set_fillAmount(0.0f);
    cooling = false;
    SetCdState(false);
}

// Mask and label switch together. The end time is set on every call, hiding included, but Update
// reads it only while cooling is true. With a cooldown of 8 seconds at time 100, the end is 108.
void UITangledFightSkill::SetCdState(bool shown) {
    if (UISprite* sprite = mask.get()) sprite->gameObject()->SetActive(shown);
    if (UILabel* label = cdLabel.get()) label->gameObject()->SetActive(shown);
    cooldownEnd = engine::Time::time() + static_cast<float>(cooldown);
}

// The flag changes together with the visuals, so Update and the click check agree with what is
// shown.
void UITangledFightSkill::SetSkillState(bool isCooling) {
    cooling = isCooling;
    SetCdState(isCooling);
}

void UITangledFightSkill::ClearSkillData() {
    SetCdState(false);
    if (UISprite* sprite = icon.get()) {
        sprite->set_spriteName(std::string());
        sprite->gameObject()->SetActive(false);
    }
}

void UITangledFightSkill::OnSkillBtnClick() {
    // No request goes out for an empty button or during a cooldown.
    if (giftId == 0 || cooling) return;
    ActivityMsgHandler::SendTangledFightCastSkillRequest(slot, Singleton<TargetManager>::GetInstance()->GetTargetID());
}

void UITangledFightSkill::Update() {
    // The cooldown is the divisor below, so 0 is ruled out here.
    if (!cooling || cooldown == 0) return;
    const float left = cooldownEnd - engine::Time::time();
    // The share of the cooldown still to run is also the mask's fill: 2 seconds left of 8 gives
    // 0.25. At zero or below the button is ready again.
    const float share = left / static_cast<float>(cooldown);
    if (share <= 0.0f) {
        cooling = false;
        SetCdState(false);
        return;
    }
    if (UISprite* sprite = mask.get()) sprite->set_fillAmount(share);
    // The last second has a format of its own, used from exactly 1.0 down.
    SetText(cdLabel, runtime::Format(left > 1.0f ? SecondsFormat : LastSecondFormat, left));
}

// --- the gift icon, its row and the stage widget -----------------------------------------------

void UITangledFightSkillItem::Awake() {
    engine::GameObject* root = gameObject();
    icon = ObjectCommon::GetChildUISprite(root, IconPath);
    countLabel = ObjectCommon::GetChildUILabel(root, CountPath);
    OnTangledFightClick(root, [this] { OnIconBtnClick(); });
}

void UITangledFightSkillItem::SetSkillItem(std::int32_t gift, std::int32_t count) {
    // The row is looked up before anything is changed, so an unknown gift is logged and the
    // earlier one stays in place.
    const ConfTangledFightSkill* row = Melee()->GetTangledFightSkill(gift);
    if (!row) {
        engine::Debug::LogError("UITangledFightSkillItem: no gift " + std::to_string(gift));
        return;
    }
    giftId = gift;
    if (UISprite* sprite = icon.get()) sprite->set_spriteName(row->skill_icon());
    SetText(countLabel, runtime::Format(CountFormat, count));
}

void UITangledFightSkillItem::OnIconBtnClick() {
    // The gift and this icon's position travel as panel arguments, in that order.
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(
        TangledFightManager::GiftTipPanelName, true, {},
        {runtime::Box(giftId), runtime::Box(gameObject()->transform()->position())});
}

// The item widget is added in code to the row's own object, so its icon and count are looked up
// under the row.
void UITangledFightGiftItem::Awake() { skillItem = gameObject()->AddComponent<UITangledFightSkillItem>(); }

void UITangledFightGiftItem::OnInitItem() {
    const auto* entry = get_data().Get<pb::PBMsgDaluandouResource>();
    if (entry && skillItem) skillItem->SetSkillItem(entry->id(), entry->count());
}

void UITangledFightStage::Awake() {
    label = ObjectCommon::GetChildUILabel(gameObject(), LabelPath);
    skillItem = ObjectCommon::GetChildComponent<UITangledFightSkillItem>(gameObject(), ItemPath);
}

// The second argument is not used; the stage's gift is shown with a count of 0.
void UITangledFightStage::SetStage(std::int32_t gift, std::int32_t) {
    if (skillItem) skillItem->SetSkillItem(gift, 0);
}

void UITangledFightStage::SetActive(bool shown) { gameObject()->SetActive(shown); }

// --- the HUD -----------------------------------------------------------------------------------

void UITangledFightHudPanel::OnStart() {
    engine::GameObject* root = gameObject();
    stageGroup = ObjectCommon::GetChild(root, StageGroupPath);
    stageLabel = ObjectCommon::GetChildUILabel(root, StageLabelPath);
    stageTimeLabel = ObjectCommon::GetChildUILabel(root, StageTimePath);
    personRankLabel = ObjectCommon::GetChildUILabel(root, PersonRankPath);
    teamRankLabel = ObjectCommon::GetChildUILabel(root, TeamRankPath);
    resourceLabel = ObjectCommon::GetChildUILabel(root, ResourcePath);
    firstSkill = ObjectCommon::GetChildComponent<UITangledFightSkill>(root, FirstSkillPath);
    secondSkill = ObjectCommon::GetChildComponent<UITangledFightSkill>(root, SecondSkillPath);
    OnTangledFightClick(ObjectCommon::GetChild(root, RulePath), [this] { OnRuleBtnClick(); });
    OnTangledFightClick(ObjectCommon::GetChild(root, DetailPath), [this] { OnDetailBtnClick(); });
    // Both buttons start empty until ShowStageInfo supplies the real gifts.
    UpdateSkillIcon(0, 0);
}

void UITangledFightHudPanel::OnRegisterEvent() {
    RegisterEvent(2, TangledFightManager::ScoreEvent, ZT_DELEGATE(this, &UITangledFightHudPanel::OnUpdateInfo));
    RegisterEvent(1, TangledFightManager::StageEvent, ZT_DELEGATE(this, &UITangledFightHudPanel::OnStageInfo));
    RegisterEvent(2, TangledFightManager::GiftEvent, ZT_DELEGATE(this, &UITangledFightHudPanel::OnStageInfo));
    RegisterEvent(2, UpdateEvent, ZT_DELEGATE(this, &UITangledFightHudPanel::Ignore));
    RegisterEvent(2, TangledFightManager::WaitEvent, ZT_DELEGATE(this, &UITangledFightHudPanel::Ignore));
}

void UITangledFightHudPanel::OnShow() {
    stageEndTime = 0;
    SetStageState(true);
    ShowUpdateInfo();
    ShowStageInfo();
}

void UITangledFightHudPanel::OnClose() {
    UpdateSkillIcon(0, 0);
    // Stops Update from writing the time label after a close; ShowStageTime turns it on again.
    stageTimeRunning = false;
}

void UITangledFightHudPanel::ShowUpdateInfo() {
    const pb::PBMsgDaluandouRoleData* own = Melee()->selfRoleData();
    // Without the player's own data the labels keep what they showed before.
    if (!own) return;
    SetText(teamRankLabel, std::to_string(own->team_rank()));
    SetText(personRankLabel, std::to_string(Melee()->GetRoleRank(own->role_id())));
    SetText(resourceLabel, std::to_string(own->res_count()));
}

void UITangledFightHudPanel::ShowStageInfo() {
    const TangledFightManager::UpdateData& data = Melee()->updateData;
    UpdateSkillIcon(data.sceneGift, data.sceneGift2);
    ShowStageTime(data.curStage, data.stageEndTime);
}

void UITangledFightHudPanel::UpdateSkillIcon(std::int32_t first, std::int32_t second) {
    // 1 and 2 are the slot numbers that the buttons later send with a cast request.
    if (firstSkill) firstSkill->SetSkill(first, 1);
    if (secondSkill) secondSkill->SetSkill(second, 2);
}

void UITangledFightHudPanel::ShowStageTime(std::int32_t stage, std::int32_t endTime) {
    // The stage's enum name doubles as its text key; a number outside the enum gives an empty name
    // and so an empty key.
    const std::string& key = pb::EDaluandouStage_Name(static_cast<pb::EDaluandouStage>(stage));
    SetText(stageLabel, runtime::Format(StaticStringMgr::GetInstance()->GetStaticString(TangledFightManager::TextGroup, key)));
    stageEndTime = endTime;
    stageTimeRunning = true;
}

void UITangledFightHudPanel::Update() {
    // The base panel's own per-frame work has to go on alongside the time label.
    UIPanelBase::Update();
    if (stageTimeRunning) SetText(stageTimeLabel, TimeManager::GetResidueTime(stageEndTime));
}

void UITangledFightHudPanel::SetStageState(bool shown) {
    if (engine::GameObject* group = stageGroup.get()) group->SetActive(shown);
}

void UITangledFightHudPanel::OnDetailBtnClick() {
    // Set before the data panel opens, so the flag is already cleared by then.
    Melee()->showFinal = false;
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(TangledFightManager::DataPanelName, true);
}

void UITangledFightHudPanel::OnRuleBtnClick() {
    Singleton<CommonRuleManager>::GetInstance()->ShowCommonRule(Melee()->ruleId());
}

void UITangledFightHudPanel::ChagneToggleValue(const std::string& panelName, bool value) {
    // The call carries a panel name, and one that is not this object's own is ignored.
    if (panelName != gameObject()->name()) return;
    // Only the two skill buttons follow the toggle; ranks, resource count and stage stay as they
    // are.
    for (UITangledFightSkill* skill : {firstSkill.get(), secondSkill.get()})
        if (skill) skill->gameObject()->SetActive(value);
}

}  // namespace zt
