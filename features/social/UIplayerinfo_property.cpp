/*
 * Fills the property page of the player info window: the other player's figure, name, power, worn
 * equipment and a list of properties. Initialization finds the widgets and hides the templates,
 * and must run before Init, which repaints everything from the answer held by
 * PlayerInfoPanelManager. The property list is torn down and cloned anew each time, stacked
 * downwards by cursor_, with each clone recorded in created_ for the next teardown. The list's
 * rows share a single tip object, which a pressed row moves to itself and fills.
 */
#include "features/social/UIplayerinfo_property.h"

#include <cmath>

#include "config/ConfItemDigit.h"
#include "config/XmlConfigManager.h"
#include "core/ConfigTextFormat.h"
#include "features/equip/EntityEquipManager.h"
#include "features/equip/EquipPromotePredefine.h"
#include "features/equip/UIResonantPanel.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackHandleManager.h"
#include "features/items/PackItem.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/PackPredefine.h"
#include "features/items/UIItemNormalScr.h"
#include "features/social/PlayerInfoPanelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIGrid.h"
#include "protocol/enums/attribute.pb.h"
#include "protocol/enums/entity.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UITextureController.h"
#include "world/hud/ZtUIAvatar.h"

namespace zt {

ZT_SCRIPT(UIplayerinfo_property, engine::MonoBehaviour) {}
ZT_SCRIPT(PlayerInfoPropItem, engine::MonoBehaviour) {}

namespace {

PlayerInfoPanelManager* Viewed() { return Singleton<PlayerInfoPanelManager>::GetInstance(); }

std::string StaticText(int group, std::string_view key) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(group, key);
}

// A property name as the server's property enumeration spells it; an
// unknown one is logged and reads as the end marker.
pb::PBEntityProp ParseProp(const std::string& name) {
    pb::PBEntityProp prop = pb::PROPERTY_END;
    if (!pb::PBEntityProp_Parse(name, &prop)) {
        engine::Debug::LogWarning("player info: no property named " + name);
        return pb::PROPERTY_END;
    }
    return prop;
}

// Keeps empty pieces, because callers pick a piece by its position: "a||b" gives "a", an empty
// piece and "b". Text without the separator comes back as one piece.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        pieces.push_back(text.substr(start, at - start));
    pieces.push_back(text.substr(start));
    return pieces;
}

// The rows stand two to a line, and an odd last row still takes a whole line: 5 rows give 3 lines,
// 4 rows give 2.
int HalfRows(const UIGrid* grid) {
    const auto n = static_cast<int>(grid->GetChildList().size());
    return (n + 1) / 2;
}

}  // namespace

// Row -----------------------------------------------------------------------------

void PlayerInfoPropItem::Awake() {
    // Init writes through these labels, so Awake has to run before it; a label that is not found
    // is skipped there.
    caption_ = ObjectCommon::GetChildUILabel(gameObject(), CaptionPath);
    value_ = ObjectCommon::GetChildUILabel(gameObject(), ValuePath);
    button_ = gameObject()->GetComponent<UIButton>();
    // A row without a button gets no listeners and so never shows a tip.
    if (!button_) return;
    ZtUIEventListener* listener = ZtUIEventListener::Get(gameObject());
    listener->onPress = ZtUIEventListener::BoolDelegate([this](engine::GameObject* go, bool pressed) { Press(go, pressed); });
    listener->onDrag = ZtUIEventListener::VectorDelegate([this](engine::GameObject*, engine::Vector2) { Drag(); });
}

// The tip object belongs to the page and is shared by the rows; a null transform turns tips off
// for this row.
void PlayerInfoPropItem::Init(const std::string& caption, const std::string& tip, const std::string& value,
                              engine::Transform* tipTransform) {
    tipTransform_ = tipTransform;
    tip_ = tip;
    if (caption_) caption_->set_text(caption);
    if (value_) value_->set_text(value);
}

// Press and release both come here, so releasing hides the tip that pressing showed.
void PlayerInfoPropItem::Press(engine::GameObject* object, bool pressed) {
    if (!object) return;
    ShowPropTips(pressed, object->transform());
}

