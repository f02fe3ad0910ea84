/*
 * Runs the horn input: shows what a horn message costs, takes text or a link, and sends it through
 * the chat manager. Show reads the horn channel's payment options and records for the item and the
 * currency whether the player can pay. The SetInput methods fill the field, and those for links
 * also note the link kind and its data, which OnClickSendMessage later uses to pick the manager's
 * sending method. The slide between the low and high position follows the manager's drawer state
 * in Show and is animated by PlayTween.
 */
#include "features/chat/UIChatBroadCastPanel.h"

#include "config/ConfItemBase.h"
#include "config/XmlSheetConfigManager.h"
#include "core/Singleton.h"
#include "features/chat/ChatPredefine.h"
#include "features/chat/ConfChatChannelDataEx.h"
#include "features/chat/NewChatManager.h"
#include "features/items/ConsumeManager.h"
#include "features/items/ItemUtils.h"
#include "features/items/PackDataManager.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UIToggle.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

namespace {

NewChatManager* Chat() { return Singleton<NewChatManager>::GetInstance(); }

// Replaces every occurrence and goes on searching behind the inserted value, so a value that
// contains the placeholder is not expanded again. The placeholder must not be empty, as an empty
// one matches everywhere and the loop would not end.
std::string Replace(std::string text, const std::string& placeholder, const std::string& value) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

// Decides which of the two labels an option belongs to; any other item type counts as a horn item.
bool IsCurrencyItem(int itemType) { return itemType == 203 || itemType == 207; }

}  // namespace

void UIChatBroadCastPanel::Awake() {
    engine::GameObject* root = gameObject();
    itemToggle = ObjectCommon::GetChildUIToggle(root, ItemTogglePath);
    itemLabel = ObjectCommon::GetChildUILabel(root, ItemLabelPath);
    currencyToggle = ObjectCommon::GetChildUIToggle(root, CurrencyTogglePath);
    currencyLabel = ObjectCommon::GetChildUILabel(root, CurrencyLabelPath);
    input_ = ObjectCommon::GetChildUIInput(root, InputPath);
    if (input_ && input_->label) input_->label->set_maxLineCount(1);
    slideTween = root->GetComponent<TweenPosition>();
    if (slideTween) {
        // Both ends are remembered here because PlayTween overwrites the tween's own from and to.
        lowPosition = slideTween->from;
        highPosition = slideTween->to;
    }
    // A button missing from the layout is skipped. The root is captured by value, as is the
    // action, which outlives this call inside the listener.
    auto wire = [root](const char* path, auto action) {
        if (engine::GameObject* button = ObjectCommon::GetChild(root, path))
            ZtUIEventListener::Get(button)->onClick =
                ZtUIEventListener::VoidDelegate([action](engine::GameObject*) { action(); });
    };
    wire(ClosePath, [this] { OnClickCloseBtn(); });
    wire(SendPath, [this] { OnClickSendMessage(); });
    wire(FacesPath, [this] { OnClickBottomBtn(); });
}

void UIChatBroadCastPanel::Show() {
    const ConfChatChannelInfo* horn = ConfChatChannelDataEx::GetConfChatChannelByChannelType(HornChannel);
    if (!horn) return;
    auto* strings = Singleton<StaticStringMgr>::GetInstance();
    // Each option is judged by its first entry alone. Options without entries or without a known
    // item are skipped and leave the label and flag of their kind unchanged.
    for (const ConfChatConsumeData& option : horn->limit_consume()) {
        const auto entries = ConsumeManager::GetConsumeInfoList(option.consume());
        if (!entries || entries->empty()) continue;
        const ConsumeInfo& first = entries->front();
        const ConfItemBase* item = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(first.itemId, true);
        if (!item || !item->item_basiscs()) continue;
        const bool enough = ItemUtils::IsConsumeEnough(option.consume(), false, false, false);
        const std::string prefix = enough ? std::string() : ShortageMark;
        if (!IsCurrencyItem(item->item_basiscs()->item_type())) {
            const int owned = Singleton<PackDataManager>::GetInstance()->GetItemsCountByTplId(first.itemId);
            std::string text = strings->GetStaticString(ChatPredefine::StaticGroup, ItemTextKey);
            // With 1 owned and 3 needed, the owned placeholder becomes the shortage mark followed
            // by 1 and the needed one becomes 3. With enough owned the mark is empty.
            text = Replace(Replace(text, OwnedPlaceholder, prefix + std::to_string(owned)), NeededPlaceholder,
                           std::to_string(first.count));
            if (itemLabel) itemLabel->set_text(text);
            itemAffordable = enough;
            itemTemplateId = first.itemId;
        } else {
            // The currency text gives the price, not the amount owned, so here the mark goes ahead
            // of the price.
            const std::string text = Replace(strings->GetStaticString(ChatPredefine::StaticGroup, CurrencyTextKey),
                                             NeededPlaceholder, prefix + std::to_string(first.count));
            if (currencyLabel) currencyLabel->set_text(text);
            currencyAffordable = enough;
        }
    }
    if (slideTween) {
        // Jumps to the end that matches the drawer and switches the tween off, so that a slide
        // still running does not move the panel away again.
        transform()->SetLocalPosition(Chat()->m_additionOpen ? highPosition : lowPosition);
        slideTween->SetEnabled(false);
    }
}

