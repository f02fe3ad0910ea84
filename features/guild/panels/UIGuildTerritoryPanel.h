#pragma once

#include <memory>

#include "features/guild/GuildController.h"
#include "platform/engine/Object.h"
#include "ui/controls/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class UIInput;
class UILabel;
class UIListView;
class UISprite;

// The guild territory window: the guilds whose manor the player can visit,
// from the guild list in force (a search stays in force until cleared), a
// keyword search, and a row button that enters the chosen guild's manor.
class UIGuildTerritoryPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = GuildController::TerritoryPanelName;
    static constexpr const char* CloseButtonPath = "CloseBtn";
    static constexpr const char* KeywordPath = "Search/Input";
    static constexpr const char* SearchButtonPath = "Search/SearchBtn";
    static constexpr const char* ClearButtonPath = "Search/ClearBtn";
    static constexpr const char* NoResultPath = "NoResult";
    static constexpr const char* CreateButtonPath = "Create/CreateBtn";
    static constexpr const char* CreateGroupPath = "Create";
    static constexpr const char* ListPath = "List";
    static constexpr const char* RowPath = "List/Row";

    void OnStart() override;
    void OnShow() override { Flush(); }
    void OnRegisterEvent() override;

    void InitUI();
    void Flush();
    void OnSearchButtonClicked();
    void OnClearSearchButtonClicked();
    void OnCreateButtonClicked();
    void OnCloseButtonClicked();

    UIListView* list() const { return list_; }
    UIInput* keyword() const { return keyword_; }

private:
    void OnSearchAnswer(const ClientEvent&) { Flush(); }

    UIInput* keyword_ = nullptr;
    UILabel* noResult_ = nullptr;
    UIListView* list_ = nullptr;
};

// One guild of the territory window: emblem, name, level, head count,
// lowest accepted level and the enter button.
class UIGuildTerritoryTemplate : public UIListItem {
public:
    static constexpr const char* IconPath = "Icon";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* LevelPath = "Level";
    static constexpr const char* CountPath = "Count";
    static constexpr const char* MinLevelPath = "MinLevel";
    static constexpr const char* ExtraPath = "Extra";
    static constexpr const char* EnterButtonPath = "EnterBtn";
    static constexpr const char* LevelFormat = "Lv.{0}";
    static constexpr const char* CountFormat = "{0}/{1}";
    static constexpr const char* MinLevelFormat = "Lv.{0}";
    // Static texts of group 0 for the lowest level -1 and 0.
    static constexpr const char* MinLevelClosedKey = "GuildJoinClosed";
    static constexpr const char* MinLevelAnyKey = "GuildJoinAnyLevel";

    void Start() override;
    void OnInitItem() override;
    void OnEnterButtonClicked();

    const pb::PBGuildBrief* guild() const { return guild_.get(); }

private:
    void FindWidgets();

    bool found_ = false;
    std::shared_ptr<const pb::PBGuildBrief> guild_;
    UISprite* icon_ = nullptr;
    UILabel *name_ = nullptr, *level_ = nullptr, *count_ = nullptr, *minLevel_ = nullptr, *extra_ = nullptr;
};

}  // namespace zt
