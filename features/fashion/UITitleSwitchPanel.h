#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"
#include "platform/timer/vp_Timer.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class EntityBase;
class UIButton;
class UILabel;
class UIListView;
class UIPopupList;
class UIScrollView;
class UISprite;
class UITitleContentItem;
class UITitleItem;
class UIWidget;
class ZtUIAvatar;

// The title window: the types on the left, the titles of the chosen type in
// the middle with the title power and the attribute-bonus button, and on
// the right how the selected title looks, what it gives, how long it lasts
// and the wear and activation buttons. Requests carry the selected entry's
// node; the answers redraw through event 8564.
class UITitleSwitchPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UITitleSwitchPanel";
    static constexpr const char* CloseBtnPath = "CloseBtn";
    static constexpr const char* TabListPath = "Left/TabList";
    static constexpr const char* ScrollPath = "Middle/Scroll";
    static constexpr const char* TitleListPath = "Middle/Scroll/List";
    static constexpr const char* MiddleBgPath = "Middle/Bg";
    static constexpr const char* PowerLabelPath = "Middle/Power";
    static constexpr const char* PropertyBtnPath = "Middle/PropertyBtn";
    static constexpr const char* ChildListPath = "Right/ChildList";
    static constexpr const char* TitleItemPath = "Right/TitleItem";
    static constexpr const char* DecorationPath = "Right/TitleItemDecor";
    static constexpr const char* ContentPath = "Right/ContentRoot/Content";
    static constexpr const char* ActivateBtnPath = "Right/WearRoot/ActivateBtn";
    static constexpr const char* WearBtnPath = "Right/WearRoot/WearBtn";
    static constexpr const char* ButtonLabelName = "Label";
    static constexpr const char* TimeLabelPath = "Right/Time";
    static constexpr const char* AvatarPath = "Right/AvatarRoot/Avatar";
    static constexpr const char* MirrorBgPath = "Right/MirrorBg";
    static constexpr const char* NameBgPath = "Right/NameBg";
    // The four anchors of each layout: the title view, the content's
    // parent, the avatar's parent and the wear buttons' parent.
    static constexpr std::array<const char*, 4> NormalAnchorPaths{"Right/Anchors/Normal1", "Right/Anchors/Normal2",
                                                                  "Right/Anchors/Normal3", "Right/Anchors/Normal4"};
    static constexpr std::array<const char*, 4> Type5AnchorPaths{"Right/Anchors/Type51", "Right/Anchors/Type52",
                                                                 "Right/Anchors/Type53", "Right/Anchors/Type54"};
    static constexpr const char* ActivateKey = "TitleActivate";
    static constexpr const char* DeactivateKey = "TitleDeactivate";
    static constexpr const char* WearKey = "TitleWear";
    static constexpr const char* TakeOffKey = "TitleTakeOff";
    static constexpr const char* PermanentKey = "TitlePermanent";
    // Days, hours, minutes.
    static constexpr const char* RemainTimeKey = "TitleRemainTime";
    static constexpr float TimeRefreshSeconds = 60.0f;
    static constexpr float SpringStrength = 35.0f;

    void OnStart() override;
    void OnShow() override;
    void OnClose() override;
    void OnRemove() override;
    void OnRegisterEvent() override;

    void InitTop();
    void InitLeft();
    void InitMiddle();
    void InitRight();
    void ShowLeft();
    void ShowMiddle();
    void ShowRight();
    void ShowRight(int titleId);
    void ShowRightTitleUpdate();
    void RefreshTitleTime();
    void RefreshMiddleTitleUpdate();
    void RefreshFight();

    void OnBtnCloseClick();
    void OnPropertyButtonCallBack();
    void OnPowerChange(int power);
    void OnTitleChangeCallBack(const ClientEvent& event);
    void OnTitleNavigationChange(const ClientEvent& event);
    void OnTitleRightRefreshCallBack(const ClientEvent& event);
    void OnTitleActivationCallBack();
    void OnTitleWearCallBack();
    void OnSelectChangeCallBack() {}
    void TimeOverCallback();

    int curTabType = 1;
    bool wearWillWear = true;
    bool activationWillActivate = true;
    engine::Vector3 springRest;
    int middleBgWidth = 0;

    UIListView* tabList = nullptr;
    UIScrollView* scrollView = nullptr;
    UIListView* titleList = nullptr;
    UIWidget* middleBg = nullptr;
    UILabel* powerLabel = nullptr;
    UIPopupList* childList = nullptr;
    UITitleItem* titleItem = nullptr;
    engine::GameObject* decoration = nullptr;
    UITitleContentItem* content = nullptr;
    UIButton* activateBtn = nullptr;
    UIButton* wearBtn = nullptr;
    UILabel* activateLabel = nullptr;
    UILabel* wearLabel = nullptr;
    UILabel* timeLabel = nullptr;
    ZtUIAvatar* avatar = nullptr;
    UISprite* mirrorBg = nullptr;
    UISprite* nameBg = nullptr;
    std::array<engine::GameObject*, 4> normalAnchors{};
    std::array<engine::GameObject*, 4> type5Anchors{};
    vp_Timer::Handle timeTimer;

private:
    void PlaceRight(const std::array<engine::GameObject*, 4>& anchors);
    // The entity whose power event has the handler: weak, so the handler is
    // taken off that very entity while it lives, whatever entity the player
    // has by then, and goes with it otherwise.
    std::weak_ptr<EntityBase> powerEntity_;
};

}  // namespace zt
