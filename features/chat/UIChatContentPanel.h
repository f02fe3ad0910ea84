/*
 * Carries typed text, inserted links and long-pressed chat lines through one input box to the chat
 * manager. A link setter stores the link's kind and data next to the text; OnSendBtn chooses the
 * send call by that kind, and an accepted send or an emptied box sets it back to NoLink. Pressing
 * a line records its content, a deadline and a position, from which Update shows the copy button;
 * OnCopyContent then turns the line into plain text and appends it to the box. Update also renews
 * the placeholder about once a second, so a running cooldown counts down without any event.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ClientEventManager.h"
#include "features/chat/UINewChatItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/widgets/UIInput.h"
#include "ui/controls/UIListView.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIButton;
class UIGrid;
class UILabel;
class UITab;
class UITabGroup;

// The middle of the chat window: eleven tabs and, for the selected tab, the
// chat lines, an explanation of why it has none, or the members to chat
// with privately; below them the input box (text, voice or none), its
// links, the placeholder with the length limit or the world cooldown, and
// copying a long-pressed line. All chat state is the chat manager's.
class UIChatContentPanel : public UIPanelBase {
public:
    // Child paths (one place: the prefab builders read them too).
    static constexpr const char* TabGridPath = "Tabs";
    static constexpr const char* TabTemplatePath = "Tabs/Tab";
    static constexpr const char* TabLabelPath = "Label";
    static constexpr const char* TabBadgePath = "Badge";
    static constexpr const char* TabBadgeLabelPath = "Badge/Count";
    static constexpr const char* ContentAreaPath = "Content";
    static constexpr const char* ContentListPath = "Content/List";
    static constexpr const char* NewLinesPath = "Content/NewLines";
    static constexpr const char* NewLinesLabelPath = "Content/NewLines/Label";
    static constexpr const char* CopyPath = "Content/Copy";
    static constexpr const char* InfoAreaPath = "Info";
    static constexpr const char* InfoTitlePath = "Info/Title";
    static constexpr const char* InfoDescPath = "Info/Desc";
    static constexpr const char* InfoButtonPath = "Info/Button";
    static constexpr const char* MemberAreaPath = "Members";
    static constexpr const char* MemberListPath = "Members/List";
    static constexpr const char* FriendSwitchPath = "Members/FriendSwitch";
    static constexpr const char* PrivateSwitchPath = "Members/PrivateSwitch";
    static constexpr const char* TextInputPath = "Input/Text";
    static constexpr const char* InputFieldPath = "Input/Text/Field";
    static constexpr const char* TextSwitchPath = "Input/Text/Switch";
    static constexpr const char* HornPath = "Input/Text/Horn";
    static constexpr const char* TextAdditionPath = "Input/Text/Addition";
    static constexpr const char* SendPath = "Input/Text/Send";
    static constexpr const char* VoiceInputPath = "Input/Voice";
    static constexpr const char* VoiceSwitchPath = "Input/Voice/Switch";
    static constexpr const char* TalkPath = "Input/Voice/Talk";
    static constexpr const char* VoiceAdditionPath = "Input/Voice/Addition";
    static constexpr const char* NoInputPath = "Input/None";
    static constexpr const char* NoInputLabelPath = "Input/None/Label";
    // Static texts of the chat group and fixed texts.
    static constexpr const char* NewLinesKey = "ChatNewLines";
    // Its placeholder is filled with the current channel's character limit; with no configuration
    // for the channel the text is shown unfilled.
    static constexpr const char* LengthHintKey = "ChatInputLength";
    // Takes the place of the length hint on the world tab while a cooldown is left, filled with
    // whole seconds.
    static constexpr const char* CooldownHintKey = "ChatInputCooldown";
    // The characters a team link message must still contain when it is sent; see
    // CheckIsValidTeamURL.
    static constexpr const char* RecruitMarkKey = "ChatRecruitMark";
    static constexpr const char* LocationPanelName = "LBSPanel";
    static constexpr int TabCount = 11;
    // Counted on the scaled game clock, so a hold makes no progress while game time stands still.
    static constexpr float CopyPressSeconds = 1.5f;
    // VoiceCancelEvent goes out from both voice drag handlers; its last argument is true for
    // dragging out and false for dragging back.
    static constexpr int VoiceStateEvent = 1217, LocationEvent = 10029, VoiceCancelEvent = 10098;
    // Selects the send call for the text in the box. TeamLink also needs teamId and EquipLink
    // needs equipLink, so the kind and its data must be set together.
    enum LinkKind : std::uint8_t { NoLink = 0, TeamLink = 1, EquipLink = 2, PositionLink = 3 };

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnShow() override;
    void OnRegisterEvent() override;

    // --- called by the chat window ----------------------------------------------
    void Show(bool keepPosition);
    void SelectTab(int index);
    void SelectTab();
    void Fresh();
    void SelectInviteTab();

    // --- the input box ------------------------------------------------------------
    void SwitchChatInputType();
    // Switches to the recruit tab, whereas SetURL goes to the tab held in the manager's m_linkTab
    // and SetInputEquipURL stays on the current one.
    void SetInputTeamURL(const std::string& text, int team);
    void SetURL(const std::string& text);
    void SetInputEquipURL(const std::string& text, const std::array<int, 5>& link);
    // Appends to what is already typed; ChangeInputContent replaces it.
    void SetInputContent(const std::string& text);
    void ChangeInputContent(const std::string& text);
    // Takes both the press and the release, told apart by isPressed. Both must pass the line's
    // content, because the release overwrites what the press stored.
    void OnPressContentHandler(engine::GameObject* row, bool isPressed, const std::string& content);
    void OnUICameraClick(engine::GameObject* clicked);
    void OnSendBtn();
    bool CheckIsValidTeamURL(const std::string& text) const;
    void OnInputChange();
    void OnVoiceDragOut();
    void OnVoiceDragOver();
    void FreshInputLabel();
    // The copy goes into the input box, behind the text already there.
    void OnCopyContent();
    // A chat line back as input text: faces as their phrases, links as their visible text.
    std::string ParseChatContent(const std::string& content);

    // --- hooks and callbacks -----------------------------------------------------
    void OnTabClick(int tab);
    int GetItemSize(int index);
    void DragToEndHandler();
    void OnMoveToEnd();
    void OnSwitchFriendBtn();
    void OnSwitchPrivateBtn();
    void OnEnterGuild();
    void OnGetGPSInfo();
    void OnChangeVoiceItemState(const ClientEvent& e);
    void OnFlushUserLBSLocation(const ClientEvent& e);
    static bool IsCityChannelLimit();

    // --- read by tests and the window ---------------------------------------------
    UIListView* contentList() const { return contentList_.get(); }
    UIListView* memberList() const { return memberList_.get(); }
    UIInput* input() const { return input_.get(); }
    UITab* tab(int i) const;
    UINewChatItem* measureRow() const { return measureRow_.get(); }
    int newLineCount = 0;
    // Kept after a refused send, so that a second try uses the same send call.
    LinkKind linkKind = NoLink;
    // Meaningful only while linkKind is TeamLink.
    int teamId = 0;
    // The five values go to the equipment send call in index order, so their order here is part of
    // the contract.
    std::array<int, 5> equipLink{};
    // Raised by ChangeInputContent and lowered by OnSendBtn. While it is up, emptying the box also
    // clears the manager's m_hasLink.
    bool setByProgram = false;
    // How many lines were measured (each line once), for the measuring's tests.
    int measuredLines = 0;

private:
    void InitUITab();
    void SwitchChatInfo(bool keepPosition);
    void FreshChatInfo(const std::string& title, const std::string& description, bool button);
    void FreshChatContent(bool keepPosition);
    void FreshContentListView();
    void FreshChatMember();
    void FreshSwitchButtons();
    void ShowArea(int kind);
    void ShowPrivateTab(bool reposition);
    void FreshBadge(engine::GameObject* badge, UILabel* label, int count);
    void WireButtons();
    // Works on the segments list, so ParseChatContent must have filled it for the same content
    // first.
    void ReplaceContent(std::string& content) const;
    // An empty result means the tag could not be resolved, and the whole segment then vanishes
    // from the text.
    std::string GetParsedStr(const std::string& segment) const;

    engine::Ref<UIGrid> tabGrid_;
    engine::Ref<UITabGroup> tabGroup_;
    engine::Ref<UITab> tabTemplate_;
    std::vector<UITab*> tabs_;
    engine::Ref<engine::GameObject> privateBadge_, targetBadge_;
    engine::Ref<UILabel> privateBadgeLabel_, targetBadgeLabel_;
    engine::Ref<engine::GameObject> contentArea_, newLinesHint_, copyButton_;
    engine::Ref<UIListView> contentList_;
    engine::Ref<UILabel> newLinesLabel_;
    engine::Ref<engine::GameObject> infoArea_, infoButton_;
    engine::Ref<UILabel> infoTitleLabel_, infoDescLabel_;
    engine::Ref<engine::GameObject> memberArea_, friendSwitchButton_, privateSwitchButton_;
    engine::Ref<UIListView> memberList_;
    engine::Ref<UINewChatItem> measureRow_;
    engine::Vector3 savedListPosition;
    engine::Vector2 savedClipOffset;
    // The input box.
    engine::Ref<engine::GameObject> textInputRoot_, voiceInputRoot_, noInputRoot_;
    engine::Ref<UIInput> input_;
    engine::Ref<UILabel> noInputLabel_;
    bool pressed = false;
    // In engine::Time::time() units, while nextHintTime uses unscaled time; the two must not be
    // compared with each other.
    float pressDeadline = 0.0f;
    // Holds the raw line with its tags until OnCopyContent replaces it with the parsed text.
    std::string pressedContent;
    // Taken when the row reports the press or release, so the copy button does not depend on the
    // row still existing when it appears.
    engine::Vector3 pressPosition;
    // Starts at zero, so the placeholder is filled on the first Update with a positive clock.
    float nextHintTime = 0.0f;
    // Scratch list of the tagged pieces found by the latest ParseChatContent call; it is cleared
    // at the next call with non-empty content.
    std::vector<std::string> segments;
    EventDelegate voiceStateHandler_;
};

}  // namespace zt
