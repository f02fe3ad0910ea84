/*
 * Runs the award window, its growth-fund page and the rows of that page. The window sorts and
 * filters the configured tabs, keeps the selected sub-panel as a name and an index, and opens or
 * closes it by name through the panel manager. Its event either refreshes the red points or
 * switches the selection. The page rebuilds its list on show and on its two events; each row
 * stores purchase and level state when it is bound, and a claim click decides from that stored
 * state.
 */
#include "features/activities/UIaward_panel.h"

#include <algorithm>

#include "config/ConfCommonTips.h"
#include "core/ClientEventManager.h"
#include "features/activities/AwardMgr.h"
#include "features/activities/AwardMsgHandler.h"
#include "features/activities/AwardTagItem.h"
#include "features/activities/LevelAwardManager.h"
#include "features/items/CCurrencyTopPanel.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "features/shop/ChargeManager.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/UIListView.h"
#include "ui/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(UIaward_panel, UIPanelBase) {}
ZT_SCRIPT(UIpanel_award_growup, UIPanelBase) {}
ZT_SCRIPT(UIGrowupAward, UIListItem) {}

namespace {
AwardMgr* Awards() { return Singleton<AwardMgr>::GetInstance(); }
ZtUIManager* Panels() { return SingleBase<ZtUIManager>::GetInstance(); }

// Adapts a plain action to the listener's signature, dropping the clicked object. A null target is
// ignored, and assigning onClick replaces an earlier handler rather than adding to it.
void OnClick(engine::GameObject* target, std::function<void()> action) {
    if (target)
        ZtUIEventListener::Get(target)->onClick =
            ZtUIEventListener::VoidDelegate([action = std::move(action)](engine::GameObject*) { action(); });
}

// Gives 0 while there is no user entity or it has no attributes, so an award needing level 0 or
// more then counts as not reached.
int PlayerLevel() {
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    return user && user->get_Attributes() ? user->get_Attributes()->get_level() : 0;
}
}  // namespace

// --- UIaward_panel ---------------------------------------------------------------------------

void UIaward_panel::OnStart() {
    engine::GameObject* root = gameObject();
    OnClick(ObjectCommon::GetChild(root, CloseBtnPath), [this] { ClickClose(); });
    // Added only when absent, so an object that already carries the component does not get a
    // second one.
    if (engine::GameObject* bar = ObjectCommon::GetChild(root, CurrencyPath); bar && !bar->GetComponent<CCurrencyTopPanel>())
        bar->AddComponent<CCurrencyTopPanel>();
    tabs_ = ObjectCommon::GetChildUIListView(root, TabListPath);
}

void UIaward_panel::OnShow() {
    std::int32_t jump = NoJump;
    // An argument that is not an int is ignored and leaves NoJump.
    if (!args.empty())
        if (const int* type = args[0].Get<int>()) jump = *type;
    // The order matters: a selection that is no longer open is dropped first, so that ShowLeftList
    // can choose another. The red points need the rows it creates, and Show needs the name it
    // settles on.
    CheckCloseType();
    ShowLeftList(jump);
    UpdateRedPoint();
    Show();
}

void UIaward_panel::CheckCloseType() {
    if (selectedIndex_ != -1 && !CheckOpenState(selectedIndex_)) {
        // The empty name is what lets ShowLeftList pick a new tab; the index is reset with it so
        // that the two stay a pair.
        selectedName_.clear();
        selectedIndex_ = -1;
    }
}

// Just these two tabs can be closed; any other index counts as open.
bool UIaward_panel::CheckOpenState(std::int32_t index) {
    if (index == AwardMgr::GrowupIndex) return Awards()->IsShowGrowup();
    if (index == AwardMgr::LevelAwardIndex) return Singleton<LevelAwardManager>::GetInstance()->IsShowLevelAwardLeftTag();
    return true;
}

int UIaward_panel::CompareFunc(const ConfAwardDetail* a, const ConfAwardDetail* b) {
    if (!a || !b) return 0;
    // Compared rather than subtracted, so weights far apart cannot overflow; 2 against 5 gives -1
    // and puts the lighter row first.
    return a->weight() < b->weight() ? -1 : (a->weight() > b->weight() ? 1 : 0);
}

