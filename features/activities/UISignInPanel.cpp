/*
 * Shows a monthly sign-in calendar beside a pager of awards for accumulated sign-ins. OnShow only
 * asks for the data; the page is drawn when the redraw event reaches Init, which first refreshes
 * SignInManager and then runs the Show and Set methods that read it. Day cells and award slots are
 * pooled: existing grid children are hidden, then reused, and new ones are cloned only when there
 * are too few. The progress counts and the index of the award on view live in the manager, not in
 * the panel. Apart from paging and item tips, the buttons lead to requests, and the page itself
 * waits for the next redraw.
 */
#include "features/activities/UISignInPanel.h"

#include "config/ConfAward.h"
#include "features/activities/SignInManager.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIToggle.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIScrollView.h"
#include "ui/ZtUIEventListener.h"

namespace zt {

ZT_SCRIPT(SignInItem, engine::MonoBehaviour) {}
ZT_SCRIPT(UISignInPanel, UIPanelBase) {}

namespace {
SignInManager* SignIns() { return Singleton<SignInManager>::GetInstance(); }
std::string Text(const char* key) { return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(0, key); }

// Assigning onClick replaces an earlier handler, so attaching again to the same object doesn't run
// the action twice.
void OnClick(engine::GameObject* target, std::function<void()> action) {
    if (target)
        ZtUIEventListener::Get(target)->onClick =
            ZtUIEventListener::VoidDelegate([action = std::move(action)](engine::GameObject*) { action(); });
}

// SetDisbale takes the opposite sense, true for disabled, so the flag is turned round here once
// for the panel's buttons.
void Enable(UIButton* button, bool enabled) {
    if (button) button->SetDisbale(!enabled);
}

// Splits at ',' and at the full-width comma.
std::vector<std::string> SplitCommas(const std::string& text) {
    // The UTF-8 form of the full-width comma is three bytes long, so the loop has to step over all
    // three on a match.
    static const std::string fullWidth = "\xEF\xBC\x8C";
    std::vector<std::string> parts;
    std::string current;
    // Works byte by byte. Separators at the ends give empty parts, so "2," yields "2" and "", and
    // an empty text yields one empty part. Near the end of the text, compare sees a shorter piece
    // and simply finds no match.
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == ',') {
            parts.push_back(std::move(current));
            // A moved-from string has an unspecified value, so it is cleared before the next part
            // is gathered.
            current.clear();
            ++i;
        } else if (text.compare(i, fullWidth.size(), fullWidth) == 0) {
            parts.push_back(std::move(current));
            current.clear();
            i += fullWidth.size();
        } else {
            current += text[i++];
        }
    }
    parts.push_back(std::move(current));
    return parts;
}
}  // namespace

// --- SignInItem ------------------------------------------------------------------------------

void SignInItem::Initialization() {
    // Init calls this on every redraw, and pooled cells are filled many times; the flag keeps the
    // lookups and the click handler to the first time.
    if (initialized_) return;
    initialized_ = true;
    engine::GameObject* root = gameObject();
    slot_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, SlotPath);
    day_ = ObjectCommon::GetChildUILabel(root, DayPath);
    signed_ = ObjectCommon::GetChild(root, SignedPath);
    next_ = ObjectCommon::GetChild(root, NextPath);
    for (int i = 0; i < 2; ++i) vips_[i] = ObjectCommon::GetChild(root, VipPaths[i]);
    button_ = root->GetComponent<UIButton>();
    toggle_ = root->GetComponent<UIToggle>();
    OnClick(root, [this] { ClickMe(); });
}

