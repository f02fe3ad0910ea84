/*
 * Fills a board with either the selected skill or the selected rune; a selectedRuneId of zero in
 * SkillDataManager picks the skill. InitUI finds the child widgets by path, then Show refills them
 * from that shared selection on opening and on redraw events. ShowRune also leaves behind
 * runeCondition and runeConsume, the two strings the rune action button tests before
 * SkillDataManager sends a request, so a fill has to come before such a click. The action buttons
 * get their handlers during the fill, because one button serves learn and level-up and another
 * serves activate and advance.
 */
#include "combat/ui/UISkillRuneBoardPanel.h"

#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "config/ConfItemBase.h"
#include "config/ConfSkillIdList.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/ConditionCheckMgr.h"
#include "core/services/GameHost.h"
#include "features/items/ConsumeManager.h"
#include "features/items/ItemUtils.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/AttributeAbility.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(UISkillRuneBoardPanel, UIPanelBase) {
    t.Method("OnBtnLearnClick", &UISkillRuneBoardPanel::OnBtnLearnClick);
    t.Method("OnBtnUpdateClick", &UISkillRuneBoardPanel::OnBtnUpdateClick);
    t.Method("OnBtnRuneStartClick", &UISkillRuneBoardPanel::OnBtnRuneStartClick);
    t.Method("OnBtnRuneLevelUpClick", &UISkillRuneBoardPanel::OnBtnRuneLevelUpClick);
    t.Method("OnBtnRuneEquipClick", &UISkillRuneBoardPanel::OnBtnRuneEquipClick);
    t.Method("OnBtnRuneUnEquipClick", &UISkillRuneBoardPanel::OnBtnRuneUnEquipClick);
    t.Method("OnBtnSkillMoreInfoClick", &UISkillRuneBoardPanel::OnBtnSkillMoreInfoClick);
    t.Method("OnBtnRuneMoreInfoClick", &UISkillRuneBoardPanel::OnBtnRuneMoreInfoClick);
}

namespace {
SkillDataManager* Skills() { return Singleton<SkillDataManager>::GetInstance(); }
std::string Text(const char* key) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(UISkillRuneBoardPanel::TextTable, key);
}
template <class... Args>
std::string Formatted(const char* key, const Args&... args) {
    // The table text is itself the format string, so its placeholders have to match the arguments
    // the caller passes.
    return runtime::Format(Text(key), args...);
}
// Callers test the result for null: ShowSkill takes a missing row as no equipped rune and blanks
// the element, while ShowRune stops before touching any label.
const ConfRuneInfo* RuneRow(std::int32_t runeId) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfRuneInfo>(runeId, true);
}
// Null while there is no user entity; ShowSkill then leaves the colour of the required level as it
// was.
AttributeAbility* UserAttributes() {
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    return user ? user->get_Attributes() : nullptr;
}
engine::Color CostColor(bool enough) { return enough ? Skills()->costEnoughColor : engine::Color::red(); }
// An odd answer: the preferred purse alone is short.
bool PreferredShort(std::int8_t answer) { return answer == -1 || answer == 1; }
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}
template <class C>
void Click(const engine::Ref<C>& widget, void (UISkillRuneBoardPanel::*handler)(), UISkillRuneBoardPanel* panel) {
    if (!widget) return;
    // Assigning onClick replaces the handler of the previous fill, so repeated redraws do not pile
    // up calls. The lambda holds a plain panel pointer and relies on the panel living as long as
    // its widgets.
    ZtUIEventListener::Get(widget->gameObject())->onClick =
        ZtUIEventListener::VoidDelegate([panel, handler](engine::GameObject*) { (panel->*handler)(); });
}
void OwnClick(const engine::Ref<UIButton>& button, kit::EventDelegate::Callback callback) {
    // The whole callback list is replaced by a single entry. Appending instead would make a button
    // that went from learn to level-up fire both requests.
    if (button) button->onClick = {kit::EventDelegate(std::move(callback))};
}
}  // namespace

void UISkillRuneBoardPanel::OnStart() { InitUI(); }

