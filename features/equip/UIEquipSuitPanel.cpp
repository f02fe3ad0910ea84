/*
 * Shows one suit stage at a time and lets the player step through the stages that
 * EquipAdvanceManager holds. OnStart finds the widgets once, and OnShow picks the starting stage.
 * The drawing is split in two: FlushStaticUI covers what depends on the stage alone,
 * FlushDynamicUI what also depends on the worn pieces. The panel and its property rows share the
 * manager's displayStage, which FlushDynamicUI writes and each row reads to find its stage.
 */
#include "features/equip/UIEquipSuitPanel.h"

#include "config/ConfEquip.h"
#include "core/ClientEventManager.h"
#include "features/equip/EntityEquipManager.h"
#include "features/equip/EquipAdvanceManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "protocol/enums/item.pb.h"
#include "protocol/enums/attribute.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/hud/ZtUIAvatar.h"

namespace zt {

ZT_SCRIPT(UIEquipSuitOneAttrItem, UIListItem) {}
ZT_SCRIPT(UIEquipSuitPanel, UIPanelBase) {}

namespace {
// The stage configuration, the stage on display and the condition checks are all reached through
// this one manager.
EquipAdvanceManager* Suits() { return EquipAdvanceManager::GetInstance(); }
std::string Text(int type, std::string_view key) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(type, key);
}
// Skips a label that was not found, so a layout lacking one child still fills the others.
void SetText(const engine::Ref<UILabel>& label, const std::string& text) {
    if (label) label->set_text(text);
}
}  // namespace

void UIEquipSuitOneAttrItem::Awake() {
    nameLabel = ObjectCommon::GetChildUILabel(gameObject(), "Name");
    valueLabel = ObjectCommon::GetChildUILabel(gameObject(), "Value");
}

void UIEquipSuitOneAttrItem::OnInitItem() {
    const ConfEquipSuitUnit* stage = Suits()->GetEquipSuitUnit(Suits()->displayStage);
    // Rows hold no data of their own, so stage and index are checked on each fill. With 4
    // properties, indexes 0 to 3 pass; otherwise the row keeps its texts.
    if (!stage || index < 0 || index >= static_cast<int>(stage->property().size())) return;
    const ConfEquipBaseProperty& property = stage->property()[static_cast<std::size_t>(index)];
    // The enum's name serves as the text key, so each property type needs a string under that name
    // in PropertyTextType.
    SetText(nameLabel,
            Text(PropertyTextType, pb::EPropertyType_Name(static_cast<pb::EPropertyType>(property.property_type()))));
    // The prefix goes in front of the plain number, so 120 is shown as "+120".
    std::string value = ValuePrefix;
    SetText(valueLabel, value.append(std::to_string(property.property_value())));
}

void UIEquipSuitPanel::OnStart() {
    engine::GameObject* go = gameObject();
    auto wire = [this](engine::GameObject* button, void (UIEquipSuitPanel::*handler)(engine::GameObject*)) {
        if (button) ZtUIEventListener::Get(button)->onClick = ZtUIEventListener::VoidDelegate(this, handler);
    };
    // Wired before the container check, so the window can still be closed when the container is
    // missing.
    wire(ObjectCommon::GetChild(go, "Close"), &UIEquipSuitPanel::OnClickCloseBtn);
    container = ObjectCommon::GetChild(go, ContainerPath);
    if (!container) return;
    engine::GameObject* root = container.get();
    modelView = ObjectCommon::AddChildComponent<ZtUIAvatar>(root, "Model");
    leftButton = ObjectCommon::GetChild(root, "Left");
    wire(leftButton.get(), &UIEquipSuitPanel::OnClickLeftBtn);
    rightButton = ObjectCommon::GetChild(root, "Right");
    wire(rightButton.get(), &UIEquipSuitPanel::OnClickRightBtn);
    // Equipment types count from 1 while rows and stageLabels count from 0: type 1 uses
    // "Slots/Slot0" and stageLabels[0], type 10 uses "Slots/Slot9" and stageLabels[9].
    for (int s = 1; s <= SlotCount; ++s) {
        engine::GameObject* row = ObjectCommon::GetChild(root, SlotRowPrefix + std::to_string(s - 1));
        if (!row) continue;
        if (UILabel* name = ObjectCommon::GetChildUILabel(row, "Name"))
            name->set_text(Text(SlotNameTextType, pb::EEquipType_Name(static_cast<pb::EEquipType>(s))));
        stageLabels[s - 1] = ObjectCommon::GetChildUILabel(row, "Stage");
    }
    conditionLabel = ObjectCommon::GetChildUILabel(root, "Condition");
    powerLabel = ObjectCommon::GetChildUILabel(root, "Power");
    stateLabel = ObjectCommon::GetChildUILabel(root, "State");
    propertyList = ObjectCommon::GetChildUIListView(root, "Attrs");
}