// day counts from 0 while the label shows day + 1. With SignTimes = 5, cells 0 to 4 are signed,
// and cell 5 gets the next marker and the label number 6.
void SignInItem::Init(int day, const ConfMonthAward* row, bool isSigned) {
    Initialization();
    ObjectCommon::SetActive(next_.get(), day == SignIns()->SignTimes);
    if (!row) return;
    const auto entries = ConsumeManager::GetConsumeInfoList(row->award_list());
    // A cell has a single item slot, so only an award list with exactly one entry is drawn.
    if (!entries || entries->size() != 1) return;
    const ConsumeInfo& entry = entries->front();
    PackItemHelpFunction::FreshUIPackNormalItem(slot_.get(), entry.itemId, entry.count);
    itemId = entry.itemId;
    if (day_) day_->set_text(runtime::Format(Text(DayKey), day + 1));
    if (!row->award_multiple().empty()) {
        const auto multiple = GetAwardMultiple(row->award_multiple());
        // Only the first number picks the badge. A text with fewer than two parts gives no value,
        // and the 0 passed then hides both badges.
        ShowVIPSpr(multiple ? multiple->first : 0);
    }
    ObjectCommon::SetActive(signed_.get(), isSigned);
}

// Reads two numbers from a text such as "2,3", which gives first = 2 and second = 3. Further parts
// are ignored.
std::optional<AwardMultiple> SignInItem::GetAwardMultiple(const std::string& text) {
    if (text.empty()) return std::nullopt;
    const std::vector<std::string> parts = SplitCommas(text);
    if (parts.size() < 2) return std::nullopt;
    AwardMultiple values;
    // A value that does not read counts as 0, as the badge then shows none.
    if (!runtime::Int32::TryParse(parts[0], values.first)) values.first = 0;
    if (!runtime::Int32::TryParse(parts[1], values.second)) values.second = 0;
    return values;
}

// Sets both badges on each call, so changing from type 1 to type 2 also hides the first one.
void SignInItem::ShowVIPSpr(std::int32_t type) {
    ObjectCommon::SetActive(vips_[0].get(), type == 1);
    ObjectCommon::SetActive(vips_[1].get(), type == 2);
}

void SignInItem::ClickMe() { Singleton<ItemTipsManager>::GetInstance()->ShowItemTipsPanel(itemId); }

// --- UISignInPanel ---------------------------------------------------------------------------

void UISignInPanel::Initialization() {
    engine::GameObject* root = gameObject();
    scroll_ = ObjectCommon::GetChildUIScrollView(root, ScrollPath);
    grid_ = ObjectCommon::GetChildComponent<UIGrid>(root, GridPath);
    dayTemplate_ = ObjectCommon::GetChild(root, DayTemplatePath);
    awardGrid_ = ObjectCommon::GetChildComponent<UIGrid>(root, AwardGridPath);
    slotTemplate_ = ObjectCommon::GetChild(root, SlotTemplatePath);
    // The templates exist only to be cloned, so they stay hidden; SetDays and
    // SetAccumulateAwardList switch their clones on.
    ObjectCommon::SetActive(dayTemplate_.get(), false);
    ObjectCommon::SetActive(slotTemplate_.get(), false);
    // The scroll jump hangs on the layout callback because it has to follow the placing of the
    // cells.
    if (grid_) grid_->onReposition = UIGrid::OnReposition([this] { GridReposition(); });
    signBtn_ = ObjectCommon::GetChildUIButton(root, SignBtnPath);
    replenishBtn_ = ObjectCommon::GetChildUIButton(root, ReplenishBtnPath);
    getBtn_ = ObjectCommon::GetChildUIButton(root, GetBtnPath);
    leftBtn_ = ObjectCommon::GetChildUIButton(root, LeftBtnPath);
    rightBtn_ = ObjectCommon::GetChildUIButton(root, RightBtnPath);
    signCount_ = ObjectCommon::GetChildUILabel(root, SignCountPath);
    monthTitle_ = ObjectCommon::GetChildUILabel(root, MonthTitlePath);
    boxTitle_ = ObjectCommon::GetChildUILabel(root, BoxTitlePath);
    replenishCount_ = ObjectCommon::GetChildUILabel(root, ReplenishCountPath);
    getLabel_ = ObjectCommon::GetChildUILabel(root, GetBtnLabelPath);
    accumulateCount_ = ObjectCommon::GetChildUILabel(root, AccumulateCountPath);
    OnClick(ObjectCommon::GetChild(root, SignBtnPath), [this] { ClickSign(); });
    OnClick(ObjectCommon::GetChild(root, LeftBtnPath), [this] { ClickLeft(); });
    OnClick(ObjectCommon::GetChild(root, RightBtnPath), [this] { ClickRight(); });
    OnClick(ObjectCommon::GetChild(root, GetBtnPath), [this] { ClickGetAward(); });
    OnClick(ObjectCommon::GetChild(root, ReplenishBtnPath), [this] { ClickReplenishSignin(); });
}