// Dragging passes no position, which makes ShowPropTips hide the tip, so it does not hang over a
// list being scrolled.
void PlayerInfoPropItem::Drag() { ShowPropTips(false, nullptr); }

void PlayerInfoPropItem::ShowPropTips(bool show, engine::Transform* at) {
    if (!tipTransform_) return;
    engine::GameObject* tip = tipTransform_->gameObject();
    // With a position and a text the tip follows the show flag. In the other cases it is hidden,
    // which also means that pressing a row with an empty tip closes whatever tip is open.
    if (at && !tip_.empty()) {
        tipTransform_->SetPosition(at->position());
        tip->SetActive(show);
        if (UILabel* label = ObjectCommon::GetChildUILabel(tip, CaptionPath)) label->set_text(tip_);
        return;
    }
    tip->SetActive(false);
}

// Page ----------------------------------------------------------------------------

void UIplayerinfo_property::Initialization() {
    engine::GameObject* go = gameObject();
    avatar_ = ObjectCommon::AddChildComponent<ZtUIAvatar>(go, "Avatar");
    // The upper bound is included, so one name more than SlotCount is tried. Names without a
    // widget are skipped and the found ones close up, in rising order; that order later gives the
    // equipment type.
    for (int n = 0; n <= PlayerInfoPanelManager::SlotCount; ++n)
        if (auto* slot = ObjectCommon::GetChildComponent<UIItemNormalScr>(
                go, std::string(SlotPrefix) + std::to_string(n) + SlotSuffix))
            slots_.push_back(slot);
    if (engine::GameObject* button = ObjectCommon::GetChild(go, "PerfectStrengthBtn"))
        ZtUIEventListener::Get(button)->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { ClickPerfectStrength(); });
    if (engine::GameObject* button = ObjectCommon::GetChild(go, "GemBtn"))
        ZtUIEventListener::Get(button)->onClick = ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { ClickGem(); });
    tip_ = ObjectCommon::GetChild(go, TipPath);
    if (tip_) tip_->SetActive(false);
    power_ = ObjectCommon::GetChildUILabel(go, "Power");
    name_ = ObjectCommon::GetChildUILabel(go, "Name");
    container_ = ObjectCommon::GetChild(go, ListPath);
    // The three templates are looked up in the same way and kept hidden; ShowProp, AddSeparator
    // and InitPropObj activate the clones they use.
    for (auto [path, field] : {std::pair{GroupTemplatePath, &groupTemplate_}, std::pair{SeparatorTemplatePath, &separatorTemplate_},
                               std::pair{RowTemplatePath, &rowTemplate_}}) {
        *field = ObjectCommon::GetChild(go, path);
        if (*field) (*field)->SetActive(false);
    }
    occupation_ = ObjectCommon::GetChildComponent<UITextureController>(go, "Occupation");
    SetOccupationPicture();
}

void UIplayerinfo_property::SetOccupationPicture() {
    if (!occupation_) return;
    // An empty name leaves the present picture alone. That covers the call from Initialization,
    // when there may be no player data yet.
    if (const std::string icon = GetOccIcon(); !icon.empty()) occupation_->SetTextureRes(OccupationFolder, icon);
}

// Finds the picture configured for the viewed player's occupation, or an empty string when the
// configuration, the player data or a matching entry is missing.
std::string UIplayerinfo_property::GetOccIcon() {
    const ConfPackPropAttributes* conf = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfPackPropAttributes>(
        PlayerInfoPanelManager::ConfigName, "UIplayerinfo_property");
    const pb::PBPlayerMainData* main = Viewed()->GetPlayerMainData();
    if (!conf || !conf->player_occ() || !main) return {};
    // The configuration spells occupations by their enumeration names, so the number is turned
    // into its name before comparing.
    const std::string occupation = pb::PBOccupationType_Name(static_cast<pb::PBOccupationType>(main->occupation()));
    for (const ConfPlayerOccInfo& entry : conf->player_occ()->occ_part())
        if (entry.occ_type() == occupation) return entry.value();
    return {};
}

