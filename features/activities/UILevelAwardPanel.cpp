/*
 * Draws the list of level awards and sends the claim for a tapped one. The panel reads the
 * player's level, sorts the configured awards and clones a hidden row template for each, handing
 * the clone its config row and that level. The row then fills its own texts, button state and item
 * slots. A claim changes nothing on screen by itself: the row sends a request, and the claimed
 * event later makes the panel rebuild the whole list. Widgets are looked up in the Initialization
 * methods, which have to run before anything is drawn.
 */
#include "features/activities/UILevelAwardPanel.h"

#include <vector>

#include "config/ConfAward.h"
#include "core/CCompareFunc.h"
#include "features/activities/AwardMgr.h"
#include "features/activities/LevelAwardItemSort.h"
#include "features/activities/LevelAwardManager.h"
#include "features/activities/UIaward_panel.h"
#include "features/items/ConsumeManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/ZtUIEventListener.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIScrollView.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(LevelAwardItem, engine::MonoBehaviour) {}
ZT_SCRIPT(UILevelAwardPanel, UIPanelBase) {}

namespace {
LevelAwardManager* Awards() { return Singleton<LevelAwardManager>::GetInstance(); }
}  // namespace

// --- LevelAwardItem --------------------------------------------------------------------------

void LevelAwardItem::Initialization() {
    // Both Awake and Init call this, so the lookups are done whichever comes first; the flag turns
    // the second call into a no-op.
    if (initialized_) return;
    initialized_ = true;
    engine::GameObject* root = gameObject();
    des_ = ObjectCommon::GetChildUILabel(root, DesPath);
    level_ = ObjectCommon::GetChildUILabel(root, LevelPath);
    awards_ = ObjectCommon::GetChildComponent<UIGrid>(root, AwardGridPath);
    slotTemplate_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, SlotTemplatePath);
    // Hidden because it serves as a pattern; ShowAwardList switches each copy on.
    if (slotTemplate_) slotTemplate_->gameObject()->SetActive(false);
    claim_ = ObjectCommon::GetChildUIButton(root, ClaimBtnPath);
    claimSprite_ = ObjectCommon::GetChildUISprite(root, ClaimBtnPath);
    claimed_ = ObjectCommon::GetChild(root, ClaimedPath);
    if (engine::GameObject* button = ObjectCommon::GetChild(root, ClaimBtnPath))
        ZtUIEventListener::Get(button)->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { ClickGetAward(); });
    ObjectCommon::SetActive(claimed_.get(), false);
}

// Sets the row and both levels before the Show methods, which read them from the fields. A null
// row leaves the item as it was.
void LevelAwardItem::Init(const ConfLevelAwardList* row, int playerLevel) {
    if (!row) return;
    Initialization();
    row_ = row;
    playerLevel_ = playerLevel;
    targetLevel_ = row->target_level();
    ShowLevelDes();
    ShowBtnState();
    ShowAwardList();
}

// Needs row_ to be set, so call it through Init.
void LevelAwardItem::ShowLevelDes() {
    if (des_) des_->set_text(row_->des());
    if (level_)
        level_->set_text(runtime::Format(
            Singleton<StaticStringMgr>::GetInstance()->GetStaticString(0, UIGrowupAward::LevelKey), playerLevel_,
            targetLevel_));
}

// Picks one of three looks. With player level 12 and target 20 the button stays visible but gray,
// so that a tap still reaches ClickGetAward. At exactly 20 the row counts as reached, and the
// claim record decides between button and marker.
void LevelAwardItem::ShowBtnState() {
    engine::GameObject* button = claim_ ? claim_->gameObject() : nullptr;
    if (playerLevel_ < targetLevel_) {
        ObjectCommon::SetActive(button, true);
        if (claimSprite_) claimSprite_->set_spriteName(LockedSprite);
        ObjectCommon::SetActive(claimed_.get(), false);
        return;
    }
    if (claimSprite_) claimSprite_->set_spriteName(ReadySprite);
    const bool claimed = Awards()->IsGetAward(targetLevel_);
    ObjectCommon::SetActive(button, !claimed);
    ObjectCommon::SetActive(claimed_.get(), claimed);
}

