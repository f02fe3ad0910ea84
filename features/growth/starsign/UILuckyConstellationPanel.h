/*
 * Declares the lucky page's widgets, its prefab paths and the state kept between events. The
 * public Refresh methods repaint one part each from the manager's data, and the private handlers
 * unpack an event and call them. State falls into three groups: the widget references set by
 * InitUI, the bubble pool with its coroutine, and the chosen history tab. InitUI has to run before
 * the others, since they find nothing to paint until it has set the references.
 */
#pragma once

#include <optional>
#include <vector>

#include "core/ClientEventManager.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/GameObject.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class EnhancelScrollView;
class TweenPosition;
class UIConstellationChatItem;
class UIInput;
class UILabel;
class UIListView;
class UITabGroup;
class UIToggle;

// The star-sign window's lucky page: the lucky signs as cards (at most
// two), comments floating by one bubble per interval, the comment history
// page by page or yesterday's, and the comment input with its templates.
class UILuckyConstellationPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UILuckyConstellationPanel";
    // Caps both the number of cards and the number of names in the label; further signs in the
    // manager's list are ignored.
    static constexpr int ShownLuckySigns = 2;
    static constexpr const char* CarouselPath = "Carousel";
    static constexpr const char* LuckyLabelPath = "LuckyLabel";
    static constexpr const char* CountLabelPath = "CountLabel";
    static constexpr const char* HistoryButtonPath = "HistoryButton";
    static constexpr const char* TalkButtonPath = "TalkButton";
    static constexpr const char* TalkRedPointPath = "TalkButton/RedPoint";
    // This object is both the source of the bubble clones and, through its tween's delay, the
    // interval between them.
    static constexpr const char* BubbleTemplatePath = "Chat/Template";
    static constexpr const char* HistoryPath = "History";
    static constexpr const char* HistoryClosePath = "History/Close";
    static constexpr const char* LeftPath = "History/Left";
    static constexpr const char* RightPath = "History/Right";
    static constexpr const char* PageLabelPath = "History/Page";
    static constexpr const char* HistoryTabsPath = "History/Tabs";
    static constexpr const char* HistoryListPath = "History/List";
    static constexpr const char* TalkPath = "Talk";
    static constexpr const char* TalkClosePath = "Talk/Close";
    static constexpr const char* SendPath = "Talk/Send";
    static constexpr const char* InputPath = "Talk/Input";
    static constexpr const char* WorldPath = "Talk/World";
    // The placeholder takes an index counted from 0, so the first button is Template0.
    static constexpr const char* TemplatePathPattern = "Talk/Templates/Template{0}";
    static constexpr const char* TemplateLabelName = "Label";
    static constexpr const char* LuckyHeadingKey = "ConstellationLuckyHeading";
    static constexpr const char* LuckyNameKey = "ConstellationLuckyName";
    static constexpr const char* CommentCountKey = "ConstellationCommentCount";
    static constexpr const char* PageKey = "ConstellationCommentPage";

    void OnStart() override { InitUI(); }
    void OnShow() override;
    void OnClose() override;
    void OnRegisterEvent() override;

    void InitUI();
    // With rebuild the cards are created anew to match the number of signs; without it the
    // existing ones are refilled.
    void RefreshLuckyInfo(bool rebuild);
    void RefreshChatInfoList();
    void RefreshChatUpvote(std::int32_t commentId);
    // With rebuild the rows are replaced by the current tab's comments; without it the existing
    // rows are repainted. The paging controls are updated either way.
    void RefreshCommentInfoList(bool rebuild);
    UIConstellationChatItem* GetItem();

    void OnClickHistoryBtn();
    void OnClickCommentTab(int tab);
    void OnClickLeftBtn();
    void OnClickRightBtn();
    void OnClickCloseHistoryBtn();
    void OnClickTalkBtn();
    void OnClickCommentTempBtn(int index);
    void OnClickSendTalkBtn();
    void OnClickCloseTalkBtn();

    const std::vector<engine::Ref<UIConstellationChatItem>>& chatItemPool() const { return chatItemPool_; }
    int curCommentTab() const { return curCommentTab_; }

private:
    engine::IEnumerator OnShowDynamicChat();
    void StopChat();
    void OnRefreshLuckyInfo(const ClientEvent& event);
    void OnRefreshComment(const ClientEvent& event);
    void OnRefreshChatInfoList(const ClientEvent&) { RefreshChatInfoList(); }
    // Closing the comment window here, and not on the send click, ties it to the manager's
    // confirmation.
    void OnCommentSuccess(const ClientEvent&) { OnClickCloseTalkBtn(); }
    void OnRefreshChatUpvote(const ClientEvent& event);

    // These references stay empty when the prefab lacks the child, so code using them has to test
    // first.
    engine::Ref<EnhancelScrollView> carousel_;
    engine::Ref<UILabel> luckyLabel_;
    engine::Ref<UILabel> countLabel_;
    engine::Ref<TweenPosition> bubbleTemplate_;
    engine::Ref<engine::GameObject> history_;
    engine::Ref<engine::GameObject> left_;
    engine::Ref<engine::GameObject> right_;
    engine::Ref<UILabel> pageLabel_;
    engine::Ref<UITabGroup> historyTabs_;
    engine::Ref<UIListView> historyList_;
    engine::Ref<engine::GameObject> talk_;
    engine::Ref<UIInput> input_;
    engine::Ref<UIToggle> world_;
    // Empty until the comment window is first opened with a config. An entry can hold no label if
    // its button was not found.
    std::optional<std::vector<engine::Ref<UILabel>>> templateLabels_;
    // Holds active and idle bubbles alike; a bubble is free when its object is inactive. Entries
    // are added by GetItem and not removed.
    std::vector<engine::Ref<UIConstellationChatItem>> chatItemPool_;
    // The running bubble loop. StopChat resets it, and a new loop must not be started before that.
    engine::Coroutine chat_;
    // Selects which list the history shows, 0 being the one with pages. The page within that tab
    // is the manager's curTab, a separate number despite its name.
    int curCommentTab_ = 0;
};

}  // namespace zt