void UISkillRuneBoardPanel::InitUI() {
    engine::GameObject* root = ObjectCommon::GetChild(gameObject(), ContentPath);
    // Without a content child the paths are resolved from the panel's own object, which then also
    // becomes the object that slides.
    if (!root) root = gameObject();
    content = root;
    skillRoot = ObjectCommon::GetChild(root, SkillRootPath);
    runeRoot = ObjectCommon::GetChild(root, RuneRootPath);
    runeCostRoot = ObjectCommon::GetChild(root, RuneCostRootPath);
    nameLabel = ObjectCommon::GetChildUILabel(root, NamePath);
    levelLabel = ObjectCommon::GetChildUILabel(root, LevelPath);
    desLabel = ObjectCommon::GetChildUILabel(root, DesPath);
    nextDesLabel = ObjectCommon::GetChildUILabel(root, NextDesPath);
    expIcon = ObjectCommon::GetChildUISprite(root, ExpIconPath);
    expCostLabel = ObjectCommon::GetChildUILabel(root, ExpCostPath);
    moneyCostLabel = ObjectCommon::GetChildUILabel(root, MoneyCostPath);
    requireLevelLabel = ObjectCommon::GetChildUILabel(root, RequireLevelPath);
    actionButton = ObjectCommon::GetChildUIButton(root, ActionButtonPath);
    actionLabel = ObjectCommon::GetChildUILabel(root, ActionLabelPath);
    skillMoreInfoButton = ObjectCommon::GetChildUIButton(root, SkillMoreInfoPath);
    runeElementLabel = ObjectCommon::GetChildUILabel(root, RuneElementPath);
    cdLabel = ObjectCommon::GetChildUILabel(root, CdPath);
    runeActionButton = ObjectCommon::GetChildUIButton(root, RuneActionButtonPath);
    runeActionLabel = ObjectCommon::GetChildUILabel(root, RuneActionLabelPath);
    equipButton = ObjectCommon::GetChildUIButton(root, EquipButtonPath);
    equipLabel = ObjectCommon::GetChildUILabel(root, EquipLabelPath);
    costCaptionLabel = ObjectCommon::GetChildUILabel(root, CostCaptionPath);
    requireLabel = ObjectCommon::GetChildUILabel(root, RequirePath);
    runeMoreInfoButton = ObjectCommon::GetChildUIButton(root, RuneMoreInfoPath);
    runeCostCountLabel = ObjectCommon::GetChildUILabel(root, RuneCostCountPath);
    runeCostItem = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, RuneCostItemPath);
    runeCostOwnedLabel = ObjectCommon::GetChildUILabel(root, RuneCostOwnedPath);
    // The tween is added when the prefab has none, and it sits on the content root, so the slide
    // moves the content.
    slideTween = ObjectCommon::GetComponentAddIfNotExist<TweenPosition>(root);

    // These bindings do not depend on the selection, so they are made once here; the action and
    // equip buttons are bound by the fills instead.
    OwnClick(skillMoreInfoButton, ZT_DELEGATE(this, &UISkillRuneBoardPanel::OnBtnSkillMoreInfoClick));
    OwnClick(runeMoreInfoButton, ZT_DELEGATE(this, &UISkillRuneBoardPanel::OnBtnRuneMoreInfoClick));
    if (expCostLabel)
        ZtUIEventListener::Get(expCostLabel->gameObject())->onPress =
            ZT_DELEGATE(this, &UISkillRuneBoardPanel::OnPressLblCostExp);
    if (moneyCostLabel)
        ZtUIEventListener::Get(moneyCostLabel->gameObject())->onPress =
            ZT_DELEGATE(this, &UISkillRuneBoardPanel::OnPressLblCostMoney);
}

