/*
 * Shows the lucky page from data held by ConstellationManager and passes the player's clicks back
 * to that manager as requests. InitUI looks up the widgets and binds the buttons, and the handlers
 * set in OnRegisterEvent then repaint the part of the page their event concerns. Floating comments
 * run in a coroutine that takes bubbles from a pool; RefreshChatInfoList starts it and OnClose
 * stops it. The history view keeps its tab here but its page number in the manager, so both have
 * to be reset together when it opens. Widgets absent from the prefab are skipped.
 */
#include "features/growth/starsign/UILuckyConstellationPanel.h"

#include <algorithm>

#include "config/ConfConstellationConfig.h"
#include "features/growth/starsign/ConstellationManager.h"
#include "features/growth/starsign/UIConstellationCardItem.h"
#include "features/growth/starsign/UIConstellationChatItem.h"
#include "features/growth/starsign/UIConstellationCommentItem.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UIToggle.h"
#include "richtext/strings/StaticStringMgr.h"
#include "richtext/strings/StringEnricherUtils.h"
#include "ui/controls/UIListView.h"
#include "ui/controls/UITab.h"
#include "ui/controls/UITabGroup.h"
#include "ui/widgets/EnhancelScrollView.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UILuckyConstellationPanel, UIPanelBase) {}

namespace {

ConstellationManager* Stars() { return Singleton<ConstellationManager>::GetInstance(); }

std::string StarText(const char* key) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(EStaticStringType::StarSign, key);
}

// The result may hold nothing when the child or its component is absent, so the members filled
// from it are tested before each use.
template <class T>
engine::Ref<T> Find(engine::GameObject* root, const std::string& path) {
    return engine::Ref<T>(ObjectCommon::GetChildComponent<T>(root, path));
}

engine::Ref<engine::GameObject> FindObject(engine::GameObject* root, const char* path) {
    return engine::Ref<engine::GameObject>(ObjectCommon::GetChild(root, path));
}

// Appends to the button's handlers instead of replacing them, so binding the same button twice
// would run its action twice per click.
void Bind(engine::GameObject* root, const std::string& path, kit::EventDelegate::Callback callback) {
    if (auto* button = ObjectCommon::GetChildComponent<UIButton>(root, path))
        button->onClick.emplace_back(std::move(callback));
}

// Shown or hidden only when the state differs.
void Show(engine::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

// Reads the event's first argument. An event without arguments, or whose first argument does not
// yield a T, gives the fallback instead of failing.
template <class T>
bool Flag(const ClientEvent& event, T fallback) {
    const T* value = event.arms().empty() ? nullptr : event.arms()[0].Get<T>();
    return value ? *value : fallback;
}

}  // namespace

void UILuckyConstellationPanel::InitUI() {
    engine::GameObject* root = gameObject();
    carousel_ = Find<EnhancelScrollView>(root, CarouselPath);
    luckyLabel_ = Find<UILabel>(root, LuckyLabelPath);
    countLabel_ = Find<UILabel>(root, CountLabelPath);
    if (engine::GameObject* point = ObjectCommon::GetChild(root, TalkRedPointPath)) point->SetActive(false);
    bubbleTemplate_ = Find<TweenPosition>(root, BubbleTemplatePath);
    history_ = FindObject(root, HistoryPath);
    left_ = FindObject(root, LeftPath);
    right_ = FindObject(root, RightPath);
    pageLabel_ = Find<UILabel>(root, PageLabelPath);
    historyTabs_ = Find<UITabGroup>(root, HistoryTabsPath);
    // The list view is added when the prefab's object lacks one, so the history needs just the
    // object itself at this path.
    if (engine::GameObject* list = ObjectCommon::GetChild(root, HistoryListPath))
        historyList_ = engine::Ref<UIListView>(ObjectCommon::GetComponentAddIfNotExist<UIListView>(list));
    talk_ = FindObject(root, TalkPath);
    input_ = Find<UIInput>(root, InputPath);
    world_ = Find<UIToggle>(root, WorldPath);
    Bind(root, HistoryButtonPath, [this] { OnClickHistoryBtn(); });
    Bind(root, TalkButtonPath, [this] { OnClickTalkBtn(); });
    Bind(root, HistoryClosePath, [this] { OnClickCloseHistoryBtn(); });
    Bind(root, LeftPath, [this] { OnClickLeftBtn(); });
    Bind(root, RightPath, [this] { OnClickRightBtn(); });
    Bind(root, TalkClosePath, [this] { OnClickCloseTalkBtn(); });
    Bind(root, SendPath, [this] { OnClickSendTalkBtn(); });
    // The tab group takes one delegate by assignment, unlike the buttons above, whose handlers are
    // appended.
    if (historyTabs_) historyTabs_->onTabSelected = UITabGroup::TabDelegate([this](int tab) { OnClickCommentTab(tab); });
}

