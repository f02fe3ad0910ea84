/*
 * Shows one of two gift ladders, picked by the award type that OnShow reads from the marriage
 * manager. The panel fills the title, portraits and progress bar, then adds a list row per
 * configured gift. A row keeps its own copy of the gift and asks the marriage manager whether it
 * is out of reach, claimed or claimable, which decides its button, status mark and red dot.
 * Anniversary rows send the player to an NPC, while intimacy rows send the claim themselves. Gift
 * events refresh the intimacy ladder while it is showing.
 */
#include "features/social/UImarry_award_panel.h"

#include <string>

#include "config/ConfItemBase.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/ConfigTextFormat.h"
#include "features/items/ConsumeManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "features/social/MarryConfig.h"
#include "features/social/MarryManager.h"
#include "features/social/MarryPanelCommon.h"
#include "features/social/MarryMsgHandler.h"
#include "features/social/PortraitManager.h"
#include "features/social/PresentGiftMsgHandler.h"
#include "features/tasks/OpenFunctionManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIProgressBar.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/ZtUIEventListener.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(UImarry_award_panel, UIPanelBase) {}
ZT_SCRIPT(UIMarryGiftItem, UIListItem) {}
ZT_SCRIPT(UIMarryKeyDayGiftItem, UIMarryGiftItem) {}
ZT_SCRIPT(UIMarryPointGiftItem, UIMarryGiftItem) {}

namespace {

using marrypanel::Marry;
using marrypanel::Text;
using marrypanel::OnClick;
using marrypanel::SetActive;

MarryConfig* Config() { return MarryConfig::get_instance(); }

// Null when there is no user entity, so callers have to test it.
const pb::PBPlayerMainData* OwnData() {
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    return user ? user->get_PlayerData() : nullptr;
}

}  // namespace

// --- the panel -------------------------------------------------------------------------------

void UImarry_award_panel::OnStart() {
    engine::GameObject* root = gameObject();
    title_ = ObjectCommon::GetChildUILabel(root, TitlePath);
    left_ = ObjectCommon::GetChildComponent<UIRenderTextureAtlasIcon>(root, LeftIconPath);
    right_ = ObjectCommon::GetChildComponent<UIRenderTextureAtlasIcon>(root, RightIconPath);
    list_ = ObjectCommon::GetChildUIListView(root, ListPath);
    if (engine::GameObject* row = ObjectCommon::GetChild(root, RowPath)) {
        // The row is just the pattern for the list's items, so it is hidden to keep it from
        // showing as an entry of its own.
        row->SetActive(false);
        if (list_) list_->itemTemplate = row;
    }
    progress_ = ObjectCommon::GetChildComponent<UIProgressBar>(root, ProgressPath);
    days_ = ObjectCommon::GetChild(root, DaysPath);
    daysLabel_ = ObjectCommon::GetChildUILabel(root, DaysLabelPath);
    intimacy_ = ObjectCommon::GetChild(root, IntimacyPath);
    intimacyLabel_ = ObjectCommon::GetChildUILabel(root, IntimacyLabelPath);
    OnClick(ObjectCommon::GetChild(root, ClosePath), [this] { CloseSelf(); });
}

void UImarry_award_panel::OnRegisterEvent() {
    RegisterEvent(2, MarryManager::PointGiftEvent, ZT_DELEGATE(this, &UImarry_award_panel::PointGiftChanged));
    RegisterEvent(2, PresentGiftMsgHandler::GiftAnsweredEvent, ZT_DELEGATE(this, &UImarry_award_panel::OnFriendShipChanged));
}

void UImarry_award_panel::OnShow() {
    type_ = Marry()->get_awardType();
    // Zero means no ladder was chosen, so there is nothing to show.
    if (type_ == 0) {
        CloseSelf();
        return;
    }
    ShowTitle();
    ShowHeadInfo();
    ShowProgressInfo();
    ShowListView();
}

void UImarry_award_panel::ShowTitle() {
    // Type 1 is the sole special case here and in ShowProgressInfo; other values get the intimacy
    // ladder.
    if (title_) title_->set_text(Text(type_ == 1 ? KeyDayTitleKey : PointTitleKey));
}

void UImarry_award_panel::ShowHeadInfo() {
    const pb::PBPlayerMainData* own = OwnData();
    if (!own) return;
    // Without a partner the player stands on the left whatever their role, and the right portrait
    // is hidden.
    if (!Marry()->IsMarried()) {
        if (left_) PortraitManager::SetIcon(left_, own->role_face(), own->portrait_id(), false);
        if (right_) right_->gameObject()->SetActive(false);
        return;
    }
    // An earlier showing while unmarried may have hidden this portrait, so it has to be switched
    // on again.
    if (right_) right_->gameObject()->SetActive(true);
    // The husband stands on the left.
    UIRenderTextureAtlasIcon* ownIcon = Marry()->IsHusband() ? left_ : right_;
    UIRenderTextureAtlasIcon* partnerIcon = Marry()->IsHusband() ? right_ : left_;
    const pb::PBRoleMarryBase& partner = Marry()->GetMarryBase();
    if (ownIcon) PortraitManager::SetIcon(ownIcon, own->role_face(), own->portrait_id(), false);
    if (partnerIcon) PortraitManager::SetIcon(partnerIcon, partner.role_face(), partner.portrait_id(), false);
}