void UISkillRuneBoardPanel::OnShow() {
    // IsInit reports this flag. It stays false through a slide and turns true in
    // OnPlayTweenFinished, or at once when no slide is asked for.
    ready = false;
    if (args.empty()) return;
    const bool* slide = args[0].Get<bool>();
    if (!slide) {
        engine::Debug::LogError("UISkillRuneBoardPanel: the slide argument is not a bool");
        return;
    }
    gameObject()->SetActive(true);
    if (slideTween) {
        if (*slide) {
            slideTween->SetEnabled(true);
            // Rewinding first makes a reopened board slide in from the start again, since the
            // tween may still stand at the end of its last run.
            slideTween->ResetToBeginning();
            slideTween->PlayForward();
            slideTween->AddOnFinished(ZT_DELEGATE(this, &UISkillRuneBoardPanel::OnPlayTweenFinished));
        } else {
            slideTween->SetEnabled(false);
            // A disabled tween never reports an end, so the flag has to be set here.
            ready = true;
        }
    }
    // The fill runs as the slide starts, not after it, so the moving board already shows the
    // current selection.
    Show();
}

void UISkillRuneBoardPanel::OnRegisterEvent() {
    constexpr int Shown = 2;
    RegisterEvent(Shown, BoardRedrawEvent, EventDelegate([this](const ClientEvent&) { Show(); }));
    RegisterEvent(Shown, PacksChangedEvent, EventDelegate([this](const ClientEvent&) {
                      // Show activates the object, so without this test a change in the packs
                      // would bring a hidden board back. The redraw event above omits the test
                      // because it is meant to do just that.
                      if (gameObject()->activeSelf()) Show();
                  }));
}

void UISkillRuneBoardPanel::OnDisable() {
    if (services::GameHost().running()) runeCondition.clear();
}

void UISkillRuneBoardPanel::Show() {
    gameObject()->SetActive(true);
    // ShowSkill and the first half of ShowRune use these widgets without testing them again, so a
    // label newly used there belongs in this list. Widgets missing from it, such as actionButton
    // and the rune buttons, are tested where they are used.
    if (!skillRoot || !runeRoot || !nameLabel || !levelLabel || !desLabel || !nextDesLabel || !cdLabel ||
        !runeElementLabel || !actionLabel || !requireLevelLabel || !moneyCostLabel || !expCostLabel || !expIcon)
        return;
    const bool skillPart = Skills()->selectedRuneId == 0;
    skillRoot->SetActive(skillPart);
    runeRoot->SetActive(!skillPart);
    if (skillPart)
        ShowSkill();
    else
        ShowRune();
}

void UISkillRuneBoardPanel::ShowSkill() {
    SkillDataManager* skills = Skills();
    // A copy of the shared pointer, which keeps the skill alive for the whole fill even if the
    // selection is replaced meanwhile.
    const std::shared_ptr<SkillData> skill = skills->selectedSkill;
    if (!skill) return;
    nameLabel->set_text(skill->GetSkillName());
    levelLabel->set_text(Formatted(LevelFormatKey, skill->GetSkillLevel()));
    desLabel->set_text(skill->GetSkillDes());
    nextDesLabel->set_text(skill->GetNextSkillDes());
    // The float divisor keeps the fraction: a GetCDTime of 1500 is shown as 1.5.
    cdLabel->set_text(Formatted(CdFormatKey, skill->GetCDTime() / 1000.0f));
    const ConfRuneInfo* equipped = RuneRow(skill->GetEquipRuneID());
    runeElementLabel->set_text(equipped ? equipped->rune_element() : std::string());
    // Level 0 means not yet learnt; this one flag picks both the caption and the handler, so the
    // two cannot disagree.
    const bool learnt = skill->GetSkillLevel() >= 1;
    actionLabel->set_text(Text(learnt ? LevelUpKey : LearnKey));
    OwnClick(actionButton, learnt ? ZT_DELEGATE(this, &UISkillRuneBoardPanel::OnBtnUpdateClick)
                                  : ZT_DELEGATE(this, &UISkillRuneBoardPanel::OnBtnLearnClick));
    const std::int32_t requireLevel = skill->GetNextRequireLevel();
    requireLevelLabel->set_text(Formatted(LevelFormatKey, requireLevel));
    if (AttributeAbility* attributes = UserAttributes())
        requireLevelLabel->set_color(CostColor(attributes->get_level() >= requireLevel));
    moneyCostLabel->set_text(std::to_string(skills->GetNextCostValue(SilverType)));
    // Red marks the preferred purse as short, for answers -1 and 1 alike. With 1 the level-up can
    // still go ahead, after the confirmation in OnBtnUpdateClick.
    moneyCostLabel->set_color(CostColor(!PreferredShort(skills->Enough2Learn(SilverType))));
    expCostLabel->set_text(std::to_string(skills->GetNextCostValue(ExpType)));
    expCostLabel->set_color(CostColor(!PreferredShort(skills->Enough2Learn(ExpType))));
    // OnPressLblCostExp makes the same test to pick its tip, so a change here has to be made there
    // too or icon and tip will name different experience.
    expIcon->set_spriteName(skills->GetCurrentExp(true) >= 1 ? SkillExpSprite : RoleExpSprite);
}