// Results come back through these events and not from the calls that asked for them: a click sends
// a request, and the matching Refresh method runs when the manager announces the change.
void UILuckyConstellationPanel::OnRegisterEvent() {
    using P = UILuckyConstellationPanel;
    RegisterEvent(2, ConstellationManager::LuckyChangedEvent, ZT_DELEGATE(this, &P::OnRefreshLuckyInfo));
    RegisterEvent(2, ConstellationManager::HistoryChangedEvent, ZT_DELEGATE(this, &P::OnRefreshComment));
    RegisterEvent(2, ConstellationManager::BubblesRebuiltEvent, ZT_DELEGATE(this, &P::OnRefreshChatInfoList));
    RegisterEvent(2, ConstellationManager::CommentAcceptedEvent, ZT_DELEGATE(this, &P::OnCommentSuccess));
    RegisterEvent(2, ConstellationManager::UpvotedEvent, ZT_DELEGATE(this, &P::OnRefreshChatUpvote));
}

// The cards are built at once from what the manager already holds. The bubbles are not started
// here; they wait for BubblesRebuiltEvent, which leads to RefreshChatInfoList.
void UILuckyConstellationPanel::OnShow() {
    RefreshLuckyInfo(true);
    Stars()->OnSendCommentViewRequest();
}

// Hiding the bubbles also returns them to the pool, because GetItem treats an inactive object as
// free. Stopping the coroutine keeps it from bringing up new ones after the page is closed.
void UILuckyConstellationPanel::OnClose() {
    for (const auto& bubble : chatItemPool_)
        if (bubble && bubble->gameObject()->activeSelf()) bubble->gameObject()->SetActive(false);
    StopChat();
}

// The event's bool chooses between building the cards anew and refilling those that exist; without
// it they are refilled.
void UILuckyConstellationPanel::OnRefreshLuckyInfo(const ClientEvent& event) { RefreshLuckyInfo(Flag<bool>(event, false)); }
void UILuckyConstellationPanel::OnRefreshComment(const ClientEvent& event) { RefreshCommentInfoList(Flag<bool>(event, false)); }
// The event carries the comment's id as an int, with 0 standing in when it is absent.
void UILuckyConstellationPanel::OnRefreshChatUpvote(const ClientEvent& event) { RefreshChatUpvote(Flag<int>(event, 0)); }

// Only the first two lucky signs are cards and named.
void UILuckyConstellationPanel::RefreshLuckyInfo(bool rebuild) {
    const auto& lucky = Stars()->constellationLuckyInfoList;
    std::string text = StarText(LuckyHeadingKey);
    const int count = std::min<int>(static_cast<int>(lucky.size()), ShownLuckySigns);
    if (carousel_) {
        // Clearing before Init keeps cards of an earlier build from staying beside the new ones.
        // Without a rebuild the card count stays as it was, and just the contents change.
        if (rebuild) {
            carousel_->Clear();
            carousel_->Init<UIConstellationCardItem>(count);
        }
        // The number of cards can differ from count when no rebuild was asked for, so the loop is
        // bounded by both.
        const int cards = carousel_->items ? static_cast<int>(carousel_->items->size()) : 0;
        for (int i = 0; i < count && i < cards; ++i) {
            EnhanceItem* card = (*carousel_->items)[static_cast<std::size_t>(i)].get();
            if (!card) continue;
            card->OnInitItem(runtime::Box(lucky[static_cast<std::size_t>(i)]));
            text += runtime::Format(StarText(LuckyNameKey),
                                    StringEnricherUtils::GetConstellationName(lucky[static_cast<std::size_t>(i)].starSign));
        }
    }
    if (luckyLabel_) luckyLabel_->set_text(text);
}

// Stops the running coroutine before starting another, so that two never feed bubbles at once and
// the cycle begins again at the first comment.
void UILuckyConstellationPanel::RefreshChatInfoList() {
    const ConstellationManager* stars = Stars();
    if (countLabel_)
        countLabel_->set_text(runtime::Format(StarText(CommentCountKey), stars->commentRemainTime, stars->totalRemainTime));
    StopChat();
    chat_ = StartCoroutine(OnShowDynamicChat());
}