void UImarry_award_panel::ShowProgressInfo() {
    SetActive(days_.get(), type_ == 1);
    SetActive(intimacy_.get(), type_ != 1);
    if (type_ == 1)
        FlushJiNianRiProgressInfo();
    else
        FlushQinMiDuProgressInfo();
}

// Fills the day counter and the bar toward the gift step the config returns for the days married.
// With no such step, both keep what they showed before.
void UImarry_award_panel::FlushJiNianRiProgressInfo() {
    const int days = Marry()->GetElapsedDays(true);
    const auto* gift = Config()->GetKeyDayGiftAnim(days, true);
    if (!gift) return;
    if (daysLabel_) daysLabel_->set_text(FormatConfigText(Text(DaysProgressKey), days, gift->key_time()));
    // With 45 days and a step at 60 the bar stands at 0.75; from 60 on it stays at 1. The casts
    // matter, since integer division would give 0 until the step is reached. Testing the step
    // first also keeps a step of 0 out of the division once days is 0 or more.
    if (progress_)
        progress_->set_value(days >= gift->key_time() ? 1.0f
                                                      : static_cast<float>(days) / static_cast<float>(gift->key_time()));
}

// Works like the day version with intimacy points: 300 points toward a step of 400 read "300/400"
// and set the bar to 0.75.
void UImarry_award_panel::FlushQinMiDuProgressInfo() {
    const int points = Marry()->GetRelationship(true);
    const auto* gift = Config()->GetPointGiftAnim(points);
    if (!gift) return;
    if (intimacyLabel_) intimacyLabel_->set_text(FormatConfigText(IntimacyFormat, points, gift->point()));
    if (progress_)
        progress_->set_value(points >= gift->point() ? 1.0f
                                                     : static_cast<float>(points) / static_cast<float>(gift->point()));
}

void UImarry_award_panel::ShowListView() {
    if (!list_) return;
    // OnShow runs this on every opening, so the old rows must go first or the gifts would be
    // listed twice.
    list_->Clear();
    if (type_ == 1) {
        if (const auto* gifts = Config()->GetMarryKeyDayGiftList())
            for (const auto& gift : *gifts) list_->AddDataItem<UIMarryKeyDayGiftItem>(runtime::Box(gift));
    } else if (const auto* gifts = Config()->GetMarryPointGiftList()) {
        // Rows are added in config order. A row later uses its index to ask whether its gift was
        // claimed and to send the claim, so filtering or sorting here would point it at the wrong
        // gift.
        for (const auto& gift : *gifts) list_->AddDataItem<UIMarryPointGiftItem>(runtime::Box(gift));
    }
}

void UImarry_award_panel::PointGiftChanged(const ClientEvent&) {
    // The anniversary ladder does not depend on point gifts, so it is left alone.
    if (type_ == 2 && list_) list_->ChangeAllItem();
}

void UImarry_award_panel::OnFriendShipChanged(const ClientEvent&) {
    if (type_ != 2) return;
    // Answered gifts can change the intimacy, so the header's counter and bar are refreshed along
    // with the rows.
    ShowProgressInfo();
    if (list_) list_->ChangeAllItem();
}

void UImarry_award_panel::CloseSelf() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

// --- the rows --------------------------------------------------------------------------------

void UIMarryGiftItem::Awake() {
    UIListItem::Awake();
    engine::GameObject* root = gameObject();
    slot_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, SlotPath);
    reward_ = ObjectCommon::GetChildUILabel(root, RewardPath);
    des_ = ObjectCommon::GetChildUILabel(root, DesPath);
    red_ = ObjectCommon::GetChild(root, RedPath);
    button_ = ObjectCommon::GetChild(root, ButtonPath);
    buttonLabel_ = ObjectCommon::GetChildUILabel(root, ButtonLabelPath);
    status_ = ObjectCommon::GetChild(root, StatusPath);
    statusLabel_ = ObjectCommon::GetChildUILabel(root, StatusLabelPath);
    // Bound once here; the virtual OnClickBtn then picks the action of the concrete row type.
    OnClick(button_.get(), [this] { OnClickBtn(); });
}

// Shows the first entry of the reward text and ignores further ones. Slot and name are switched
// both on and off, so a row that is filled again with an empty reward does not keep the old item.
void UIMarryGiftItem::FlushIcon(const std::string& reward) {
    const auto entries = ConsumeManager::GetConsumeInfoList(reward);
    const bool shown = entries && !entries->empty();
    if (slot_) slot_->gameObject()->SetActive(shown);
    if (reward_) reward_->gameObject()->SetActive(shown);
    if (!shown) return;
    const ConsumeInfo& first = entries->front();
    if (slot_) PackItemHelpFunction::FreshUIPackNormalItem(slot_, first.itemId, first.count);
    const ConfItemBase* item = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(first.itemId, true);
    // An item without client data clears the name, so no earlier name remains.
    if (reward_) reward_->set_text(item && item->item_client() ? item->item_client()->ui_name() : std::string());
}