// Each step checks its own part of the answer, so a missing part leaves that area as it was
// without stopping the others.
void UIplayerinfo_property::Init() {
    SetOccupationPicture();
    ShowEntity();
    ShowBriefInfo();
    ShowEquipSlot();
    ShowProp();
}

void UIplayerinfo_property::ShowEntity() {
    const pb::PBMsgPlayerInfoRoleBase* base = Viewed()->get_Base_Info();
    // An unset message field would read as a default one, so both parts are tested before a figure
    // is drawn from them.
    if (!avatar_ || !base || !base->has_main_data() || !base->has_fashion_view()) return;
    avatar_->ShowAvatarByInfo(base->main_data().occupation(), base->main_data().gender(), &base->fashion_view());
}

void UIplayerinfo_property::ShowBriefInfo() {
    const pb::PBPlayerMainData* main = Viewed()->GetPlayerMainData();
    if (!main) return;
    if (name_) name_->set_text(main->name());
    if (power_) power_->set_text(StaticText(0, PowerKey) + PowerSeparator + std::to_string(main->combat_power()));
}

// Repaints the worn items. Nothing is touched unless the answer lists exactly as many entries as
// there are slot widgets.
void UIplayerinfo_property::ShowEquipSlot() {
    const pb::PBMsgPlayerInfoRoleEquip* equip = Viewed()->get_Equip_Info();
    if (!equip || !equip->has_equip_storage() ||
        equip->equip_storage().equip_list_size() != static_cast<int>(slots_.size()))
        return;
    // slots_ may hold one widget more than SlotCount, and the second bound leaves that one alone.
    // Equipment types count from 1, so slots_[0] is type 1.
    for (std::size_t i = 0; i < slots_.size() && i < static_cast<std::size_t>(PlayerInfoPanelManager::SlotCount); ++i) {
        UIItemNormalScr* widget = slots_[i];
        const auto type = static_cast<std::int32_t>(i) + 1;
        if (!widget) continue;
        const pb::PBItem* worn = Viewed()->GetEquipByType(type);
        // The item gets its own copy of the message and does not depend on the lifetime of the
        // answer. An empty slot still gets an item, one without a message, since the slot's
        // strength is drawn either way.
        auto item = std::make_shared<PackItem>(worn ? std::make_shared<pb::PBItem>(*worn) : nullptr, pb::E_PACK_NULL, 0);
        const pb::PBSlotData* data = Viewed()->GetEquipSlotDataByType(type);
        // Missing slot data ends the repaint here; the slots after it keep what they showed.
        if (!data) return;
        PackItemHelpFunction::FreshOthersEquipItemIcon(widget, item, data->has_strength() ? &data->strength() : nullptr, type);
        if (!worn) {
            // An unworn type shows its own placeholder sprite, if one is defined for it.
            const auto& empty = EquipPromotePredefine::emptySlotSprites();
            if (auto it = empty.find(type); it != empty.end()) widget->SetScrMemberInfo(21, true, it->second, false);
        }
        widget->SetScrButtonCallBack([this](std::int32_t id) { OnClickSlot(id); });
    }
}

// Opens the item tip for a worn piece and ignores an empty slot. The player's own piece of the
// same type is handed over as well, but only if it has item data; otherwise null is passed.
void UIplayerinfo_property::OnClickSlot(std::int32_t slotType) {
    const pb::PBItem* worn = Viewed()->GetEquipByType(slotType);
    if (!worn) return;
    PackItemPtr own = Singleton<EntityEquipManager>::GetInstance()->GetEquipItem(slotType);
    auto item = std::make_shared<PackItem>(std::make_shared<pb::PBItem>(*worn), pb::E_PACK_NULL, 0);
    // The slot power is the viewed player's, so it is set on the item here rather than taken from
    // the player's own equipment.
    item->SetSlotPower(Viewed()->GetEquipSlotPowerByType(slotType));
    Singleton<PackHandleManager>::GetInstance()->ShowPlace = 1;
    Singleton<ItemTipsManager>::GetInstance()->ShowEquipMessagePanel(true, item, own && own->get_PBItem() ? own : nullptr,
                                                                     false, false, true, false, false);
}

