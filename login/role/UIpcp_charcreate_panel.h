/*
 * Declares the role creation panel, its widget paths and its handlers. Three numberings meet here:
 * tab indexes from 0, sexes 1 and 2, and occupations 1 to 5; the static GetRole functions
 * translate between them and need no panel. The widget references are empty until OnStart runs
 * InitComponents, and stay empty for a path the prefab lacks. The chosen occupation, sex and face
 * aren't members, since they are kept in the login manager.
 */
#pragma once

#include <array>
#include <string>

#include "core/ClientEventManager.h"
#include "platform/engine/GameObject.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ConfRandomName;
class UIButton;
class UIInput;
class UILabel;
class UISprite;
class UITab;
struct Gesture;

// The role creation of game state 3: five occupation tabs, two sex tabs, the
// description and difficulty, the preview, the star sign, a typed or random
// name; the enter button writes the choice into the login manager and asks
// it to create the role.
class UIpcp_charcreate_panel : public UIPanelBase {
public:
    static constexpr int OccupationTabs = 5;
    static constexpr int SexTabs = 2;
    static constexpr int Stars = 5;
    // Names of 7 UTF-16 units or more are refused here.
    static constexpr int MaxNameUnits = 6;
    static constexpr int StarSignClosedEvent = 9060;
    static constexpr const char* RandomNameConfig = "RandomName";
    static constexpr const char* DefaultRandomName = "Nomad";
    static constexpr const char* LitStar = "star_lit";
    static constexpr const char* UnlitStar = "star_unlit";
    static constexpr const char* NameTooLongKey = "CreateRoleNameTooLong";
    static constexpr const char* StarSignPanelName = "UIXingzuoPanel";
    static constexpr const char* TitlePath = "Desc/Title";
    static constexpr const char* ContentPath = "Desc/Content";
    // {0} takes 1 to 5 here, but the tab index from 0 in the two patterns below.
    static constexpr const char* StarPathPattern = "Desc/Star{0}";
    static constexpr const char* SexTabPathPattern = "Sex/Sex{0}";
    static constexpr const char* OccupationTabPathPattern = "Occupation/Occ{0}";
    static constexpr const char* ReturnPath = "Return";
    static constexpr const char* EnterPath = "Enter";
    static constexpr const char* StarSignIconPath = "StarSign/Icon";
    static constexpr const char* StarSignNamePath = "StarSign/Name";
    static constexpr const char* StarSignPeriodPath = "StarSign/Period";
    static constexpr const char* RandomPath = "Name/Random";
    static constexpr const char* NameInputPath = "Name/Input";
    // Hidden and shown together by SetShow, which needs all three to exist.
    static constexpr const char* PartPaths[3] = {"PartLeft", "PartRight", "PartBottom"};

    void OnStart() override { InitComponents(); }
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnClose() override;
    void OnRemove() override {}
    void Update() override;
    // Subscribed in OnShow and removed in OnClose; stage changes need no reaction from this panel.
    void StageChange(int) {}

    void InitComponents();
    static int GetRoleOccupation(int tab);
    // Tab 0 gives sex 1, tab 1 gives sex 2 and any other tab 0. The bool of the overload below
    // just tells the two apart.
    static int GetRoleSex(int tab);
    // The tab of a sex: true (the second) for sex 2.
    static bool GetRoleSex(int sex, bool toTab);
    void OnOccupationSelectClick(int tab);
    void ShowSex();
    void ChangeSex(int currentSex);
    void OnSexSelectClick(int tab);
    void UpdatePlayerInfo(int occupation, int sex);
    void UpdateDiffInfo(int difficulty);
    const ConfRandomName* RandomConfig();
    std::string GetRandomName();
    void UpdateName();
    void OnRandomClick();
    void OnEnterGameClick();
    void UpdateXingzuo();
    void OnXingzuoClick();
    void OnXingzuoUIClose(const ClientEvent&);
    void SetShow(bool show);
    void onReturnClick();
    void OnDragCharacter(const Gesture& gesture);

    // Null before OnStart and when the prefab has no input at NameInputPath.
    UIInput* nameInput() const;

private:
    engine::Ref<UILabel> title_;
    engine::Ref<UILabel> content_;
    std::array<engine::Ref<UISprite>, Stars> stars_;
    std::array<engine::Ref<UITab>, SexTabs> sexTabs_;
    std::array<engine::Ref<UITab>, OccupationTabs> occupationTabs_;
    engine::Ref<engine::GameObject> returnButton_;
    engine::Ref<UIButton> enterButton_;
    engine::Ref<UISprite> starSignIcon_;
    engine::Ref<UILabel> starSignName_;
    engine::Ref<UILabel> starSignPeriod_;
    engine::Ref<engine::GameObject> randomButton_;
    engine::Ref<UIInput> nameInput_;
    // Filled by RandomConfig on first use and not freed here; null means not found yet.
    const ConfRandomName* randomConfig_ = nullptr;
    std::array<engine::Ref<engine::GameObject>, 3> parts_;
};

}  // namespace zt
