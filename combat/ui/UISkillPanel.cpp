/*
 * Runs the skill page as two states, the skill list and the detail view, with a rune case overlay
 * on top of the list. Taps arrive as client events; their handlers write the selection to
 * SkillDataManager first and then call EnterDetail, which redraws the slot and reopens the rune
 * board from that shared selection. In the detail view two slot widgets take turns: ScrollSkill
 * moves the selection, sends one widget out and the other in, and a coroutine fills the new one.
 * InitUI has to run before anything is drawn, since it finds the children and records the normal
 * colour of the experience label.
 */
#include "combat/ui/UISkillPanel.h"

#include <memory>
#include <type_traits>

#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "combat/ui/UIRuneCaseView.h"
#include "combat/ui/UIRuneItem.h"
#include "combat/ui/UISkillItem.h"
#include "combat/ui/UISkillItemMono.h"
#include "combat/ui/UISkillMoreInfo.h"
#include "combat/ui/UISkillRuneBoardPanel.h"
#include "config/ConfSkillIdList.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "features/guild/GuildController.h"
#include "features/items/CCurrencyTopPanel.h"
#include "net/MsgCodeManager.h"
#include "net/NetManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/runtime/Utf16.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UISprite.h"
#include "protocol/messages/fight.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "richtext/strings/StringEnricherUtils.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/AttributeAbility.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(UISkillPanel, UIPanelBase) {
    t.Method("OnBtnReturnClick", &UISkillPanel::OnBtnReturnClick);
    t.Method("OnBtnLeftClick", &UISkillPanel::OnBtnLeftClick);
    t.Method("OnBtnRightClick", &UISkillPanel::OnBtnRightClick);
    // InitUI attaches no click handler for this one, so within this code the registered name is
    // its only way in.
    t.Method("OnBtnMoreClick", &UISkillPanel::OnBtnMoreClick);
    t.Method("OnBtnRuneCaseChangeClick", &UISkillPanel::OnBtnRuneCaseChangeClick);
    t.Method("OnBtnEnableRuneCaseClick", &UISkillPanel::OnBtnEnableRuneCaseClick);
}

namespace {
SkillDataManager* Skills() { return Singleton<SkillDataManager>::GetInstance(); }
ZtUIManager* UI() { return ZtUIManager::GetInstance(); }
// Gives 0 while there is no user entity; the skill lookups are then made with id 0.
std::int32_t UserId() {
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    return user ? user->get_entityId() : 0;
}
std::string Text(const char* key) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(UISkillRuneBoardPanel::TextTable, key);
}
void ShowCode(int code, const runtime::BoxArray& args = {}) { SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(code, args); }
template <class C>
void SetShown(const engine::Ref<C>& part, bool show) {
    if (!part) return;
    // The branch not taken is not instantiated, so a type needs to offer only the call its own
    // branch makes.
    if constexpr (std::is_same_v<C, engine::GameObject>)
        part->SetActive(show);
    else
        part->gameObject()->SetActive(show);
}
// The listener keeps the panel as a raw pointer, so it must not fire after the panel is gone.
// Assignment replaces an earlier handler, so wiring twice still gives one call per tap.
void Click(const engine::Ref<UIButton>& button, void (UISkillPanel::*handler)(), UISkillPanel* panel) {
    if (!button) return;
    ZtUIEventListener::Get(button->gameObject())->onClick =
        ZtUIEventListener::VoidDelegate([panel, handler](engine::GameObject*) { (panel->*handler)(); });
}
// A missing anchor counts as the world origin, so a slide towards it still runs and ends.
engine::Vector3 WorldOf(const engine::Ref<engine::GameObject>& anchor) {
    return anchor ? anchor->transform()->position() : engine::Vector3::zero();
}
// A world-space slide of 0.5 s whose end runs `finished` (replacing any earlier end).
void Slide(UISkillItemMono* widget, const engine::Vector3& to, kit::EventDelegate::Callback finished) {
    TweenPosition* tween = TweenPosition::Begin(widget->gameObject(), UISkillPanel::SlideSeconds, to, true);
    if (!tween) return;
    tween->SetOnFinished(std::move(finished));
    tween->PlayForward();
}
// Called when a slide has ended, to take the finished tween off the widget; a widget without one
// is left alone.
void DropTween(const engine::Ref<UISkillItemMono>& widget) {
    if (!widget) return;
    if (auto* tween = widget->gameObject()->GetComponent<TweenPosition>()) engine::Object::Destroy(tween);
}
}  // namespace

