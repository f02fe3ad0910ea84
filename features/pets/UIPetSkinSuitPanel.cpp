/*
 * Fills the skin suit window through nested lists that carry data downwards. The panel gives each
 * suit row a boxed suit id; the row looks up its configuration and hands bonuses and skin ids to
 * two inner lists, whose rows draw themselves when bound. Activating a suit only sends a request,
 * and the window is rebuilt when the activation event comes in. Holding a skin raises a preview
 * event for other code to handle. Rows can be bound before their widgets are looked up, so binding
 * runs that lookup itself.
 */
#include "features/pets/UIPetSkinSuitPanel.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "config/ConfPetSkill.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "features/pets/PetMsgHandler.h"
#include "features/pets/PetWindowCommon.h"
#include "features/pets/UIPetSkinAddPowerPanel.h"
#include "features/pets/UserPetMgr.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "protocol/enums/attribute.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIPanel.h"

namespace zt {

ZT_SCRIPT(UIPetSkinSuitPanel, UIPanelBase) {}
ZT_SCRIPT(PetSkinSuitItem, UIListItem) {}
ZT_SCRIPT(PetSkinSuitItem_Attr, UIListItem) {}
ZT_SCRIPT(PetSkinSuitItem_Skin, UIListItem) {}

namespace {

using petwindow::OnClick;
using petwindow::Pets;

// TryGet's result is ignored and `id` starts at 0, so a box it cannot read from gives id 0, which
// the callers pass on to their lookups like any other id.
std::int32_t BoxedId(const runtime::Box& data) {
    std::int32_t id = 0;
    data.TryGet(id);
    return id;
}

}  // namespace

// Bonus row ------------------------------------------------------------------------

void PetSkinSuitItem_Attr::Awake() {
    nameLabel = ObjectCommon::GetChildUILabel(gameObject(), NameLabelPath);
    valueLabel = ObjectCommon::GetChildUILabel(gameObject(), ValueLabelPath);
}

void PetSkinSuitItem_Attr::OnInitItem() {
    // Repeats the lookup when binding comes before Awake, or when an earlier lookup found nothing.
    if (!nameLabel || !valueLabel) Awake();
    const auto* entry = get_data().Get<ConfPetSkinProperty>();
    if (!nameLabel || !valueLabel || !entry) return;
    // The enum constant's name doubles as the key of the display text in string group 1. A number
    // outside the enum gives an empty key, since it has no constant to name.
    const std::string key = pb::EPropertyType_IsValid(entry->property_type())
                                ? pb::EPropertyType_Name(entry->property_type_enum())
                                : std::string();
    nameLabel->set_text(Singleton<StaticStringMgr>::GetInstance()->GetStaticString(1, key));
    valueLabel->set_text(std::to_string(entry->property_value()));
}

// Skin row -------------------------------------------------------------------------

void PetSkinSuitItem_Skin::Awake() {
    // Awake may run both on its own and from OnInitItem; once the slot is found, later calls stop
    // here.
    if (slot) return;
    slot = gameObject()->GetComponent<UIItemNormalScr>();
    // onPress reports the press and the release through the same delegate, which is how
    // OnSkinPressed learns that a hold has ended.
    ZtUIEventListener::Get(gameObject())->onPress =
        ZtUIEventListener::BoolDelegate([this](engine::GameObject*, bool pressed) { OnSkinPressed(pressed); });
}

void PetSkinSuitItem_Skin::OnInitItem() {
    if (!slot) Awake();
    const std::int32_t id = BoxedId(get_data());
    const ConfPetSkin* skin = Pets()->GetPetSkinInfo(id);
    if (!skin) return;
    const auto* unlocked = Pets()->get_unLockSkinList();
    // A null unlock list counts as nothing unlocked, so the skin is drawn as not owned.
    const bool owned = unlocked && std::find(unlocked->begin(), unlocked->end(), id) != unlocked->end();
    PackItemHelpFunction::FreshUIPetSkinItem(slot, skin, false, !owned);
}

// Press and release both zero the timer, so separate holds never add up: 1.5 seconds, a release
// and another 1.5 seconds raise nothing.
void PetSkinSuitItem_Skin::OnSkinPressed(bool pressed) {
    isPressed = pressed;
    pressTime = 0.0f;
}

void PetSkinSuitItem_Skin::Update() {
    if (!isPressed) return;
    pressTime += engine::Time::deltaTime();
    if (pressTime < HoldTime) return;
    // Clearing the flag before the event limits it to one per press. With frames of 0.5 seconds
    // the fourth one reaches 2.0 and fires; the next event needs a new press.
    isPressed = false;
    pressTime = 0.0f;
    ClientEventManager::GetInstance()->PushEvent(EventPreviewSkin, true, 0.0f, BoxedId(get_data()));
}

// Suit row -------------------------------------------------------------------------

void PetSkinSuitItem::Awake() {
    // The depth raise below is relative, so this part must run once per row: a panel at depth 5
    // goes to 15, and a second pass would take it to 25.
    if (initialised) return;
    initialised = true;
    engine::GameObject* go = gameObject();
    for (const char* path : {SkinPanelPath, AttrPanelPath})
        if (UIPanel* panel = ObjectCommon::GetChildComponent<UIPanel>(go, path))
            panel->set_depth(panel->depth() + NestedDepthRaise);
    skinList = ObjectCommon::GetChildUIListView(go, SkinListPath);
    attrList = ObjectCommon::GetChildUIListView(go, AttrListPath);
    if (engine::GameObject* anchor = ObjectCommon::GetChild(go, AttrAnchorPath)) attrAnchor = anchor->transform();
    activeBtn = ObjectCommon::GetChild(go, ActiveBtnPath);
    readyMark = ObjectCommon::GetChild(go, ReadyMarkPath);
    activatedMark = ObjectCommon::GetChild(go, ActivatedMarkPath);
    selectSprite = ObjectCommon::GetChild(go, SelectPath);
    nameLabel = ObjectCommon::GetChildUILabel(go, NameLabelPath);
    OnClick(activeBtn, [this] { OnActiveBtnClicked(); });
}

std::int32_t PetSkinSuitItem::SuitId() const { return BoxedId(get_data()); }

void PetSkinSuitItem::OnInitItem() {
    Awake();
    const auto* suit =
        XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfPetSkinSuit>(SuitId(), "ConfPetSkinSuit");
    if (!suit) return;
    if (nameLabel) nameLabel->set_text(suit->name());
    RefreshAttr(*suit);
    RefreshSkin(*suit);
    // The three state objects are switched together; if one is missing, none is touched.
    if (!activeBtn || !readyMark || !activatedMark) return;
    const bool active = Pets()->IsActiveSuit(SuitId());
    activatedMark->SetActive(active);
    activeBtn->SetActive(!active);
    // An active suit shows only the activated mark. An inactive one shows the button, with the
    // ready mark added when it can be activated; otherwise the button stays clickable and answers
    // with a message.
    readyMark->SetActive(!active && Pets()->CanActiveSuit(SuitId()));
}

void PetSkinSuitItem::RefreshAttr(const ConfPetSkinSuit& suit) {
    if (!attrList) return;
    // Rows are appended, so the list has to be emptied first or a repeated bind would show each
    // bonus twice.
    attrList->Clear();
    for (const ConfPetSkinProperty& entry : suit.property_up()) attrList->AddDataItem<PetSkinSuitItem_Attr>(runtime::Box(entry));
    attrList->ChangeAllItem();
    if (attrAnchor) {
        // Only the height is replaced; x and z keep the values they have in the layout.
        engine::Vector3 at = attrAnchor->localPosition();
        at.y = AttrAnchorHeight;
        attrAnchor->SetLocalPosition(at);
    }
}

void PetSkinSuitItem::RefreshSkin(const ConfPetSkinSuit& suit) {
    if (!skinList) return;
    skinList->Clear();
    for (std::int32_t id : suit.skin_id()) skinList->AddDataItem<PetSkinSuitItem_Skin>(runtime::Box(id));
    skinList->ChangeAllItem();
}

void PetSkinSuitItem::SetSelect(bool selected) {
    if (selectSprite) selectSprite->SetActive(selected);
}

void PetSkinSuitItem::OnActiveBtnClicked() {
    UserPetMgr* pets = Pets();
    // Checked again on the click because the button is also visible for suits that are not ready.
    // Nothing in the row changes here; it is redrawn when EventSuitActivated rebuilds the list.
    if (pets->CanActiveSuit(SuitId())) {
        PetMsgHandler::SendUnlockSkinSuitRequest(pets->get_currentPetEntityId(), SuitId());
        return;
    }
    SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(NotReadyCode, runtime::BoxArray{});
}

// Window ---------------------------------------------------------------------------

void UIPetSkinSuitPanel::Initialization() {
    engine::GameObject* go = gameObject();
    OnClick(ObjectCommon::GetChild(go, CloseBtnPath), [this] { OnCloseButtonClicked(); });
    OnClick(ObjectCommon::GetChild(go, PropertyBtnPath), [this] { OnCheckPropertyButtonClicked(); });
    suitList = ObjectCommon::GetChildUIListView(go, SuitListPath);
}

void UIPetSkinSuitPanel::OnRegisterEvent() {
    RegisterEvent(2, EventSuitActivated, EventDelegate([this](const ClientEvent&) { RefreshUI(); }));
}

void UIPetSkinSuitPanel::RefreshUI() {
    // The list is looked up in Initialization, so a refresh that comes earlier does nothing.
    if (!suitList) return;
    suitList->Clear();
    // Without a suit group no row is added, but ChangeAllItem still runs on the emptied list.
    if (const ConfPetSkinSuitGroup* group = Pets()->get_confSkinSuitGroup())
        for (std::int32_t id : group->suit_id()) suitList->AddDataItem<PetSkinSuitItem>(runtime::Box(id));
    suitList->ChangeAllItem();
}

void UIPetSkinSuitPanel::OnCloseButtonClicked() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

void UIPetSkinSuitPanel::OnCheckPropertyButtonClicked() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(UIPetSkinAddPowerPanel::PanelName, true);
}

}  // namespace zt
