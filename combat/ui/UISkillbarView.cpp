/*
 * Drives the combat buttons of the HUD by copying state from the player's entity and the managers
 * into widgets, and by turning taps into skill, item, mount and auto-fight calls. Flush redraws
 * nearly everything and returns early without a player; the events registered in OnRegisterEvent
 * repeat it or one of its parts. Update handles what depends on time: the repeated normal attack,
 * the long press on auto fight and the potion cooldown. The latter two are small state machines,
 * started by input or events and advanced by Update through shared fields.
 */
#include "combat/ui/UISkillbarView.h"

#include "combat/fight/BuffExt.h"
#include "combat/skills/SkillDataManager.h"
#include "combat/skills/SkillExt.h"
#include "combat/skills/TransformBuffManager.h"
#include "combat/ui/SkillBarItem.h"
#include "config/ConfItemBase.h"
#include "config/ConfPlayerTempleteList.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/MonoBehaviourSingle.h"
#include "core/services/MedicineSlots.h"
#include "features/growth/treasure/TreasureSkillItem.h"
#include "features/items/CDManager.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackHandleManager.h"
#include "features/pets/MountAbility.h"
#include "features/pets/MountMsgHandler.h"
#include "features/social/HoldMsgHandler.h"
#include "features/social/HugManager.h"
#include "features/social/MarryManager.h"
#include "features/tasks/ConfHudTriggerDataEx.h"
#include "features/tasks/GuideTarget.h"
#include "features/tasks/HudTriggerManager.h"
#include "features/team/TeamManager.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UISprite.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"
#include "ui/widgets/UIWidget.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/pathfinding/SimpleWorld.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

// Registers the members that are reached by name. The treasure widget, the normal attack root and
// the cancel and stop buttons are absent because OnStart looks them up by path, and the handlers
// bound there by delegate need no entry either.
ZT_SCRIPT(UISkillbarView, UIPanelBase) {
    t.Field("skillItems", &UISkillbarView::skillItems);
    t.Field("normalAttackButton", &UISkillbarView::normalAttackButton);
    t.Field("normalAttackEffect", &UISkillbarView::normalAttackEffect);
    t.Field("medicineIcon", &UISkillbarView::medicineIcon);
    t.Field("medicineCountLabel", &UISkillbarView::medicineCountLabel);
    t.Field("medicineCdMask", &UISkillbarView::medicineCdMask);
    t.Field("medicineCdLabel", &UISkillbarView::medicineCdLabel);
    t.Field("autoFightOnMark", &UISkillbarView::autoFightOnMark);
    t.Field("autoFightOffMark", &UISkillbarView::autoFightOffMark);
    t.Field("autoFightButton", &UISkillbarView::autoFightButton);
    t.Field("medicineButton", &UISkillbarView::medicineButton);
    t.Field("normalAttackIcon", &UISkillbarView::normalAttackIcon);
    t.Field("normalAttackIconButton", &UISkillbarView::normalAttackIconButton);
    t.Field("playerFirstMarkA", &UISkillbarView::playerFirstMarkA);
    t.Field("playerFirstMarkB", &UISkillbarView::playerFirstMarkB);
    t.Field("monsterFirstMark", &UISkillbarView::monsterFirstMark);
    t.Field("playerFirstMarkC", &UISkillbarView::playerFirstMarkC);
    t.Field("extraSkillItem", &UISkillbarView::extraSkillItem);
    t.Method("OnSkillAttack_0", &UISkillbarView::OnSkillAttack_0);
    t.Method("OnSkillAttack_1", &UISkillbarView::OnSkillAttack_1);
    t.Method("OnSkillAttack_2", &UISkillbarView::OnSkillAttack_2);
    t.Method("OnSkillAttack_3", &UISkillbarView::OnSkillAttack_3);
    t.Method("OnSkillAttack_4", &UISkillbarView::OnSkillAttack_4);
    t.Method("OnSkillAttack_5", &UISkillbarView::OnSkillAttack_5);
    t.Method("OnSkillAttack_6", &UISkillbarView::OnSkillAttack_6);
    t.Method("OnExSkillAttack", &UISkillbarView::OnExSkillAttack);
    t.Method("OnMountClick", &UISkillbarView::OnMountClick);
    t.Method("OnUseMedicine", &UISkillbarView::OnUseMedicine);
    t.Method("OnBtnChangeTargetClick", &UISkillbarView::OnBtnChangeTargetClick);
    t.Method("OnAutoBattleBtnClick", &UISkillbarView::OnAutoBattleBtnClick);
}