// Finds the children by path, then wires the buttons. A lookup may come back empty, which is why
// later code tests the references before using them.
void UISkillPanel::InitUI() {
    engine::GameObject* root = gameObject();
    returnButton = ObjectCommon::GetChildUIButton(root, ReturnPath);
    skillListView = ObjectCommon::GetChildUIListView(root, SkillListPath);
    listExtraRoot = ObjectCommon::GetChild(root, ListExtraPath);
    if (engine::GameObject* bar = ObjectCommon::GetChild(root, CurrencyBarPath))
        currencyBar = ObjectCommon::GetComponentAddIfNotExist<CCurrencyTopPanel>(bar);
    detailRoot = ObjectCommon::GetChild(root, DetailPath);
    // The pairs hold the addresses of the members, so the assignment in the loop fills slotA and
    // slotB themselves. InitUI is called by hand here so that it precedes the first ShowItem.
    for (auto [field, path] : {std::pair{&slotA, SlotAPath}, std::pair{&slotB, SlotBPath}}) {
        if (engine::GameObject* go = ObjectCommon::GetChild(root, path)) {
            *field = ObjectCommon::GetComponentAddIfNotExist<UISkillItemMono>(go);
            (*field)->InitUI();
        }
    }
    leftButton = ObjectCommon::GetChildUIButton(root, LeftPath);
    rightButton = ObjectCommon::GetChildUIButton(root, RightPath);
    leftAnchor = ObjectCommon::GetChild(root, LeftAnchorPath);
    centerAnchor = ObjectCommon::GetChild(root, CenterAnchorPath);
    rightAnchor = ObjectCommon::GetChild(root, RightAnchorPath);
    expIcon = ObjectCommon::GetChildUISprite(root, ExpIconPath);
    expLabel = ObjectCommon::GetChildUILabel(root, ExpLabelPath);
    part3Root = ObjectCommon::GetChild(root, Part3Path);
    skillPowerLabel = ObjectCommon::GetChildUILabel(root, SkillPowerPath);
    runeCaseNameLabel = ObjectCommon::GetChildUILabel(root, CaseNamePath);
    runeCaseChangeButton = ObjectCommon::GetChildUIButton(root, CaseChangePath);
    runeCaseRecommendButton = ObjectCommon::GetChildUIButton(root, CaseRecommendPath);
    part4Root = ObjectCommon::GetChild(root, Part4Path);
    enableRuneCaseButton = ObjectCommon::GetChildUIButton(root, EnableCasePath);
    closeRuneCaseButton = ObjectCommon::GetChildUIButton(root, CloseCasePath);
    renameRoot = ObjectCommon::GetChild(root, RenamePath);
    confirmRenameButton = ObjectCommon::GetChildUIButton(root, ConfirmRenamePath);
    cancelRenameButton = ObjectCommon::GetChildUIButton(root, CancelRenamePath);
    renameInput = ObjectCommon::GetChildUIInput(root, RenameInputPath);
    otherSkillButton = ObjectCommon::GetChildUIButton(root, OtherSkillPath);

    Click(returnButton, &UISkillPanel::OnBtnReturnClick, this);
    Click(leftButton, &UISkillPanel::OnBtnLeftClick, this);
    Click(rightButton, &UISkillPanel::OnBtnRightClick, this);
    Click(runeCaseChangeButton, &UISkillPanel::OnBtnRuneCaseChangeClick, this);
    Click(runeCaseRecommendButton, &UISkillPanel::OnBtnRuneCaseRecommendClick, this);
    Click(enableRuneCaseButton, &UISkillPanel::OnBtnEnableRuneCaseClick, this);
    Click(closeRuneCaseButton, &UISkillPanel::OnBtnCloseRuneCaseClick, this);
    Click(confirmRenameButton, &UISkillPanel::OnBtnConfirmChangeNameClick, this);
    Click(cancelRenameButton, &UISkillPanel::OnBtnCancleChangeNameClick, this);
    // Uses the button's own delegate list instead of the event listener; the braces replace the
    // whole list with this one entry.
    if (otherSkillButton)
        otherSkillButton->onClick = {kit::EventDelegate(ZT_DELEGATE(this, &UISkillPanel::OnGoToOtherSkillClick))};
    if (expLabel) {
        ZtUIEventListener::Get(expLabel->gameObject())->onPress = ZT_DELEGATE(this, &UISkillPanel::OnPressLblExp);
        // Must happen before the first FlushExp, which may turn the label red. The colour read
        // here is the one FlushExp later restores, so reading it from a red label would lose the
        // normal colour.
        Skills()->costEnoughColor = expLabel->color();
    }
    runeCaseViews.clear();
    for (int i = 0; i < RuneCaseCards; ++i) {
        engine::GameObject* card = ObjectCommon::GetChild(root, runtime::Format(CaseCardFormat, i));
        // A missing card still takes a place as null, so the position in the vector stays equal to
        // the case index. If only Case1 is absent, Case2 is still found at index 2.
        runeCaseViews.emplace_back(card ? ObjectCommon::GetComponentAddIfNotExist<UIRuneCaseView>(card) : nullptr);
    }
}