void LevelAwardItem::ShowAwardList() {
    if (!awards_) return;
    // Clearing first keeps a repeated Init from adding a second set of slots.
    ObjectCommon::DestoryChildren(awards_->gameObject());
    const auto entries = row_ ? ConsumeManager::GetConsumeInfoList(row_->award_list()) : std::nullopt;
    if (entries && slotTemplate_) {
        for (const ConsumeInfo& entry : *entries) {
            UIItemNormalScr* slot = ObjectCommon::Instantiate(slotTemplate_.get(), awards_->gameObject());
            if (!slot) continue;
            slot->gameObject()->SetActive(true);
            PackItemHelpFunction::FreshUIPackNormalItem(slot, entry.itemId, entry.count);
        }
    }
    awards_->Reposition();
}

// Counts the entries of the award list, not their quantities: two entries with counts 5 and 10
// give 2. Without a row or a usable list the result is 0.
int LevelAwardItem::GetItemTypeNum() const {
    if (!row_) return 0;
    const auto entries = ConsumeManager::GetConsumeInfoList(row_->award_list());
    return entries ? static_cast<int>(entries->size()) : 0;
}

// Compares against the level handed over at Init, so the rows have to be rebuilt when the player
// levels up; OnLevelUpFlush sees to that.
void LevelAwardItem::ClickGetAward() {
    if (playerLevel_ < targetLevel_) {
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(LevelTooLowCode, targetLevel_);
        return;
    }
    Awards()->SendLevelAwardGetAwardReq(targetLevel_);
}

// --- UILevelAwardPanel -----------------------------------------------------------------------

void UILevelAwardPanel::Initialization() {
    engine::GameObject* root = gameObject();
    grid_ = ObjectCommon::GetChildComponent<UIGrid>(root, GridPath);
    scroll_ = ObjectCommon::GetChildUIScrollView(root, ScrollPath);
    rowTemplate_ = ObjectCommon::GetChild(root, RowTemplatePath);
    ObjectCommon::SetActive(rowTemplate_.get(), false);
}

// Resets the scroll position on opening. The event handlers call Init directly and skip this
// reset.
void UILevelAwardPanel::OnShow() {
    if (!scroll_) return;
    scroll_->ResetPosition();
    Init();
}

void UILevelAwardPanel::OnRegisterEvent() {
    RegisterEvent(2, LevelAwardManager::ClaimedEvent, ZT_DELEGATE(this, &UILevelAwardPanel::OnFlushList));
    RegisterEvent(2, LevelChangedEvent, ZT_DELEGATE(this, &UILevelAwardPanel::OnLevelUpFlush));
}

void UILevelAwardPanel::OnFlushList(const ClientEvent&) {
    Singleton<AwardMgr>::GetInstance()->SendHubButtnRedPoint();
    Init();
}

void UILevelAwardPanel::OnLevelUpFlush(const ClientEvent&) {
    Singleton<AwardMgr>::GetInstance()->SendHubButtnRedPoint();
    Init();
}

// While the user entity or its attributes are not there, the list drawn before stays as it is.
void UILevelAwardPanel::Init() {
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!user || !user->get_Attributes()) return;
    playerLevel_ = user->get_Attributes()->get_level();
    ShowList();
}

void UILevelAwardPanel::ShowList() {
    if (!grid_) return;
    // Clears before the checks below, so a missing or empty config leaves an empty grid instead of
    // old rows.
    ObjectCommon::DestoryChildren(grid_->gameObject());
    const ConfLevelAward* config = Awards()->config();
    if (!config || config->level_award_list().empty() || !rowTemplate_) return;
    std::vector<LevelAwardItemSort> entries;
    // The loop variable is a reference, so the stored pointer leads into the config's own list and
    // stays usable after the loop, as long as the config lives.
    for (const ConfLevelAwardList& row : config->level_award_list())
        entries.push_back(LevelAwardItemSort::Of(row.target_level(), Awards()->IsGetAward(row.target_level()), &row));
    // Has to come before the cloning, since the copies are added to the grid in this order.
    CCompareFunc::Sort(entries);
    for (const LevelAwardItemSort& entry : entries) {
        engine::GameObject* copy = ObjectCommon::Instantiate(rowTemplate_.get(), grid_->gameObject());
        if (!copy) continue;
        // The template is inactive, so each copy has to be switched on. Init runs the widget
        // lookup itself if Awake has not done so yet.
        copy->SetActive(true);
        ObjectCommon::GetComponentAddIfNotExist<LevelAwardItem>(copy)->Init(entry.row, playerLevel_);
    }
    grid_->Reposition();
}

}  // namespace zt