namespace {
UserEntity* User() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }
float Now() { return engine::Time::time(); }
ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }
void ShowCode(int code) { SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(code); }
void ShowObject(const engine::Ref<engine::GameObject>& go, bool show) {
    if (go) go->SetActive(show);
}
// Takes a component and switches its whole game object, where Mark below calls the widget's own
// SetActive. Both accept an unset reference, so a layout may lack the part.
template <class C>
void ShowPart(const engine::Ref<C>& c, bool show) {
    if (c) c->gameObject()->SetActive(show);
}
void Mark(const engine::Ref<UIWidget>& widget, bool show) {
    if (widget) widget->SetActive(show);
}
}  // namespace

// --- panel hooks ------------------------------------------------------------------

void UISkillbarView::OnStart() {
    medicineItemId = 0;
    medicineCdIdle = true;
    // This delegate hears both the press and the release. The toggle itself is in
    // OnAutoBattleBtnClick, which relies on the times and flags recorded here.
    if (autoFightButton)
        ZtUIEventListener::Get(autoFightButton.get())->onPress = ZT_DELEGATE(this, &UISkillbarView::OnBtnAutoBattleClick);
    treasureSkillItem = ObjectCommon::AddChildComponent<TreasureSkillItem>(gameObject(), TreasurePath);
    if (treasureSkillItem) {
        treasureSkillItem->gameObject()->SetActive(false);
        treasureSkillItem->Initialization();
    }
    // Added only when the layout has none, so the button never ends up with a second GuideTarget
    // from here.
    if (normalAttackButton && !normalAttackButton->gameObject()->GetComponent<GuideTarget>())
        normalAttackButton->gameObject()->AddComponent<GuideTarget>();
    for (const auto& item : skillItems)
        if (item) item->Init();
    normalAttackRoot = ObjectCommon::GetChild(gameObject(), NormalAttackRootPath);
    cancelTransformButton = ObjectCommon::GetChildComponent<UIButton>(gameObject(), CancelTransformPath);
    driveStopButton = ObjectCommon::GetChildComponent<UIButton>(gameObject(), DriveStopPath);
    // Assigning a one-element list replaces any click handlers that were there before, and the
    // same goes for the stop button below.
    if (cancelTransformButton)
        cancelTransformButton->onClick = {kit::EventDelegate(ZT_DELEGATE(this, &UISkillbarView::OnClickCancelTransform))};
    if (driveStopButton)
        driveStopButton->onClick = {kit::EventDelegate(ZT_DELEGATE(this, &UISkillbarView::OnClickDriveStop))};
    if (extraSkillItem) extraSkillItem->gameObject()->SetActive(false);
}

void UISkillbarView::OnShow() {
    Flush();
    FreshMedicineCount();
}