void UISkillPanel::OnShow() {
    Flush();
    // Set after the first Flush, so IsInit answers true only once the page has been drawn.
    ready = true;
    Skills()->set_ShowSkillIndicator(false);
}

void UISkillPanel::OnRegisterEvent() {
    constexpr int Shown = 2;
    // The inner lambda copies the panel pointer and the handler, because this helper and its
    // parameters are gone by the time an event fires.
    auto on = [this](int id, void (UISkillPanel::*handler)(const ClientEvent&)) {
        RegisterEvent(Shown, id, EventDelegate([this, handler](const ClientEvent& e) { (this->*handler)(e); }));
    };
    on(18, &UISkillPanel::OnRefreshSkillLearnAndLevellUpPanel);
    on(UISkillItemMono::SkillClickedEvent, &UISkillPanel::OnSkillItemSelect);
    on(UIRuneItem::RuneClickedEvent, &UISkillPanel::OnRuneClick);
    on(UIRuneCaseView::CaseChosenEvent, &UISkillPanel::OnRuneCaseClick);
    // The page raises this event itself after a rename, so its own redraw takes the same route as
    // one caused from elsewhere.
    on(RuneCasesChangedEvent, &UISkillPanel::OnRefreshSkillViewPanel);
    on(SkillDataManager::SkillLevelChangedEvent, &UISkillPanel::OnSkillLevelUpEffect);
    on(1608, &UISkillPanel::OnSkillEquipRuneEffect);
    on(1609, &UISkillPanel::OnRuneLevelUpEffect);
    on(1610, &UISkillPanel::OnShowAllSkillLevelUpEffect);
    on(UIRuneCaseView::RenameAskedEvent, &UISkillPanel::OnRuneChangeNameEvent);
    on(SkillDataManager::EnteredGameEvent, &UISkillPanel::OnRefreshSkillRedReminder);
}

// In the list state there is nothing to undo. Leaving from the detail state also takes the rune
// board down; the detail root itself stays as it is until the next FlushSkillView hides it.
void UISkillPanel::OnClose() {
    if (viewState == 0) return;
    viewState = 0;
    UI()->ShowPanel(UISkillRuneBoardPanel::PanelName, false);
}

// A negative page is corrected to 0 and stored. Pages 1, 2 and 3 go to their own views, and any
// other number, such as 0 or 4, draws the skill list.
void UISkillPanel::Flush() {
    if (pageIndex < 0) pageIndex = 0;
    if (pageIndex == 1)
        FlushLifeSkillView();
    else if (pageIndex == 2 || pageIndex == 3)
        FlushYuanShenView();
    else
        FlushSkillView();
}

