/*
 * Lets the player browse the pet's skins, preview one, and unlock it or put it on. `selectSkinId`
 * is the shared state: the list highlight, the button, the skill slot and the requests all read
 * it, while RefreshSkin draws the avatar, texts, suit and cost from the id it is given. The two
 * must therefore agree once a handler has finished. Clicks in the list, clicks in the suit grid
 * and the two client events all end in the same refresh methods. The pet window is hidden while
 * this panel is up.
 */
#include "features/pets/UIPetHuanhuaPanel.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "combat/skills/SkillData.h"
#include "config/ConfPetSkill.h"
#include "config/ConfSkill.h"
#include "config/XmlSheetConfigManager.h"
#include "features/items/CCurrencyTopPanel.h"
#include "features/items/ConsumeManager.h"
#include "features/items/ItemUtils.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/PackPredefine.h"
#include "features/items/UIItemNormalScr.h"
#include "features/pets/Pet.h"
#include "features/pets/PetMsgHandler.h"
#include "features/pets/PetPropertyTabItem.h"
#include "features/pets/PetWindowCommon.h"
#include "features/pets/UIPetSkinAddPowerPanel.h"
#include "features/pets/UIPetSkinSuitPanel.h"
#include "features/pets/UserPetMgr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/NGUITools.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UITable.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "world/hud/ZtUIAvatar.h"