void UISkillbarView::OnRegisterEvent() {
    constexpr int Life = 1, Shown = 2;
    // Adapts a handler without parameters to the event signature. The event's payload is dropped,
    // so these handlers read the current state again instead of trusting what was sent.
    auto on = [this](int kind, int id, void (UISkillbarView::*handler)()) {
        RegisterEvent(kind, id, EventDelegate([this, handler](const ClientEvent&) { (this->*handler)(); }));
    };
    on(Shown, 1601, &UISkillbarView::OnRefreshSkillBarViewPanel);
    on(Shown, BuffExt::EventTransformSkillsChanged, &UISkillbarView::OnRefreshSkillBarViewPanel);
    on(Shown, BuffExt::EventCancelableBuffChanged, &UISkillbarView::FlushCancelTransformBtn);
    on(Shown, 41, &UISkillbarView::FreshMedicineCount);
    on(Shown, UserEntity::EventAutoFightStarted, &UISkillbarView::OnAutoBattleRefresh);
    on(Shown, UserEntity::EventAutoFightStopped, &UISkillbarView::OnAutoBattleRefresh);
    on(Shown, 7003, &UISkillbarView::FreshMedicineCount);
    on(Shown, 7005, &UISkillbarView::FreshMedicineCount);
    on(Life, 7004, &UISkillbarView::OnUseMedicineEvent);
    // Registered by hand because this one event has to reach both the potion cooldown and the
    // treasure icon.
    RegisterEvent(Shown, 6952, EventDelegate([this](const ClientEvent&) {
                      OnUseMedicineEvent();
                      OnRefreshTreasureSkillIcon();
                  }));
    on(Shown, 6953, &UISkillbarView::OnRefreshTreasureEnergy);
    on(Shown, UserEntity::EventDriveStatusChanged, &UISkillbarView::OnDriveStatusChanged);
    on(Life, 37, &UISkillbarView::OnChangeUseDrug);
}

void UISkillbarView::Update() {
    const float now = Now();
    // Repeats the normal attack while the button is held. With the default interval of 0.2 and a
    // last repeat at 12.0, the next one comes in the first frame after 12.2.
    if (normalAttackButton && normalAttackButton->isEnabled() && normalAttackButton->state() == UIButtonColor::Pressed &&
        now - lastRepeatAttackTime > attackRepeatInterval) {
        // Stored before the attack is tried, so a refused attack also waits out the interval, and
        // its message is not raised again each frame.
        lastRepeatAttackTime = now;
        OnSkillAttack_0();
    }
    // Stays true on every frame until the release, so this block runs repeatedly; ShowAutoFight
    // checks that the settings are not already open. The flag tells the click that follows the
    // release that it belongs to a long press.
    if (autoFightPressing && now > autoFightPressDeadline) {
        ShowAutoFight();
        autoFightLongPressed = true;
    }
    FlushMedicineBtnCD();
}

bool UISkillbarView::IsInit() { return gameObject() && gameObject()->activeSelf(); }

// --- redraw -------------------------------------------------------------------------

void UISkillbarView::OnRefreshTreasureSkillIcon() {
    if (treasureSkillItem) treasureSkillItem->RefreshUI();
}

void UISkillbarView::OnRefreshTreasureEnergy() {
    if (treasureSkillItem) treasureSkillItem->RefreshEnergy();
}

// Data is set on an item before that item is redrawn, and the HUD triggers come after the items
// because handling one redraws skill buttons again.
void UISkillbarView::Flush() {
    UserEntity* player = User();
    if (!player) return;
    ShowPart(normalAttackEffect, false);
    FlushAutoFight(player);
    SkillDataManager* skills = Singleton<SkillDataManager>::GetInstance();
    for (std::size_t i = 0; i < skillItems.size(); ++i) {
        SkillBarItem* item = skillItems[i].get();
        if (!item) continue;
        // Slot 0 is the normal attack, so the button at index 0 shows slot 1, index 1 shows slot
        // 2, and so on.
        item->SetSkillData(skills->GetSkillDataBySlotUser(player->get_entityId(), static_cast<std::int32_t>(i + 1)));
        static_cast<HudButton*>(item)->Flush();
    }
    OnRefreshTreasureSkillIcon();
    if (extraSkillItem) {
        extraSkillItem->SetSkillData(TransformBuffManager::get_instance()->GetExtraSkill());
        extraSkillItem->Flush();
    }
    // Replays every configured trigger without animation, which sets the active state of the parts
    // they name but pushes no events.
    if (const ConfHudTriggerData* triggers = ConfHudTriggerDataEx::GetConfHudTriggerData())
        for (const ConfHudTriggerInfo& row : triggers->trigger_list()) HandleHudTrigger(&row, false);
    GeneralRoleState();
    FlushCancelTransformBtn();
    FlushNormalAttackUI();
    OnDriveStatusChanged();
}