void UIEquipSuitPanel::OnShow() {
    // No parameter, or a null result from Get, counts as not opened from the bag.
    const bool* fromBag = args.empty() ? nullptr : args[0].Get<bool>();
    openedFromBag = fromBag && *fromBag;
    // Each opening starts again from the manager's current stage, so earlier browsing is not
    // remembered.
    unitIndex = Suits()->GetCurEquipSuitUnitIndex();
    FlushStaticUI();
    FlushDynamicUI();
}

void UIEquipSuitPanel::FlushUI() {
    FlushStaticUI();
    FlushDynamicUI();
}

void UIEquipSuitPanel::OnClose() {
    // Takes down the avatar that FlushStaticUI put up; the next OnShow puts it up again.
    if (modelView) modelView->RemoveEntity();
}

void UIEquipSuitPanel::OnRegisterEvent() {
    // A change of worn pieces runs only the dynamic half, so the property list and the model are
    // not rebuilt.
    RegisterEvent(2, WornChangedEvent, ZT_DELEGATE(this, &UIEquipSuitPanel::OnWornChanged));
}

void UIEquipSuitPanel::FlushStaticUI() {
    const ConfEquipSuitUnit* stage = Suits()->GetEquipSuitUnit(unitIndex);
    if (!stage) return;
    SetText(conditionLabel, stage->condition());
    SetText(powerLabel, runtime::Format(Text(TextType, PowerKey),
                                        EntityEquipManager::GetInstance()->GetPowerBySuitID(stage->suit_id())));
    if (propertyList) {
        // Cleared first, because AddItem would otherwise add this stage's rows to those of the
        // previous one.
        propertyList->Clear();
        if (!stage->property().empty())
            propertyList->AddItem<UIEquipSuitOneAttrItem>(static_cast<int>(stage->property().size()), false);
    }
    if (modelView) modelView->ShowAvatarByUser(EquipAdvanceManager::GetAfxId(stage, nullptr));
    FlushBtnShow();
}

void UIEquipSuitPanel::FlushDynamicUI(const ClientEvent*) {
    const ConfEquipSuitUnit* stage = Suits()->GetEquipSuitUnit(unitIndex);
    Suits()->displayStage = unitIndex;
    if (!stage) {
        // With no stage at unitIndex there is nothing to show, so the window closes itself, and
        // the bag returns if it was opened from there.
        OnClickCloseBtn();
        return;
    }
    SetText(stateLabel, Text(TextType, Suits()->CheckEquipSuitConditon(stage) ? ReachedKey : NotReachedKey));
    FlushLeftEquipStageInfo(stage);
}

void UIEquipSuitPanel::FlushBtnShow() {
    // Each arrow hides at its end of the range. With 5 stages, index 0 hides the left one and
    // index 4 the right one.
    if (leftButton) leftButton->SetActive(unitIndex > 0);
    if (rightButton) rightButton->SetActive(unitIndex < Suits()->GetMaxEquipSuitCnt() - 1);
}

void UIEquipSuitPanel::FlushLeftEquipStageInfo(const ConfEquipSuitUnit* stage) {
    if (!stage) return;
    EntityEquipManager* worn = EntityEquipManager::GetInstance();
    for (int s = 1; s <= SlotCount; ++s) {
        const engine::Ref<UILabel>& label = stageLabels[s - 1];
        if (!label) continue;
        // An empty slot keeps an entry without an item: no worn piece.
        const PackItemPtr piece = worn->IsEquip(s) ? worn->GetEquipItem(s) : nullptr;
        // Both outcomes show the worn stage against the needed one, such as 3 against 5; only the
        // text key differs. Without a piece, a fixed text takes the place of the worn stage.
        if (piece) {
            const bool met = EquipAdvanceManager::CheckCondition(piece, stage);
            label->set_text(runtime::Format(Text(TextType, met ? SlotMetKey : SlotUnmetKey),
                                            piece->GetCurAdvanceStage(), stage->equip_stage()));
        } else {
            label->set_text(
                runtime::Format(Text(TextType, SlotUnmetKey), Text(TextType, MissingStageKey), stage->equip_stage()));
        }
    }
}

void UIEquipSuitPanel::OnClickLeftBtn(engine::GameObject*) {
    // Keeps the index from falling below 0, whatever the button's visibility.
    if (unitIndex <= 0) return;
    --unitIndex;
    FlushStaticUI();
    FlushDynamicUI();
}

void UIEquipSuitPanel::OnClickRightBtn(engine::GameObject*) {
    // The last valid index is the stage count minus one, the same limit FlushBtnShow uses.
    if (unitIndex >= Suits()->GetMaxEquipSuitCnt() - 1) return;
    ++unitIndex;
    FlushStaticUI();
    FlushDynamicUI();
}

void UIEquipSuitPanel::OnClickCloseBtn(engine::GameObject*) {
    ZtUIManager::GetInstance()->ShowPanel(PanelName, false);
    if (!openedFromBag) return;
    // Reset before the bag is shown, so a second close does not bring the bag up again.
    openedFromBag = false;
    ZtUIManager::GetInstance()->ShowPanel(BagPanelName, true);
}

}  // namespace zt
