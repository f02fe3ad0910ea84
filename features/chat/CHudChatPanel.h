/*
 * Declares a HUD panel driven from three sides: the lifecycle overrides, the public click and drag
 * methods, and private handlers that take a ClientEvent. They work on one shared set of members:
 * the collapsed flag, the two row lists, the optional private-chat partner and the references to
 * child objects. The bodies given here are small getters and AddChatMessage, which just decides
 * whether FreshChatItem runs.
 */
#pragma once

#include <optional>
#include <vector>

#include "core/ClientEventManager.h"
#include "features/chat/MiniChatItem.h"
#include "platform/engine/GameObject.h"
#include "protocol/records/player.pb.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "ui/hud/HudInterfaces.h"

namespace zt {

class ExUIRichLabel;
class UIHudActivityState;
class UIPanel;
class UIWidget;

// The HUD's chat strip: the latest chat lines (newest at the bottom), a
// taller box when expanded, the private-chat button with the last partner's
// portrait, the mail button, hold-to-talk buttons for the guild and team
// channels, and the shortcuts into the message window.
class CHudChatPanel : public UIPanelBase, public HudPanelNoToggle {
public:
    static constexpr const char* ChatLabelPath = "ChatLabel";
    static constexpr const char* BoxPath = "Box";
    // boxAnchors has the same two slots, so a path added here needs a slot there.
    static constexpr const char* AnchorPaths[2] = {"Box/AnchorA", "Box/AnchorB"};
    static constexpr const char* ActivityPath = "Activity";
    static constexpr const char* ClipPath = "Clip";
    static constexpr const char* RowParentPath = "Clip/Rows";
    // The prefab lies under the row parent itself, so a walk over that parent's children meets it
    // too.
    static constexpr const char* RowPrefabPath = "Clip/Rows/Row";
    static constexpr const char* ArrowPath = "Arrow";
    static constexpr const char* LinesPath = "Lines";
    static constexpr const char* PrivatePath = "Private";
    static constexpr const char* PortraitPath = "Private/Portrait";
    static constexpr const char* FriendInvitePath = "FriendInvite";
    static constexpr const char* MailPath = "Mail";
    static constexpr const char* GuildVoicePath = "GuildVoice";
    static constexpr const char* TeamVoicePath = "TeamVoice";
    static constexpr const char* GuildChatPath = "GuildChat";
    static constexpr const char* TeamChatPath = "TeamChat";
    static constexpr const char* SettingsPath = "Settings";
    static constexpr const char* FriendApplyPath = "FriendApply";
    static constexpr const char* RowName = "MiniChatItem";
    static constexpr const char* FriendPanelName = "UIFriendPanel";
    static constexpr int MaxRows = 7;
    // Height and button position are separate numbers: expanding adds 180 - 102 = 78 to the height
    // but 246.5 - 165 = 81.5 to the button's Y, so neither can be derived from the other.
    static constexpr int CollapsedHeight = 102, ExpandedHeight = 180;
    static constexpr float CollapsedButtonY = 165.0f, ExpandedButtonY = 246.5f, PrivateButtonX = -114.0f;

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnClose() override;
    void OnDestroy() override;

    void OnClickScrollBtn();
    void OnClickChatPanel();
    void OnClickPrivateBtn();
    void OnClickOpinionBtn();
    void OnClickGroupChatBtn();
    void OnClickTeamChatBtn();
    void OnJumpToFriendApplyPanel();
    // With refresh false the call does nothing; the message itself is not handed over in either
    // case.
    void AddChatMessage(bool refresh) {
        if (refresh) FreshChatItem();
    }
    void FreshChatItem();
    void SetPrivateButton();
    void OnVoiceDragOut();
    void OnVoiceDragOver();

    bool get_isCollapsed() const { return isCollapsed; }
    // Returned by reference: a caller sees later changes, and a change to the list can invalidate
    // iterators it still holds.
    const std::vector<MiniChatItem*>& get_shownRows() const { return shownRows; }
    const std::optional<pb::PBPlayerMainData>& get_privateTarget() const { return privateTarget; }
    UIRenderTextureAtlasIcon* portrait() const { return privatePortrait.get(); }

private:
    void LayoutClip();
    MiniChatItem* GetChatItem();
    void OnChatMessageNotify(const ClientEvent& e);
    void OnChatPrivateNotify(const ClientEvent& e);
    void OnClearChatItems(const ClientEvent&);
    void OnMatchStateChange(const ClientEvent&);
    void OnShowTeamBtn(const ClientEvent&);
    void OnShowGuildBtn(const ClientEvent&);
    void HidePirvateBtn(const ClientEvent&);
    void ShowMailBtn(const ClientEvent&);
    void FlushPrivatePortrait();
    void OnNewFriendInvite();
    // One pair of methods serves both voice buttons: guild true means the guild button, false the
    // team one.
    void VoicePress(bool guild, bool pressed);
    void VoiceLongPress(bool guild);

    engine::Ref<ExUIRichLabel> chatLabel;
    engine::Ref<UIWidget> chatBox;
    engine::Ref<UIWidget> boxAnchors[2];
    engine::Ref<UIHudActivityState> activityState;
    engine::Ref<UIPanel> clipPanel;
    engine::Ref<engine::GameObject> rowPrefab;
    engine::Ref<engine::Transform> rowParent, arrow;
    bool isCollapsed = true;
    // Plain pointers: clearing a list or dropping an entry destroys no row.
    std::vector<MiniChatItem*> shownRows, pooledRows;
    int rowsHeight = 0;
    engine::Ref<engine::GameObject> privateButton, friendInviteMark, mailButton, guildVoiceButton, teamVoiceButton;
    // Held by value, so the message it was filled from may go away; empty means that no partner is
    // set.
    std::optional<pb::PBPlayerMainData> privateTarget;
    engine::Ref<UIRenderTextureAtlasIcon> privatePortrait;
    int shownFace = 0;
    bool guildVoiceHeld = false, teamVoiceHeld = false;
    EventDelegate mailHandler;
};

}  // namespace zt