// Gate shared by the normal, slot and extra attacks. It refuses during a hug, and also when the
// player is riding on a blocked position, where a message is shown. Without a player it returns
// true, so the callers that go on to use the player check for null themselves.
bool UISkillbarView::CheckCanAttack() {
    if (HugManager::CheckUserHugState(false)) return false;
    UserEntity* player = User();
    if (!player || !player->get_Mount()->get_riding()) return true;
    if (SimpleWorld::GetInstance()->IsBlocked(player->get_position())) {
        ShowCode(RidingBlockedCode);
        return false;
    }
    return true;
}

// --- taps ---------------------------------------------------------------------------

void UISkillbarView::OnSkillAttack_0() {
    if (!CheckCanAttack()) return;
    if (normalAttackEffect) {
        normalAttackEffect->gameObject()->SetActive(true);
        normalAttackEffect->Play();
    }
    if (UserEntity* player = User()) player->get_SkillExt()->UseSkillBySlot(0);
}

// Slots count from 1 and skillItems from 0. The effect plays before the lock and cooldown checks,
// so a refused tap still gives visual feedback.
void UISkillbarView::OnSkillAttack(int slot) {
    if (!CheckCanAttack()) return;
    // A slot without a button skips the lock and cooldown checks but is still passed on: with four
    // items, slot 6 compares 4 > 5 and goes straight to UseSkillBySlot. The cast also turns slot 0
    // into a huge index, which fails the comparison instead of reading before the list.
    if (skillItems.size() > static_cast<std::size_t>(slot - 1)) {
        if (SkillBarItem* item = skillItems[static_cast<std::size_t>(slot - 1)].get()) {
            item->PlayClickEffect();
            if (item->IsLock() || item->IsCDing()) return;
        }
    }
    if (UserEntity* player = User()) player->get_SkillExt()->UseSkillBySlot(slot);
}

void UISkillbarView::OnExSkillAttack() {
    if (!CheckCanAttack()) return;
    if (extraSkillItem) extraSkillItem->UseExSkill();
}

// --- auto fight ---------------------------------------------------------------------

void UISkillbarView::FlushAutoFight(UserEntity* player) {
    // The scene decides whether the button is visible, the player's state which mark is lit. The
    // player must not be null; both callers check it first.
    ShowObject(autoFightButton, Singleton<ZtSceneManager>::GetInstance()->get_canAutoFight());
    if (player->get_IsAutoFight())
        StartAutoFight();
    else
        EndAutoFight();
}

void UISkillbarView::StartAutoFight() {
    ShowObject(autoFightOnMark, true);
    ShowObject(autoFightOffMark, false);
}

void UISkillbarView::EndAutoFight() {
    ShowObject(autoFightOnMark, false);
    ShowObject(autoFightOffMark, true);
}

void UISkillbarView::OnAutoBattleRefresh() {
    if (UserEntity* player = User()) FlushAutoFight(player);
}

// Press and release half of the auto-fight button. A press arms the timer that Update watches;
// pressed at 10.0, it becomes a long press after 10.5. The release disarms the timer and notes the
// time, which the click handler compares against.
void UISkillbarView::OnBtnAutoBattleClick(engine::GameObject* /*go*/, bool pressed) {
    if (pressed) {
        // A long press released off the button never gets its click: a new
        // press must not inherit that press's flag.
        autoFightLongPressed = false;
        autoFightPressing = true;
        autoFightPressDeadline = Now() + LongPressSeconds;
        return;
    }
    autoFightPressing = false;
    autoFightReleaseTime = Now();
}

void UISkillbarView::ShowAutoFight() {
    ZtUIManager* ui = SingleBase<ZtUIManager>::GetInstance();
    if (!ui->IsPanelVisible(AutoFightSettingPanel)) ui->ShowPanel(AutoFightSettingPanel, true);
}

