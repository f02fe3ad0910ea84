#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Color32.h"
#include "platform/engine/Object.h"
#include "platform/timer/vp_Timer.h"
#include "ui/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class UIHeadIcon;
class UIItemNormalScr;
class UILabel;
class UIListView;
class UISprite;

// Fills a fighters' list with the match's fighters in score order.
void ShowGuildBattleFighters(UIListView* list);

// The result of a finished guild battle: both camps' scores, the fighters
// and the rewards. It takes the player out of the dungeon after 15 seconds,
// at the leave button, or closes when another scene has loaded or the way
// back to login has begun.
class UIguildbattle_final_panel : public UIPanelBase {
public:
    static constexpr const char* LeavePath = "LeaveButton";
    static constexpr const char* LeaveLabelPath = "LeaveButton/Label";
    static constexpr const char* BlueNamePath = "Blue/Name";
    static constexpr const char* BlueScorePath = "Blue/Score";
    static constexpr const char* RedNamePath = "Red/Name";
    static constexpr const char* RedScorePath = "Red/Score";
    static constexpr const char* ResultPath = "Result";
    static constexpr const char* ListPath = "List";
    static constexpr const char* SlotFormat = "Award/Slot{0}";
    static constexpr const char* ResultSprites[3] = {"guildbattle_final_none", "guildbattle_final_win",
                                                     "guildbattle_final_lose"};
    static constexpr float LeaveSeconds = 15.0f;
    // Dungeon leave text (type 10).
    static constexpr int LeaveTextType = 10;
    static constexpr const char* LeaveKey = "guildbattle_final_leave";
    static constexpr int EventSceneLoaded = 36;

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnClose() override;

    void ShowFinalInfo();
    void ShowFinalResult();
    void ShowScore();
    void ShowRoleData();
    void ShowFinalAward();
    void OnLeaveBtnClick();
    void OnLeaveDungeon();

private:
    void OnLeaveTick(float elapsed);
    void OnLoadSceneEnd(const ClientEvent&);
    void OnAllEntityRemoved(const ClientEvent&);

    engine::Ref<UILabel> leaveLabel, blueName, blueScore, redName, redScore;
    engine::Ref<UISprite> resultSprite;
    engine::Ref<UIListView> roleList;
    std::vector<engine::Ref<UIItemNormalScr>> slots;
    vp_Timer::Handle leaveTimer;
};

// The fighters' statistics of the running match, drawn once when shown.
class UIguildbattle_data_panel : public UIPanelBase {
public:
    static constexpr const char* ListPath = "List";
    static constexpr const char* ExitPath = "ExitButton";

    void OnStart() override;
    void OnShow() override;

private:
    engine::Ref<UIListView> roleList;
};

// A fighter's row: place, camp, kills, captures, healing and score.
class UIGuildBattleRoleItem : public UIListItem {
public:
    static constexpr const char* HeadPath = "Head";
    static constexpr const char* GuildPath = "Guild";
    static constexpr const char* MinePath = "Mine";
    static constexpr const char* BackgroundPath = "Background";
    static constexpr const char* TintPath = "Tint";
    static constexpr const char* MedalPath = "Medal";
    static constexpr const char* RankPath = "Rank";
    static constexpr const char* KillPath = "Kill";
    static constexpr const char* OccupyPath = "Occupy";
    static constexpr const char* HealPath = "Heal";
    static constexpr const char* ScorePath = "Score";
    static constexpr const char* RedBackground = "guildbattle_camp_red";
    static constexpr const char* BlueBackground = "guildbattle_camp_blue";
    static constexpr const char* MedalFormat = "guildbattle_medal_{0}";
    static constexpr engine::Color32 RedCamp{0x82, 0x45, 0x40, 0xCA};
    static constexpr engine::Color32 BlueCamp{0x19, 0x4F, 0x75, 0xC5};

    void Awake() override;
    void OnInitItem() override;

private:
    engine::Ref<UIHeadIcon> head;
    engine::Ref<UILabel> guild, rank, kill, occupy, heal, score;
    engine::Ref<engine::GameObject> mine;
    engine::Ref<UISprite> background, tint, medal;
};

}  // namespace zt
