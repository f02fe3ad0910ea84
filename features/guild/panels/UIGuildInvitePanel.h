/*
 * Declares the window for received guild invitations, which ties a list selection to a detail area
 * and the reply buttons. The state consists of one selected index and cached widget pointers,
 * while the invitations themselves are read from the controller on each refresh. The paths are
 * looked up from the window's root object and must match the prefab.
 */
#pragma once

#include "features/guild/GuildController.h"
#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class UILabel;
class UIListView;

// The received guild invitations: the list, the selected inviting guild's
// name, level, head count, chairman and power, and the buttons to agree,
// ignore one or ignore all. Every change of the invitations rebuilds the
// list and selects the first row.
class UIGuildInvitePanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = GuildController::InvitePanelName;
    static constexpr const char* ListRootPath = "ListRoot";
    static constexpr const char* EmptyPath = "Empty";
    static constexpr const char* ListPath = "ListRoot/List";
    static constexpr const char* RowPath = "ListRoot/List/Row";
    static constexpr const char* NamePath = "Info/Name";
    static constexpr const char* LevelPath = "Info/Level";
    static constexpr const char* CountPath = "Info/Count";
    static constexpr const char* ChairmanPath = "Info/Chairman";
    static constexpr const char* PowerPath = "Info/Power";
    static constexpr const char* NotePath = "Info/Note";
    static constexpr const char* ChatButtonPath = "Info/ChatBtn";
    static constexpr const char* AgreeButtonPath = "AgreeBtn";
    static constexpr const char* IgnoreButtonPath = "IgnoreBtn";
    static constexpr const char* IgnoreAllButtonPath = "IgnoreAllBtn";
    static constexpr const char* CloseButtonPath = "CloseBtn";
    static constexpr const char* CountFormat = "{0}/{1}";
    static constexpr int EventInviteRowClick = 6907;

    void OnStart() override;
    void OnShow() override;
    void OnRegisterEvent() override;

    void Initialization();
    void InitInfoUI();
    void RefreshUI();
    void OnInviteSelectEvent(const ClientEvent& e);
    // The event's contents are ignored, because RefreshUI reads the whole list from the controller
    // again.
    void OnRefreshUIEvent(const ClientEvent&) { RefreshUI(); }
    void RefreshGuildInfo();
    void ReplyInvite(bool agree);
    // Agreeing and ignoring share ReplyInvite and differ only in the flag, so both act on the
    // selected row and do nothing when there is none.
    void OnAgreeButtonClicked() { ReplyInvite(true); }
    void OnIgnoreButtonClicked() { ReplyInvite(false); }
    void OnIgnoreAllButtonClicked();
    void OnChatButtonClicked() {}
    void OnCloseButtonClicked();

    int selectedIndex() const { return selected_; }
    UIListView* list() const { return list_; }

private:
    const pb::PBGuildInvite* SelectedInvite() const;

    // A position in the list, counted from 0. It may point past the end of a short or empty list,
    // so read it through SelectedInvite, which checks the range.
    int selected_ = 0;
    engine::Ref<engine::GameObject> listRoot_, empty_;
    UIListView* list_ = nullptr;
    UILabel *name_ = nullptr, *level_ = nullptr, *count_ = nullptr, *chairman_ = nullptr, *power_ = nullptr;
};

}  // namespace zt