// Click half of the auto-fight button: toggles auto fight, unless the click is merely the end of a
// long press. Either direction of the toggle also stops following the team.
void UISkillbarView::OnAutoBattleBtnClick() {
    UserEntity* player = User();
    if (!player) return;
    // Copied before the reset, since the test below still needs the value.
    const bool wasLong = autoFightLongPressed;
    // A long press is over once its click comes: the flag never outlives it.
    autoFightLongPressed = false;
    // All three conditions must hold to swallow the click. With auto fight on and a long press
    // released at 10.8, a click before 10.9 is ignored; a later one toggles as usual.
    if (player->get_IsAutoFight() && wasLong && Now() < autoFightReleaseTime + ReleaseSwallowSeconds) return;
    if (player->get_IsAutoFight())
        player->StopAutoFight();
    else
        player->StartAutoFight();
    Singleton<TeamManager>::GetInstance()->StopFollow(true);
}

// --- priority, buttons, potion ----------------------------------------------------------

void UISkillbarView::OnBtnChangeTargetClick() {
    UserEntity* player = User();
    if (!player) return;
    // The value is read once, because the setter changes it while the message still depends on the
    // old one. If monsters came first, current is false, players come first from now on and
    // PlayersFirstCode is shown.
    const bool current = player->get_IsAttackPlayerFirst();
    player->set_IsAttackPlayerFirstOld(current);
    player->set_IsAttackPlayerFirst(!current);
    ShowCode(!current ? PlayersFirstCode : MonstersFirstCode);
    // The marks and the skill buttons both depend on the priority, so both are refreshed here and
    // not left to an event.
    GeneralRoleState();
    GeneralSkillState();
}

void UISkillbarView::GeneralRoleState() {
    UserEntity* player = User();
    if (!player) return;
    const bool playersFirst = player->get_IsAttackPlayerFirst();
    Mark(playerFirstMarkA, playersFirst);
    Mark(playerFirstMarkB, playersFirst);
    Mark(playerFirstMarkC, playersFirst);
    Mark(monsterFirstMark, !playersFirst);
}

void UISkillbarView::GeneralSkillState() {
    for (const auto& item : skillItems)
        if (item) item->GeneralSkillState();
}

void UISkillbarView::FlushCancelTransformBtn() {
    UserEntity* player = User();
    // Without a player the short circuit gives false, which hides the button instead of leaving
    // its last state. OnDriveStatusChanged works the same way.
    ShowPart(cancelTransformButton, player && player->get_BufferState()->CanCancelBuff());
}

void UISkillbarView::OnClickCancelTransform() {
    UserEntity* player = User();
    // Asked again at the tap, because the buff may have changed since the button was last drawn.
    if (player && player->get_BufferState()->CanCancelBuff()) player->get_BufferState()->CancelTransform();
}

void UISkillbarView::OnDriveStatusChanged() {
    UserEntity* player = User();
    ShowPart(driveStopButton, player && player->get_IsDriving());
}

void UISkillbarView::OnClickDriveStop() { HoldMsgHandler::SendStopDriveRequest(); }

// One button for both directions: the request carries the opposite of the current riding state.
// CanMount must hold for getting off as well as for getting on.
void UISkillbarView::OnMountClick() {
    UserEntity* player = User();
    if (!player || !player->get_Mount()->CanMount()) return;
    MountMsgHandler::SendRideRequest(!player->get_Mount()->get_riding());
}

// A transformation that brings skills but no normal one hides the whole attack root. In all other
// cases the root is shown with the icon from the player's template.
void UISkillbarView::FlushNormalAttackUI() {
    TransformBuffManager* transform = TransformBuffManager::get_instance();
    if (transform->IsHasTransformBuffSkill() && !transform->GetNormalSkill()) {
        ShowObject(normalAttackRoot, false);
        return;
    }
    ShowObject(normalAttackRoot, true);
    UserEntity* player = User();
    const ConfPlayerTemplete* templete = player ? player->get_confPlayerInfo() : nullptr;
    // The root is already visible at this point; without a template the icon simply stays as it
    // was.
    if (!templete) return;
    const std::string& icon = templete->pugong_icon();
    if (normalAttackIcon) normalAttackIcon->set_spriteName(icon);
    // The button picks a sprite name by its state, so the normal, hover and pressed names change
    // together; otherwise a hover or press would bring the old icon back.
    if (normalAttackIconButton) {
        normalAttackIconButton->set_normalSprite(icon);
        normalAttackIconButton->hoverSpriteName = icon;
        normalAttackIconButton->pressedSpriteName = icon;
    }
}

