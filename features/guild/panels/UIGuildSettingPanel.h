/*
 * Declares the recruitment settings window and the row type that its wheel is built from. The
 * window holds three pending values apart from the guild's own, and handlers change those until
 * OnSaveButtonClicked sends them. Each row points to one configured join condition, which is how a
 * centred row is turned back into a level. Initialization has to run before RefreshUI, since the
 * refresh writes into the widgets found there.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/ClientEventManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class ConfGuildJoinLevel;
class UICenterOnChild;
class UIGrid;
class UIInput;
class UILabel;
class UIToggle;

// One join condition on the settings window's wheel.
class GuildSettingCondTemplate : public engine::MonoBehaviour {
public:
    static constexpr const char* DescPath = "Desc";
    static constexpr const char* SelectPath = "Select";

    // Has to be called before OnInitItem, which writes to the label found here.
    void Initialization();
    void OnInitItem(const ConfGuildJoinLevel* entry);

    const ConfGuildJoinLevel* record() const { return record_; }

private:
    UILabel* desc_ = nullptr;
    engine::Ref<engine::GameObject> select_;
    // Borrowed from the configuration and never freed here; null until OnInitItem receives an
    // entry.
    const ConfGuildJoinLevel* record_ = nullptr;
};

// The officers' recruitment settings: the recruitment text, automatic
// admission and the join condition picked on a wheel, all sent in one
// request. The guild's stored values change only with the server's answer.
class UIGuildSettingPanel : public UIPanelBase {
public:
    static constexpr const char* InputPath = "Input";
    static constexpr const char* ConditionPath = "Condition";
    static constexpr const char* EditPath = "BtnEdit";
    static constexpr const char* SavePath = "BtnSave";
    static constexpr const char* ClosePath = "BtnClose";
    static constexpr const char* AutoJoinPath = "AutoJoin";
    static constexpr const char* ChooserPath = "Chooser";
    static constexpr const char* GridPath = "Chooser/View/Grid";
    // The pattern row sits beside the grid's view, not inside the grid, so clearing the grid's
    // children does not destroy it.
    static constexpr const char* RowPath = "Chooser/Row";

    void OnStart() override { Initialization(); }
    void OnShow() override { RefreshUI(); }
    void OnRegisterEvent() override;

    void Initialization();
    void RefreshUI();
    void OnRefreshEvent(const ClientEvent&) { RefreshUI(); }
    // Clears the old rows before adding new ones, so it can be called on each refresh without
    // doubling the list.
    void InitConditionList();
    void DestoryGridChilds();
    void SetDefaultSelectedLevel();
    void OnCenterFinished();
    void OnJoinLevelCondSelect(const ConfGuildJoinLevel& entry);
    void OnInputChange();
    void OnEditCondtionButtonClicked();
    void OnAutoJoinToggleClicked();
    void OnSaveButtonClicked();
    void OnCloseButtonClicked();

    UIInput* input() const { return input_; }
    UILabel* conditionLabel() const { return condition_; }
    UIToggle* autoJoinToggle() const { return autoJoin_; }
    UIGrid* grid() const { return grid_; }
    UICenterOnChild* centring() const { return center_; }
    engine::GameObject* chooser() const { return chooser_.get(); }
    // The pending getters return the edited values, which may differ from the guild's until a save
    // is answered.
    const std::string& pendingText() const { return pendingText_; }
    bool pendingAutoJoin() const { return pendingAutoJoin_; }
    std::int32_t pendingLevel() const { return pendingLevel_; }

private:
    // These widget pointers are filled in by Initialization and may stay null if a child is not
    // found.
    UIInput* input_ = nullptr;
    UILabel* condition_ = nullptr;
    UIToggle* autoJoin_ = nullptr;
    UIGrid* grid_ = nullptr;
    UICenterOnChild* center_ = nullptr;
    engine::Ref<engine::GameObject> chooser_;
    engine::Ref<GuildSettingCondTemplate> template_;
    std::string pendingText_;
    bool pendingAutoJoin_ = false;
    // Replaced by the guild's minimum join level at the first refresh that finds a guild.
    std::int32_t pendingLevel_ = -1;
};

}  // namespace zt
