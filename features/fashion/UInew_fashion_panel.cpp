/*
 * Draws the wardrobe window from the fashion manager's current position and piece, and turns
 * clicks into calls on that manager. Widgets are looked up by path once at start; showing the
 * window then fills the tabs, the centre and the red points and asks for a preview. A click
 * changes little on screen by itself: the redraw follows when one of the events registered here
 * arrives. Tabs and fashion rows find their data through their row index, so list order must match
 * the setting and the manager's list. Swatches are pooled and tied to solutions by position.
 */
#include "features/fashion/UInew_fashion_panel.h"

#include <string>
#include <utility>

#include "config/ConfClientSetting.h"
#include "config/ConfEquipGem.h"
#include "config/ConfFashion.h"
#include "config/ConfItemBase.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/ConfigTextFormat.h"
#include "core/MemberCallback.h"
#include "core/services/ClientSettings.h"
#include "features/equip/EquipPromoteController.h"
#include "features/fashion/FashionConfigExtend.h"
#include "features/fashion/FashionInfo.h"
#include "features/fashion/FashionManager.h"
#include "features/items/ConsumeManager.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "protocol/records/fashion.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/hud/ZtUIAvatar.h"

namespace zt {

ZT_SCRIPT(UInew_fashion_panel, UIPanelBase) {}
ZT_SCRIPT(UIFashionPosItem, UIListItem) {}
ZT_SCRIPT(UIFahionListItem, UIListItem) {}
ZT_SCRIPT(UIColourItem, engine::MonoBehaviour) {}

namespace {

FashionManager* Fashions() { return Singleton<FashionManager>::GetInstance(); }

std::string Text13(std::string_view key) { return StaticStringMgr::GetInstance()->GetStaticString(13, key); }

const ConfFashionSetting* Settings() {
    return services::ClientSettings().get_fashion_setting();
}

// The position of a tab row; 0 when the settings or the row are missing.
std::int32_t PosOfRow(int row) {
    const ConfFashionSetting* settings = Settings();
    // The 0 doubles as "no such position" for OnSelectFashionPos, which then leaves the manager
    // alone.
    if (!settings || row < 0 || row >= static_cast<int>(settings->fashion_pos_list().size())) return 0;
    return settings->fashion_pos_list()[static_cast<std::size_t>(row)];
}

// Widget pointers stay null until they are looked up, so the small helpers here skip a null target
// and spare the callers the test.
void SetText(UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

// Takes component pointers and switches the object they sit on. A plain GameObject pointer still
// picks the overload above, because a non-template function wins over a template when both match
// equally well.
template <class W>
void SetActive(W* widget, bool active) {
    if (widget) widget->gameObject()->SetActive(active);
}

// Assigning onClick replaces an earlier handler, so binding the same button twice does not run the
// action twice. The actions passed in this file capture a raw this, so the panel or swatch has to
// live as long as its button can be clicked.
void Bind(engine::GameObject* button, std::function<void()> action) {
    if (!button) return;
    UIEventListener::Get(button)->onClick =
        UIEventListener::VoidDelegate([action = std::move(action)](engine::GameObject*) { action(); });
}

// A null piece counts as default. Callers for which "nothing selected" and "default piece
// selected" differ must test for null themselves, as the unlock and dress panels do.
bool IsDefault(const FashionInfo* piece) {
    return !piece || Fashions()->IsDefaultFashion(piece->FashionPos, piece->Id);
}

const UserEntity* User() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }

}  // namespace

// --- position tab ------------------------------------------------------------------------------

void UIFashionPosItem::ReleasePosItemCallBack(const UInew_fashion_panel* panel) { ReleaseMemberCallback(callBack, panel); }

void UIFashionPosItem::Awake() {
    slot = ObjectCommon::GetChildComponent<UIItemNormalScr>(gameObject(), "Slot");
    nameLabel = ObjectCommon::GetChildComponent<UILabel>(gameObject(), "Name");
    redPoint = ObjectCommon::GetChildComponent<UISprite>(gameObject(), "RedPoint");
    if (slot)
        slot->SetScrButtonCallBack([this](std::int32_t id) {
            // The static callback and the row index are both read at click time. A row that has
            // been given another index reports its present one, and a click with no callback set
            // does nothing.
            if (callBack) callBack(id, index);
        });
}

// Works out the position from the row index and the setting's list, not from the boxed value the
// row was added with. A worn piece supplies the pictures and the name; without one the position's
// own icon and name are used.
void UIFashionPosItem::OnInitItem() {
    const ConfFashionSetting* settings = Settings();
    // A row outside the list returns before touching a widget, so it keeps whatever it showed
    // before.
    if (!settings || index < 0 || index >= static_cast<int>(settings->fashion_pos_list().size())) return;
    const std::int32_t position = settings->fashion_pos_list()[static_cast<std::size_t>(index)];
    FashionManager* fashions = Fashions();
    SetActive(redPoint, fashions->FashionHasUnlockFashionByPos(position));
    // Asked of the manager on each fill, so refreshing the tabs keeps the highlight on the current
    // position without help from the list.
    const bool selected = position == fashions->get_FashionPos();
    if (const FashionInfo* worn = fashions->GetEquipedFashionInfoByFashionPos(position)) {
        if (slot) {
            slot->Reset();
            slot->SetID(worn->Id, worn->Id);
            slot->SetScrMemberInfo(1, true, worn->GetFashionIcon(), false);
            const std::string bg = worn->GetQualityBg();
            // The name of the picture also decides whether the part shows: an empty background
            // name switches part 0 off, and an empty quality mark does the same for part 2 below.
            slot->SetScrMemberInfo(0, !bg.empty(), bg, false);
            const std::string mark = worn->GetQualityClass();
            slot->SetScrMemberInfo(2, !mark.empty(), mark, false);
            slot->SetScrMemberInfo(16, false, "", false);
            slot->SetScrMemberInfo(8, selected, "", false);
        }
        SetText(nameLabel, worn->GetFashionPosName());
        return;
    }
    if (slot) {
        // This branch sets parts 1, 16 and 8 and leaves 0 and 2 alone, so it has nothing but this
        // reset to clear the background and quality mark of a piece that was worn here before.
        // Keep the reset ahead of the part settings.
        slot->Reset();
        slot->SetScrMemberInfo(1, true, FashionUIPredefine::GetFashionPosIcon(position), false);
        slot->SetScrMemberInfo(16, false, "", false);
        slot->SetScrMemberInfo(8, selected, "", false);
    }
    // With no piece to ask for the name, the text key is built from the position number.
    SetText(nameLabel, Text13(FashionInfo::FashionPosNameKey(position)));
}

// Changes just the highlight, part 8, which OnInitItem also sets. The manager's current position
// is not altered here.
void UIFashionPosItem::SetSelect(bool selected) {
    if (slot) slot->SetScrMemberInfo(8, selected, "", false);
}

// --- fashion row -------------------------------------------------------------------------------

void UIFahionListItem::Awake() { slot = gameObject()->GetComponent<UIItemNormalScr>(); }

// Shows the piece at this row's index in the manager's list of non-default pieces for the current
// position. It reads the same list that FreshFashionListView counted, so row and piece agree as
// long as that list has not changed in between.
void UIFahionListItem::OnInitItem() {
    FashionManager* fashions = Fashions();
    const auto& list = fashions->GetExceptDefaultFashionInfoListByFashionPos(fashions->get_FashionPos());
    // The list may have become shorter since the row was added, or may hold a null entry. In both
    // cases the row keeps its earlier picture and fashionId.
    if (index < 0 || index >= static_cast<int>(list.size()) || !list[static_cast<std::size_t>(index)]) return;
    const FashionInfo* piece = list[static_cast<std::size_t>(index)];
    fashionId = piece->Id;
    if (!slot) return;
    // The last argument is true just for the row whose piece is the manager's current one.
    PackItemHelpFunction::FreshUiPackNormalToFashion(slot, piece, fashionId, false, fashionId == fashions->get_FashionId());
    // The handler reads fashionId when clicked, not when bound, so a row refilled with another
    // piece selects that new piece.
    slot->SetScrButtonCallBack([this](std::int32_t) { Fashions()->OnSelectOneFashion(fashionId, true); });
    slot->SetScrMemberInfo(15, fashions->FashionCouldUnlock(fashionId), "", false);
}

// --- colour swatch -----------------------------------------------------------------------------

void UIColourItem::Awake() { Find(); }

// Awake and SetUIInfo both call this, because a fresh swatch may be given its data before its
// Awake has run. Whichever comes first looks up the children and binds the click; the other call
// returns at once.
void UIColourItem::Find() {
    if (found_) return;
    // Set before the lookups, so a child that is missing is not searched for again. Its pointer
    // stays null, and SetUIInfo checks for that.
    found_ = true;
    engine::GameObject* go = gameObject();
    colour1 = ObjectCommon::GetChildComponent<UISprite>(go, "Colour1");
    colour2 = ObjectCommon::GetChildComponent<UISprite>(go, "Colour2");
    selected = ObjectCommon::GetChild(go, "Selected");
    defaultLabel = ObjectCommon::GetChildComponent<UILabel>(go, "Default");
    frame = ObjectCommon::GetChildComponent<UISprite>(go, "Frame");
    Bind(go, [this] { OnClick(); });
}

// Shows one colour solution. The number is stored even when the swatch ends up hidden, because it
// is the solution's place in the piece's list, the value OnClick sends and the one compared with
// SlnId.
void UIColourItem::SetUIInfo(const pb::PBColorSolution* solution, std::int32_t at) {
    Find();
    index = at;
    // Hidden solutions still take up their number. With the states in use, locked, unlocked,
    // swatches 0 and 2 are visible and swatch 1 is off; the numbers do not close up.
    if (!solution || solution->state() == pb::EFASHION_SLN_NONE || solution->state() == pb::EFASHION_SLN_LOCKED) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    const auto& colours = solution->saved_color().colour_id();
    FashionManager* fashions = Fashions();
    // The fill amounts share the swatch out: one colour gives 1.0 and 0.0, two give 0.5 and 0.5,
    // so saved colours 1 and 2 each cover half. From a third colour on, nothing more is drawn.
    // With no colour at all neither branch runs and the earlier fill stays.
    if (colours.size() == 1) {
        if (colour1) {
            colour1->set_color(fashions->GetFashionColorByColorId(colours[0]));
            colour1->set_fillAmount(1.0f);
        }
        if (colour2) colour2->set_fillAmount(0.0f);
    } else if (colours.size() >= 2) {
        if (colour1) {
            colour1->set_color(fashions->GetFashionColorByColorId(colours[0]));
            colour1->set_fillAmount(0.5f);
        }
        if (colour2) {
            colour2->set_color(fashions->GetFashionColorByColorId(colours[1]));
            colour2->set_fillAmount(0.5f);
        }
    }
    SetActive(selected, index == fashions->SlnId);
    // Solution 0 is the piece's default look, so the label belongs to that number and not to a
    // state.
    SetActive(defaultLabel, index == 0);
    SetActive(frame, true);
}

// Reports the number and changes nothing here. The selected mark moves when the swatches are
// filled again and compare themselves with the manager's new SlnId.
void UIColourItem::OnClick() { Fashions()->OnSelectColorSln(index); }

// --- window ------------------------------------------------------------------------------------

void UInew_fashion_panel::OnStart() {
    InitLeftPanel();
    InitCenterPanel();
}

void UInew_fashion_panel::InitLeftPanel() {
    engine::GameObject* go = gameObject();
    tabList = ObjectCommon::GetChildComponent<UIListView>(go, TabListPath);
    Bind(ObjectCommon::GetChild(go, CloseBtnPath), [this] { OnCloseBtnClick(); });
}

void UInew_fashion_panel::InitCenterPanel() {
    engine::GameObject* go = gameObject();
    // The view is a script of our own, not one a prefab names.
    avatar = ObjectCommon::AddChildComponent<ZtUIAvatar>(go, AvatarPath);
    nameLabel = ObjectCommon::GetChildComponent<UILabel>(go, NamePath);
    desLabel = ObjectCommon::GetChildComponent<UILabel>(go, DesPath);
    colourBtn = ObjectCommon::GetChildComponent<UIButton>(go, ColourBtnPath);
    notDefault = ObjectCommon::GetChild(go, NotDefaultPath);
    posTitle = ObjectCommon::GetChildComponent<UILabel>(go, PosTitlePath);
    fashionList = ObjectCommon::GetChildComponent<UIListView>(go, FashionListPath);
    unSelectPanel = ObjectCommon::GetChild(go, UnSelectPath);
    unSelectHint = ObjectCommon::GetChildComponent<UILabel>(go, UnSelectHintPath);
    unlockPanel = ObjectCommon::GetChild(go, UnlockPath);
    unlockHint = ObjectCommon::GetChildComponent<UILabel>(go, UnlockHintPath);
    drop1 = ObjectCommon::GetChildComponent<UILabel>(go, Drop1Path);
    drop2 = ObjectCommon::GetChildComponent<UILabel>(go, Drop2Path);
    dropGrid = ObjectCommon::GetChildComponent<UIGrid>(go, DropGridPath);
    costSlot = ObjectCommon::GetChildComponent<UIItemNormalScr>(go, CostPath);
    dressPanel = ObjectCommon::GetChild(go, DressPath);
    dressHint = ObjectCommon::GetChildComponent<UILabel>(go, DressHintPath);
    switchBtn = ObjectCommon::GetChild(go, SwitchBtnPath);
    switchLabel = ObjectCommon::GetChildComponent<UILabel>(go, SwitchLabelPath);
    colourArea = ObjectCommon::GetChild(go, ColourAreaPath);
    colourLabel = ObjectCommon::GetChildComponent<UILabel>(go, ColourLabelPath);
    swatchGrid = ObjectCommon::GetChildComponent<UIGrid>(go, SwatchGridPath);
    if (engine::GameObject* swatch = ObjectCommon::GetChild(go, SwatchPath)) {
        // The swatch inside the grid serves as the template that InitColourItemList hands on. It
        // gets the script if it has none and is switched off, so that it does not appear as a
        // solution of its own; SetUIInfo switches real swatches on.
        swatchTemplate = ObjectCommon::GetComponentAddIfNotExist<UIColourItem>(swatch);
        swatch->SetActive(false);
    }
    levelLabel = ObjectCommon::GetChildComponent<UILabel>(go, LevelPath);
    captionLabel = ObjectCommon::GetChildComponent<UILabel>(go, CaptionPath);
    upRedPoint = ObjectCommon::GetChild(go, UpRedPointPath);
    progress = ObjectCommon::GetChildComponent<UIProgressBar>(go, ProgressPath);
    progressLabel = ObjectCommon::GetChildComponent<UILabel>(go, ProgressLabelPath);
    colourItems.clear();
    // Bind accepts a null object, but colourBtn is a component and has to be tested before its
    // object can be asked for.
    if (colourBtn) Bind(colourBtn->gameObject(), [this] { OnColourBtnClick(); });
    Bind(ObjectCommon::GetChild(go, ResetBtnPath), [this] { OnResetBtnClick(); });
    Bind(ObjectCommon::GetChild(go, UnlockBtnPath), [this] { OnUnlockBtnClick(); });
    Bind(switchBtn, [this] { OnSwitchFashion(); });
    Bind(ObjectCommon::GetChild(go, UpBtnPath), [this] { OnUpBtnClick(); });
}

void UInew_fashion_panel::OnShow() {
    // Raised before the FreshFashionView call below, so that the call finds the flag set.
    Fashions()->ViewDirty = true;
    SetLeftPanelInfo();
    SetCenterPanelInfo(false);
    // Nothing is returned here. The avatar changes when the preview event reaches the handler in
    // OnRegisterEvent, so that handler must be registered for the model to appear.
    Fashions()->FreshFashionView();
    FreshRedPoint();
}

// Ties each event to the smallest redraw it needs. A handler passes true to SetCenterPanelInfo
// when the rows can be refreshed in place and false when the list has to be built again.
void UInew_fashion_panel::OnRegisterEvent() {
    RegisterEvent(2, FashionManager::EventSelect, EventDelegate([this](const ClientEvent& e) {
                      // The starting value stands if GetParameter leaves it alone, and then the
                      // list is rebuilt, which is the choice that also fits a changed position.
                      bool keepList = false;
                      e.GetParameter(0, keepList);
                      SetCenterPanelInfo(keepList);
                      FreshRedPoint();
                  }));
    RegisterEvent(2, 41, EventDelegate([this](const ClientEvent&) {
                      SetCenterPanelInfo(true);
                      FreshRedPoint();
                  }));
    RegisterEvent(2, FashionManager::EventWorn, EventDelegate([this](const ClientEvent&) {
                      // The tabs show the worn pieces, so a change of dress has to reach them as
                      // well as the centre.
                      if (tabList) tabList->ChangeAllItem();
                      SetCenterPanelInfo(false);
                  }));
    RegisterEvent(2, FashionManager::EventPreview, EventDelegate([this](const ClientEvent& e) {
                      // An event without a view is ignored and the avatar keeps its last look.
                      if (const auto* view = e.GetParameter<const pb::PBRoleFashionView*>(0)) ShowFashionAvatar(*view);
                  }));
    RegisterEvent(2, FashionManager::EventWardrobeLevel, EventDelegate([this](const ClientEvent&) {
                      FreshBottomInfo();
                      FreshRedPoint();
                  }));
    RegisterEvent(2, FashionManager::EventSlnByIndex, EventDelegate([this](const ClientEvent&) {
                      // Refilling the swatches moves the selected mark to the new SlnId. The full
                      // refresh after it brings the labels, rows and buttons into line.
                      InitColourItemList();
                      SetCenterPanelInfo(false);
                  }));
}

// The slot id is not needed, since the row alone leads to the position.
void UInew_fashion_panel::OnPosItemSelected(std::int32_t, int row) { OnSelectFashionPos(row); }

void UInew_fashion_panel::OnDestroy() {
    // The tab callback is static and outlives the window. If it stayed bound to this panel, a
    // later tab click would call into a destroyed object.
    UIFashionPosItem::ReleasePosItemCallBack(this);
    UIPanelBase::OnDestroy();
}

void UInew_fashion_panel::Update() {
    const float now = engine::Time::unscaledTime();
    if (now - lastFreshTime <= 1.0f) return;
    FreshTime();
    lastFreshTime = now;
}

void UInew_fashion_panel::SetLeftPanelInfo() {
    const ConfFashionSetting* settings = Settings();
    if (!settings || !tabList) return;
    // Set before the rows are added and one is selected, so there is no moment when a tab exists
    // without its callback.
    UIFashionPosItem::SetPosItemCallBack(BindMember(this, &UInew_fashion_panel::OnPosItemSelected));
    tabList->Clear();
    // One row per configured position, in the setting's order. OnInitItem and PosOfRow turn a row
    // number back into a position by the same order, so filtering or sorting here would break
    // both.
    for (std::int32_t position : settings->fashion_pos_list()) tabList->AddDataItem<UIFashionPosItem>(runtime::Box(position));
    tabList->SetSelectByIndex(0);
}

// Redraws the middle and the bottom from the manager's state. centreFashionId has to be stored
// before the other steps, because FreshTime and FreshDressPanel look the piece up by it. The
// unselected, unlock and dress panels work from the manager's selected piece instead, which is
// asked for separately.
void UInew_fashion_panel::SetCenterPanelInfo(bool keepList) {
    FashionManager* fashions = Fashions();
    const FashionInfo* centre = fashions->GetFashionInfoByFashionId(fashions->get_FashionId());
    centreFashionId = centre ? centre->Id : 0;
    const bool isDefault = IsDefault(centre);
    if (nameLabel) {
        nameLabel->set_color(engine::Color::white());
        nameLabel->set_text(centre ? FashionConfigExtend::GetFashionName(centre->MConfFashion) : "");
    }
    FreshTime();
    SetActive(notDefault, !isDefault);
    if (colourBtn) {
        colourBtn->gameObject()->SetActive(true);
        // The button is greyed, not hidden, for a piece that cannot be dyed. OnColourBtnClick
        // makes the same check again and answers with a prompt.
        colourBtn->SetGray(!(centre && centre->GetEnableColour()));
    }
    const std::int32_t position = fashions->get_FashionPos();
    // The enum value's name serves as the text key. A number the enum does not know uses its
    // decimal digits as the key, since the name lookup has nothing for it.
    SetText(posTitle, Text13(pb::EFashionPos_IsValid(position) ? pb::EFashionPos_Name(static_cast<pb::EFashionPos>(position))
                                                                : std::to_string(position)));
    FreshFashionListView(keepList);
    FreshBottomInfo();
    FreshUnSelectPanel();
    FreshUnlockPanel();
    FreshDressPanel();
}

// Looks the piece up afresh on each call, as it runs from Update long after the last full redraw.
// With centreFashionId at 0 the lookup result is passed on unchecked, so GetItemDes has to accept
// null.
void UInew_fashion_panel::FreshTime() {
    SetText(desLabel, FashionConfigExtend::GetItemDes(Fashions()->GetFashionInfoByFashionId(centreFashionId)));
}

void UInew_fashion_panel::FreshFashionListView(bool keepList) {
    if (!fashionList) return;
    // Refreshing in place keeps the number of rows, so it fits a change within the same list. When
    // the position changes the rows must be rebuilt, or their count would belong to the previous
    // position.
    if (keepList) {
        fashionList->ChangeAllItem();
        return;
    }
    fashionList->Clear();
    FashionManager* fashions = Fashions();
    const std::size_t count = fashions->GetExceptDefaultFashionInfoListByFashionPos(fashions->get_FashionPos()).size();
    // Three pieces give rows 0, 1 and 2. The pieces themselves are not handed over; each row
    // fetches its own by index.
    for (std::size_t i = 0; i < count; ++i) fashionList->AddDataItem<UIFahionListItem>(runtime::Box(static_cast<int>(i)));
}

void UInew_fashion_panel::FreshBottomInfo() {
    FashionManager* fashions = Fashions();
    SetText(levelLabel, FormatConfigText(LevelFormat, fashions->get_WardrobeLevel()));
    SetText(captionLabel, Text13(CaptionKey));
    // The bar starts out full, which is what remains when there is no next grade or its cost is
    // empty or zero.
    float value = 1.0f;
    if (const ConfWardrobeGradeInfo* next = FashionConfigExtend::GetNextGradeInfo(fashions->get_WardrobeLevel())) {
        const auto cost = ConsumeManager::GetConsumeInfoList(next->consume_list());
        // Testing the count keeps a zero cost from becoming a division by zero. Just the first
        // cost entry drives the bar.
        if (cost && !cost->empty() && cost->front().count != 0) {
            const std::int64_t points = Singleton<CurrencyDataMgr>::GetInstance()->FashionQuality();
            // With 30 points and a cost of 120 the bar stands at 0.25 and the label reads 30/120.
            // The cast to double matters: a whole-number division would give 0 until the cost was
            // reached.
            value = static_cast<float>(static_cast<double>(points) / cost->front().count);
            SetText(progressLabel, FormatConfigText(HaveNeedFormat, points, cost->front().count));
        }
    }
    if (progress) progress->set_value(value);
}

void UInew_fashion_panel::FreshUnSelectPanel() {
    const FashionInfo* selected = Fashions()->get_CurSelectFashionInfo();
    // Covers both no selection and a default piece. The unlock panel excludes both, so those two
    // panels are not shown together; the dress panel can be on beside this one when a default
    // piece is unlocked.
    const bool shown = !selected || IsDefault(selected);
    SetActive(unSelectPanel, shown);
    if (shown) SetText(unSelectHint, Text13(UnSelectKey));
}

void UInew_fashion_panel::FreshUnlockPanel() {
    const FashionInfo* selected = Fashions()->get_CurSelectFashionInfo();
    const bool shown = selected && !IsDefault(selected) && !selected->IsUnlock();
    SetActive(unlockPanel, shown);
    // The children are left as they were, which does no harm because they sit under the panel just
    // switched off.
    if (!shown) return;
    SetText(unlockHint, Text13(UnlockKey));
    const auto drops = selected->GetDropInfo();
    // A null list counts as empty. There are two labels, so with one source the second label is
    // hidden, and sources from the third on are not listed.
    const std::size_t dropCount = drops ? drops->size() : 0;
    SetActive(drop1, dropCount >= 1);
    if (dropCount >= 1) SetText(drop1, GetConsumeInfoLabel((*drops)[0]));
    SetActive(drop2, dropCount >= 2);
    if (dropCount >= 2) SetText(drop2, GetConsumeInfoLabel((*drops)[1]));
    // Done after both labels have been switched and filled, so the grid lays out their final
    // state.
    if (dropGrid) dropGrid->Reposition();
    const auto cost = selected->GetConsumeInfo();
    const bool withCost = cost && !cost->empty();
    SetActive(costSlot, withCost);
    if (withCost && costSlot) PackItemHelpFunction::FreshUICostItem(costSlot, &cost->front(), cost->front().itemId, false);
}

// Works with two pieces: the panel, hint and swatches follow the manager's selected piece, while
// the switch button follows the centre piece remembered by SetCenterPanelInfo.
void UInew_fashion_panel::FreshDressPanel() {
    FashionManager* fashions = Fashions();
    const FashionInfo* selected = fashions->get_CurSelectFashionInfo();
    SetActive(dressPanel, selected && selected->IsUnlock());
    const bool isDefault = IsDefault(selected);
    const bool dyeable = selected && selected->GetEnableColour();
    // The hint and the swatch area exclude each other: a selected non-default piece gets the
    // swatches if it can be dyed and the hint if not. A default piece, or none, gets neither.
    const bool hint = selected && !isDefault && !dyeable;
    SetActive(dressHint, hint);
    if (hint) SetText(dressHint, Text13(NotDyeableKey));
    const bool colours = selected && dyeable && !isDefault;
    SetActive(colourArea, colours);
    if (colours) {
        SetText(colourLabel, Text13(ColourAreaKey));
        // The swatches have to exist and be switched on or off before the grid is laid out.
        InitColourItemList();
        if (swatchGrid) swatchGrid->Reposition();
    }
    const FashionInfo* centre = fashions->GetFashionInfoByFashionId(centreFashionId);
    SetActive(switchBtn, centre != nullptr);
    if (!centre) return;
    const int state = fashions->GetCurFashionState(centre);
    // States 1 to 3 offer to wear the piece and state 0 offers to take it off. Another state
    // leaves the button on from the line above, with an empty label.
    if (state >= 1 && state <= 3) {
        SetActive(switchBtn, true);
        SetText(switchLabel, Text13(WearKey));
    } else if (state == 0) {
        // A default piece has nothing to be taken off to, so the button goes away.
        SetActive(switchBtn, !IsDefault(centre));
        SetText(switchLabel, Text13(TakeOffKey));
    } else {
        SetText(switchLabel, "");
    }
}

void UInew_fashion_panel::InitColourItemList() {
    const FashionInfo* selected = Fashions()->get_CurSelectFashionInfo();
    if (!selected) return;
    const auto& solutions = selected->GetFashionColorSlnList();
    // The helper receives the pool itself, so the swatches of the previous piece can be used
    // again; the loop below then gives them their new contents.
    EquipPromoteController::InitUIEquipPropertyInfo<UIColourItem>(
        &colourItems, solutions.size(), swatchTemplate, swatchGrid ? swatchGrid->gameObject() : nullptr, swatchGrid);
    // Stops at the shorter of the two lists, since the pool and the solutions need not have the
    // same length. The loop number becomes the swatch's index, so it must be the solution's place
    // in the list.
    for (int i = 0; i < static_cast<int>(colourItems.size()) && i < solutions.size(); ++i)
        if (colourItems[static_cast<std::size_t>(i)]) colourItems[static_cast<std::size_t>(i)]->SetUIInfo(&solutions[i], i);
}

void UInew_fashion_panel::FreshRedPoint() {
    // Each tab works out its own red point when filled, so refreshing the tabs is what updates
    // those points.
    if (tabList) tabList->ChangeAllItem();
    SetActive(upRedPoint, FashionManager::ShowFashionLevelUpRedPoint());
}

void UInew_fashion_panel::ShowFashionAvatar(const pb::PBRoleFashionView& view) {
    // Does nothing until there is a user entity and an avatar view.
    if (!User() || !avatar) return;
    avatar->ShowAvatarByUser(view);
}

void UInew_fashion_panel::OnDestroyColorList() {
    for (UIColourItem* swatch : colourItems)
        if (swatch) engine::Object::Destroy(swatch->gameObject());
    // The pointers are dropped together with the objects, so the next InitColourItemList starts
    // from an empty pool and not from destroyed swatches.
    colourItems.clear();
}

// An item named Cloth with a count of 3 gives "Cloth x3". An unknown item, or one without a client
// record, gives an empty text.
std::string UInew_fashion_panel::GetConsumeInfoLabel(const ConsumeInfo& entry) {
    const ConfItemBase* item = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(entry.itemId, true);
    if (!item || !item->item_client()) return "";
    return FormatConfigText(DropFormat, item->item_client()->ui_name(), entry.count);
}

// Returns 0 when nothing is worn in the position.
std::int32_t UInew_fashion_panel::GetPlayerFashion(std::int32_t position) {
    const FashionInfo* worn = Fashions()->GetEquipedFashionInfoByFashionPos(position);
    return worn ? worn->Id : 0;
}

// Moves the tab highlight at once, while the centre waits for the manager's event. A row without a
// position still reaches the tab list but not the manager.
void UInew_fashion_panel::OnSelectFashionPos(int row) {
    if (tabList) tabList->SetSelectByIndex(row);
    if (const std::int32_t position = PosOfRow(row)) Fashions()->OnSelectFashionPos(position);
}

void UInew_fashion_panel::OnCloseBtnClick() { FashionManager::OnCloseFashionUI(); }

void UInew_fashion_panel::OnColourBtnClick() {
    FashionManager* fashions = Fashions();
    fashions->ViewDirty = true;
    const FashionInfo* piece = fashions->GetFashionInfoByFashionId(fashions->get_FashionId());
    // The piece is checked at click time, as the button's grey state dates from the last redraw.
    if (piece && piece->GetEnableColour()) {
        fashions->SelectRadnomTab();
        runtime::BoxArray args;
        // The colour window learns which piece to edit from this argument.
        args.push_back(runtime::Box(piece->Id));
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(FashionManager::ColourPanelName, true,
                                                          FashionManager::FashionPanelName, args);
        return;
    }
    ClientEventManager::GetInstance()->PushEvent(FashionManager::EventPrompt, true, 0.0f, Text13(NotDyeableKey));
}

void UInew_fashion_panel::OnResetBtnClick() {
    const UserEntity* user = User();
    if (!user || !user->get_pbEntity()) return;
    // Puts the look recorded in the user entity back on the avatar, then tells the manager to
    // reset. Without that record neither step is taken.
    ShowFashionAvatar(user->get_pbEntity()->role_fashion());
    Fashions()->OnResetFashion();
}

// No piece is passed: the manager acts on its own selection, so the window has no second copy to
// keep in step.
void UInew_fashion_panel::OnUnlockBtnClick() { Fashions()->OnUnlockFashion(); }
void UInew_fashion_panel::OnSwitchFashion() { Fashions()->OnSwitchFashion(); }
void UInew_fashion_panel::OnUpBtnClick() { FashionManager::OnUpFashion(); }

}  // namespace zt