UILabel* UISignInPanel::label(const char* path) const { return ObjectCommon::GetChildUILabel(gameObject(), path); }

void UISignInPanel::OnShow() {
    // GridReposition moves the view by a relative amount, which only lands in the right place when
    // the view starts from the top.
    if (scroll_) scroll_->ResetPosition();
    SignInManager::SigninInfoRequest();
}

void UISignInPanel::OnRegisterEvent() {
    RegisterEvent(2, SignInManager::RedrawEvent, ZT_DELEGATE(this, &UISignInPanel::Init));
}

// InitData comes first, as the calls after it read the manager's values. The event's first
// parameter says whether this redraw may scroll to the current day.
void UISignInPanel::Init(const ClientEvent& event) {
    SignIns()->InitData();
    SetTitle();
    SetDays(event.GetParameter<bool>(0));
    SetAccumulateAward();
    ShowSignInBtn();
    ShowReplenishSign();
    ShowAccumulateBtn();
    ShowAccumulateNum();
}

void UISignInPanel::SetTitle() {
    if (signCount_) signCount_->set_text(runtime::Format(Text(SignCountKey), SignIns()->SignTimes));
    if (const ConfMonth* month = SignIns()->get_ConfMonth(); month && monthTitle_) monthTitle_->set_text(month->title());
}

void UISignInPanel::SetDays(bool scroll) {
    // Kept in a field because GridReposition reads it later, when the grid does its layout.
    scroll_flag_ = scroll;
    const ConfMonth* month = SignIns()->get_ConfMonth();
    if (!month || month->award().empty() || !grid_) return;
    engine::Transform* gridTransform = grid_->transform();
    // Hiding every cell first deals with a shorter month: after 31 days, a month of 28 leaves the
    // last three cells hidden.
    for (engine::Transform* child : gridTransform->children()) child->gameObject()->SetActive(false);
    const auto& days = month->award();
    for (std::size_t i = 0; i < days.size(); ++i) {
        engine::GameObject* cell = nullptr;
        // A clone becomes a child of the grid, so the child count grows with i and each new cell
        // lands at its own day's index.
        if (i < gridTransform->children().size()) {
            cell = gridTransform->children()[i]->gameObject();
        } else if (dayTemplate_) {
            cell = ObjectCommon::Instantiate(dayTemplate_.get(), grid_->gameObject());
            cell->SetName("Day" + std::to_string(i));
            if (!cell->GetComponent<SignInItem>()) cell->AddComponent<SignInItem>();
        }
        if (!cell) continue;
        cell->SetActive(true);
        if (SignInItem* item = cell->GetComponent<SignInItem>())
            item->Init(static_cast<int>(i), &days[i], static_cast<std::int32_t>(i) < SignIns()->SignTimes);
    }
    // One layout for the whole grid, so its scroll rule runs once.
    grid_->repositionNow = true;
}

// Scrolls down once the next day to sign lies in the last three rows. With 31 days in 6 columns,
// rows is (31 + 5) / 6 = 6 and k is 3, so the jump starts at SignTimes = 18, the first cell of the
// fourth row, and covers three cell heights less ScrollMargin.
void UISignInPanel::GridReposition() {
    // A maxPerLine of 0 or less counts as one column, which also keeps the division below from
    // dividing by zero.
    const int columns = grid_ ? (grid_->maxPerLine > 0 ? grid_->maxPerLine : 1) : 6;
    const ConfMonth* month = SignIns()->get_ConfMonth();
    const int days = month ? static_cast<int>(month->award().size()) : 31;
    const int rows = (days + columns - 1) / columns;
    const int k = rows - 3;
    if (SignIns()->SignTimes >= columns * k && scroll_flag_ && scroll_) {
        const float cellHeight = grid_ ? grid_->cellHeight : 0.0f;
        scroll_->MoveRelative({0.0f, k * cellHeight - ScrollMargin, 0.0f});
    }
}