void UISkillRuneBoardPanel::ShowRune() {
    SkillDataManager* skills = Skills();
    const ConfRuneInfo* rune = RuneRow(skills->selectedRuneId);
    if (!rune) return;
    const std::int32_t level = skills->GetRuneLevel(skills->selectedRuneId);
    const std::int32_t maxLevel = rune->max_level();
    nameLabel->set_text(rune->runeName());
    if (level <= 0) {
        levelLabel->SetActive(false);
    } else {
        levelLabel->SetActive(true);
        levelLabel->set_text(Formatted(RuneLevelKey, level));
    }
    const auto& levels = rune->rune_level();
    const auto count = static_cast<std::int32_t>(levels.size());
    // Levels count from 1 and the list from 0: at level 3 the current effect is entry 2 and the
    // next one entry 3. Both indexes are checked against count, because max_level is a separate
    // configured value and need not match the list's length.
    const std::int32_t current = level <= 0 ? 0 : level - 1;
    if (current < count) desLabel->set_text(runtime::Format(RuneEffectFormat, levels[current].des()));
    if (level == maxLevel) {
        nextDesLabel->set_text(Text(MaxLevelKey));
    } else {
        // Activation gives level 1, so a rune not yet activated shows entry 0 as its next effect.
        const std::int32_t next = level <= 0 ? 0 : level;
        if (next < count) nextDesLabel->set_text(runtime::Format(RuneEffectFormat, levels[next].des()));
    }
    if (!runeActionButton || !runeActionLabel || !equipButton || !costCaptionLabel || !requireLabel || !equipLabel)
        return;
    runeActionLabel->set_text(Text(level == 0 ? ActivateKey : AdvanceKey));
    // A rune that is not activated cannot be equipped, so level 0 hides the button and the fill
    // below returns without calling SetRuneEquipBtn.
    equipButton->gameObject()->SetActive(level != 0);
    costCaptionLabel->set_text(Text(level == 0 ? ActivateCostKey : AdvanceCostKey));
    if (level == maxLevel) {
        requireLabel->gameObject()->SetActive(false);
        costCaptionLabel->set_text(std::string());
        SetActive(runeCostRoot, false);
    } else {
        // The root is shown again explicitly, since a rune at its top level viewed earlier may
        // have hidden it together with the count, item and owned widgets below it.
        SetActive(runeCostRoot, true);
    }
    Click(runeActionButton,
          level == 0 ? &UISkillRuneBoardPanel::OnBtnRuneStartClick : &UISkillRuneBoardPanel::OnBtnRuneLevelUpClick,
          this);
    if (level == 0) {
        if (maxLevel != 0) {
            requireLabel->gameObject()->SetActive(true);
            // Activation takes its condition and cost from the rune row itself; later advances
            // take them from the level entries.
            requireLabel->set_text(GetRequireDes(rune->active_condition()));
        }
        SetRuneCost(rune->active_consume());
        return;
    }
    // The second test protects the index below: with five entries and level 5, levels[5] would lie
    // past the end even if max_level were higher.
    if (level == maxLevel || level >= count) {
        SetRuneEquipBtn();
        return;
    }
    // The entry at index level describes the step to level + 1, so a rune at level 2 reads entry 2
    // for what level 3 needs.
    const ConfRuneLevelInfo& next = levels[level];
    requireLabel->gameObject()->SetActive(true);
    requireLabel->set_text(GetRequireDes(next.active_condition()));
    SetRuneCost(next.active_consume());
    SetRuneEquipBtn();
}