void UIplayerinfo_property::ClickPerfectStrength() {
    std::int32_t count = 0;
    // The level comes first because the next step's progress is asked for that level. The panel
    // receives level, count and progress in this order.
    const std::int32_t level = Viewed()->GetCurStrengthenResonantLev(count);
    const std::int32_t progress = Viewed()->GetNextLevelProgress(level);
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(UIResonantPanel::PanelName, true, std::string(),
                                                      runtime::MakeBoxArray(level, count, progress));
}

// Places a dividing line at the given height in the list and records it for the next teardown.
// Without a template the list simply has no lines.
engine::GameObject* UIplayerinfo_property::AddSeparator(float y) {
    engine::GameObject* separator = separatorTemplate_ ? ObjectCommon::Instantiate(separatorTemplate_, container_) : nullptr;
    if (!separator) return nullptr;
    separator->SetActive(true);
    separator->transform()->SetLocalPosition(engine::Vector3(SeparatorX, y, 0));
    created_.push_back(separator);
    return separator;
}

// Rebuilds the whole list. cursor_ is the height of the next group, starting at 0 and growing more
// negative downwards; each group lowers it by its lines and then by GroupGap.
void UIplayerinfo_property::ShowProp() {
    cursor_ = 0;
    if (!container_) return;
    // The old list goes before the configuration is checked, so a missing configuration leaves an
    // empty list and not another player's values.
    for (engine::GameObject* go : created_) engine::Object::Destroy(go);
    created_.clear();
    PlayerInfoPanelManager* viewed = Viewed();
    const ConfPackPropAttributes* conf = viewed->get_Conf();
    if (!conf || !groupTemplate_ || !rowTemplate_) return;
    engine::Transform* tipTransform = tip_ ? tip_->transform() : nullptr;

    if (const Confplayerbreifinfo* brief = conf->playerbreifinfo()) {
        engine::GameObject* group = ObjectCommon::Instantiate(groupTemplate_, container_);
        group->SetActive(true);
        group->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
        created_.push_back(group);
        auto* grid = group->GetComponent<UIGrid>();
        if (!grid) return;
        for (const ConfPackPropInfo& part : brief->prop_parts()) {
            engine::GameObject* row = ObjectCommon::Instantiate(rowTemplate_, group);
            if (!row) continue;
            // Recorded before the test for an empty id, so a row that is passed over is still
            // destroyed with the rest.
            created_.push_back(row);
            if (part.prop_id().empty()) continue;
            std::string caption = part.prop_id();
            std::string value;
            // The caption goes in as the property id and may be replaced, which is why a copy is
            // passed and not the configured string.
            PackPredefine::GetAttributeStr(caption, value, viewed->get_Base_Info());
            row->SetActive(true);
            ObjectCommon::GetComponentAddIfNotExist<PlayerInfoPropItem>(row)->Init(caption, part.value(), value, tipTransform);
            grid->AddChild(row->transform());
        }
        grid->repositionNow = true;
        // A group of 5 rows takes 3 lines, so its separator stands 3 times LineHeight below the
        // group's start, and the next group begins GroupGap further down.
        cursor_ -= LineHeight * HalfRows(grid);
        AddSeparator(static_cast<float>(cursor_));
        cursor_ -= GroupGap;
    }

    for (const ConfPackPropAttribute& attribute : conf->prop_attributes()) {
        // Skipped before anything is cloned, so an empty section leaves neither a gap nor a
        // separator.
        if (attribute.prop_parts().empty()) continue;
        engine::GameObject* group = ObjectCommon::Instantiate(groupTemplate_, container_);
        group->SetActive(true);
        group->transform()->SetLocalPosition(engine::Vector3(0, static_cast<float>(cursor_), 0));
        created_.push_back(group);
        auto* grid = group->GetComponent<UIGrid>();
        if (!grid) return;
        for (const ConfPackPropInfo& part : attribute.prop_parts()) {
            if (part.prop_id().empty()) continue;
            // An id with bars lists alternatives, one per attack type, and the viewed player's
            // occupation selects which of them is shown.
            if (part.prop_id().find('|') != std::string::npos) {
                const pb::PBPlayerMainData* main = viewed->GetPlayerMainData();
                if (part.prop_id().find(AttackMarker) == std::string::npos || !main) continue;
                const std::vector<std::string> pieces = Split(part.prop_id(), '|');
                const std::int32_t attack = PlayerInfoPanelManager::GetAttackTypeByOcc(main->occupation());
                // The attack type is used as an index into the pieces, so a negative one or one
                // past the end drops the entry.
                if (attack < 0 || attack >= static_cast<std::int32_t>(pieces.size())) continue;
                std::string key = pieces[static_cast<std::size_t>(attack)];
                // Attack type 0 takes the first piece and the first tip; any other type takes its
                // own piece and the second tip.
                const std::string tip = attack != 0 ? part.value1() : part.value();
                // The two postfixes name the ends of the range: piece K with postfixes A and B
                // reads properties KA and KB, while the caption is the text for K.
                const std::string value = GetVal(key + part.postfix0(), key + part.postfix1(), key);
                InitPropObj(key, tip, value, grid);
                // The blank row fills the other half of the line, so a range that starts a line
                // has it to itself. Its empty tip shows nothing when pressed.
                InitPropObj({}, {}, {}, grid);
            } else {
                std::string key = part.prop_id();
                const std::string value = GetVal(key);
                InitPropObj(key, part.value(), value, grid);
            }
        }
        cursor_ -= LineHeight * HalfRows(grid);
        // The offset is added to the separator here and to the group below, but not to cursor_, so
        // it shifts each section once instead of adding up from section to section.
        AddSeparator(static_cast<float>(cursor_) + PropertySectionOffset);
        cursor_ -= GroupGap;
        group->transform()->SetLocalPosition(group->transform()->localPosition() +
                                             engine::Vector3(0, PropertySectionOffset, 0));
    }
}

