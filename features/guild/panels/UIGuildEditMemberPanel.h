/*
 * Declares the window, its two pages and the row classes of their lists. The window creates the
 * pages, holds them by Ref and is the one class here that registers for events; rows reach their
 * page through the event ids declared on it. Rows take their content from the data item the list
 * gives them, so page and row must agree on its type. Child paths are relative to the object that
 * looks them up: "TitlePage" lies under the window, "MemberList" under that page and "Name" under
 * a row.
 */
#pragma once

#include <optional>
#include <vector>

#include "core/ClientEventManager.h"
#include "features/guild/Guild.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui/controls/UIListItem.h"
#include "ui/controls/UITab.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class ConfGuildTitle;
class GuildEditNicknamePanel;
class GuildSetTitlePanel;
class UIInput;
class UILabel;
class UIListView;
class UIRenderTextureAtlasIcon;
class UIToggle;

// The title page: the configured titles but the plain member's, and the
// candidates of the chosen title with their appoint toggles.
class GuildSetTitlePanel : public engine::MonoBehaviour {
public:
    static constexpr const char* MemberListPath = "MemberList";
    // The row template lies beneath its list and is hidden once the list has taken it as its
    // template.
    static constexpr const char* MemberRowPath = "MemberList/Row";
    static constexpr const char* TitleListPath = "TitleList";
    static constexpr const char* TitleRowPath = "TitleList/Row";
    static constexpr const char* EmptyHintPath = "EmptyHint";
    static constexpr const char* ConfirmPath = "BtnConfirm";
    // Static texts of kind 0: the hand-over question ({0} the member) and its title.
    static constexpr const char* HandOverKey = "GuildHandOverMessage";
    static constexpr const char* HandOverTitleKey = "GuildHandOverTitle";

    void Initialization();
    void Show();
    void RefreshLeftTitle();
    // Takes a title number, while OnTitleSelect and OnMemberSelect take row indices. The two must
    // not be mixed, because the title list leaves one title out.
    void RefreshListView(int title);
    void OnTitleSelect(int index);
    void OnMemberSelect(int index);
    // Runs when the controller reports an appointment and rebuilds both lists from its present
    // data.
    void OnAppointRefreshEvent();
    void OnConfirmSetButtonClicked();
    // Called from the confirmation dialog's callback; the confirm button does not call it
    // directly.
    void OnShanrangChairman();

    UIListView* memberList() const { return memberList_; }
    UIListView* titleList() const { return titleList_; }
    engine::GameObject* emptyHint() const { return emptyHint_.get(); }

private:
    UIListView* memberList_ = nullptr;
    UIListView* titleList_ = nullptr;
    // Held by Ref, unlike the list pointers beside it. The lists are plain pointers that are null
    // when the layout lacks them, so the methods test them before use.
    engine::Ref<engine::GameObject> emptyHint_;
};

// A row for one configured title with its holder count and limit. Its data is a pointer into the
// title configuration. A click resets the pending appointment and reports the row index; the
// highlight changes when SetSelect is called.
class GuildSetTitle_TitleItem : public UIListItem {
public:
    static constexpr const char* NamePath = "Name";
    static constexpr const char* CountPath = "Count";
    static constexpr const char* SelectPath = "Select";

    void Initialization();
    void OnInitItem() override;
    void SetSelect(bool selected) override;
    void OnItemClicked();

    UILabel* nameLabel() const { return name_; }
    UILabel* countLabel() const { return count_; }

private:
    // Set by the first Initialization, so refilling the row does not look up and wire everything
    // again.
    bool inited_ = false;
    UILabel *name_ = nullptr, *count_ = nullptr;
    engine::Ref<engine::GameObject> select_;
};

// A candidate row. Its toggle asks the controller to add or remove the member from the pending
// appointment, while a click on the row only moves the selection.
class GuildSetTitle_MemberItem : public UIListItem {
public:
    static constexpr const char* HeadPath = "Head";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* LevelPath = "Level";
    static constexpr const char* ContributionPath = "Contribution";
    static constexpr const char* TitlePath = "Title";
    static constexpr const char* TogglePath = "Toggle";
    static constexpr const char* SelectPath = "Select";

    void Initialization();
    void OnInitItem() override;
    void SetSelect(bool selected) override;
    void OnItemClicked();
    void OnToggleClicked();
    void ClickHead();

    UILabel* nameLabel() const { return name_; }
    UIToggle* toggle() const { return toggle_; }
    bool state() const { return state_; }
    engine::GameObject* selectSprite() const { return select_.get(); }

private:
    // Returns null when the row's data is not a member pointer, and the pointer found may itself
    // be null, so callers test both.
    const GuildMemberPtr* Member() const { return get_data().Get<GuildMemberPtr>(); }