// Puts the page back into its list layout and rebuilds the rows. It does not change viewState, so
// a caller that leaves the detail view has to reset that itself.
void UISkillPanel::FlushSkillView() {
    SetShown(detailRoot, false);
    SetShown(part3Root, true);
    SetShown(part4Root, false);
    SetShown(listExtraRoot, true);
    // Without the list view the method stops here, and the experience and the lower part are not
    // refreshed either.
    if (!skillListView) return;
    skillListView->gameObject()->SetActive(true);
    const SkillDataManager::SkillList skills = Skills()->GetSkillByType(UserId(), 0);
    // Cleared before filling, or each redraw would append the same skills again.
    skillListView->Clear();
    for (const auto& skill : skills) skillListView->AddDataItem<UISkillItem>(runtime::Box(skill));
    skillListView->ChangeAllItem();
    FlushExp();
    FlushPart3View();
}

void UISkillPanel::FlushExp() {
    if (!expLabel || !expIcon) return;
    SkillDataManager* skills = Skills();
    // The answers -1 and 1 colour the label red; any other answer brings back the colour saved in
    // InitUI.
    const std::int8_t answer = skills->Enough2Learn(UISkillRuneBoardPanel::ExpType);
    expLabel->set_color(answer == -1 || answer == 1 ? engine::Color::red() : skills->costEnoughColor);
    const std::int64_t skillExp = skills->GetCurrentExp(true);
    const std::int64_t roleExp = skills->GetCurrentExp(false);
    // Skill experience is shown when there is at least 1 of it, otherwise role experience. The
    // sprite test below must stay the exact opposite of this one so that number and icon agree: 0
    // skill and 500 role experience give 500 with the role icon, while 20 and 500 give 20 with the
    // skill icon.
    expLabel->set_text(StringEnricherUtils::ParseValToStr(skillExp < 1 ? roleExp : skillExp));
    expIcon->set_spriteName(skillExp >= 1 ? UISkillRuneBoardPanel::SkillExpSprite : UISkillRuneBoardPanel::RoleExpSprite);
}

void UISkillPanel::FlushPart3View() {
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    // Without a user entity or its attributes the label keeps its last text.
    if (skillPowerLabel && user && user->get_Attributes())
        skillPowerLabel->set_text(runtime::Format(Text(SkillPowerKey), user->get_Attributes()->GetSkillPower()));
    if (runeCaseNameLabel) runeCaseNameLabel->set_text(Skills()->GetCurrentRuneCaseName());
    // The recommendation is offered only once all runes are unlocked.
    if (runeCaseRecommendButton) runeCaseRecommendButton->gameObject()->SetActive(Skills()->IsAllRuneUnlock());
}

// Shared end of a skill tap and a rune tap; both set the selection before calling it. A tap in the
// list always starts on slotA, which slides in from the tapped position. A tap inside the detail
// view keeps the current slot and only renews its selection marks.
void UISkillPanel::EnterDetail(bool fromList, const engine::Vector3& position) {
    SkillDataManager* skills = Skills();
    if (fromList) {
        currentSlot = slotA;
        // Comes before ShowItem because it makes the detail root and slotA active.
        FlushSkillPage1WhenClickSkillOrRune(true, position);
        if (currentSlot) {
            currentSlot->ShowItem(skills->selectedSkill, false);
            currentSlot->ResetSelect();
            currentSlot->SetSelect(skills->selectedRuneId, selectedRuneIndex);
            ShowBoard(true);
        }
    } else if (currentSlot) {
        // ShowItem is not called in this branch, so the slot keeps the skill it is already
        // drawing. The old marks are cleared before the new one is set.
        currentSlot->ResetSelect();
        currentSlot->SetSelect(skills->selectedRuneId, selectedRuneIndex);
        ShowBoard(false);
    }
    // Raised last, after the board has been reopened, and also when there is no current slot.
    ClientEventManager::GetInstance()->PushEvent(BoardRedrawEvent, true, 0.0f);
}

