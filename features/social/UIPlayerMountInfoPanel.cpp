/*
 * Lists the mounts of the player being viewed and shows the details of the selected one. InitUI
 * finds the widgets, and ShowAllMountInfo refills the list and totals each time the panel is
 * shown. The selection lives in PlayerInfoPanelManager, not here: a row passes its mount to the
 * manager, and the mount-selected event leads to OnRefreshMountInfo, which updates the rows and
 * the details.
 */
#include "features/social/UIPlayerMountInfoPanel.h"

#include <string>

#include "config/ConfMountSheet.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ConfigTextFormat.h"
#include "features/items/UIItemNormalScr.h"
#include "features/pets/MountManager.h"
#include "features/social/PlayerInfoPanelManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "protocol/enums/attribute.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/hud/ZtUIAvatar.h"

namespace zt {

ZT_SCRIPT(UIPlayerMountInfoPanel, UIPanelBase) {}
ZT_SCRIPT(UIPlayerMountItem, UIListItem) {}

namespace {

PlayerInfoPanelManager* Viewed() { return Singleton<PlayerInfoPanelManager>::GetInstance(); }

std::string Text(int group, std::string_view key) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(group, key);
}
std::string MountText(std::string_view key) { return Text(MountManager::MountTextGroup, key); }

const ConfMountSheet* Sheet(int mountId) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfMountSheet>(mountId, "ConfMountSheet");
}

void SetText(UILabel* label, std::string text) {
    if (label) label->set_text(std::move(text));
}

const pb::PBMount* RowMount(const runtime::Box& data) {
    // Starts as null so that a box without a mount pointer gives the callers something they can
    // test.
    const pb::PBMount* mount = nullptr;
    data.TryGet(mount);
    return mount;
}

}  // namespace

void UIPlayerMountItem::Awake() { slot_ = gameObject()->GetComponent<UIItemNormalScr>(); }

void UIPlayerMountItem::OnInitItem() {
    const pb::PBMount* mount = RowMount(get_data());
    // A row may be given its data before Awake has run, so the slot is fetched here if it is still
    // missing.
    if (!slot_) Awake();
    if (!mount || !slot_) return;
    const ConfMountSheet* sheet = Sheet(mount->mount_id());
    if (const ConfMountClientInfo* client = sheet ? sheet->clientinfo() : nullptr) {
        slot_->SetScrMemberInfo(1, true, client->headicon(), false);
        slot_->SetScrMemberInfo(13, true, client->showname(), false);
    }
    // The mark is read from the manager on every init, so refreshing the rows is enough to move it
    // to another mount.
    slot_->SetScrMemberInfo(8, Viewed()->IsSeletPlayerMount(mount->mount_id()), {}, false);
    // Init can run again on the same row; without removing the old callback first, one tap could
    // select several times.
    slot_->DelScrButtonCallBack();
    slot_->SetScrButtonCallBack([this](std::int32_t) { OnSelectMount(); });
}

void UIPlayerMountItem::OnSelectMount() {
    // The data is read at the time of the tap, so a reused row selects the mount it holds now.
    if (const pb::PBMount* mount = RowMount(get_data())) Viewed()->OnSelectPlayerMount(mount);
}

void UIPlayerMountInfoPanel::InitUI() {
    engine::GameObject* go = gameObject();
    avatar_ = ObjectCommon::AddChildComponent<ZtUIAvatar>(go, "Avatar");
    count_ = ObjectCommon::GetChildUILabel(go, "Count");
    mountList_ = ObjectCommon::GetChildComponent<UIListView>(go, "List");
    if (engine::GameObject* row = ObjectCommon::GetChild(go, "List/Row")) {
        // The row script is added before the object becomes the list's template, so the rows made
        // from it carry the script. The template itself is hidden and is not one of the mounts.
        ObjectCommon::GetComponentAddIfNotExist<UIPlayerMountItem>(row);
        row->SetActive(false);
        if (mountList_) mountList_->itemTemplate = row;
    }
    name_ = ObjectCommon::GetChildUILabel(go, "Name");
    speed_ = ObjectCommon::GetChildUILabel(go, "Speed");
    power_ = ObjectCommon::GetChildUILabel(go, "Power");
    property_ = ObjectCommon::GetChildUILabel(go, "Property");
    layer_ = ObjectCommon::GetChildUILabel(go, "Layer");
}

void UIPlayerMountInfoPanel::OnRegisterEvent() {
    RegisterEvent(2, PlayerInfoPanelManager::EventMountSelected,
                  EventDelegate([this](const ClientEvent&) { OnRefreshMountInfo(); }));
}

void UIPlayerMountInfoPanel::ShowAllMountInfo() {
    PlayerInfoPanelManager* viewed = Viewed();
    SetText(power_, FormatConfigText(MountText(PowerKey), viewed->GetPlayerMountPower()));
    // Without this, showing the panel again would add the same mounts a second time.
    if (mountList_) mountList_->Clear();
    // The selection is made before the rows are added, because each row asks the manager whether
    // its mount is the selected one.
    viewed->OnSelectPlayerActivateMount();
    // The box holds only a pointer to the manager's record, so that record must stay alive as long
    // as the row can be drawn or tapped.
    if (mountList_)
        for (const pb::PBMount* mount : viewed->GetPlayerAllMountInfo())
            mountList_->AddDataItem<UIPlayerMountItem>(runtime::Box(mount));
    const int owned = mountList_ ? static_cast<int>(viewed->GetPlayerAllMountInfo().size()) : 0;
    SetText(count_, FormatConfigText(MountText(CountKey), owned, Singleton<MountManager>::GetInstance()->GetAllMountCount()));
    std::string lines;
    // With no total the text stays empty, which also clears the properties of a player viewed
    // earlier.
    if (const auto total = viewed->GetPlayerMountTotalProperty())
        for (const ConfEquipBaseProperty& entry : *total)
            lines += FormatConfigText(MountText(PropertyLineKey),
                                      Text(1, pb::EPropertyType_Name(static_cast<pb::EPropertyType>(entry.property_type()))),
                                      entry.property_value());
    SetText(property_, lines);
    ShowSelMountInfo();
}

void UIPlayerMountInfoPanel::ShowSelMountInfo() {
    const pb::PBMount* mount = Viewed()->GetCurSelPlayerMountInfo();
    // With nothing selected, the details keep what they last showed.
    if (!mount) return;
    if (avatar_) avatar_->ShowAvatarByMountId(mount->mount_id());
    const ConfMountSheet* sheet = Sheet(mount->mount_id());
    if (!sheet) return;
    if (sheet->clientinfo()) SetText(name_, sheet->clientinfo()->showname());
    SetText(speed_, FormatConfigText(MountText(SpeedKey), sheet->speed()));
    const int layer = sheet->mount_layer_type();
    // Layers 1 and 2 have a text; any other value, such as 0 or 3, empties the label.
    SetText(layer_, layer == 1 ? MountText(Layer1Key) : layer == 2 ? MountText(Layer2Key) : std::string());
}

void UIPlayerMountInfoPanel::OnRefreshMountInfo() {
    // All rows are refreshed, since a new selection changes two of them: the one that loses the
    // mark and the one that gains it.
    if (mountList_) mountList_->ChangeAllItem();
    ShowSelMountInfo();
}

}  // namespace zt
