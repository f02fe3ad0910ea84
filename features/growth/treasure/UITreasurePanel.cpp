/*
 * Runs the treasure window: money at the top, the chosen treasure's name, texts and markers, and
 * below them either the unlock view or the upgrade view. Opening the window, the changed event and
 * the arrow buttons all end in RefreshTreasure, which picks the view by asking the controller
 * whether the treasure is owned. The views send requests or open further panels and do not alter
 * treasure data themselves. After an accepted answer, TreasureMsgHandler raises the changed event
 * and the window redraws from the new state.
 */
#include "features/growth/treasure/UITreasurePanel.h"

#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "config/ConfTreasure.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/ConditionCheckMgr.h"
#include "features/growth/treasure/TreasureController.h"
#include "features/growth/treasure/TreasureMsgHandler.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/items/ItemUtils.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "features/pets/UserPetMgr.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(UITreasurePanel, UIPanelBase) {}

namespace {

TreasureController* Treasures() { return SingleBase<TreasureController>::GetInstance(); }
ZtUIManager* Ui() { return SingleBase<ZtUIManager>::GetInstance(); }
// May be null, which is why both views test it at the start of their refresh.
UserEntity* User() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }
const ConfTreasure* RowOf(std::int32_t id) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfTreasure>(id, true);
}
std::string Text(std::string_view key) {
    return StaticStringMgr::GetInstance()->GetStaticString(UITreasurePanel::TextType, key);
}
void SetText(UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}
void OnClick(engine::GameObject* root, std::string_view path, std::function<void()> action) {
    if (engine::GameObject* button = ObjectCommon::GetChild(root, path))
        UIEventListener::Get(button)->onClick =
            UIEventListener::VoidDelegate([action = std::move(action)](engine::GameObject*) { action(); });
}
// The skill slot with its quality frame and the skill at a level.
void FillSkillSlot(UIItemNormalScr* slot, const ConfTreasureLevel& record, std::int32_t skillId, std::int32_t level) {
    if (!slot) return;
    // The frame takes its quality from the level record. The user is used below without a check,
    // so callers must have made sure that there is one.
    slot->SetScrMemberInfo(0, true, record.quality(), false);
    PackItemHelpFunction::FreshUISkillItem(slot, User()->get_entityId(), skillId, level, false);
}
std::shared_ptr<SkillData> SkillOf(std::int32_t skillId) {
    // Relies on the caller's user check as well. The result can be null, and both views stop
    // there.
    return Singleton<SkillDataManager>::GetInstance()->GetSkillDataByServerSkillID(User()->get_entityId(), skillId);
}
// Boxes the id as the only argument, the form in which the advance window expects it.
void OpenWithId(const char* panel, std::int32_t id) { Ui()->ShowPanel(panel, true, {}, runtime::MakeBoxArray(id)); }

}  // namespace

// --- window ----------------------------------------------------------------------------------------

void UITreasurePanel::OnStart() { Initialization(); }

void UITreasurePanel::Initialization() {
    InitMoneyUI();
    InitTreasureUI();
}

void UITreasurePanel::InitMoneyUI() {
    engine::GameObject* go = gameObject();
    silver = ObjectCommon::GetChildComponent<UILabel>(go, "Money/Silver");
    silverBind = ObjectCommon::GetChildComponent<UILabel>(go, "Money/SilverBind");
    yuanBao = ObjectCommon::GetChildComponent<UILabel>(go, "Money/YuanBao");
    yuanBaoBind = ObjectCommon::GetChildComponent<UILabel>(go, "Money/YuanBaoBind");
    OnClick(go, "Money/AddSilverBtn", [this] { OnAddSliverButtonClicked(); });
    OnClick(go, "Money/AddYuanbaoBtn", [this] { OnAddYuanbaoButtonClicked(); });
    OnClick(go, "CloseBtn", [this] { OnCloseButtonClicked(); });
}