void UISkillbarView::OnChangeUseDrug() {
    ShowObject(medicineButton, Singleton<ZtSceneManager>::GetInstance()->get_canUseDrug());
}

// Chooses the potion and caches its id and cooldown data, which OnUseMedicine and
// FlushMedicineBtnCD read later. Id 0 means there is nothing to use: icon and count are hidden,
// and a tap then opens the settings.
void UISkillbarView::FreshMedicineCount() {
    medicineItemId = services::MedicineSlots().GetCanUseMedicine(true);
    if (medicineItemId == 0) {
        ShowPart(medicineIcon, false);
        ShowPart(medicineCountLabel, false);
        return;
    }
    if (const ConfItemBase* row =
            XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(medicineItemId, true)) {
        if (medicineIcon) {
            medicineIcon->gameObject()->SetActive(true);
            if (row->item_client()) medicineIcon->SetIcon(row->item_client()->icon());
        }
        // The cooldown id and length come from the item row; the id is what CDManager is asked for
        // every frame while a cooldown is shown.
        if (row->item_basiscs()) {
            medicineCdId = row->item_basiscs()->cd_id();
            medicineCdValue = row->item_basiscs()->cd_value();
        }
    }
    if (medicineCountLabel) {
        medicineCountLabel->gameObject()->SetActive(true);
        medicineCountLabel->set_text(runtime::Format(
            MedicineCountFormat, Singleton<PackDataManager>::GetInstance()->GetItemsCountByTplId(medicineItemId)));
    }
    // Clears the mask for the new potion. If a cooldown is being shown, medicineCdIdle is still
    // false and the next Update fills the mask again.
    if (medicineCdMask) medicineCdMask->set_fillAmount(0);
}

// The checks run from missing setup to missing need: no potion chosen opens the settings, none
// left in the pack pushes an event with the item id, and full health shows a message. The cooldown
// display starts only when UseItem reports success.
void UISkillbarView::OnUseMedicine() {
    if (medicineItemId == 0) {
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(MedicineSettingPanel, true);
        return;
    }
    if (Singleton<PackDataManager>::GetInstance()->GetItemsCountByTplId(medicineItemId) <= 0) {
        Events()->PushEvent(NoMedicineEvent, true, 0.0f, std::string(), medicineItemId);
        return;
    }
    UserEntity* player = User();
    if (!player) return;
    const AttributeAbility* attributes = player->get_Attributes();
    if (attributes->get_currentHp() < attributes->get_maxHp()) {
        if (Singleton<PackHandleManager>::GetInstance()->UseItem(medicineItemId, 1, false)) UseMedicineSuccess();
    } else {
        ShowCode(HpFullCode);
    }
}

// Starts watching the cooldown. CDManager may not report it yet, so the grace time keeps
// FlushMedicineBtnCD from taking the first frames for a finished cooldown.
void UISkillbarView::UseMedicineSuccess() {
    medicineCdIdle = false;
    medicineCdGraceEnd = Now() + MedicineGraceSeconds;
}

// Also starts the watch when a use is announced by an event. If one is already running it is left
// alone, so its grace time is not extended.
void UISkillbarView::OnUseMedicineEvent() {
    if (medicineCdIdle) UseMedicineSuccess();
}