// The tapped widget has already stored its skill as the selection, so only the rune part is
// cleared here. That has to precede EnterDetail, which reads both values.
void UISkillPanel::OnSkillItemSelect(const ClientEvent& event) {
    viewState = 1;
    selectedRuneIndex = 0;
    Skills()->selectedRuneId = 0;
    EnterDetail(event.GetParameter<bool>(0), event.GetParameter<engine::Vector3>(1));
}

void UISkillPanel::OnRuneClick(const ClientEvent& event) {
    const auto param = event.GetParameter<std::shared_ptr<UIRuneParam>>(0);
    if (!param) {
        engine::Debug::LogError("UISkillPanel: a rune tap without its rune parameter");
        return;
    }
    viewState = 1;
    SkillDataManager* skills = Skills();
    // Rune id, skill and rune index describe one choice and are set together; EnterDetail reads
    // all three, directly or through the slot.
    skills->selectedRuneId = param->runeId;
    skills->selectedSkill = param->skillData;
    selectedRuneIndex = param->runeIndex;
    // The parameter's isSelectable serves as the from-list flag here and decides whether slotA
    // slides in.
    EnterDetail(param->isSelectable, param->worldPosition);
}

// Swaps the list layout for the detail layout and makes slotA visible. It leaves slotB alone, so
// slotB must already be hidden when the view is entered from the list.
void UISkillPanel::FlushSkillPage1WhenClickSkillOrRune(bool slide, const engine::Vector3& position) {
    if (skillListView) skillListView->gameObject()->SetActive(false);
    SetShown(part3Root, false);
    SetShown(part4Root, false);
    SetShown(listExtraRoot, false);
    SetShown(detailRoot, true);
    SetShown(slotA, true);
    if (slide && slotA) {
        // The tween starts from where the widget stands, so the widget is moved to the tapped
        // position first.
        slotA->transform()->SetPosition(position);
        Slide(slotA.get(), WorldOf(centerAnchor), ZT_DELEGATE(this, &UISkillPanel::OnFinished3));
    }
}

// Redraws slotA from the skill it already holds, not from the manager's selection; only the rune
// mark comes from the selection.
void UISkillPanel::ShowSkillView(bool slide, const engine::Vector3& position) {
    FlushSkillPage1WhenClickSkillOrRune(slide, position);
    if (!slotA) return;
    slotA->ShowItem(slotA->get_SkillItemData(), false);
    slotA->ResetSelect();
    slotA->SetSelect(Skills()->selectedRuneId, selectedRuneIndex);
    ShowBoard(slide);
}

void UISkillPanel::ShowBoard(bool slide) {
    // Closing first makes each call a new opening with its own slide argument, even while the
    // board is already up.
    UI()->ShowPanel(UISkillRuneBoardPanel::PanelName, false, {}, {});
    UI()->ShowPanel(UISkillRuneBoardPanel::PanelName, true, {}, runtime::MakeBoxArray(slide));
    FlushExp();
}