void UIMarryGiftItem::FlushDes() {
    if (des_) des_->set_text(GetDes());
}

// Reads the flag that FlushBtn sets, so it has to run after FlushBtn.
void UIMarryGiftItem::FlushRedPoint() { SetActive(red_.get(), claimable_); }

// Counterpart of ShowStatus: both switch the two objects, so the button and the status mark are
// not visible together.
void UIMarryGiftItem::ShowButton(const std::string& text) {
    SetActive(status_.get(), false);
    SetActive(button_.get(), true);
    if (buttonLabel_) buttonLabel_->set_text(text);
}

void UIMarryGiftItem::ShowStatus(const std::string& text) {
    SetActive(status_.get(), true);
    SetActive(button_.get(), false);
    if (statusLabel_) statusLabel_->set_text(text);
}

void UIMarryKeyDayGiftItem::OnInitItem() {
    const auto* gift = get_data().Get<ConfRuntime::PBMarryKeyDayGift>();
    // Keeps a copy of the gift. Data of another type empties it, and the row then skips the rest
    // of the filling.
    gift_ = gift ? std::optional(*gift) : std::nullopt;
    if (!gift_) return;
    FlushIcon(gift_->keyday_drop());
    FlushDes();
    FlushBtn();
    FlushRedPoint();
}

std::string UIMarryKeyDayGiftItem::GetDes() {
    return gift_ ? FormatConfigText(Text(KeyDayDesKey), gift_->key_time()) : std::string();
}

// Takes the first state that fits. With a step at 30 days, day 12 shows the action text as a plain
// status, while day 30 shows it on the button and lights the red dot, or shows the claimed mark if
// the gift was already taken.
void UIMarryKeyDayGiftItem::FlushBtn() {
    // Cleared first, so the red dot goes out in the branches that do not set it.
    claimable_ = false;
    if (!gift_) return;
    if (Marry()->GetElapsedDays(false) < gift_->key_time())
        ShowStatus(Text(KeyDayActionKey));
    else if (Marry()->HasGetKeyDayGift(index))
        ShowStatus(Text(ClaimedKey));
    else {
        claimable_ = true;
        ShowButton(Text(KeyDayActionKey));
    }
}

void UIMarryKeyDayGiftItem::OnClickBtn() {
    // The gift is not claimed from the row: the player is directed to the award NPC, and both
    // marriage windows close.
    MarryManager::Tolk2Npc(Config()->get_npc_award());
    ZtUIManager* ui = SingleBase<ZtUIManager>::GetInstance();
    ui->ShowPanel(UImarry_award_panel::PanelName, false);
    ui->ShowPanel(MarryManager::MainPanelName, false);
}

void UIMarryPointGiftItem::OnInitItem() {
    const auto* gift = get_data().Get<ConfRuntime::PBMarryPointGift>();
    gift_ = gift ? std::optional(*gift) : std::nullopt;
    if (!gift_) return;
    std::string reward;
    // A couple's reward goes by role: the husband gets point_drop, the wife point_drop_wife. An
    // unmarried player has no role yet, so gender picks between the same two rewards.
    if (Marry()->IsMarried()) {
        reward = Marry()->IsHusband() ? gift_->point_drop() : gift_->point_drop_wife();
    } else {
        const pb::PBPlayerMainData* own = OwnData();
        if (!own) return;
        reward = own->gender() == pb::GENDER_MALE ? gift_->point_drop() : gift_->point_drop_wife();
    }
    FlushIcon(reward);
    FlushDes();
    FlushBtn();
    FlushRedPoint();
}

std::string UIMarryPointGiftItem::GetDes() {
    return gift_ ? FormatConfigText(Text(PointDesKey), gift_->point()) : std::string();
}

// Unlike the anniversary row, a step that is still out of reach keeps a button, because clicking
// it runs the gift's events. The red dot stays off in that case: with 80 of 100 points the row
// offers the raise text, and at 100 the claim text.
void UIMarryPointGiftItem::FlushBtn() {
    claimable_ = false;
    if (!gift_) return;
    if (Marry()->GetRelationship(false) < gift_->point())
        ShowButton(Text(RaiseKey));
    else if (Marry()->HasGetPointGift(index))
        ShowStatus(Text(ClaimedKey));
    else {
        claimable_ = true;
        ShowButton(Text(ClaimKey));
    }
}

void UIMarryPointGiftItem::OnClickBtn() {
    if (!gift_) return;
    // The same comparison as in FlushBtn, so the click does what the button's text says. A claimed
    // gift shows the status mark instead and has no button to click. The request carries the row's
    // index, not the points.
    if (Marry()->GetRelationship(false) >= gift_->point())
        MarryMsgHandler::SendGetPointGiftRequest(index);
    else
        OpenFunctionManager::ExecuteEvent(gift_->events());
}

}  // namespace zt