// Besides building the text, this stores the condition that the activate and advance clicks check
// later, so calling it for display alone would change what those clicks test. The parts are joined
// without a separator, and no parts give an empty text.
std::string UISkillRuneBoardPanel::GetRequireDes(const std::string& condition) {
    runeCondition = condition;
    std::string text;
    if (const auto parts = ConditionCheckMgr::GetAllCondtionOutputStr(condition))
        for (const std::string& part : *parts) text += part;
    return text;
}

void UISkillRuneBoardPanel::SetRuneCost(const std::string& consume) {
    if (!runeCostItem || !runeCostCountLabel) return;
    // Stored before the entries are read, so a step without a cost also replaces the previous
    // step's text and the click tests the step on display.
    runeConsume = consume;
    const auto entries = ConsumeManager::GetConsumeInfoList(consume);
    if (!entries || entries->empty()) {
        runeCostItem->gameObject()->SetActive(false);
        return;
    }
    for (const ConsumeInfo& entry : *entries) {
        const ConfItemBase* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(entry.itemId, true);
        // Entries whose item has no row or no basic data are passed over, leaving the others to be
        // shown.
        if (!row || !row->item_basiscs()) continue;
        std::int64_t owned = 0;
        if (ItemUtils::IsCurrencyConsume(&entry, owned)) {
            runeCostCountLabel->set_text(std::to_string(entry.count));
            runeCostCountLabel->set_color(CostColor(ItemUtils::IsConsumeEnough(entry.itemId, entry.count, false, false)));
        } else {
            // An earlier step without a cost hid the slot.
            runeCostItem->gameObject()->SetActive(true);
            // The call fills the slot and also reports whether enough is owned, which colours the
            // owned count.
            const bool enough = PackItemHelpFunction::FreshCostItemIcon(runeCostItem.get(), entry.itemId, entry.count);
            if (runeCostOwnedLabel) runeCostOwnedLabel->set_color(enough ? engine::Color::white() : engine::Color::red());
        }
    }
}

void UISkillRuneBoardPanel::SetRuneEquipBtn() {
    SkillDataManager* skills = Skills();
    // With no selected skill nothing counts as equipped, and the button offers to equip.
    const bool equipped = skills->selectedSkill && skills->selectedRuneId == skills->selectedSkill->GetEquipRuneID();
    equipLabel->set_text(Text(equipped ? UnequipKey : EquipKey));
    Click(equipButton,
          equipped ? &UISkillRuneBoardPanel::OnBtnRuneUnEquipClick : &UISkillRuneBoardPanel::OnBtnRuneEquipClick, this);
}

void UISkillRuneBoardPanel::OnBtnLearnClick() { Skills()->SendSkillLearnRequest(); }

void UISkillRuneBoardPanel::OnBtnUpdateClick() {
    SkillDataManager* skills = Skills();
    const std::int8_t silver = skills->Enough2Learn(SilverType);
    const std::int8_t exp = skills->Enough2Learn(ExpType);
    // An answer of -1 for either cost ends the attempt with a prompt, 2 for both sends the request
    // directly, and other combinations ask first.
    if (silver == -1 || exp == -1) {
        ClientEventManager::GetInstance()->PushEvent(PromptEvent, true, 0.0f, Text(ShortageKey));
        ShowHintAndShop();
        return;
    }
    if (silver == 2 && exp == 2) {
        OnSkillLevelUp();
        return;
    }
    // With silver 1 and exp 2 the first key is used, with silver 2 and exp 1 the second, and with
    // 1 for both the third.
    ShowConfirmDialog(exp == 2 ? ConfirmKeyA : silver == 2 ? ConfirmKeyB : ConfirmKeyC);
}