void UISignInPanel::SetAccumulateAward() {
    SetAccumulateAwardList(SignIns()->GetAccumulateAward());
    ShowBoxTitle();
}

void UISignInPanel::ShowBoxTitle() {
    if (!boxTitle_) return;
    // When the index has no title, the label keeps its earlier text.
    if (auto title = SignIns()->GetAccumulateTitle(SignIns()->AccumulateSignInDaysIndex)) boxTitle_->set_text(*title);
}

// The slots are hidden before the check on entries, so a missing or empty list shows an empty box
// and not the previous awards.
void UISignInPanel::SetAccumulateAwardList(const std::optional<std::vector<ConsumeInfo>>& entries) {
    if (!awardGrid_) return;
    engine::Transform* gridTransform = awardGrid_->transform();
    for (engine::Transform* child : gridTransform->children()) child->gameObject()->SetActive(false);
    if (!entries || entries->empty() || !slotTemplate_) return;
    for (std::size_t i = 0; i < entries->size(); ++i) {
        engine::GameObject* slot = i < gridTransform->children().size()
                                       ? gridTransform->children()[i]->gameObject()
                                       : ObjectCommon::Instantiate(slotTemplate_.get(), awardGrid_->gameObject());
        slot->SetActive(true);
        PackItemHelpFunction::FreshUIPackNormalItem(slot->GetComponent<UIItemNormalScr>(), (*entries)[i].itemId,
                                                    (*entries)[i].count);
    }
    // Lays the slots out at once, unlike SetDays, which leaves the layout to the grid.
    awardGrid_->Reposition();
}

void UISignInPanel::ShowSignInBtn() { Enable(signBtn_.get(), !SignIns()->TodayIsSign); }

void UISignInPanel::ShowReplenishSign() {
    const std::int32_t left = SignIns()->ReplenishSignNum;
    if (replenishCount_) {
        // The count is hidden at 0, and its text is then left alone; the button below is disabled
        // by the same test.
        replenishCount_->gameObject()->SetActive(left > 0);
        if (left > 0) replenishCount_->set_text(runtime::Format(Text(ReplenishCountKey), left));
    }
    Enable(replenishBtn_.get(), left > 0);
}

// There are three cases: a claimable award enables the button, one already taken disables it and
// shows the "got" text, and one not yet earned disables it but keeps the "get" text.
void UISignInPanel::ShowAccumulateBtn() {
    const int index = SignIns()->AccumulateSignInDaysIndex;
    const bool claimable = SignIns()->IsGetAccumulateAward(index);
    Enable(getBtn_.get(), claimable);
    if (getLabel_)
        getLabel_->set_text(Text(!claimable && SignIns()->IsAccumulateAwardGet(index) ? GotTextKey : GetTextKey));
}

void UISignInPanel::ShowAccumulateNum() {
    if (accumulateCount_)
        accumulateCount_->set_text(
            runtime::Format(Text(SignInManager::AccumulateTitleKey), SignIns()->AccumulateSignNum));
}

// The index is read back from the manager after the change, so the awards, title and button all
// follow the value it stored, even if that isn't the old one plus delta. The day grid isn't
// redrawn.
void UISignInPanel::Step(int delta) {
    SignIns()->SetAccumulateSignInDaysIndex(SignIns()->AccumulateSignInDaysIndex + delta);
    SetAccumulateAwardList(SignIns()->GetAccumulateAward(SignIns()->AccumulateSignInDaysIndex));
    ShowBoxTitle();
    ShowAccumulateBtn();
}

void UISignInPanel::ClickSign() { SignInManager::SignIn(); }

void UISignInPanel::ClickGetAward() { SignIns()->ObtainAccumulateSigninAward(); }

// The request goes out only from the delegate given to the dialog, after the player has seen the
// cost. That delegate captures nothing from the panel, so it still works if the panel has closed
// by then.
void UISignInPanel::ClickReplenishSignin() {
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        1, runtime::Format(Text(ReplenishConfirmKey), SignIns()->GetReplenishSigninCost()), Text(ReplenishTitleKey),
        nullptr, DialogBoxManager::ParamDelegate([](const runtime::Box&) { SignInManager::ReplenishSignin(); }));
}

}  // namespace zt
