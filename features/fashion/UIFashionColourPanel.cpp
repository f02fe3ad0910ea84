/*
 * Runs the dyeing window on top of the fashion manager, which holds the selection while the window
 * keeps only widgets, slots and the fashion id it was opened with. OnStart finds the widgets,
 * OnShow fills them, and clicks go to the manager. The manager's events then come back through
 * OnRegisterEvent and redraw just the part they concern. Solution slots and block slots share one
 * slot class, told apart by its mode. Closing puts the manager back on the solution in use.
 */
#include "features/fashion/UIFashionColourPanel.h"

#include <functional>
#include <string>
#include <utility>

#include "config/ConfFashion.h"
#include "features/equip/EquipPromoteController.h"
#include "features/fashion/FashionConfigExtend.h"
#include "features/fashion/FashionInfo.h"
#include "features/fashion/FashionManager.h"
#include "features/fashion/UIRandomColorPanel.h"
#include "features/fashion/UISelectColorPanel.h"
#include "features/items/UIItemNormalScr.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/controls/UIListView.h"
#include "ui/controls/UITab.h"
#include "ui/controls/UITabGroup.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/hud/ZtUIAvatar.h"

namespace zt {

// These scripts register no fields here; their widgets are looked up by child name or path at run
// time instead.
ZT_SCRIPT(UIFashionColourPanel, UIPanelBase) {}
ZT_SCRIPT(UIFashionSlnItem, engine::MonoBehaviour) {}
ZT_SCRIPT(UIFashionItem, UIListItem) {}

namespace {

FashionManager* Fashions() { return Singleton<FashionManager>::GetInstance(); }

std::string Text13(std::string_view key) { return StaticStringMgr::GetInstance()->GetStaticString(13, key); }

// The helpers here accept null, so a widget missing from the prefab leaves its part blank and the
// rest of the window still fills.
void SetText(UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

// Assigning onClick replaces an earlier handler, so binding the same button twice still runs one
// action per click.
void Bind(engine::GameObject* button, std::function<void()> action) {
    if (!button) return;
    UIEventListener::Get(button)->onClick =
        UIEventListener::VoidDelegate([action = std::move(action)](engine::GameObject*) { action(); });
}

// Adds to the tab's click list rather than assigning it as Bind does, so handlers already on the
// tab stay in place.
void BindTab(engine::GameObject* go, std::function<void()> action) {
    UITab* tab = go ? go->GetComponent<UITab>() : nullptr;
    if (tab) kit::EventDelegate::Add(tab->onClick, kit::EventDelegate::Callback(std::move(action)));
}

}  // namespace

// --- slots -------------------------------------------------------------------------------------

void UIFashionSlnItem::Awake() { Find(); }

// Runs its lookups once, guarded by found_. Both SetData overloads call it as well as Awake, so a
// slot can be filled before its Awake has run.
void UIFashionSlnItem::Find() {
    if (found_) return;
    found_ = true;
    engine::GameObject* go = gameObject();
    colour = ObjectCommon::GetChildComponent<UISprite>(go, "Colour");
    selected = ObjectCommon::GetChild(go, "Selected");
    lock = ObjectCommon::GetChild(go, "Lock");
    numLabel = ObjectCommon::GetChildComponent<UILabel>(go, "Num");
    Bind(go, [this] { OnSlnClick(); });
}

// Fills the slot as a solution. A null record makes it the unlocking slot: lock shown, number text
// hidden, but the number is still stored because the click passes it to OnUnlockColorSln.
void UIFashionSlnItem::SetData(const pb::PBColorSolution* record, std::int32_t at) {
    Find();
    mode = SolutionMode;
    number = at;
    // The slot keeps its own copy, because SetBottomTempInfo passes pointers into a local vector
    // that is gone by the time the player clicks.
    solution = record ? std::optional<pb::PBColorSolution>(*record) : std::nullopt;
    if (numLabel) {
        numLabel->gameObject()->SetActive(record != nullptr);
        if (record) numLabel->set_text(std::to_string(at));
    }
    if (colour) colour->gameObject()->SetActive(true);
    SetActive(lock, record == nullptr);
    // Filling a slot clears its highlight, so a caller has to call SetSelect after SetData, not
    // before.
    SetSelect(false);
}

// Fills the slot as a colour block. The index counts from 0 and the label from 1, so block 0 reads
// "1". Any solution left from earlier use is dropped.
void UIFashionSlnItem::SetData(std::int32_t colourId, std::int32_t blockIndex) {
    Find();
    mode = BlockMode;
    number = blockIndex;
    solution.reset();
    std::string group;
    // An unknown colour leaves the slot's number, colour and lock as they were.
    if (const ConfFashionColorInfo* info = FashionManager::GetFashionColorInfoById(colourId, group)) {
        if (numLabel) numLabel->set_text(std::to_string(blockIndex + 1));
        if (colour) colour->set_color(FashionManager::GetFashionColorByFashionColorInfo(info));
        SetActive(lock, false);
        SetSelect(blockIndex == Fashions()->SelectBlockIndex);
    }
}

void UIFashionSlnItem::SetSelect(bool on) { SetActive(selected, on); }

// The stored number follows the mode: blocks pass an index from 0, solutions a number from 1. A
// slot that was never filled has mode 0 and ignores the click.
void UIFashionSlnItem::OnSlnClick() {
    FashionManager* fashions = Fashions();
    if (mode == BlockMode) {
        fashions->OnSelectBlockIndex(number);
    } else if (mode == SolutionMode) {
        // The pointer handed over is to the slot's own copy, so it changes with the next SetData;
        // an empty copy means this is the unlocking slot.
        if (solution)
            fashions->OnSelectColorSln(&*solution, number);
        else
            fashions->OnUnlockColorSln(number);
    }
}

// The slot hands back the id that OnInitItem gave it through SetID, which is the fashion id, so
// the callback needs nothing from this row.
void UIFashionItem::Awake() {
    slot = ObjectCommon::GetChildComponent<UIItemNormalScr>(gameObject(), "Slot");
    if (slot) slot->SetScrButtonCallBack([](std::int32_t id) { Fashions()->OnSelectFashion(id); });
}

// The row's index is a position in the manager's sorted list, the same list FreshFashionListView
// counted when it added the rows. The list is read again each time, so an index that no longer
// fits, or a null entry, leaves the row unchanged.
void UIFashionItem::OnInitItem() {
    const auto& list = Fashions()->GetSortFashionList(true);
    if (index < 0 || index >= static_cast<int>(list.size()) || !list[static_cast<std::size_t>(index)]) return;
    const FashionInfo* piece = list[static_cast<std::size_t>(index)];
    fashionId = piece->Id;
    if (slot) {
        // Reset comes first so that nothing from the fashion shown before stays on a slot being
        // filled again.
        slot->Reset();
        slot->SetID(fashionId, fashionId);
        slot->SetScrMemberInfo(1, true, piece->GetFashionIcon(), false);
        slot->SetScrMemberInfo(0, true, piece->GetQualityBg(), false);
        slot->SetScrMemberInfo(2, true, piece->GetQualityClass(), false);
        slot->SetScrMemberInfo(16, false, "", false);
        slot->SetScrMemberInfo(10, !piece->IsUnlock(), "", false);
        slot->SetScrMemberInfo(17, piece->get_Equiped(), "", false);
    }
    SetSelectFrame();
}

// The frame follows the manager's ColourPanelFashionId. SetSelect ignores its argument and comes
// here too, so the list control's own idea of selection cannot disagree with the manager's.
void UIFashionItem::SetSelectFrame() {
    if (slot) slot->SetScrMemberInfo(8, fashionId == Fashions()->ColourPanelFashionId, "", false);
}

// --- window ------------------------------------------------------------------------------------

void UIFashionColourPanel::OnStart() {
    InitBottomPanel();
    InitLeftPanel();
    InitFashionColorPanel();
}

void UIFashionColourPanel::InitBottomPanel() {
    bottomTabs = ObjectCommon::GetChildComponent<UITabGroup>(gameObject(), BottomTabsPath);
    if (bottomTabs) bottomTabs->onTabSelected = UITabGroup::TabDelegate([this](int index) { OnTabGroupSwitch(index); });
}

void UIFashionColourPanel::InitLeftPanel() {
    engine::GameObject* go = gameObject();
    Bind(ObjectCommon::GetChild(go, CloseBtnPath), [this] { OnClickCloseBtn(); });
    titleLabel = ObjectCommon::GetChildComponent<UILabel>(go, TitlePath);
}

void UIFashionColourPanel::InitFashionColorPanel() {
    engine::GameObject* go = gameObject();
    colourArea = ObjectCommon::GetChild(go, ColourAreaPath);
    fashionList = ObjectCommon::GetChildComponent<UIListView>(go, FashionListPath);
    // The view is a script of our own, not one a prefab names.
    avatar = ObjectCommon::AddChildComponent<ZtUIAvatar>(go, AvatarPath);
    nameLabel = ObjectCommon::GetChildComponent<UILabel>(go, NamePath);
    desLabel = ObjectCommon::GetChildComponent<UILabel>(go, DesPath);
    // The solution slots.
    slnCaption = ObjectCommon::GetChildComponent<UILabel>(go, SlnCaptionPath);
    slnGrid = ObjectCommon::GetChildComponent<UIGrid>(go, SlnGridPath);
    if (engine::GameObject* item = ObjectCommon::GetChild(go, SlnTemplatePath)) {
        // The child serves as the pattern for the slots and is hidden itself; slnItems starts
        // empty and SetBottomTempInfo fills it. The block slots below work the same way.
        slnTemplate = ObjectCommon::GetComponentAddIfNotExist<UIFashionSlnItem>(item);
        item->SetActive(false);
    }
    slnItems.clear();
    // The block slots.
    blockGrid = ObjectCommon::GetChildComponent<UIGrid>(go, BlockGridPath);
    if (engine::GameObject* item = ObjectCommon::GetChild(go, BlockTemplatePath)) {
        blockTemplate = ObjectCommon::GetComponentAddIfNotExist<UIFashionSlnItem>(item);
        item->SetActive(false);
    }
    blockItems.clear();
    // The page tabs and their pages.
    pageTabs = ObjectCommon::GetChildComponent<UITabGroup>(go, PageTabsPath);
    // The tabs act on the manager directly and capture nothing of this window.
    BindTab(ObjectCommon::GetChild(go, RandomTabPath), [] { Fashions()->SelectRadnomTab(); });
    BindTab(ObjectCommon::GetChild(go, SelectTabPath), [] { Fashions()->SelectColorTab(); });
    randomPage = ObjectCommon::GetChildComponent<UIRandomColorPanel>(go, RandomPagePath);
    selectPage = ObjectCommon::GetChildComponent<UISelectColorPanel>(go, SelectPagePath);
}

// Fills the window for the fashion id in the first argument. Shown without arguments, it keeps the
// id from the last time, or 0 if there was none.
void UIFashionColourPanel::OnShow() {
    FashionManager* fashions = Fashions();
    fashions->ViewDirty = true;
    if (!args.empty()) args[0].TryGet(fashionId);
    if (bottomTabs && bottomTabs->Count() > 0) bottomTabs->SetActiveTab(0);
    if (pageTabs && pageTabs->Count() > 0) pageTabs->SetActiveTab(0);
    SetText(titleLabel, Text13(TitleKey));
    // Rebuilding the list also passes fashionId to OnSelectFashion, so it has to come before
    // Fresh, which reads the manager's selection.
    FreshFashionListView(false);
    // The preview starts from the role's own fashion record; EventPreview later replaces it with
    // the view the event carries.
    if (const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
        user && user->get_pbEntity() && avatar)
        avatar->ShowAvatarByUser(user->get_pbEntity()->role_fashion());
    Fresh();
    SetText(slnCaption, Text13(SlnCaptionKey));
    if (const FashionInfo* piece = fashions->GetFashionInfoByFashionId(fashionId)) {
        const auto& list = piece->GetFashionColorSlnList();
        if (fashions->SlnId >= 0 && fashions->SlnId < list.size())
            fashions->OnSelectColorSln(&list[fashions->SlnId], fashions->SlnId);
    }
}

void UIFashionColourPanel::OnRegisterEvent() {
    // The handlers redraw narrowly: a fashion event touches the list and texts, a solution event
    // the solution slots, a block event the block slots. Keep them that way, since a full Fresh
    // would also select a solution again.
    RegisterEvent(2, FashionManager::EventColourFashion, EventDelegate([this](const ClientEvent&) {
                      FreshFashionListView(true);
                      FreshNameAndDes();
                  }));
    RegisterEvent(2, FashionManager::EventColourSln, EventDelegate([this](const ClientEvent&) { SetBottomTempInfo(); }));
    RegisterEvent(2, FashionManager::EventColourBlock,
                  EventDelegate([this](const ClientEvent&) { SetColorBlockTempInfo(); }));
    RegisterEvent(2, FashionManager::EventColourPicked, EventDelegate([this](const ClientEvent&) {
                      if (selectPage) selectPage->Fresh(true);
                  }));
    RegisterEvent(2, 41, EventDelegate([this](const ClientEvent&) {
                      if (selectPage) selectPage->Fresh(true);
                      if (randomPage) randomPage->Fresh();
                  }));
    RegisterEvent(2, FashionManager::EventPreview, EventDelegate([this](const ClientEvent& e) {
                      // The event carries a pointer to the view, so a null one is ignored and the
                      // avatar keeps its present look.
                      const auto* view = e.GetParameter<const pb::PBRoleFashionView*>(0);
                      if (view && avatar && Singleton<EntityManager>::GetInstance()->get_userEntity())
                          avatar->ShowAvatarByUser(*view);
                  }));
    RegisterEvent(2, FashionManager::EventPreviewSwitch, EventDelegate([this](const ClientEvent&) {
                      if (randomPage) randomPage->Fresh();
                  }));
    RegisterEvent(2, FashionManager::EventWheelAngle, EventDelegate([this](const ClientEvent& e) {
                      // The angle starts at 0 so that it is defined even if the event brings no
                      // value. The message is sent when the roll starts; the end of the roll has
                      // its own message in UIRandomColorPanel.
                      float angle = 0;
                      e.GetParameter(0, angle);
                      if (randomPage) randomPage->StartRoll(angle);
                      SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(RolledCode, runtime::BoxArray());
                  }));
}

// With keepList the existing rows are redrawn and nothing is selected. Without it the rows are
// built anew, one boxed index each, and fashionId is selected. The fashion event's handler passes
// true, so answering a selection does not make another one.
void UIFashionColourPanel::FreshFashionListView(bool keepList) {
    if (!fashionList) return;
    if (keepList) {
        fashionList->ChangeAllItem();
        return;
    }
    fashionList->Clear();
    const std::size_t count = Fashions()->GetSortFashionList(true).size();
    for (std::size_t i = 0; i < count; ++i) fashionList->AddDataItem<UIFashionItem>(runtime::Box(static_cast<int>(i)));
    if (count > 0) Fashions()->OnSelectFashion(fashionId);
}

// The order matters: DefaultSelectSln goes before the two slot fills because they read the
// manager's SlnId and SelectColorSln.
void UIFashionColourPanel::Fresh() {
    FreshNameAndDes();
    DefaultSelectSln();
    SetBottomTempInfo();
    SetColorBlockTempInfo();
    if (randomPage) randomPage->Fresh();
    if (selectPage) selectPage->Fresh(true);
}

// An id the manager does not know blanks both texts, so the previous fashion's name does not
// linger.
void UIFashionColourPanel::FreshNameAndDes() {
    const FashionInfo* piece = Fashions()->GetFashionInfoByFashionId(fashionId);
    SetText(nameLabel, piece ? FashionConfigExtend::GetFashionName(piece->MConfFashion) : "");
    SetText(desLabel, piece ? FashionConfigExtend::GetItemDes(piece) : "");
}

// Selects the first offered solution that is in use and stops there. Its number is the position
// plus one, matching the slots: a solution at index 1 is number 2. When none is in use, the
// manager's selection stays as it was.
void UIFashionColourPanel::DefaultSelectSln() {
    FashionManager* fashions = Fashions();
    const FashionInfo* piece = fashions->GetFashionInfoByFashionId(fashionId);
    if (!piece) return;
    bool hasLocked = false;
    // A copy: selecting refills the manager's reused list.
    const std::vector<pb::PBColorSolution> offered =
        fashions->GetUnLockColorSolution(&piece->GetFashionColorSlnList(), hasLocked);
    for (std::size_t i = 0; i < offered.size(); ++i)
        if (offered[i].state() == pb::EFASHION_SLN_USING) {
            fashions->OnSelectColorSln(&offered[i], static_cast<std::int32_t>(i + 1));
            return;
        }
}

void UIFashionColourPanel::SetBottomTempInfo() {
    FashionManager* fashions = Fashions();
    const FashionInfo* piece = fashions->GetFashionInfoByFashionId(fashionId);
    if (!piece || !slnGrid) return;
    bool hasLocked = false;
    const std::vector<pb::PBColorSolution> offered =
        fashions->GetUnLockColorSolution(&piece->GetFashionColorSlnList(), hasLocked);
    // One extra slot stands for unlocking when something is still locked. With three offered
    // solutions and hasLocked set there are four slots, and the fourth gets a null record and
    // number 4.
    const int count = static_cast<int>(offered.size()) + (hasLocked ? 1 : 0);
    EquipPromoteController::InitUIEquipPropertyInfo<UIFashionSlnItem>(&slnItems, count, slnTemplate,
                                                                       slnGrid->gameObject(), slnGrid);
    for (std::size_t i = 0; i < slnItems.size(); ++i) {
        UIFashionSlnItem* item = slnItems[i];
        if (!item) continue;
        const bool withSolution = i < offered.size();
        const auto number = static_cast<std::int32_t>(i + 1);
        item->SetData(withSolution ? &offered[i] : nullptr, number);
        // Has to follow SetData, which clears the highlight. The unlocking slot is excluded even
        // if its number equals SlnId.
        item->SetSelect(withSolution && number == fashions->SlnId);
    }
}

// Shows the saved colours of the selected solution, one slot per colour. Without a known fashion,
// a selected solution or a saved colour group it returns early and the slots keep their last
// content.
void UIFashionColourPanel::SetColorBlockTempInfo() {
    FashionManager* fashions = Fashions();
    if (!fashions->GetFashionInfoByFashionId(fashionId) || !blockGrid || !fashions->SelectColorSln ||
        !fashions->SelectColorSln->has_saved_color())
        return;
    // Taken by value, so the loop below does not depend on the manager's selected solution staying
    // the same through the calls in between.
    const auto colours = fashions->SelectColorSln->saved_color().colour_id();
    EquipPromoteController::InitUIEquipPropertyInfo<UIFashionSlnItem>(&blockItems, colours.size(), blockTemplate,
                                                                       blockGrid->gameObject(), blockGrid);
    fashions->OnSelectColorID(0, false);
    // Bounded by both lists, so neither is read past its end if their sizes differ.
    for (int i = 0; i < static_cast<int>(blockItems.size()) && i < colours.size(); ++i) {
        UIFashionSlnItem* item = blockItems[static_cast<std::size_t>(i)];
        if (!item) continue;
        item->SetData(colours[i], i);
        // SetData sets the highlight only for a colour it can find; this line also covers a slot
        // with an unknown colour.
        item->SetSelect(i == fashions->SelectBlockIndex);
    }
}

// Works on the manager's ColourPanelFashionId, not this window's fashionId, because the player may
// have picked another fashion from the list. It restores that piece's position, in-use solution
// and number, so a solution merely looked at does not stay selected. With none in use the
// selection is emptied.
void UIFashionColourPanel::OnClickCloseBtn() {
    FashionManager* fashions = Fashions();
    if (const FashionInfo* piece = fashions->GetFashionInfoByFashionId(fashions->ColourPanelFashionId)) {
        fashions->set_FashionPos(piece->FashionPos);
        const pb::PBColorSolution* inUse = piece->GetUsingFashionColorSln();
        fashions->SelectColorSln = inUse ? std::optional<pb::PBColorSolution>(*inUse) : std::nullopt;
        fashions->SlnId = piece->GetUsingFashionColorSlnId();
        fashions->SetFashionPosToSelectFashionIdDic(piece->FashionPos, piece->Id);
    }
    SingleBase<ZtUIManager>::GetInstance()->CloseWindowToRollback(FashionManager::ColourPanelName);
}

// The tab index is not needed: whichever tab was chosen, the view is refreshed only while the
// colour area itself is active.
void UIFashionColourPanel::OnTabGroupSwitch(int) {
    if (colourArea && colourArea->activeSelf()) Fashions()->FreshFashionView();
}

}  // namespace zt
