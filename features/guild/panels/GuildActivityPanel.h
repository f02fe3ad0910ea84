#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace zt {

class ActivityInfo;
class ConfGuildActivityDetail;
class UIGrid;
class UILabel;
class UISprite;

// One configured guild activity and its place in the page's order.
struct GuildActivityItemSort {
    const ConfGuildActivityDetail* detail = nullptr;
    std::int32_t order = 0;
};

// The activity page of the guild window: a row per configured guild
// activity, the open ones first, rebuilt on every click of its tab.
class GuildActivityPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* GridPath = "Grid";
    static constexpr const char* RowPath = "Row";
    // Closed activities sort after the open ones by this much.
    static constexpr int ClosedOffset = 10;

    void Awake() override { Initialization(); }
    void Initialization();
    void Init() { CreateList(); }
    void CreateList();
    static bool FuncIsOpen(const ConfGuildActivityDetail* detail);
    static int CompareFunc(const GuildActivityItemSort& a, const GuildActivityItemSort& b);

    UIGrid* grid() const { return grid_; }

private:
    UIGrid* grid_ = nullptr;
    engine::Ref<engine::GameObject> template_;
};

// One activity row: icon, name, description, time, rewards and a state
// text by the activity's kind; its button enters the activity and a click
// on the row opens the activity's details.
class GuildActivityItem : public engine::MonoBehaviour {
public:
    static constexpr const char* IconPath = "Icon";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* DescPath = "Desc";
    static constexpr const char* TimePath = "Time";
    static constexpr const char* RewardPath = "Reward";
    static constexpr const char* StatePath = "State";
    static constexpr const char* EnterPath = "BtnEnter";
    static constexpr const char* ChallengeRedPath = "Red";
    // Static texts of kind 18: joins of the invasion and passings left, {0} of {1}.
    static constexpr const char* RuqinCountKey = "GuildRuqinCount";
    static constexpr const char* ChuanGongCountKey = "GuildChuanGongCount";
    static constexpr int ChuanGongCounter = 5;
    static constexpr const char* ActivityDetailPanelName = "UIactivitydetail_panel";

    void Awake() override { Initialization(); }
    void Initialization();
    void Init(const ConfGuildActivityDetail* detail);
    void SetState();
    void SetXiaoShiMeiRedReminder();
    void ClickEnter();
    void ClickMe();

    const ConfGuildActivityDetail* detail() const { return detail_; }
    UILabel* label(const char* path) const;
    engine::GameObject* challengeMarker() const { return challengeRed_.get(); }

private:
    const ConfGuildActivityDetail* detail_ = nullptr;
    ActivityInfo* activity_ = nullptr;
    UISprite* icon_ = nullptr;
    UILabel *name_ = nullptr, *desc_ = nullptr, *time_ = nullptr, *reward_ = nullptr, *state_ = nullptr;
    engine::Ref<engine::GameObject> challengeRed_;
};

}  // namespace zt