// Formats the values of two properties as a range and turns key into its display text. key is
// overwritten first, so neither name may refer to the same string; the caller passes fresh
// concatenations.
std::string UIplayerinfo_property::GetVal(const std::string& first, const std::string& second, std::string& key) {
    key = StaticText(1, key);
    const pb::PBEntityProp low = ParseProp(first);
    pb::PBEntityProp high = ParseProp(second);
    // An unknown lower end discards the upper one too, so no real upper value is paired with a
    // placeholder.
    if (low == pb::PROPERTY_END) high = pb::PROPERTY_END;
    return FormatConfigText(RangeFormat, Viewed()->GetPropValueByType(low), Viewed()->GetPropValueByType(high));
}

// Returns the value and leaves the caption in key. Ids that GetAttributeStr can answer from the
// base info are finished there; the others are read as numeric properties.
std::string UIplayerinfo_property::GetVal(std::string& key) {
    std::string value;
    if (PackPredefine::GetAttributeStr(key, value, Viewed()->get_Base_Info())) return value;
    // The id must be parsed before key is replaced by its display text, which the enumeration
    // would not know.
    const pb::PBEntityProp prop = ParseProp(key);
    value = std::to_string(Viewed()->GetPropValueByType(prop));
    key = StaticText(1, key);
    return value;
}

// Adds one row to the grid and records it for teardown. Empty strings are allowed and make a blank
// row that still counts in HalfRows.
void UIplayerinfo_property::InitPropObj(const std::string& caption, const std::string& tip, const std::string& value,
                                        UIGrid* grid) {
    engine::GameObject* row = rowTemplate_ && grid ? ObjectCommon::Instantiate(rowTemplate_, grid->gameObject()) : nullptr;
    if (!row) {
        // Layout is requested even if the row could not be made, so the rows already in the grid
        // are still arranged.
        if (grid) grid->repositionNow = true;
        return;
    }
    created_.push_back(row);
    row->SetActive(true);
    engine::Transform* tipTransform = tip_ ? tip_->transform() : nullptr;
    ObjectCommon::GetComponentAddIfNotExist<PlayerInfoPropItem>(row)->Init(caption, tip, value, tipTransform);
    grid->AddChild(row->transform());
    grid->repositionNow = true;
}

}  // namespace zt