// Turns the carousel by one skill. With slotA in the centre and a right tap, slotB is placed at
// the right anchor and slides to the centre while slotA leaves to the left anchor; a left tap
// mirrors this. Both slots are required, otherwise nothing moves and the selection stays.
void UISkillPanel::ScrollSkill(bool toRight) {
    if (!slotA || !slotB) return;
    // The selection moves first, because the coroutine and the board below both draw from it.
    HandlePage(!toRight);
    if (currentSlot) currentSlot->ResetSelect();
    const bool fromA = currentSlot == slotA;
    UISkillItemMono* outgoing = fromA ? slotA.get() : slotB.get();
    UISkillItemMono* incoming = fromA ? slotB.get() : slotA.get();
    // Switched before the coroutine starts, since AddSkillItem fills whichever slot is current.
    currentSlot = incoming;

    outgoing->gameObject()->SetActive(true);
    if (!toRight) outgoing->transform()->SetPosition(WorldOf(centerAnchor));
    // The end handler belongs to the widget that leaves: OnFinished hides slotA, OnFinished2 hides
    // slotB.
    Slide(outgoing, WorldOf(toRight ? leftAnchor : rightAnchor),
          fromA ? ZT_DELEGATE(this, &UISkillPanel::OnFinished) : ZT_DELEGATE(this, &UISkillPanel::OnFinished2));
    // The coroutine waits before it draws, so the incoming widget is already active when ShowItem
    // reaches it.
    StartCoroutine(AddSkillItem());
    incoming->gameObject()->SetActive(true);
    incoming->transform()->SetPosition(WorldOf(toRight ? rightAnchor : leftAnchor));
    // On quick taps the incoming widget may still be on its way out. The new end handler replaces
    // the one that would have hidden it, so it stays visible once it reaches the centre.
    Slide(incoming, WorldOf(centerAnchor),
          fromA ? ZT_DELEGATE(this, &UISkillPanel::OnFinished4) : ZT_DELEGATE(this, &UISkillPanel::OnFinished3));
    ShowBoard(false);
}

// Moves the selection to the neighbouring skill slot and carries the rune choice over by position.
// If the neighbouring slot has no skill, the selection does not change.
void UISkillPanel::HandlePage(bool previous) {
    SkillDataManager* skills = Skills();
    if (!skills->selectedSkill) return;
    const std::int32_t slot = skills->selectedSkill->GetSlot();
    // Wraps within 1 to 4: previous from 1 gives 4, next from 4 gives 1, next from 2 gives 3.
    const std::int32_t next = previous ? (slot == 1 ? 4 : slot - 1) : (slot == 4 ? 1 : slot + 1);
    auto skill = skills->GetSkillDataBySlot(UserId(), next);
    if (!skill) return;
    skills->selectedSkill = skill;
    // An id of 0 means that no rune is selected, and it stays so on the next skill.
    if (skills->selectedRuneId == 0) return;
    const auto runes = skill->GetConfRuneList();
    // Keeps the position, not the rune: with index 1 selected, the new skill's second rune becomes
    // the selection. A missing list or an index outside it clears the choice to 0.
    if (runes && selectedRuneIndex >= 0 && selectedRuneIndex < static_cast<std::int32_t>(runes->size()))
        skills->selectedRuneId = (*runes)[static_cast<std::size_t>(selectedRuneIndex)];
    else
        skills->selectedRuneId = 0;
}

// Spreads the redraw of the incoming slot over several frames, first the skill and then the rune
// mark. Slot and selection are read anew after each wait, so if the user scrolls again meanwhile,
// the latest choice is drawn.
engine::IEnumerator UISkillPanel::AddSkillItem() {
    if (!currentSlot) co_return;
    co_yield nullptr;
    if (currentSlot) currentSlot->ShowItem(Skills()->selectedSkill, false);
    co_yield nullptr;
    if (currentSlot) currentSlot->SetSelect(Skills()->selectedRuneId, selectedRuneIndex);
    co_yield nullptr;
}

// slotA has left the centre: it is hidden and its tween removed.
void UISkillPanel::OnFinished() {
    SetShown(slotA, false);
    DropTween(slotA);
}
void UISkillPanel::OnFinished2() {
    SetShown(slotB, false);
    DropTween(slotB);
}
// slotA has arrived, so it stays visible and only loses its tween; OnFinished4 does the same for
// slotB.
void UISkillPanel::OnFinished3() { DropTween(slotA); }
void UISkillPanel::OnFinished4() { DropTween(slotB); }

// Steps back one level: from the detail view to the list, and from the list out of the panel.
void UISkillPanel::OnBtnReturnClick() {
    if (viewState == 1) {
        if (skillListView) {
            skillListView->gameObject()->SetActive(true);
            FlushSkillView();
        }
        // Entering the detail view shows slotA without touching slotB. If slotB stayed active
        // here, both widgets would appear on the next entry.
        SetShown(slotB, false);
        // FlushSkillView has done these two steps already when there is a list view; repeating
        // them covers the case without one.
        SetShown(detailRoot, false);
        SetShown(listExtraRoot, true);
        UI()->ShowPanel(UISkillRuneBoardPanel::PanelName, false);
        viewState = 0;
    } else if (viewState == 0) {
        UI()->ShowPanel(PanelName, false);
    }
}