// Finds the widgets and builds the two views. Name plate and markers look up their children under
// their own roots, "Name" and "Markers", not under the window.
void UITreasurePanel::InitTreasureUI() {
    engine::GameObject* go = gameObject();
    levelName = ObjectCommon::GetChildComponent<UILabel>(go, "LevelName");
    desc1 = ObjectCommon::GetChildComponent<UILabel>(go, "Desc1");
    desc2 = ObjectCommon::GetChildComponent<UILabel>(go, "Desc2");
    OnClick(go, "StoryBtn", [this] { OnStoryButtonClicked(); });
    OnClick(go, "LeftBtn", [this] { OnLeftButtonClicked(); });
    OnClick(go, "RightBtn", [this] { OnRightButtonClicked(); });
    namePlate.Find(ObjectCommon::GetChild(go, "Name"));
    markers.Find(ObjectCommon::GetChild(go, "Markers"));
    if (engine::GameObject* view = ObjectCommon::GetChild(go, "UnlockView")) {
        // The view script is attached at run time, so its Initialization is called by hand here,
        // before a Show can reach it. Without the "UnlockView" child the pointer is not set, and
        // RefreshTreasure checks for that.
        unlockUI = view->AddComponent<TreasureUnlockUI>();
        unlockUI->Initialization();
    }
    if (engine::GameObject* view = ObjectCommon::GetChild(go, "UpgradeView")) {
        upgradeUI = view->AddComponent<TreasureUpgradeUI>();
        upgradeUI->Initialization();
    }
}

void UITreasurePanel::OnShow() {
    // Accepts exactly one argument holding an int; anything else is logged and nothing is
    // refreshed.
    const int* id = args.size() == 1 ? args[0].Get<int>() : nullptr;
    if (!id) {
        engine::Debug::LogError("UITreasurePanel: opened without a treasure id");
        return;
    }
    RefreshUI(*id);
}

// Listens for the event that carries an id, not for the one without parameters, since the refresh
// needs to know which treasure to show.
void UITreasurePanel::OnRegisterEvent() {
    RegisterEvent(2, TreasureMsgHandler::TreasureChangedEvent,
                  EventDelegate([this](const ClientEvent& event) { OnRefreshUIEvenet(event); }));
}

void UITreasurePanel::OnRefreshUIEvenet(const ClientEvent& event) {
    std::int32_t id = 0;
    // An event whose first parameter is not readable as an id is ignored. Otherwise the window
    // moves to the treasure named in the event, even if another one was on display.
    if (!event.GetParameter(0, id)) return;
    RefreshUI(id);
}

// Money is redrawn too, because unlocking and upgrading have a price.
void UITreasurePanel::RefreshUI(std::int32_t id) {
    RefreshMoneyUI();
    RefreshTreasure(id);
}

void UITreasurePanel::RefreshMoneyUI() {
    const CurrencyDataMgr* money = Singleton<CurrencyDataMgr>::GetInstance();
    SetText(silver, money->SilverStr());
    SetText(silverBind, money->SilverBindStr());
    SetText(yuanBao, money->YuanBaoStr());
    SetText(yuanBaoBind, money->YuanBaoBindStr());
}

// Works from the general to the specific and stops at the first thing missing: config row, level
// record, markers, views. What was set before that point stays on screen.
void UITreasurePanel::RefreshTreasure(std::int32_t id) {
    curTreasureId = id;
    const ConfTreasure* row = RowOf(id);
    if (!row) return;
    confTreasure = row;
    namePlate.RefreshName(row->name());
    SetText(desc1, row->desc_1());
    SetText(desc2, row->desc_2());
    const Treasure* owned = Treasures()->GetTreasure(id);
    // An owned treasure uses the record of its present level. One not owned has no level yet, so
    // the record of level 1 stands in.
    const ConfTreasureLevel* record =
        owned ? owned->GetCurLevelConf() : TreasureController::GetConfTreasureLevel(row, 1);
    if (!record) return;
    // The level name of a treasure not owned is replaced by the fixed locked text, although a
    // level 1 record was found.
    SetText(levelName, owned ? record->name() : Text(LockedLevelKey));
    if (!markers.Refresh(id)) return;
    if (!unlockUI || !upgradeUI) return;
    // Both views are hidden first, so that after a change of ownership or treasure just one of
    // them is visible.
    unlockUI->gameObject()->SetActive(false);
    upgradeUI->gameObject()->SetActive(false);
    if (owned)
        upgradeUI->Show(id);
    else
        unlockUI->Show(id);
}

void UITreasurePanel::OnStoryButtonClicked() {
    // The story panel receives the story value from the config row as its single argument, not the
    // treasure id. Before a row has been found the click does nothing.
    if (confTreasure) Ui()->ShowPanel(StoryPanelName, true, {}, runtime::MakeBoxArray(confTreasure->story()));
}