// May be called with nothing running. Resetting the handle makes a second call do nothing, as when
// OnClose follows an earlier stop.
void UILuckyConstellationPanel::StopChat() {
    if (chat_.IsValid()) StopCoroutine(chat_);
    chat_ = engine::Coroutine();
}

// One bubble per interval, cycling through the comments until stopped.
engine::IEnumerator UILuckyConstellationPanel::OnShowDynamicChat() {
    // This is a reference to the manager's own list, not a copy, so its size can change during
    // each wait below.
    const auto& list = Stars()->currentCommentInfoList;
    if (list.empty()) co_return;
    // The pace comes from the template's tween delay, so it is tuned in the prefab and not in
    // code.
    const float interval = bubbleTemplate_ ? bubbleTemplate_->delay : 0.0f;
    std::size_t index = 0;
    for (;;) {
        // Waiting comes first, so the first bubble appears one interval after the start.
        co_yield engine::WaitForSeconds{interval};
        // The list may have shrunk during the wait, which would leave index past its end. The
        // coroutine then finishes, and bubbles resume when RefreshChatInfoList starts a new one.
        if (index >= list.size()) co_return;
        if (UIConstellationChatItem* bubble = GetItem()) {
            // The object is activated before it is filled, which also marks it as taken for the
            // next GetItem call.
            bubble->gameObject()->SetActive(true);
            bubble->OnInitItem(&list[index]);
            // Wraps to the start after the last comment: with three comments the order is 0, 1, 2,
            // 0. The index moves only when a bubble was available, so a comment that found none is
            // tried again after the next interval.
            index = index + 1 >= list.size() ? 0 : index + 1;
        }
    }
}

// Returns a pooled bubble whose object is inactive, or clones the template when all are in use.
// The pool therefore grows to the largest number shown at one time. The caller must activate the
// result, or the next call may hand out the same bubble again. Null means there is no template or
// the clone failed.
UIConstellationChatItem* UILuckyConstellationPanel::GetItem() {
    for (const auto& bubble : chatItemPool_)
        if (bubble && !bubble->gameObject()->activeSelf()) return bubble.get();
    if (!bubbleTemplate_) return nullptr;
    engine::GameObject* original = bubbleTemplate_->gameObject();
    engine::Transform* parent = original->transform()->parent();
    engine::GameObject* copy = engine::Instantiate(original, parent);
    if (!copy) return nullptr;
    engine::Transform* at = copy->transform();
    // Places the clone exactly where the template sits under the shared parent, so that its
    // movement starts from the same spot.
    at->SetLocalPosition(original->transform()->localPosition());
    at->SetLocalScale(original->transform()->localScale());
    at->SetLocalRotation(original->transform()->localRotation());
    UIConstellationChatItem* bubble = ObjectCommon::GetComponentAddIfNotExist<UIConstellationChatItem>(copy);
    chatItemPool_.emplace_back(bubble);
    return bubble;
}

// The panel does not record which bubble shows which comment, so the id goes to every active
// bubble.
void UILuckyConstellationPanel::RefreshChatUpvote(std::int32_t commentId) {
    for (const auto& bubble : chatItemPool_)
        if (bubble && bubble->gameObject()->activeSelf()) bubble->ShowUpvoteEffect(commentId);
}

// Opens the history on its first tab and first page. The manager's page is reset along with the
// tab, since the page shown before would otherwise carry over.
void UILuckyConstellationPanel::OnClickHistoryBtn() {
    Show(history_.get(), true);
    Stars()->curTab = 0;
    // Set before the tab is selected, so that a selection callback for tab 0 returns early in this
    // panel's OnClickCommentTab. The request at the end is then the one that loads the data.
    curCommentTab_ = 0;
    if (historyTabs_ && historyTabs_->Count() > 0)
        if (UITab* first = historyTabs_->tabList[0].get()) first->set_selected(true);
    Stars()->OnClickCommentTab(0);
}

// Choosing the current tab again does nothing. For another tab the rows are cleared at once, so
// the old tab's comments do not stay under the new one until its data arrives.
void UILuckyConstellationPanel::OnClickCommentTab(int tab) {
    if (tab == curCommentTab_) return;
    curCommentTab_ = tab;
    if (historyList_) historyList_->Clear();
    Stars()->OnClickCommentTab(tab);
}

