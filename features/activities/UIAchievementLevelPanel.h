#pragma once

#include "platform/engine/Object.h"
#include "ui/controls/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ClientEvent;
class ConfAchievementLevel;
class UIButton;
class UIItemNormalScr;
class UILabel;
class UIListView;

// One row of the level list: a level's icons (grey while beyond the
// player's level), name and the points it starts at.
class UIAchievementLevelItem : public UIListItem {
public:
    static constexpr const char* PointsKey = "Achievement_LevelPoints";

    void Awake() override;
    void OnInitItem() override;
    void OnClickSelf(engine::GameObject* clicked);

    const ConfAchievementLevel* row() const { return row_; }

private:
    const ConfAchievementLevel* row_ = nullptr;
    engine::Ref<UIItemNormalScr> slot_;
};

// The achievement level window: every level and whether it is reached
// (mode 0), or the stages of one achievement's milestone chain (mode 1);
// a row's click opens a tips box beside it, toward the panel's middle.
class UIAchievementLevelPanel : public UIPanelBase {
public:
    enum LevelFlag { LevelList = 0, MileStone = 1 };
    static constexpr const char* CloseSpritePath = "Close";
    static constexpr const char* TitlePath = "Title";
    static constexpr const char* SubTitlePath = "SubTitle";
    static constexpr const char* ShareButtonPath = "Share";
    static constexpr const char* ListPath = "List";
    static constexpr const char* TipsPath = "Tips";
    static constexpr const char* TipsItemPath = "Tips/Item";
    static constexpr const char* TipsBackPath = "Tips/Back";
    static constexpr float TipsOffset = 0.8f;
    // Static texts of the activity group.
    static constexpr const char* LevelTitleKey = "Achievement_LevelTitle";
    static constexpr const char* LevelSubTitleKey = "Achievement_LevelSubTitle";
    static constexpr const char* StoneSubTitleKey = "Achievement_StoneSubTitle";
    static constexpr const char* ReachedKey = "Achievement_Reached";
    static constexpr const char* NotReachedKey = "Achievement_NotReached";

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;

    void Flush();
    void FlushLevel();
    void FlushStone();
    void OnAchievementLevelTips(const ClientEvent& event);
    void OnClickTipsBlack();

    int mode() const { return mode_; }

private:
    int mode_ = LevelList;
    engine::Ref<UILabel> title_, subTitle_;
    engine::Ref<UIButton> share_;
    engine::Ref<UIListView> list_;
    engine::Ref<engine::GameObject> tips_;
    engine::Ref<UIItemNormalScr> tipsItem_;
};

}  // namespace zt
