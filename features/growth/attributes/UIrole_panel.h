/*
 * Declares the player's role window and the small types behind its information rows. A row is
 * picked by ERolePanelLabelType, RolePanelInfoVal turns that type into the value text, and
 * UIRolePanelInfo holds the two labels that show it. The panel hooks into UIPanelBase through four
 * overrides. Its parameterless handlers fit the pointer type that Bind takes together with a child
 * path, while the ClientEvent handlers take game events. Child paths, text keys, panel names and
 * event numbers are constants here, so a renamed child of the window has to be renamed here too.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
// Forward declarations are enough because this header names these types just in pointers and Ref
// handles; code that calls into them needs the full headers.
class BoxCollider;
class GameObject;
}  // namespace engine

namespace zt {

class ClientEvent;
class CCurrencyTopPanel;
class UIButton;
class UIHeadIcon;
class UILabel;
class UIRolePanelButton;
class UISlider;
class UISprite;

// The information rows of the role window; the member names are the rows'
// static-text keys.
enum class ERolePanelLabelType : std::uint8_t {
    // The values run from 0 to 7 without a gap; RolePanelLabelCount relies on that.
    RoleOccupation = 0,
    RoleFightPower = 1,
    RoleGuild = 2,
    RoleTitle = 3,
    RoleElement = 4,
    RoleSect = 5,
    RoleKillPoint = 6,
    RolePartner = 7,
};
// Kept by hand as the last enumerator plus one, 7 + 1 = 8, so a new row type means raising this
// number as well.
constexpr int RolePanelLabelCount = 8;
// The result is a view that owns no text; code that wants a std::string has to convert it
// explicitly.
std::string_view RolePanelLabelTypeName(ERolePanelLabelType type);

// One information row: a name label and a value label.
class UIRolePanelInfo {
public:
    // The placeholder takes a row number: with 3 filled in, the path is "Info/Row3/Name".
    static constexpr const char* NamePathFormat = "Info/Row{0}/Name";
    static constexpr const char* ValuePathFormat = "Info/Row{0}/Value";

    // Neither the root nor the index is kept as a member, so both labels have to be found during
    // construction; SetData has no way to look them up later.
    UIRolePanelInfo(engine::GameObject* root, int index);
    void SetData(const std::string& name, const std::string& value);

private:
    engine::Ref<UILabel> nameLabel_, valueLabel_;
};

// The role window: the player's own character card with its information
// rows, the configured function buttons, the fixed buttons and going home.
class UIrole_panel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIrole_panel";
    static constexpr const char* ButtonRootPath = "Buttons";
    static constexpr const char* HeadPath = "Head";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* RoleIdPath = "RoleId";
    static constexpr const char* CityPath = "City";
    static constexpr const char* StarSignPath = "StarSign";
    static constexpr const char* StarSignIconPath = "StarSignIcon";
    static constexpr const char* FixedTextPath = "FixedText";
    static constexpr const char* HpPath = "Hp";
    static constexpr const char* HpLabelPath = "Hp/Label";
    static constexpr const char* LevelPath = "Level";
    static constexpr const char* ExpPath = "Exp";
    static constexpr const char* ExpLabelPath = "Exp/Label";
    static constexpr const char* LineLabelPath = "Line/Label";
    static constexpr const char* PushMarkerPath = "XiuXian/Push";
    static constexpr const char* GoHomePath = "GoHome";
    static constexpr const char* GoHomeLabelPath = "GoHome/Label";
    static constexpr const char* CampPath = "Camp";
    static constexpr const char* CampIconPath = "Camp/Icon";
    static constexpr const char* CampLabelPath = "Camp/Label";
    static constexpr const char* CampIconOwner = "UIrole_panel_camp";
    // Carries the binding description of the currency bar.
    static constexpr const char* CurrencyPath = "Currency";

    // The fixed buttons' children.
    static constexpr const char* OptionsPath = "Options";
    static constexpr const char* LinePath = "Line";
    static constexpr const char* PortraitPath = "HeadBtn";
    static constexpr const char* MedicinePath = "Medicine";
    static constexpr const char* WorldPath = "World";
    static constexpr const char* XiuXianPath = "XiuXian";
    static constexpr const char* ChangeNamePath = "ChangeName";
    static constexpr const char* ConstellationPath = "Constellation";
    static constexpr const char* AutoPlayPath = "AutoPlay";
    static constexpr const char* NoticePath = "Notice";
    static constexpr const char* GpsPath = "GPS";
    static constexpr const char* ClosePath = "Close";

    // Texts: static group 0 unless said.
    static constexpr const char* LeaveTextKey = "RoleGoHomeLeave";     // text A
    static constexpr const char* GoHomeTextKey = "RoleGoHomeBack";     // text B
    static constexpr const char* LeaveDialogTitleKey = "RoleLeaveDungeonTitle";  // group 10
    static constexpr const char* LeaveDialogTextKey = "RoleLeaveDungeonText";    // group 10
    static constexpr const char* GoHomeDialogTitleKey = "RoleGoHomeTitle";
    static constexpr const char* FallbackKey = "RoleInfoNone";
    static constexpr const char* FixedLabelKey = "RoleFixedText";
    static constexpr const char* NoTitleKey = "RoleNoTitle";
    static constexpr const char* LineFormatKey = "RoleLineFormat";
    static constexpr const char* LevelFormatKey = "RoleLevelFormat";
    // This and the next are literal formats, unlike the two keys above, which name a text to look
    // up first. With 100 and 400, TwoValueFormat gives "100/400".
    static constexpr const char* RoleIdFormat = "ID:{0}";
    static constexpr const char* TwoValueFormat = "{0}/{1}";

    static constexpr const char* SystemSettingPanel = "UISystemSettingPanel";
    static constexpr const char* ChangeAvatarPanel = "UIChangeAvatarButtonPanel";
    static constexpr const char* MedicineSettingPanel = "UIMedicineSettingPanel";
    static constexpr const char* QiyuPanel = "UIqiyu_main_panel";
    static constexpr const char* CampInfoPanel = "UIcampInfo_panel";
    static constexpr const char* AutoBattlePanel = "UIAutoBattlePanel";
    static constexpr const char* NoticePanel = "UInotice_panel";
    static constexpr const char* GpsPanel = "UIGetGPSPanel";
    static constexpr const char* PackagePanel = "CPackagePanel";
    static constexpr const char* TitleSwitchPanel = "UITitleSwitchPanel";

    static constexpr int HpEvent = 1410;
    static constexpr int CampEvent = 9022;
    static constexpr int LineEvent = 9002;
    static constexpr int TitleNotifyEvent = 8571;
    static constexpr int NewTitleEvent = 124;
    static constexpr int LevelEvent = 125;
    static constexpr int LocationEvent = 10029;

    // Go-home states by scene type: 0 not allowed, 1 leave a dungeon, 2 go
    // back to the city, 3 leave a PvP dungeon, 4 nothing to leave.
    enum class GoHomeState { Disabled = 0, LeaveDungeon = 1, BackToCity = 2, LeavePvP = 3, None = 4 };

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnClose() override;

    void InitButtons();
    void SetButton();
    void SetButtons();
    void InitLabel();
    void FreshLabel();
    // Static, so a value cannot come from the window's members: it has to be read from shared game
    // state by the row type alone.
    static std::string RolePanelInfoVal(ERolePanelLabelType type);
    void OnUserExpChange(float current, float maximum);
    void FreshHpInfo();
    void FreshCampIcon();
    void FreshLineInfo();
    void FreshGoHomeBtnLabel();
    // Needs no window instance, so the state can be asked for while no role window exists.
    static GoHomeState CheckState();
    static bool CheckIsPvPMode();
    void OnGoHome();
    void OnCloseRolePanel();
    // The configured buttons' operations, run by name.
    bool InvokeClick(const std::string& name);
    // True with a red point; false also for a name that gives none.
    static bool InvokeCheck(const std::string& name);
    // Returned by reference without a copy, so the row has to outlive the call; a vector local to
    // the function would dangle.
    static const std::vector<std::string>& StarSignRow(int starSign);

    // A view of the panel's own list: it lives as long as the panel and changes whenever the
    // buttons do, so copy it before doing anything that may rebuild them.
    const std::vector<engine::Ref<UIRolePanelButton>>& buttons() const { return buttons_; }
    CCurrencyTopPanel* currencyBar() const;

private:
    // These four share one signature, a const ClientEvent reference and no result; keep it the
    // same when adding another event handler.
    void OnTitleRightRefreshCallBack(const ClientEvent&);
    void OnRefreshRoleRedReminde(const ClientEvent& event);
    void OnUserLevelChanged(const ClientEvent& event);
    void OnFlushUserLBSLocation(const ClientEvent&);
    // Accepts just member functions without arguments or result, such as OnGoHome or OnOptions.
    // InvokeClick would not fit, as it takes a name and returns a bool.
    void Bind(const char* path, void (UIrole_panel::*handler)());
    void FreshStarSign(int starSign);
    // One method serves both directions, so that taking and giving up the subscription stay
    // together; expSubscribed_ starts false, matching a new window that has not subscribed yet.
    void SubscribeExp(bool subscribe);

    void OnOptions();
    void OnChangeLine();
    void OnChangeHead();
    void OnMedcine();
    void OnWorld();
    void OnXiuXian();
    void OnCamp();
    void OnChangeName();
    void OnChangeConstellation();
    void OnAutoPlay();
    void OnShowNotice();
    void OnGetGPS();

    std::vector<engine::Ref<UIRolePanelButton>> buttons_;
    engine::Ref<UIHeadIcon> headIcon_;
    engine::Ref<UILabel> name_, roleId_, city_, starSign_, fixedText_, hpText_, levelText_, expText_, lineText_;
    engine::Ref<UISlider> hp_, exp_;
    engine::Ref<UISprite> starSignIcon_;
    engine::Ref<engine::GameObject> pushMarker_;
    engine::Ref<CCurrencyTopPanel> currencyBar_;
    engine::Ref<UIButton> goHome_;
    engine::Ref<UILabel> goHomeLabel_;
    engine::Ref<engine::BoxCollider> goHomeCollider_;
    // The map owns its rows through unique_ptr, so erasing an entry or destroying the panel frees
    // the row. Iteration follows the enum values, from RoleOccupation at 0 to RolePartner at 7.
    std::map<ERolePanelLabelType, std::unique_ptr<UIRolePanelInfo>> infos_;
    bool expSubscribed_ = false;
};

}  // namespace zt