// The argument is a step relative to the current page: -1 goes back and 1 goes forward.
void UILuckyConstellationPanel::OnClickLeftBtn() { Stars()->OnSendCommentRecentRequest(-1); }
void UILuckyConstellationPanel::OnClickRightBtn() { Stars()->OnSendCommentRecentRequest(1); }
void UILuckyConstellationPanel::OnClickCloseHistoryBtn() { Show(history_.get(), false); }

void UILuckyConstellationPanel::RefreshCommentInfoList(bool rebuild) {
    // Paging exists for tab 0 alone; the other tab has its arrows and page label hidden.
    if (curCommentTab_ != 0) {
        Show(left_.get(), false);
        Show(right_.get(), false);
        if (pageLabel_) Show(pageLabel_->gameObject(), false);
    } else {
        // The manager counts pages from 0 and the label from 1. With curTab 0 and maxTab 2 it
        // reads page 1 of 3, with the left arrow hidden and the right one shown.
        const int page = Stars()->curTab + 1;
        const int pages = Stars()->maxTab() + 1;
        Show(left_.get(), page > 1);
        Show(right_.get(), page < pages);
        if (pageLabel_) {
            Show(pageLabel_->gameObject(), true);
            pageLabel_->set_text(runtime::Format(StarText(PageKey), page, pages));
        }
    }
    if (!historyList_) return;
    // Repaints the existing rows without adding or removing any, so a change in the number of
    // comments needs a rebuild.
    if (!rebuild) {
        historyList_->ChangeAllItem();
        return;
    }
    historyList_->Clear();
    if (const auto* list = Stars()->GetCommentInfoList(curCommentTab_))
        for (const ConstellationCommentInfo& c : *list) historyList_->AddDataItem<UIConstellationCommentItem>(runtime::Box(c));
}

// Opens the comment window with an empty input and fills the template buttons. Without a config
// the window still opens, but the templates are left untouched.
void UILuckyConstellationPanel::OnClickTalkBtn() {
    if (!talk_) return;
    talk_->SetActive(true);
    if (input_) input_->set_value("");
    const ConfConstellationConfig* conf = Stars()->constellationConfig();
    if (!conf) return;
    // A negative count becomes 0, because converting it to size_t below would ask for an enormous
    // vector.
    const int count = std::max(conf->comment_count(), 0);
    // Sized on the first opening and kept afterwards, so the loop is bounded by this size as well
    // as by the current count.
    if (!templateLabels_) templateLabels_.emplace(static_cast<std::size_t>(count));
    const std::vector<std::string>* templates = Stars()->GetCommentTempContents();
    for (int i = 0; i < count && i < static_cast<int>(templateLabels_->size()); ++i) {
        engine::Ref<UILabel>& label = (*templateLabels_)[static_cast<std::size_t>(i)];
        // A label kept from an earlier opening skips the lookup and the binding, so its button
        // does not gain a second handler. The text is still set anew each time.
        if (!label) {
            const std::string path = runtime::Format(TemplatePathPattern, i);
            UIButton* button = ObjectCommon::GetChildComponent<UIButton>(gameObject(), path);
            if (!button) continue;
            button->onClick.emplace_back(kit::EventDelegate::Callback([this, i] { OnClickCommentTempBtn(i); }));
            label = engine::Ref<UILabel>(ObjectCommon::GetChildUILabel(button->gameObject(), TemplateLabelName));
        }
        if (label && templates && i < static_cast<int>(templates->size()))
            label->set_text((*templates)[static_cast<std::size_t>(i)]);
    }
}

// Takes the text from the label, so the input receives exactly what the button shows. It replaces
// whatever the player had typed.
void UILuckyConstellationPanel::OnClickCommentTempBtn(int index) {
    if (!templateLabels_ || !input_ || index < 0 || index >= static_cast<int>(templateLabels_->size())) return;
    if (const UILabel* label = (*templateLabels_)[static_cast<std::size_t>(index)].get()) input_->set_value(label->text());
}

// The window stays open after sending. It closes when CommentAcceptedEvent arrives, so until then
// the text is still there to edit.
void UILuckyConstellationPanel::OnClickSendTalkBtn() {
    const std::string text = input_ ? input_->value() : std::string();
    Stars()->OnSendCommentRequest(text, world_ && world_->value());
}

void UILuckyConstellationPanel::OnClickCloseTalkBtn() {
    if (talk_) talk_->SetActive(false);
}

}  // namespace zt