void UIaward_panel::ShowLeftList(std::int32_t jump) {
    if (!tabs_) return;
    tabs_->Clear();
    // Held by reference, so the sort below reorders the manager's own list and not a copy.
    std::vector<const ConfAwardDetail*>& rows = Awards()->tabRows();
    if (rows.empty()) return;
    // Stable, so rows of equal weight keep the configuration's order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ConfAwardDetail* a, const ConfAwardDetail* b) { return CompareFunc(a, b) < 0; });
    // Without a jump the name is empty, and the test below rejects an empty name, so a row with no
    // func_type is not mistaken for the target.
    const std::string jumpName = jump == NoJump ? std::string() : FunctionBtnTypeName(jump);
    for (const ConfAwardDetail* row : rows) {
        if (!row || !CheckOpenState(row->index())) continue;
        // With no selection, the first open row by weight becomes it. A row matching the jump
        // takes the selection over, while a jump to a closed or unlisted tab matches nothing and
        // leaves it alone.
        if (selectedName_.empty() || (!jumpName.empty() && jumpName == row->func_type())) {
            selectedName_ = row->param1();
            selectedIndex_ = row->index();
        }
        tabs_->AddDataItem<AwardTagItem>(runtime::Box(AwardTagData{row, selectedName_}));
    }
    tabs_->ChangeAllItem();
}

void UIaward_panel::UpdateRedPoint() {
    if (!tabs_) return;
    for (AwardTagItem* row : tabs_->GetInstanceList<AwardTagItem>())
        if (row) row->UpdateReadPoint(Awards()->GetIsShowRedPointByIndex(row->tabIndex()));
}

void UIaward_panel::Show() { Panels()->ShowPanel(selectedName_, true); }

void UIaward_panel::OnClose() {
    // A jump argument left in place could move the selection again on a later show.
    args.clear();
    CloseWindows();
}

// The sub-panel is a panel of its own to the manager, so it has to be closed by name along with
// the window.
void UIaward_panel::CloseWindows() { Panels()->ShowPanel(selectedName_, false); }

void UIaward_panel::OnRegisterEvent() {
    RegisterEvent(2, AwardMgr::AwardViewEvent, ZT_DELEGATE(this, &UIaward_panel::OnRefreshAwardPanel));
}

void UIaward_panel::OnRefreshAwardPanel(const ClientEvent& event) {
    // The first parameter selects the kind; the name and index are read only for a switch, so a
    // red-point event need not carry them.
    const int kind = event.GetParameter<int>(0);
    if (kind == AwardMgr::ViewRefreshRedPoint) {
        UpdateRedPoint();
    } else if (kind == AwardMgr::ViewSwitchPanel) {
        // Both must change together: Show and CloseWindows use the name, while CheckCloseType
        // judges by the index.
        selectedName_ = event.GetParameter<std::string>(1);
        selectedIndex_ = event.GetParameter<int>(2);
        Show();
    }
}

void UIaward_panel::ClickClose() { Panels()->ShowPanel(PanelName, false); }

// --- UIpanel_award_growup --------------------------------------------------------------------

void UIpanel_award_growup::InitComponents() {
    engine::GameObject* root = gameObject();
    buy_ = ObjectCommon::GetChild(root, BuyBtnPath);
    OnClick(buy_.get(), [this] { OnPurchaseBtnClick(); });
    bought_ = ObjectCommon::GetChild(root, BoughtPath);
    list_ = ObjectCommon::GetChildUIListView(root, ListPath);
}

void UIpanel_award_growup::OnShow() {
    Awards()->set_firstTipState(false);
    ShowGrowupInfo();
}

void UIpanel_award_growup::OnRegisterEvent() {
    RegisterEvent(2, AwardMgr::GrowupEvent, ZT_DELEGATE(this, &UIpanel_award_growup::OnFlushGrowupAward));
    // A level change can turn a grey claim button active, so it rebuilds the rows just as a fund
    // event does.
    RegisterEvent(2, LevelChangeEvent, ZT_DELEGATE(this, &UIpanel_award_growup::OnFlushGrowupAward));
}