// The neighbour is worked out from the treasure on display. Browsing changes no money, so the
// treasure part alone is redrawn.
void UITreasurePanel::OnLeftButtonClicked() { RefreshTreasure(Treasures()->GetPrevTreasureFromGroup(curTreasureId)); }

void UITreasurePanel::OnRightButtonClicked() { RefreshTreasure(Treasures()->GetNextTreasureFromGroup(curTreasureId)); }

void UITreasurePanel::OnCloseButtonClicked() { Ui()->ShowPanel(PanelName, false); }

// --- unlock view -----------------------------------------------------------------------------------

void TreasureUnlockUI::Initialization() {
    engine::GameObject* go = gameObject();
    skillSlot = ObjectCommon::GetChildComponent<UIItemNormalScr>(go, "SkillSlot");
    skillDesc = ObjectCommon::GetChildComponent<UILabel>(go, "SkillDesc");
    condGrid = ObjectCommon::GetChildComponent<UIGrid>(go, "CondGrid");
    // The row found in the view becomes the template for the condition lines: it gets its script
    // here and is then hidden, so that just its clones are seen.
    if (engine::GameObject* row = ObjectCommon::GetChild(go, "CondRow")) {
        condTemplate = row->AddComponent<TreasureUnlockCondtion>();
        row->SetActive(false);
    }
    OnClick(go, "SkillDetailBtn", [this] { OnSkillDetailButtonClicked(); });
    OnClick(go, "UnlockBtn", [this] { OnUnlockButtonClicked(); });
}

// Activates the view before filling it; RefreshTreasure has hidden it beforehand.
void TreasureUnlockUI::Show(std::int32_t id) {
    gameObject()->SetActive(true);
    RefreshUI(id);
}

// Fills the view for a treasure the player does not own yet, so the skill slot shows level 1. The
// user check comes before the slot and skill lookups, which use the user unchecked.
void TreasureUnlockUI::RefreshUI(std::int32_t id) {
    curTreasureId = id;
    if (!User()) return;
    confTreasure = RowOf(id);
    if (!confTreasure) return;
    const ConfTreasureLevel* first = TreasureController::GetConfTreasureLevel(confTreasure, 1);
    if (!first) return;
    FillSkillSlot(skillSlot, *first, confTreasure->skill_id(), 1);
    const auto skill = SkillOf(confTreasure->skill_id());
    if (!skill) return;
    SetText(skillDesc, skill->GetSkillDes());
    if (!condGrid) return;
    // Removes the lines of the treasure shown before; otherwise its conditions would stand among
    // the new ones.
    UserPetMgr::DestroyChild(condGrid);
    if (const auto texts = ConditionCheckMgr::GetAllCondtionOutputStr(confTreasure->unlock_cond()); texts && condTemplate)
        for (const std::string& text : *texts) {
            // Conditions without a text take no line in the grid.
            if (text.empty()) continue;
            TreasureUnlockCondtion* row = ObjectCommon::Instantiate(condTemplate, condGrid->gameObject());
            if (!row) continue;
            row->gameObject()->SetActive(true);
            // The clone must find its own label before the text is set, because the template's
            // Initialization is not called and its label pointer is still null.
            row->Initialization();
            row->RefreshUI(&text);
        }
    // Requests a new layout also when no condition lines were made, as the old ones are gone.
    condGrid->repositionNow = true;
}

void TreasureUnlockUI::OnSkillDetailButtonClicked() { OpenWithId(PreviewPanelName, curTreasureId); }

// The first of two gates. Unmet conditions produce a message and end here; met ones open the
// confirm dialog with the price. The cost is checked and the request sent only after the player
// confirms.
void TreasureUnlockUI::OnUnlockButtonClicked() {
    if (!confTreasure) return;
    if (!ConditionCheckMgr::IsReachCondAll(confTreasure->unlock_cond(), false)) {
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(ConditionsUnmetCode, runtime::BoxArray());
        return;
    }
    // The dialog may answer after this view is gone, so its callbacks hold this reference instead
    // of a bare pointer and test it before the call.
    const engine::Ref<TreasureUnlockUI> self(this);
    Singleton<DialogBoxManager>::GetInstance()->ShowConsumeConfirmPanel(
        Text(TitleKey), runtime::Format(Text(TextKey), confTreasure->name()), Text(CancelKey), Text(ConfirmKey),
        confTreasure->unlock_consume(), DialogBoxManager::ParamDelegate([self](const runtime::Box& param) {
            if (self) self->OnConsumePanelClickUnlock(param);
        }),
        DialogBoxManager::ParamDelegate([self](const runtime::Box& param) {
            if (self) self->OnConsumePanelClickCancel(param);
        }));
}