namespace zt {

ZT_SCRIPT(UIPetHuanhuaPanel, UIPanelBase) {}

namespace {

using petwindow::OnClick;
using petwindow::Pets;
using petwindow::SetActive;
using petwindow::Text;

ZtUIManager* Panels() { return SingleBase<ZtUIManager>::GetInstance(); }

// A hidden template's slot, looked up once.
UIItemNormalScr* HiddenSlot(engine::GameObject* root, const char* path) {
    // The template is switched off even when it carries no slot component; in that case the result
    // is null and the code that would copy it skips its work.
    engine::GameObject* go = ObjectCommon::GetChild(root, path);
    if (!go) return nullptr;
    go->SetActive(false);
    return go->GetComponent<UIItemNormalScr>();
}

// A shown copy of `source` under `grid`.
template <class T>
T* AddRow(UIGrid* grid, const T* source) {
    // The copy is shown explicitly because the source is a hidden template. The result is null
    // when the copy has no component T, so callers test it.
    engine::GameObject* copy = NGUITools::AddChild(grid->gameObject(), source->gameObject());
    copy->SetActive(true);
    return copy->GetComponent<T>();
}

// Serves both the skin's own bonuses and the suit's. Each row receives the address of the entry
// inside the config list, not of a loop copy. An empty list simply leaves the grid empty.
void FillPropertyGrid(UIGrid* grid, const PetPropertyTabItem* source, const std::vector<ConfPetSkinProperty>& list) {
    UserPetMgr::DestroyChild(grid);
    for (const ConfPetSkinProperty& entry : list)
        if (PetPropertyTabItem* row = AddRow(grid, source)) row->RefreshUI(&entry);
    grid->Reposition();
}

}  // namespace

void UIPetHuanhuaPanel::OnStart() {
    engine::GameObject* go = gameObject();
    skinGrid = ObjectCommon::GetChildComponent<UIGrid>(go, SkinGridPath);
    skinTemplate = HiddenSlot(go, SkinTemplatePath);
    avatar = ObjectCommon::AddChildComponent<ZtUIAvatar>(go, AvatarPath);
    nameLabel = ObjectCommon::GetChildUILabel(go, NameLabelPath);
    descLabel = ObjectCommon::GetChildUILabel(go, DescLabelPath);
    propertyGrid = ObjectCommon::GetChildComponent<UIGrid>(go, PropertyGridPath);
    if (engine::GameObject* row = ObjectCommon::GetChild(go, PropertyTemplatePath)) {
        propertyTemplate = ObjectCommon::GetComponentAddIfNotExist<PetPropertyTabItem>(row);
        row->SetActive(false);
    }
    table = ObjectCommon::GetChildComponent<UITable>(go, TablePath);
    skillSlot = ObjectCommon::GetChildComponent<UIItemNormalScr>(go, SkillSlotPath);
    unlockRoot = ObjectCommon::GetChild(go, UnlockRootPath);
    costGrid = ObjectCommon::GetChildComponent<UIGrid>(go, CostGridPath);
    costTemplate = HiddenSlot(go, CostTemplatePath);
    if (engine::GameObject* currency = ObjectCommon::GetChild(go, CurrencyPath))
        currencyNode = ObjectCommon::GetComponentAddIfNotExist<UICurrencyNode>(currency);
    suitNameLabel = ObjectCommon::GetChildUILabel(go, SuitNameLabelPath);
    suitSkinGrid = ObjectCommon::GetChildComponent<UIGrid>(go, SuitSkinGridPath);
    suitSkinTemplate = HiddenSlot(go, SuitSkinTemplatePath);
    suitPropertyGrid = ObjectCommon::GetChildComponent<UIGrid>(go, SuitPropertyGridPath);
    unlockBtn = ObjectCommon::GetChildUIButton(go, UnlockBtnPath);
    suitRedPoint = ObjectCommon::GetChild(go, SuitRedPointPath);
    // Stays off until SetSuitRedPoint decides on the first show.
    SetActive(suitRedPoint, false);
    OnClick(ObjectCommon::GetChild(go, UnlockBtnPath), [this] { OnUnLockButtonClicked(); });
    OnClick(ObjectCommon::GetChild(go, CloseBtnPath), [this] { OnCloseButtonClicked(); });
    OnClick(ObjectCommon::GetChild(go, PowerBtnPath), [this] { OnPowerDescButtonClicked(); });
    OnClick(ObjectCommon::GetChild(go, SuitBtnPath), [this] { OnSuitButtonClicked(); });
}

void UIPetHuanhuaPanel::OnRegisterEvent() {
    RegisterEvent(2, EventSkinsChanged, EventDelegate([this](const ClientEvent& ev) { OnEventRefreshSkinItem(ev); }));
    RegisterEvent(2, EventPreviewSkin, EventDelegate([this](const ClientEvent& ev) { OnEventSuitSkinPress(ev); }));
}

void UIPetHuanhuaPanel::OnShow() {
    const Pet* pet = Pets()->get_userPet();
    if (!pet) return;
    // Each opening starts from the appearance the pet is wearing, not from the skin looked at last
    // time. It is set before the calls below because they read it.
    selectSkinId = pet->get_appearanceId();
    ReCreateSkinItemList();
    RefreshSkin(selectSkinId);
    SetSuitRedPoint();
    Panels()->ShowPanel(UserPetMgr::PetPanelName, false);
}

// Brings back the pet window that OnShow hid.
void UIPetHuanhuaPanel::OnClose() { Panels()->ShowPanel(UserPetMgr::PetPanelName, true); }

void UIPetHuanhuaPanel::SetSuitRedPoint() { SetActive(suitRedPoint, Pets()->get_canAcitveSuitNum() > 0); }

// The list ---------------------------------------------------------------------------

void UIPetHuanhuaPanel::ReCreateSkinItemList() {
    UserPetMgr* pets = Pets();
    const Pet* pet = pets->get_userPet();
    if (!pet || !skinGrid) return;
    UserPetMgr::DestroyChild(skinGrid);
    const ConfPetSkinGroup* group = pets->get_confSkinGroup();
    if (!group) return;
    // Unlocked skins come first in the order of their own list, then the rest of the group as
    // locked. With 3 and 1 unlocked out of the group 1, 2, 3, the rows are 3, 1, 2. Without an
    // unlocked list, every skin of the group is drawn as locked.
    const std::vector<std::int32_t>* unlocked = pets->get_unLockSkinList();
    if (unlocked) {
        // Zero means nothing has been chosen yet, so the worn appearance takes the highlight.
        if (selectSkinId == 0) selectSkinId = pet->get_appearanceId();
        for (std::int32_t id : *unlocked) AddSkinItem(id, false, id == selectSkinId, id == pet->get_appearanceId());
    }
    for (std::int32_t id : group->skin_id())
        if (!unlocked || std::find(unlocked->begin(), unlocked->end(), id) == unlocked->end())
            AddSkinItem(id, true, false, false);
    skinGrid->Reposition();
}

void UIPetHuanhuaPanel::AddSkinItem(std::int32_t id, bool locked, bool selected, bool inUse) {
    const ConfPetSkin* skin = Pets()->GetPetSkinInfo(id);
    if (!skin || !skinTemplate) return;
    UIItemNormalScr* row = AddRow(skinGrid, skinTemplate);
    if (!row) return;
    PackItemHelpFunction::FreshUIPetSkinItem(row, skin, locked, locked);
    row->SetScrMemberInfo(MemberSelect, selected, {}, false);
    row->SetScrMemberInfo(MemberInUse, inUse, {}, false);
    row->SetScrMemberInfo(MemberRedPoint, Pets()->CanUnlockSkin(id), {}, false);
    // The callback keeps the row, not the id; the handler asks the row for its TplID when it is
    // clicked.
    row->SetScrButtonCallBack([this, row](std::int32_t) { OnSkinItemClicked(row); });
}

void UIPetHuanhuaPanel::RefreshSkinItemSelectStatus(std::int32_t id) {
    // The old id is saved before it is overwritten, since the first loop needs it to find the row
    // to clear. The new selection is stored even when there is no grid to mark.
    const std::int32_t previous = selectSkinId;
    selectSkinId = id;
    if (!skinGrid) return;
    for (engine::Transform* child : skinGrid->transform()->children())
        if (auto* row = child->gameObject()->GetComponent<UIItemNormalScr>(); row && row->TplID() == previous)
            row->SetScrMemberInfo(MemberSelect, false, {}, false);
    // Marking comes after clearing so that selecting the same skin again, say 5 after 5, ends with
    // its row marked.
    for (engine::Transform* child : skinGrid->transform()->children())
        if (auto* row = child->gameObject()->GetComponent<UIItemNormalScr>(); row && row->TplID() == id)
            row->SetScrMemberInfo(MemberSelect, true, {}, false);
}

// The selected skin --------------------------------------------------------------------

void UIPetHuanhuaPanel::RefreshSkin(std::int32_t id) {
    // Mixes two sources: most parts follow `id`, but RefreshBtn and RefreshSkill follow
    // `selectSkinId`. A caller either selects the skin first or repeats those two calls after
    // selecting it. An unknown id changes nothing.
    UserPetMgr* pets = Pets();
    const ConfPetSkin* skin = pets->GetPetSkinInfo(id);
    if (!skin) return;
    if (avatar) {
        // The avatar shown before is removed first, so the new one takes its place.
        avatar->RemoveEntity();
        avatar->ShowAvatarByNpcId(id);
    }
    if (nameLabel) nameLabel->set_text(pets->GetColoredPetSkinName(id));
    if (descLabel) descLabel->set_text(skin->des());
    // A skin without bonuses lists none; the rest of the area is still its
    // own, so the button never acts on one skin with another's caption.
    if (propertyGrid && propertyTemplate) FillPropertyGrid(propertyGrid, propertyTemplate, skin->property_up());
    RefreshSkinSuit(skin->suit_id());
    RefreshSkinUnlockCondtion(skin);
    RefreshBtn();
    RefreshSkill();
    // Only requests a layout, which the table carries out in a later update of its own, when the
    // parts above have their new content.
    if (table) table->repositionNow = true;
}

void UIPetHuanhuaPanel::RefreshSkinSuit(std::int32_t suitId) {
    curSuitId = suitId;
    const auto* suit =
        XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfPetSkinSuit>(suitId, "ConfPetSkinSuit");
    if (!suit) return;
    if (suitNameLabel) suitNameLabel->set_text(suit->name());
    UserPetMgr* pets = Pets();
    if (pets->get_unLockSkinList() && suitSkinGrid && suitSkinTemplate && !suit->skin_id().empty()) {
        UserPetMgr::DestroyChild(suitSkinGrid);
        for (std::int32_t skinId : suit->skin_id()) {
            const ConfPetSkin* skin = pets->GetPetSkinInfo(skinId);
            if (!skin) continue;
            UIItemNormalScr* row = AddRow(suitSkinGrid, suitSkinTemplate);
            if (!row) continue;
            // Unlike the main list, which passes the lock state in both flags, this call passes it
            // only in the last one.
            PackItemHelpFunction::FreshUIPetSkinItem(row, skin, false, !pets->IsUnlockSkin(skinId));
            row->SetScrButtonCallBack([this, row](std::int32_t) { OnSuitSkinItemClicked(row); });
        }
        suitSkinGrid->Reposition();
    }
    if (suitPropertyGrid && propertyTemplate && !suit->property_up().empty())
        FillPropertyGrid(suitPropertyGrid, propertyTemplate, suit->property_up());
}

void UIPetHuanhuaPanel::RefreshSkinUnlockCondtion(const ConfPetSkin* skin) {
    if (!costGrid || !unlockRoot || !currencyNode) return;
    UserPetMgr::DestroyChild(costGrid);
    if (!skin || !costTemplate) return;
    // The unlock area is for skins not yet owned; an owned skin hides it, although the cost rows
    // below are still built.
    unlockRoot->SetActive(!Pets()->IsUnlockSkin(skin->id()));
    // Hidden first and shown again only by a currency entry, so a cost made of items alone does
    // not keep the currency of the skin drawn before.
    currencyNode->gameObject()->SetActive(false);
    if (const auto entries = ConsumeManager::GetConsumeInfoList(skin->consume())) {
        for (const ConsumeInfo& entry : *entries) {
            std::int64_t amount = 0;
            // Currency goes to its own node and takes no grid row: a cost of one currency and two
            // items gives the node and two rows. `amount` is not read here, as the node takes the
            // whole entry.
            if (ItemUtils::IsCurrencyConsume(&entry, amount)) {
                currencyNode->gameObject()->SetActive(true);
                currencyNode->Flush(&entry);
                continue;
            }
            if (UIItemNormalScr* row = AddRow(costGrid, costTemplate))
                PackItemHelpFunction::FreshUICostItem(row, &entry, 0, false);
        }
    }
    costGrid->Reposition();
}

// Three cases follow from the selected skin. A locked one shows the unlock caption, an owned one
// the put-on caption, and the one being worn is greyed and disabled as well, so it cannot be
// requested again.
void UIPetHuanhuaPanel::RefreshBtn() {
    if (!unlockBtn) return;
    UserPetMgr* pets = Pets();
    unlockBtn->set_text(Text(TextGroup, pets->IsUnlockSkin(selectSkinId) ? PutOnKey : UnlockKey));
    const bool inUse = pets->IsEquipedSkin(selectSkinId);
    unlockBtn->SetGray(inUse);
    unlockBtn->set_isEnabled(!inUse);
}

void UIPetHuanhuaPanel::RefreshSkill() {
    if (!skillSlot) return;
    const ConfPetSkin* skin = Pets()->GetPetSkinInfo(selectSkinId);
    if (!skin) return;
    std::shared_ptr<SkillData> shown;
    // The loop does not stop at a match, so with several skills of the shown type the last one is
    // displayed.
    for (const ConfPetInitSkill& init : skin->init_skill()) {
        if (init.skill_type() != ShownSkillType) continue;
        shown = std::make_shared<SkillData>();
        shown->Init(init.init_skill_id(), 1, -1, 0);
    }
    // A skin without an initial skill of the kind shows an empty slot, not
    // the skill of the skin shown before.
    PackItemHelpFunction::FreshUISkillItem(skillSlot, shown, true);
    if (!shown) return;
    if (const ConfSkillUI* ui = shown->GetConfSkillUI()) {
        // Needed only as an argument of the call below; its content is not read afterwards.
        std::string background;
        skillSlot->SetScrMemberInfo(MemberFrame, true, PackPredefine::GetClassNameByType(ui->class_type(), background, true),
                                    false);
    }
}

// Events and controls ------------------------------------------------------------------------

void UIPetHuanhuaPanel::OnEventRefreshSkinItem(const ClientEvent&) {
    ReCreateSkinItemList();
    // The rebuild highlights unlocked rows only, so this call is what marks a selected skin that
    // is still locked. It passes the current id, which leaves the selection itself unchanged.
    RefreshSkinItemSelectStatus(selectSkinId);
    RefreshSkin(selectSkinId);
    SetSuitRedPoint();
}

void UIPetHuanhuaPanel::OnEventSuitSkinPress(const ClientEvent& ev) {
    if (!Pets()->get_userPet()) return;
    const std::int32_t id = ev.GetParameter<int>(0);
    RefreshSkin(id);
    RefreshSkinItemSelectStatus(id);
    // The redraw above read the old selection: the button and the skill
    // must follow the skin now shown, or the button acts on it with the
    // previous skin's caption.
    RefreshBtn();
    RefreshSkill();
    // Closes the suit panel so that the previewed skin can be seen here.
    Panels()->ShowPanel(UIPetSkinSuitPanel::PanelName, false);
}

void UIPetHuanhuaPanel::OnCloseButtonClicked() {
    Panels()->ShowPanel(UserPetMgr::PetPanelName, true);
    Panels()->ShowPanel(PanelName, false);
}

void UIPetHuanhuaPanel::OnSkinItemClicked(UIItemNormalScr* row) {
    const std::int32_t id = row->TplID();
    // Selecting before refreshing lets the button and skill drawn inside RefreshSkin already
    // follow the new skin, so no second pass is needed.
    RefreshSkinItemSelectStatus(id);
    RefreshSkin(id);
}

void UIPetHuanhuaPanel::OnSuitSkinItemClicked(UIItemNormalScr* row) {
    // The id is copied first because RefreshSkin can rebuild the very grid this row sits in; `row`
    // must not be used after that call.
    const std::int32_t id = row->TplID();
    RefreshSkin(id);
    RefreshSkinItemSelectStatus(id);
    // RefreshSkin ran while the old skin was still selected, so the button and skill are drawn
    // again for the new one.
    RefreshBtn();
    RefreshSkill();
}

void UIPetHuanhuaPanel::OnUnLockButtonClicked() {
    UserPetMgr* pets = Pets();
    const Pet* pet = pets->get_userPet();
    if (!pet) return;
    // One button sends two different requests, chosen by the same test that picks its caption in
    // RefreshBtn: an owned skin is put on, a locked one is unlocked. Nothing is redrawn here; the
    // list and button are brought up to date when OnEventRefreshSkinItem runs.
    if (pets->IsUnlockSkin(selectSkinId)) {
        PetMsgHandler::SendHuanhuaRequest(pet->get_entityId(), selectSkinId);
        return;
    }
    const ConfPetSkin* skin = pets->GetPetSkinInfo(selectSkinId);
    // The unlock request goes out only if the skin has a config row and its cost check passes; the
    // row is tested first because the cost is read from it.
    if (skin && ItemUtils::IsConsumeEnough(skin->consume(), true, false, false))
        PetMsgHandler::SendUnlockSkinRequest(pet->get_entityId(), selectSkinId);
}

void UIPetHuanhuaPanel::OnPowerDescButtonClicked() { Panels()->ShowPanel(UIPetSkinAddPowerPanel::PanelName, true); }

void UIPetHuanhuaPanel::OnSuitButtonClicked() { Panels()->ShowPanel(UIPetSkinSuitPanel::PanelName, true); }

}  // namespace zt