    bool inited_ = false;
    // The accepted state of the toggle. It changes on a fill or when the controller agrees to a
    // click, and the widget is set back to it after each click.
    bool state_ = false;
    UIRenderTextureAtlasIcon* head_ = nullptr;
    UILabel *name_ = nullptr, *level_ = nullptr, *contribution_ = nullptr, *title_ = nullptr;
    UIToggle* toggle_ = nullptr;
    engine::Ref<engine::GameObject> select_;
};

// The seat-name page: a row per titled seat. Changes are gathered as copies
// and sent together; the guild's own names change when the server answers.
class GuildEditNicknamePanel : public engine::MonoBehaviour {
public:
    static constexpr const char* ListPath = "List";
    static constexpr const char* RowPath = "List/Row";
    static constexpr const char* ConfirmPath = "BtnConfirm";

    void Initialization();
    void Show();
    void RefreshUI();
    void OnConfirmButtonClick();
    void OnNickNameSubmit(const GuildNicknamePtr& record);

    UIListView* list() const { return list_; }
    const std::optional<std::vector<GuildNicknamePtr>>& changed() const { return changed_; }

private:
    UIListView* list_ = nullptr;
    // Has no value until the page is first shown, then holds at most one entry per seat,
    // identified by title and title_index. Show empties it.
    std::optional<std::vector<GuildNicknamePtr>> changed_;
};

// A row for one seat, with an input for its name and either the holder's head or an empty marker.
// Submitting the input changes no guild data; it sends an edited copy to the page by way of the
// window.
class GuildEditNicknameTemplate : public UIListItem {
public:
    static constexpr const char* TitlePath = "Title";
    static constexpr const char* InputPath = "Input";
    static constexpr const char* HeadPath = "Head";
    static constexpr const char* EmptyPath = "Empty";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* LevelPath = "Level";

    void Awake() override;
    void OnInitItem() override;
    void OnInputSubmit();
    void ClickHead() {}

    UIInput* input() const { return input_; }
    UILabel* nameLabel() const { return name_; }
    engine::GameObject* headObject() const { return head_.get(); }
    engine::GameObject* emptyObject() const { return empty_.get(); }

private:
    UILabel *title_ = nullptr, *name_ = nullptr, *level_ = nullptr;
    UIInput* input_ = nullptr;
    UIRenderTextureAtlasIcon* icon_ = nullptr;
    // At most one of the two is shown once a seat has been filled in: the head for a held seat,
    // the empty marker otherwise.
    engine::Ref<engine::GameObject> head_, empty_;
};

// The chairman's member editing window: a title page that appoints
// members to a title (or hands over the chairmanship) and a seat-name page.
class UIGuildEditMemberPanel : public UIPanelBase {
public:
    static constexpr const char* ClosePath = "BtnClose";
    static constexpr const char* TitleTabPath = "Tabs/Title";
    static constexpr const char* NicknameTabPath = "Tabs/Nickname";
    static constexpr const char* TitlePagePath = "TitlePage";
    static constexpr const char* NicknamePagePath = "NicknamePage";
    // Carries the index of the clicked member row as an integer.
    static constexpr int EventTitleMemberSelect = 6906;
    // Carries a GuildNicknamePtr to an edited copy of the seat's record.
    static constexpr int EventNicknameSubmit = 6912;
    // Carries the index of the clicked title row, not the title number.
    static constexpr int EventTitleSelect = 6914;

    void OnStart() override { Initialization(); }
    void OnShow() override;
    void OnRegisterEvent() override;

    void Initialization();
    void OnTabSetTitleClicked();
    void OnTabEditMemberClicked();
    void OnCloseButtonClicked();
    void OnSetTitleSelectMemberEvent(const ClientEvent& event);
    void OnSetTitleSelectTitleEvent(const ClientEvent& event);
    void OnNickNameSubmitEvent(const ClientEvent& event);
    void OnAppointRefreshEvent(const ClientEvent& event);

    GuildSetTitlePanel* titlePage() const { return titlePage_.get(); }
    GuildEditNicknamePanel* nicknamePage() const { return nicknamePage_.get(); }
    UITab* nicknameTab() const { return nicknameTab_.get(); }

private:
    engine::Ref<GuildSetTitlePanel> titlePage_;
    engine::Ref<GuildEditNicknamePanel> nicknamePage_;
    // Either tab may be null if the layout lacks it, and the window tests for that before use.
    engine::Ref<UITab> titleTab_, nicknameTab_;
    // The window's own selection of a tab does not show the page twice.
    bool selecting_ = false;
};

}  // namespace zt
