#pragma once

#include "platform/engine/Object.h"
#include "ui/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ConfcampItem;
class UIButton;
class UILabel;
class UIListView;
class UIProgressBar;
class UITextureController;

// The player's camp as the last information answer told it (`CampMgr::CampID`,
// not the entity's camp): picture, name, military rank title, merit and the
// progress toward the next rank. Asks afresh on every show and fills in on
// the answer's event 9021. Opens the camp shop, the camp change and the
// military rank list.
class UIcampInfo_panel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIcampInfo_panel";
    static constexpr const char* TexturePath = "Texture";
    static constexpr const char* ProgressPath = "Progress";
    static constexpr const char* ProgressLabelPath = "ProgressText";
    static constexpr const char* RankTitlePath = "RankTitle";
    static constexpr const char* MeritPath = "Merit";
    static constexpr const char* CampNamePath = "CampName";
    static constexpr const char* ShopPath = "BtnShop";
    static constexpr const char* ChangePath = "BtnChange";
    static constexpr const char* HelpPath = "BtnHelp";
    static constexpr const char* ClosePath = "BtnClose";
    static constexpr const char* ProgressSeparator = "/";
    static constexpr const char* Camp1NamePrefix = "[ff6a3d]";
    static constexpr const char* Camp2NamePrefix = "[3da5ff]";
    static constexpr int CampShopType = 10;

    void OnStart() override { Initialization(); }
    void OnShow() override;
    void OnRegisterEvent() override;
    void OnClose() override { args.clear(); }

    void Initialization();
    void Init(const ClientEvent& event);
    void Refresh();
    void ClickGoShop();
    void ClickGoChange();
    void ClickHelp();
    void ClickClose();

    engine::Ref<UITextureController> campTexture;
    engine::Ref<UIProgressBar> rankProgress;
    engine::Ref<UILabel> progressLabel, rankTitleLabel, meritLabel, campNameLabel;
    engine::Ref<UIButton> shopBtn, changeBtn, helpBtn, closeBtn;
    // Points into the configuration, which lives for the run.
    const ConfcampItem* campEntry = nullptr;
};

// Every row of the military rank table, titled as the player's camp names it.
class UIcampMilitaryRankList : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIcampMilitaryRankList";
    static constexpr const char* ListPath = "RankList";
    static constexpr const char* ClosePath = "BtnClose";

    void OnStart() override { Initialization(); }
    void OnShow() override { Init(); }
    void OnClose() override { args.clear(); }

    void Initialization();
    void Init();
    void ClickClose();

    engine::Ref<UIListView> rankList;
    engine::Ref<UIButton> closeBtn;
};

// One military rank: its title in the player's camp and the merit it needs,
// both highlighted on the player's present rank.
class UIcampMilitaryRankItem : public UIListItem {
public:
    static constexpr const char* TitlePath = "Title";
    static constexpr const char* NumPath = "Num";
    static constexpr const char* HighlightPrefix = "[00ff00]";

    void Awake() override { Initialization(); }
    void OnInitItem() override;
    void Initialization();

    engine::Ref<UILabel> titleLabel, numLabel;
};

}  // namespace zt