void UISkillPanel::OnBtnMoreClick() {
    // The boxed value has to stay a shared pointer to SkillData, because the introduction panel
    // reads argument 0 as exactly that type.
    UI()->ShowPanel(UISkillIntroducePanel::PanelName, true, {}, runtime::MakeBoxArray(Skills()->selectedSkill));
}

void UISkillPanel::OnPressLblExp(engine::GameObject*, bool pressed) {
    const char* key = Skills()->GetCurrentExp(true) >= 1 ? SkillExpTipKey : RoleExpTipKey;
    // The pressed flag is passed as the show flag, so the tip opens on press and closes on
    // release. Its text follows the same threshold of 1 as the number shown by FlushExp.
    UI()->ShowPanel(SmallTipsPanelName, pressed, gameObject()->name(),
                    runtime::MakeBoxArray(UICamera::lastWorldPosition(), Text(key)));
}

void UISkillPanel::OnGoToOtherSkillClick() {
    if (Singleton<GuildController>::GetInstance()->get_IsInGuild()) {
        UI()->ShowPanel(GuildController::JiJianTaiPanelName, true);
        return;
    }
    // The handler is optional; without it the notice is dropped and the application panel still
    // opens.
    if (NetManager::returnCodeHandler) NetManager::returnCodeHandler(NoGuildCode, runtime::BoxArray{});
    UI()->ShowPanel(GuildController::ApplyPanelName, true);
}

void UISkillPanel::OnSkillLevelUpEffect(const ClientEvent& event) {
    // The first parameter is a skill id. The effect plays only if the slot in front shows that
    // skill.
    if (currentSlot && currentSlot->GetSkillID() == event.GetParameter<std::int32_t>(0)) currentSlot->PlayLevelUpEffect();
}

void UISkillPanel::OnSkillEquipRuneEffect(const ClientEvent& event) {
    if (currentSlot && currentSlot->GetSkillID() == event.GetParameter<std::int32_t>(0)) currentSlot->PlayEquipEffect();
}

void UISkillPanel::OnRuneLevelUpEffect(const ClientEvent& event) {
    if (!currentSlot) return;
    const std::int32_t runeId = event.GetParameter<std::int32_t>(0);
    currentSlot->PlayRuneLevelEffect(runeId);
    // A rune id without a configuration row gives no message, though the call for the effect has
    // already been made.
    if (const auto* rune = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfRuneInfo>(runeId, true))
        ShowCode(RuneLevelUpCode, runtime::MakeBoxArray(rune->runeName(), std::to_string(event.GetParameter<std::int32_t>(1))));
}

// Plays the equip effect on the list rows, not on the carousel. Each entry is compared with the
// existing row instances by skill id; an entry without a matching row has no effect.
void UISkillPanel::OnShowAllSkillLevelUpEffect(const ClientEvent& event) {
    if (!skillListView) return;
    const auto runes = event.GetParameter<std::vector<pb::PBSkillEquipRune>>(0);
    for (const pb::PBSkillEquipRune& entry : runes)
        for (int j = 0; j < skillListView->GetChildInstanceCount(); ++j)
            if (UISkillItem* row = skillListView->GetInstance<UISkillItem>(j); row && row->GetSkillID() == entry.skill_id())
                row->PlayEquipEffect();
}

void UISkillPanel::OnRefreshSkillViewPanel(const ClientEvent&) { FlushSkillView(); }

void UISkillPanel::OnRefreshSkillLearnAndLevellUpPanel(const ClientEvent&) {
    // Drawn again from the slot's own skill, so the refresh does not depend on the current
    // selection.
    if (currentSlot) currentSlot->ShowItem(currentSlot->get_SkillItemData(), false);
    ShowBoard(false);
}