// Runs every frame but does nothing while idle. For a use at 20.0 the grace lasts until 20.2: no
// cooldown at 20.1 means keep waiting, while none at 20.3 means it is over.
void UISkillbarView::FlushMedicineBtnCD() {
    if (medicineCdIdle) return;
    const float now = Now();
    CDManager* cds = Singleton<CDManager>::GetInstance();
    if (!cds->IsInCD(medicineCdId)) {
        if (now <= medicineCdGraceEnd) return;
        // No return here: the code below has to run once more so that the label is emptied and the
        // mask gets its final value. From the next frame on the idle check stops it.
        medicineCdIdle = true;
    }
    if (medicineCdMask)
        medicineCdMask->set_fillAmount(cds->GetCDPercent(medicineCdId, static_cast<float>(medicineCdValue)));
    // GetCD is treated as an end time on the same clock as Now(), so the difference is the seconds
    // left.
    if (medicineCdLabel)
        medicineCdLabel->set_text(medicineCdIdle ? std::string() : SkillBarItem::FormatSeconds(cds->GetCD(medicineCdId) - now));
}

// --- HUD ------------------------------------------------------------------------------------

void UISkillbarView::ChagneToggleValue(const std::string& name, bool show) {
    // The call carries a panel name, and a call meant for another panel is ignored.
    if (name != gameObject()->name()) return;
    // Hiding shrinks the bar to a hundredth instead of deactivating it, so the scale change itself
    // does not affect IsInit, which looks at activeSelf.
    const float s = show ? 1.0f : 0.01f;
    transform()->SetLocalScale(engine::Vector3(s, s, s));
    if (!MarryManager::GetInstance()->IsInMarryMarch()) return;
    if (show) gameObject()->SetActive(false);
    Events()->PushEvent(MarryMarchEvent, false, 0.0f, show);
}

// Applies one HUD trigger whose path mentions this bar. The path leads either to a skill button,
// which becomes the target, or to another child, which is switched on or off. With animate set,
// events are pushed as well; Flush passes false to restore the state silently.
void UISkillbarView::HandleHudTrigger(const ConfHudTriggerInfo* trigger, bool animate) {
    if (!trigger) return;
    const std::string& ui = trigger->trigger_ui();
    const std::string& own = gameObject()->name();
    if (ui.find(own) == std::string::npos) return;
    SkillBarItem* target = nullptr;
    for (const auto& ref : skillItems) {
        SkillBarItem* item = ref.get();
        if (!item) continue;
        // The first item whose name occurs in the path becomes the target and is not redrawn here,
        // as that is left to the animated part below. All other items, including later matches,
        // are redrawn at once.
        if (!target && ui.find(item->gameObject()->name()) != std::string::npos) {
            target = item;
            continue;
        }
        item->Flush();
    }
    if (!target) {
        // The path below the bar's own part.
        std::string rest;
        bool below = false;
        std::size_t start = 0;
        // Collects the path parts after the bar's own name. For a bar named Bar,
        // "Hud/Bar/Left/Button" gives "Left/Button". The flag is set after the append, so the
        // bar's name itself is left out.
        while (start <= ui.size()) {
            const std::size_t slash = ui.find('/', start);
            const std::string part = ui.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            if (below) rest += (rest.empty() ? "" : "/") + part;
            if (part == own) below = true;
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        // Empty when the path ends at the bar, or when its name was only found inside a longer
        // part. The return also skips the events below.
        if (rest.empty()) return;
        if (engine::GameObject* child = ObjectCommon::GetChild(gameObject(), rest))
            child->SetActive(SingleBase<HudTriggerManager>::GetInstance()->GetHudTriggerInfo(*trigger));
    }
    if (!animate) return;
    Events()->PushEvent(HudPanelToggleEvent, true, 0.0f, std::string(TriggerHiddenHudPanel), false);
    // Type 1 has no effect to wait for: the target is redrawn and the trigger reported done right
    // away. Otherwise the effect event goes out with the target's object, which is null when the
    // path named no skill button.
    if (trigger->show_type() == 1) {
        if (target) target->Flush();
        Events()->PushEvent(HudTriggerManager::EventTriggerDone, true, 0.0f);
    } else {
        engine::GameObject* targetObject = target ? target->gameObject() : nullptr;
        // The row travels as a raw pointer, so it must stay alive until the listeners are done
        // with it.
        Events()->PushEvent(HudTriggerManager::EventTriggerEffect, true, 0.0f, trigger,
                            engine::Ref<engine::GameObject>(targetObject));
    }
}

}  // namespace zt