void UISkillRuneBoardPanel::OnSkillLevelUp() { Skills()->SendSkillLevelUpRequest(); }

void UISkillRuneBoardPanel::ShowConfirmDialog(const char* key) {
    using ParamDelegate = DialogBoxManager::ParamDelegate;
    // The answer arrives later, when the panel may be gone, so the callbacks hold a Ref and test
    // it rather than capturing this.
    const engine::Ref<UISkillRuneBoardPanel> self(this);
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        0, Text(key), std::string(), ParamDelegate([self](const runtime::Box&) {
            if (self) self->OnRefuseReinforce();
        }),
        ParamDelegate([self](const runtime::Box&) {
            if (self) self->OnSkillLevelUp();
        }));
}

void UISkillRuneBoardPanel::ShowHintAndShop() {
    // The result is dropped because the call is made for what it does on a shortage. Both the
    // failed level-up and a refused confirmation end here.
    if (const auto& skill = Skills()->selectedSkill) ItemUtils::IsConsumeEnough(skill->GetNextConsume(), false, true, false);
}

void UISkillRuneBoardPanel::OnBtnRuneStartClick() {
    // Tests the strings remembered by the last rune fill. The condition comes first, so the cost
    // is not checked at all while the condition is unmet.
    if (ConditionCheckMgr::IsReachCondAll(runeCondition, true) && ItemUtils::IsConsumeEnough(runeConsume, true, true, true))
        Skills()->SendSkillC2SRuneActiveRequest();
}

void UISkillRuneBoardPanel::OnBtnRuneLevelUpClick() {
    // At the top level the remembered texts belong to an older step: there is nothing to advance to.
    SkillDataManager* skills = Skills();
    const ConfRuneInfo* rune = RuneRow(skills->selectedRuneId);
    const std::int32_t level = skills->GetRuneLevel(skills->selectedRuneId);
    // Level and row are read afresh instead of trusting the last fill, and the bounds match those
    // under which ShowRune skips storing a next step.
    if (!rune || level == rune->max_level() || level >= static_cast<std::int32_t>(rune->rune_level().size())) return;
    if (ConditionCheckMgr::IsReachCondAll(runeCondition, true) && ItemUtils::IsConsumeEnough(runeConsume, true, true, true))
        skills->SendSkillC2SRuneAdvanceRequest();
}

void UISkillRuneBoardPanel::OnBtnRuneEquipClick() { Skills()->SendEquipRune(true); }

void UISkillRuneBoardPanel::OnBtnRuneUnEquipClick() { Skills()->SendEquipRune(false); }

void UISkillRuneBoardPanel::SmallTips(engine::GameObject*, bool pressed, const std::string& text) {
    // The pressed flag doubles as the show flag: pressing opens the tip at the last pointer
    // position, and releasing closes it.
    ZtUIManager::GetInstance()->ShowPanel(SmallTipsPanelName, pressed, gameObject()->name(),
                                          runtime::MakeBoxArray(UICamera::lastWorldPosition(), text));
}

void UISkillRuneBoardPanel::OnPressLblCostExp(engine::GameObject* go, bool pressed) {
    SmallTips(go, pressed, Text(Skills()->GetCurrentExp(true) >= 1 ? SkillExpTipKey : RoleExpTipKey));
}

void UISkillRuneBoardPanel::OnPressLblCostMoney(engine::GameObject* go, bool pressed) {
    SmallTips(go, pressed, Text(MoneyTipKey));
}

void UISkillRuneBoardPanel::OnBtnSkillMoreInfoClick() {
    // The skill is handed over as an argument, whereas the rune tips panel below is opened with
    // none.
    ZtUIManager::GetInstance()->ShowPanel(SkillTipsPanelName, true, gameObject()->name(),
                                          runtime::MakeBoxArray(Skills()->selectedSkill));
}

void UISkillRuneBoardPanel::OnBtnRuneMoreInfoClick() {
    ZtUIManager::GetInstance()->ShowPanel(RuneTipsPanelName, true, gameObject()->name());
}

}  // namespace zt