void UISkillPanel::OnRefreshSkillRedReminder(const ClientEvent&) {
    // Skipped while the detail view is hidden, as the slot is drawn again on the next entry.
    if (detailRoot && detailRoot->activeSelf() && currentSlot)
        currentSlot->ShowItem(currentSlot->get_SkillItemData(), false);
}

// Opens the case cards with the rename box closed. With two stored cases and case 1 equipped,
// cards 0 and 1 are initialised, card 2 is not, and card 1 is marked. If the manager returns no
// cases at all, each card is initialised with null and card 0 is marked.
void UISkillPanel::ShowPart4View() {
    SetShown(part4Root, true);
    SetShown(renameRoot, false);
    SkillDataManager* skills = Skills();
    const auto* cases = skills->GetAllRuneCaseView();
    const std::int32_t current = skills->GetEquipRuneCaseIndex();
    for (int i = 0; i < static_cast<int>(runeCaseViews.size()); ++i) {
        UIRuneCaseView* card = runeCaseViews[static_cast<std::size_t>(i)].get();
        if (!card) continue;
        if (cases) {
            if (i < cases->size()) card->Init(&(*cases)[i], i);
            card->SetSelect(i == current);
        } else {
            card->Init(nullptr, i);
            card->SetSelect(i == 0);
        }
    }
}

void UISkillPanel::ClosePart4View() { SetShown(part4Root, false); }

// A tap only marks a card and remembers its index; the case is equipped later by
// OnBtnEnableRuneCaseClick.
void UISkillPanel::OnRuneCaseClick(const ClientEvent& event) {
    selectedCaseIndex = event.GetParameter<std::int32_t>(0);
    for (int i = 0; i < static_cast<int>(runeCaseViews.size()); ++i)
        if (auto& card = runeCaseViews[static_cast<std::size_t>(i)]) card->SetSelect(i == selectedCaseIndex);
}

void UISkillPanel::OnBtnEnableRuneCaseClick() { Skills()->UpdateEquipRuneCaseViewIndex(selectedCaseIndex); }

void UISkillPanel::OnBtnRuneCaseRecommendClick() {
    SkillDataManager* skills = Skills();
    if (!skills->get_ConfRuneRecommend()) return;
    const auto view = skills->GetRecommendView();
    // The pointer refers to the local result above, which lasts only until this method returns.
    // Null is passed when there is no recommendation.
    skills->CompareRuneCaseView(view ? &*view : nullptr);
}

void UISkillPanel::OnRuneChangeNameEvent(const ClientEvent& event) {
    // Remembered now because the confirm button brings no index of its own.
    renameCaseIndex = event.GetParameter<std::int32_t>(0);
    if (!renameRoot) return;
    renameRoot->SetActive(true);
    // If the case is not found, the input keeps whatever text it had.
    if (const auto* view = Skills()->GetRuneCaseByRuneIndex(renameCaseIndex); view && renameInput)
        renameInput->set_value(view->runecasename());
}

void UISkillPanel::OnBtnConfirmChangeNameClick() {
    // A missing input field counts as an empty name and is refused below. A refusal leaves the
    // rename box open for another try.
    const std::string name = renameInput ? renameInput->value() : std::string();
    if (name.empty()) {
        ShowCode(EmptyNameCode);
        return;
    }
    // Counted as the game counts text: UTF-16 units, so a character outside the basic plane is two.
    if (runtime::Utf16::Length(name) >= NameLimit) {
        ShowCode(LongNameCode);
        return;
    }
    // Stored before the event is raised, since the listeners redraw from the manager. This page's
    // own listener runs FlushSkillView, which also closes the case cards.
    Skills()->UpdateRuneCaseName(renameCaseIndex, name);
    SetShown(renameRoot, false);
    ClientEventManager::GetInstance()->PushEvent(RuneCasesChangedEvent, true, 0.0f);
}

void UISkillPanel::OnBtnCancleChangeNameClick() { SetShown(renameRoot, false); }

}  // namespace zt
