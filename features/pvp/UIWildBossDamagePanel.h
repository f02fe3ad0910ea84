#pragma once

#include "platform/engine/Object.h"
#include "protocol/records/boss.pb.h"
#include "ui/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UILabel;
class UIListView;
class UIProgressBar;
class UISprite;

// Draws one damage holder: rank, rank sprite, name, share and bar. The
// window's own row and its list rows draw alike.
struct WildBossDamageWidgets {
    static constexpr const char* RankSpriteFormat = "icon_rank_{0}";
    static constexpr const char* CommonRankSprite = "icon_rank_common";
    static constexpr int SpriteRanks = 3;
    static constexpr const char* PercentFormat = "{0}%";
    static constexpr const char* NumberFormat = "0.##";

    engine::Ref<UILabel> rankLabel, nameLabel, percentLabel;
    engine::Ref<UISprite> rankSprite;
    engine::Ref<UIProgressBar> damageBar;

    void Find(engine::GameObject* root, const char* prefix);
    void Draw(const pb::PBWildBossDamage& record) const;
};

// The damage window: the ranking of the boss being fought and the
// player's own place, as the manager holds them.
class UIWildBossDamagePanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIwildboss_damage_panel";
    static constexpr const char* ExitPath = "BtnExit";
    static constexpr const char* TitlePath = "Title";
    static constexpr const char* ListPath = "DamageList";
    static constexpr const char* MyRankPath = "MyRank";
    // Children of MyRank, and of each row: Rank, RankSprite, Name, Percent, Bar.
    static constexpr const char* RankPath = "Rank";
    static constexpr const char* RankSpritePath = "RankSprite";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* PercentPath = "Percent";
    static constexpr const char* BarPath = "Bar";

    void OnStart() override;
    void OnShow() override;
    void OnRegisterEvent() override;

    void ShowTitle();
    void ShowDamageInfo();
    void SetMyRankState(bool shown);
    void ShowMyDamageInfo(const pb::PBWildBossDamage& record);
    void OnWildBossDamageChange(const ClientEvent&);
    void OnExitBtnClick();

    engine::Ref<engine::GameObject> exitBtn, myRankRoot;
    engine::Ref<UILabel> titleLabel;
    WildBossDamageWidgets myRank;
    engine::Ref<UIListView> damageListView;
};

// One damage holder of the window's list.
class UIDamageBar : public UIListItem {
public:
    void Awake() override;
    void OnInitItem() override;
    void SetDamageData(const pb::PBWildBossDamage& record) { widgets.Draw(record); }

    WildBossDamageWidgets widgets;
};

}  // namespace zt