// Slides from low to high when up is true, otherwise back. The panel is put at the start first,
// then the tween is rewound and played forward, so both directions run the same way with swapped
// ends.
void UIChatBroadCastPanel::PlayTween(bool up) {
    if (!slideTween) return;
    slideTween->from = up ? lowPosition : highPosition;
    slideTween->to = up ? highPosition : lowPosition;
    slideTween->duration = 0.5f;
    transform()->SetLocalPosition(slideTween->from);
    slideTween->SetEnabled(true);
    slideTween->ResetToBeginning();
    slideTween->PlayForward();
}

// Appends to what is typed, while SetInput replaces it; neither touches linkKind.
void UIChatBroadCastPanel::SetInputContent(const std::string& text) {
    if (input_) input_->set_value(input_->value() + text);
}

void UIChatBroadCastPanel::SetInput(const std::string& text) {
    if (input_) input_->set_value(text);
}

// The team id and kind stay set until a send uses them, so the text and its link data belong
// together.
void UIChatBroadCastPanel::SetInputTeamURL(const std::string& text, int team) {
    teamId = team;
    linkKind = ChatPredefine::LinkTeamRecruit;
    SetInput(text);
}

void UIChatBroadCastPanel::SetURL(const std::string& text) {
    linkKind = ChatPredefine::LinkPosition;
    SetInput(text);
}

// The five values are kept in the order in which the send passes them on.
void UIChatBroadCastPanel::SetInputEquipURL(const std::string& text, const std::array<int, 5>& link) {
    equipLink = link;
    linkKind = ChatPredefine::LinkEquipment;
    SetInput(text);
}

void UIChatBroadCastPanel::OnClickSendMessage() {
    const bool byItem = itemToggle && itemToggle->value();
    const bool byCurrency = currencyToggle && currencyToggle->value();
    // Uses the flags from the last Show. A refusal here reports the reason for each chosen payment
    // and returns with the text and link kind intact, so the player can switch the toggle and send
    // again.
    if (!((byItem && itemAffordable) || (byCurrency && currencyAffordable))) {
        auto* codes = SingleBase<MsgCodeManager>::GetInstance();
        if (byCurrency) codes->ParseMsg(CodeNoCurrency, runtime::BoxArray{});
        if (byItem) codes->ParseMsg(CodeNoItems, runtime::BoxArray{runtime::Box(itemTemplateId)});
        return;
    }
    if (!input_) {
        linkKind = 0;
        return;
    }
    NewChatManager* chat = Chat();
    chat->m_sendFromHorn = true;
    chat->m_consumeId = 0;
    const ConfChatChannelInfo* horn = ConfChatChannelDataEx::GetConfChatChannelByChannelType(HornChannel);
    if (!horn || horn->limit_consume().size() < 2) return;
    // The choice goes by position: the configuration must list the item option first and the
    // currency option second. With both toggles on, the item option is taken.
    const ConfChatConsumeData& option = horn->limit_consume()[byItem ? 0 : 1];
    // Checked again at the moment of sending, since the flags may date from an earlier Show.
    if (!ItemUtils::IsConsumeEnough(option.consume(), true, false, false)) return;
    chat->m_consumeId = option.consume_id();
    // The payment id is set and the horn tab selected before the send, which goes through the
    // manager's ordinary methods and is not given either as an argument.
    chat->OnSelectTab(NewChatManager::TabHorn);
    const std::string text = input_->value();
    bool sent = false;
    switch (linkKind) {
        case 0:
            sent = chat->OnSendMessage(text);
            break;
        case ChatPredefine::LinkTeamRecruit:
            sent = chat->OnSnedTeamUrlMessage(text, teamId);
            break;
        case ChatPredefine::LinkEquipment:
            sent = chat->OnSendEquipUrlMessage(text, equipLink[0], equipLink[1], equipLink[2], equipLink[3], equipLink[4]);
            break;
        case ChatPredefine::LinkPosition:
            sent = chat->OnSendUrlMessage(text);
            break;
        default:
            break;
    }
    // The panel closes after a successful send; otherwise it stays open with its text.
    if (sent) OnClickCloseBtn();
    // The link data serves one attempt, sent or not; the next send is plain text unless a link is
    // set again.
    linkKind = 0;
}

// Hides the panel and clears the manager's flag together, so both agree on whether the horn input
// is open.
void UIChatBroadCastPanel::OnClickCloseBtn() {
    gameObject()->SetActive(false);
    Chat()->m_hornOpen = false;
}

void UIChatBroadCastPanel::OnClickBottomBtn() { Chat()->OnClickAdditionBtn(); }

}  // namespace zt