void UIpanel_award_growup::ShowGrowupInfo() {
    const bool bought = Awards()->IsPurchasedFund();
    // The two are opposites, so either the buy button or the bought marker is shown, not both.
    ObjectCommon::SetActive(buy_.get(), !bought);
    ObjectCommon::SetActive(bought_.get(), bought);
    if (!list_) return;
    list_->Clear();
    // The box holds the pointer, not a copy of the record, so the record must stay alive while
    // rows use it. OnInitItem asks for this same pointer type.
    for (const ConfGrowupAwardItem* item : Awards()->GetGrowupAward()) list_->AddDataItem<UIGrowupAward>(runtime::Box(item));
}

// The one way this page spends money: the charge layer's payment of the
// growth-fund goods, which ends at the platform's own purchase.
void UIpanel_award_growup::OnPurchaseBtnClick() {
    ChargeManager* charges = ChargeManager::GetInstance();
    charges->Payment(charges->GetSpChargeId(ChargeManager::GrowthFundType));
}

// --- UIGrowupAward ---------------------------------------------------------------------------

void UIGrowupAward::Awake() {
    engine::GameObject* root = gameObject();
    desc_ = ObjectCommon::GetChildUILabel(root, DescPath);
    level_ = ObjectCommon::GetChildUILabel(root, LevelPath);
    claimed_ = ObjectCommon::GetChild(root, ClaimedPath);
    slot_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, SlotPath);
    claim_ = ObjectCommon::GetChildUIButton(root, ClaimBtnPath);
    OnClick(ObjectCommon::GetChild(root, ClaimBtnPath), [this] { OnAwardBtnClick(); });
}

void UIGrowupAward::OnInitItem() {
    const ConfGrowupAwardItem* const* bound = get_data().Get<const ConfGrowupAwardItem*>();
    // Covers both data of another type and a boxed null pointer; the row then keeps its former
    // content.
    if (!bound || !*bound) return;
    const ConfGrowupAwardItem& item = **bound;
    const int level = PlayerLevel();
    awardId = item.id();
    needLevel = item.level();
    // Purchase and level state are stored for OnAwardBtnClick, which does not query them again;
    // the page's events refresh them by rebuilding the list.
    isBuy = Awards()->IsPurchasedFund();
    // Strictly above: with a required level of 30, a player at 30 has not reached it and one at 31
    // has.
    levelReached = level > needLevel;
    if (desc_) desc_->set_text(item.desc());
    if (level_)
        level_->set_text(runtime::Format(Singleton<StaticStringMgr>::GetInstance()->GetStaticString(0, LevelKey), level,
                                         needLevel));
    SetAwards(item.award());
    const bool claimed = Awards()->GetGrowupState(awardId);
    ObjectCommon::SetActive(claimed_.get(), claimed);
    if (claim_) {
        claim_->gameObject()->SetActive(!claimed);
        // The same test as in OnAwardBtnClick, so a button that is not grey is one whose click
        // sends the claim.
        claim_->SetGray(!(isBuy && levelReached));
    }
}

void UIGrowupAward::SetAwards(const std::string& award) {
    const auto entries = ConsumeManager::GetConsumeInfoList(award);
    if (!slot_) return;
    if (!entries || entries->empty()) {
        slot_->gameObject()->SetActive(false);
        return;
    }
    // Switched on again explicitly, since an earlier binding with no award may have hidden the
    // slot.
    slot_->gameObject()->SetActive(true);
    // The row has a single slot, so only the first entry of a longer award is displayed.
    PackItemHelpFunction::FreshUIPackNormalItem(slot_.get(), entries->front().itemId, entries->front().count);
}

void UIGrowupAward::OnAwardBtnClick() {
    MsgCodeManager* codes = SingleBase<MsgCodeManager>::GetInstance();
    // The purchase outranks the level in the answers: bought at level 20 with 30 required reports
    // the level, passing 30 along, while a player who has not bought gets the purchase message
    // whatever the level.
    if (isBuy && levelReached)
        AwardMsgHandler::SendGrowthFundGetAwardRequest(awardId);
    else if (isBuy)
        codes->ParseMsg(LevelTooLowCode, needLevel);
    else
        codes->ParseMsg(NotBoughtCode, runtime::BoxArray());
}

}  // namespace zt
