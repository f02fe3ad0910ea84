#pragma once

#include "features/guild/GuildController.h"
#include "platform/engine/Object.h"
#include "ui/controls/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class UILabel;
class UIListView;
class UIRenderTextureAtlasIcon;

// The applications to the player's guild, for officers: a row per
// applicant with agree and refuse, and a button that refuses them all once
// confirmed. Whether the player may answer is the server's and the
// opening page's to decide; every change of the applications rebuilds the
// list and selects the first row.
class UIGuildApplyLicencePanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = GuildController::LicencePanelName;
    static constexpr const char* ListPath = "List";
    static constexpr const char* RowPath = "List/Row";
    static constexpr const char* EmptyPath = "Empty";
    static constexpr const char* CloseButtonPath = "CloseBtn";
    static constexpr const char* RefuseAllButtonPath = "RefuseAllBtn";
    static constexpr int EventApplicantRowClick = 6909;
    // Static texts of group 18.
    static constexpr int TextGroup = 18;
    static constexpr const char* EmptyKey = "GuildApplyListEmpty";
    static constexpr const char* RefuseAllKey = "GuildRefuseAllContent";
    static constexpr const char* RefuseAllTitleKey = "GuildRefuseAllTitle";

    void OnStart() override;
    void OnShow() override;
    void OnRegisterEvent() override;

    void Initialization();
    void RefreshUI();
    void OnApplyLicenceSelectEvent(const ClientEvent& e);
    void OnRefreshEvent(const ClientEvent&) { RefreshUI(); }
    void OnRefuseAllClicked();
    void OnConfirmRefuseAll();
    void OnCloseButtonClicked();

    UIListView* list() const { return list_; }
    UILabel* emptyLabel() const { return empty_; }

private:
    UIListView* list_ = nullptr;
    UILabel* empty_ = nullptr;
};

// One applicant: portrait, name, level and power, agree and refuse, and the
// head that opens the player menu.
class UIGuildLicenceTemplate : public UIListItem {
public:
    static constexpr const char* PortraitPath = "Head";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* LevelPath = "Level";
    static constexpr const char* PowerPath = "Power";
    static constexpr const char* SelectPath = "Select";
    static constexpr const char* RefuseButtonPath = "RefuseBtn";
    static constexpr const char* AgreeButtonPath = "AgreeBtn";
    // The player menu's kind for a guild applicant.
    static constexpr int MenuKind = 2;

    void Start() override;
    void OnInitItem() override;
    void SetSelect(bool selected) override;
    void OnItemClicked();
    void OnRefuseButtonClicked() { Reply(false); }
    void OnAgreeButtonClicked() { Reply(true); }
    void OnClickedHead();

    UILabel* nameLabel() const { return name_; }
    engine::GameObject* selection() const { return select_.get(); }

private:
    void FindWidgets();
    const pb::PBGuildApplicant* Applicant() const;
    void Reply(bool agree);

    bool found_ = false;
    UIRenderTextureAtlasIcon* portrait_ = nullptr;
    UILabel *name_ = nullptr, *level_ = nullptr, *power_ = nullptr;
    engine::Ref<engine::GameObject> select_;
};

}  // namespace zt
