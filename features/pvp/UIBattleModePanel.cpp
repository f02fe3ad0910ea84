/*
 * Draws the fight-mode buttons, highlights the mode the user entity is in and sends a request when
 * one is clicked. OnStart finds the buttons and gives them their row component; Flush then reads
 * the mode from the entity and redraws the rows, both on show and on the mode-change event. A
 * click goes through Choose, which sends the request and closes the panel but leaves the rows
 * alone, so the highlight follows the entity and not the click.
 */
#include "features/pvp/UIBattleModePanel.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/WidgetOps.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(UIBattleModeItem, engine::MonoBehaviour) {}
ZT_SCRIPT(UIBattleModePanel, UIPanelBase) {}

namespace {

std::string Name(const std::string& key) {
    return StaticStringMgr::GetInstance()->GetStaticString(UIBattleModePanel::TextGroup, key);
}

}  // namespace

// --- a row -------------------------------------------------------------------------------------

void UIBattleModeItem::Awake() { Find(); }

// A row added to a button at run time may be drawn before its Awake.
void UIBattleModeItem::Find() {
    if (found) return;
    // Set before the lookups, so a row with missing children doesn't search for them again on the
    // next draw.
    found = true;
    normalLabel = ObjectCommon::GetChildUILabel(gameObject(), NormalLabelPath);
    selectedLabel = ObjectCommon::GetChildUILabel(gameObject(), SelectedLabelPath);
    // The array counts from 0 and the children from 1: i = 0 finds SelectedSprite1, i = 3 finds
    // SelectedSprite4.
    for (size_t i = 0; i < selectedSprites.size(); ++i)
        selectedSprites[i] = ObjectCommon::GetChildUISprite(gameObject(), runtime::Format(SelectedSpritePathFormat, static_cast<int>(i + 1)));
}

void UIBattleModeItem::SetSelect(const std::string& nameKey) {
    Find();
    const std::string name = Name(nameKey);
    widgets::SetText(normalLabel, name);
    widgets::SetShown(normalLabel, false);
    widgets::SetText(selectedLabel, name);
    widgets::SetShown(selectedLabel, true);
    for (const auto& sprite : selectedSprites) widgets::SetShown(sprite, true);
}

// The selected label keeps its old text here. It is hidden, and SetSelect writes it anew before
// showing it.
void UIBattleModeItem::Reset(const std::string& nameKey) {
    Find();
    widgets::SetText(normalLabel, Name(nameKey));
    widgets::SetShown(normalLabel, true);
    widgets::SetShown(selectedLabel, false);
    for (const auto& sprite : selectedSprites) widgets::SetShown(sprite, false);
}

// --- the panel ---------------------------------------------------------------------------------

void UIBattleModePanel::OnStart() {
    engine::GameObject* root = gameObject();
    // The row component is added only to a button that exists. For a missing one the item stays
    // empty, ItemOf gives null and Flush skips it.
    auto button = [root](const char* path, engine::Ref<engine::GameObject>& field, engine::Ref<UIBattleModeItem>& item) {
        engine::GameObject* found = ObjectCommon::GetChild(root, path);
        field = found;
        if (found) item = ObjectCommon::GetComponentAddIfNotExist<UIBattleModeItem>(found);
    };
    button(PeaceBtnPath, peaceBtn, peaceItem);
    button(CampBtnPath, campBtn, campModeItem);
    button(GroupBtnPath, groupBtn, groupItem);
    button(SlaughterBtnPath, slaughterBtn, slaughterItem);
    widgets::OnClick(root, PeaceBtnPath, this, &UIBattleModePanel::OnBtnPeaceClick);
    widgets::OnClick(root, CampBtnPath, this, &UIBattleModePanel::OnBtnCampClick);
    widgets::OnClick(root, GroupBtnPath, this, &UIBattleModePanel::OnBtnGroupClick);
    widgets::OnClick(root, SlaughterBtnPath, this, &UIBattleModePanel::OnBtnSlaughterClick);
    closeBtn = ObjectCommon::GetChild(root, CloseBtnPath);
    widgets::OnClick(root, CloseBtnPath, this, &UIBattleModePanel::OnBtnCloseClick);
    modeDescLabel = ObjectCommon::GetChildUILabel(root, DescLabelPath);
}

void UIBattleModePanel::OnShow() { Flush(); }

void UIBattleModePanel::OnRegisterEvent() {
    RegisterEvent(1, ModeChangeEvent, ZT_DELEGATE(this, &UIBattleModePanel::OnBattleModeChange));
}

UIBattleModeItem* UIBattleModePanel::ItemOf(int mode) const {
    switch (mode) {
        case pb::FIGHT_MODE_KILL: return slaughterItem.get();
        case pb::FIGHT_MODE_GUILD: return groupItem.get();
        case pb::FIGHT_MODE_CAMP: return campModeItem.get();
        case pb::FIGHT_MODE_PEACE: return peaceItem.get();
        default: return nullptr;
    }
}

void UIBattleModePanel::Flush() {
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    // Without a user entity, or with a mode outside the range below, the rows and the description
    // stay as they are.
    if (!user) return;
    const int current = user->get_FightMode();
    if (current < pb::FIGHT_MODE_KILL || current > pb::FIGHT_MODE_PEACE) return;
    // Relies on the modes being consecutive numbers from KILL to PEACE. A new mode also needs a
    // case in ItemOf, or its row is never drawn.
    for (int mode = pb::FIGHT_MODE_KILL; mode <= pb::FIGHT_MODE_PEACE; ++mode) {
        UIBattleModeItem* item = ItemOf(mode);
        if (!item) continue;
        if (mode == current)
            item->SetSelect(NameKey(mode));
        else
            item->Reset(NameKey(mode));
    }
    widgets::SetText(modeDescLabel, Name(DescKey(current)));
}

// The server decides; the rows change when its broadcast comes back.
void UIBattleModePanel::Choose(EFightMode mode) {
    // Changes at once, ahead of the answer. If the mode stays the same after all, the Flush of the
    // next OnShow puts the current mode's description back.
    widgets::SetText(modeDescLabel, Name(DescKey(mode)));
    EntityMsgHandler::SendChangeFightModeRequest(mode);
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false);
}

void UIBattleModePanel::OnBtnPeaceClick() { Choose(pb::FIGHT_MODE_PEACE); }
void UIBattleModePanel::OnBtnCampClick() { Choose(pb::FIGHT_MODE_CAMP); }
void UIBattleModePanel::OnBtnGroupClick() { Choose(pb::FIGHT_MODE_GUILD); }
void UIBattleModePanel::OnBtnSlaughterClick() { Choose(pb::FIGHT_MODE_KILL); }
void UIBattleModePanel::OnBtnCloseClick() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

// The event's content isn't read. Flush asks the user entity, so the entity must hold the new mode
// before this event is pushed.
void UIBattleModePanel::OnBattleModeChange(const ClientEvent&) { Flush(); }

}  // namespace zt