// The second gate: the price is checked at the moment of confirming, since the player's holdings
// may differ from when the dialog opened. After the request, the accepted answer closes the dialog
// through TreasureMsgHandler.
void TreasureUnlockUI::OnConsumePanelClickUnlock(const runtime::Box&) {
    if (!confTreasure || !ItemUtils::IsConsumeEnough(confTreasure->unlock_consume(), true, false, false)) return;
    TreasureMsgHandler::SendTreasureUnlockRequest(curTreasureId);
}

// Cancelling sends nothing, so no answer will come to close the dialog and it is closed here.
void TreasureUnlockUI::OnConsumePanelClickCancel(const runtime::Box&) {
    Ui()->ShowPanel(DialogBoxManager::ConsumeConfirmPanelName, false);
}

void TreasureUnlockCondtion::Initialization() { label = ObjectCommon::GetChildComponent<UILabel>(gameObject(), "Label"); }

void TreasureUnlockCondtion::RefreshUI(const std::string* text) {
    // With no text or no label the row keeps what it shows.
    if (text && label) label->set_text(*text);
}

// --- upgrade view ----------------------------------------------------------------------------------

void TreasureUpgradeUI::Initialization() {
    // The two buttons are kept as objects besides being wired, because RefreshUI shows and hides
    // them by the treasure's state.
    engine::GameObject* go = gameObject();
    skillSlot = ObjectCommon::GetChildComponent<UIItemNormalScr>(go, "SkillSlot");
    skillDesc = ObjectCommon::GetChildComponent<UILabel>(go, "SkillDesc");
    upgradeButton = ObjectCommon::GetChild(go, "UpgradeBtn");
    fightButton = ObjectCommon::GetChild(go, "FightBtn");
    OnClick(go, "SkillDetailBtn", [this] { OnSkillDetailButtonClicked(); });
    OnClick(go, "UpgradeBtn", [this] { OnUpgradeButtonClicked(); });
    OnClick(go, "FightBtn", [this] { OnEquipButtonClicked(); });
}

void TreasureUpgradeUI::Show(std::int32_t id) {
    gameObject()->SetActive(true);
    RefreshUI(id);
}

// Fills the view for an owned treasure at its present level. The treasure is fetched from the
// controller by id on each refresh and not stored, so a replaced treasure list leaves no old
// pointer here.
void TreasureUpgradeUI::RefreshUI(std::int32_t id) {
    curTreasureId = id;
    if (!User()) return;
    const Treasure* owned = Treasures()->GetTreasure(id);
    if (!owned) return;
    const ConfTreasureLevel* record = owned->GetCurLevelConf();
    if (!record) return;
    FillSkillSlot(skillSlot, *record, owned->secialId, owned->level);
    const auto skill = SkillOf(owned->secialId);
    if (!skill) return;
    SetText(skillDesc, skill->GetSkillDes());
    // The treasure already in use needs no fight button. When another one is chosen, the event
    // after the answer refreshes the window and the button goes.
    if (fightButton) fightButton->SetActive(curTreasureId != Treasures()->get_equipId());
    // Shown below the top level only: with a maximum of 5 it is there at level 4 and hidden at 5.
    if (upgradeButton) upgradeButton->SetActive(owned->level < owned->maxLevel);
}

void TreasureUpgradeUI::OnSkillDetailButtonClicked() { OpenWithId(TreasureUnlockUI::PreviewPanelName, curTreasureId); }

// Opens the advance window and sends nothing; the request comes from the button there. A treasure
// no longer owned opens nothing.
void TreasureUpgradeUI::OnUpgradeButtonClicked() {
    if (Treasures()->GetTreasure(curTreasureId)) OpenWithId(JinjiePanelName, curTreasureId);
}

// Changes nothing on the spot: the equipped treasure and the fight button follow once the server's
// answer has been applied.
void TreasureUpgradeUI::OnEquipButtonClicked() { TreasureMsgHandler::SendTreasureEquipRequest(curTreasureId); }

}  // namespace zt
