#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector3.h"

namespace zt {

class ClientEvent;
class Confaward;
class Confdaytask;
class ConfSevendayTaskList;
class UIButton;
class UIGrid;
class UIItemNormalScr;
class UILabel;
class UIProgressBar;
class UIScrollView;
class UISprite;

namespace pb {
class PBPropsInfo;
}

// The place of a task row in its chapter: claimable tasks first, then the
// others, then the claimed ones, each group in configuration order.
struct SevenDayTaskItemSort {
    int group = 0;
    int position = 0;
    const ConfSevendayTaskList* entry = nullptr;
};

// One task row, or the open chapter's daily-award row. Children: "Title",
// "Items" (grid), "SlotTemplate" (item slot), "Claim" and "Claim/Label",
// "Go" and "Go/Label", "Done".
class SevendayContentItem : public engine::MonoBehaviour {
public:
    static constexpr const char* ClaimKey = "sevenday_task_claim";
    static constexpr const char* GoKey = "sevenday_task_go";
    static constexpr const char* DailyAwardKey = "sevenday_task_daily_award";

    void Awake() override;
    void Init(const ConfSevendayTaskList* taskEntry);
    void Init(const Confaward* awardEntry);
    void CreateList(const std::vector<const pb::PBPropsInfo*>& items);
    void CreateList();
    void ClickGetAward();

    UILabel* title = nullptr;
    UIGrid* itemGrid = nullptr;
    UIButton* claimButton = nullptr;
    UIButton* goButton = nullptr;
    UILabel* claimLabel = nullptr;
    UILabel* goLabel = nullptr;
    UIItemNormalScr* slotTemplate = nullptr;
    engine::GameObject* doneMarker = nullptr;
    const ConfSevendayTaskList* taskEntry = nullptr;
    const Confaward* awardEntry = nullptr;

private:
    void Fill(const std::vector<const pb::PBPropsInfo*>& items);
};

// The open chapter's tasks and daily award. Children: "Scroll" (scroll
// view), "Scroll/Grid", "TaskTemplate", "DailyAward".
class SevendayContent : public engine::MonoBehaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    void Init();
    void OnGetAward(const ClientEvent&);
    void SetTaskList();
    void SetTaskDailyAward();
    static bool CompareFunc(const SevenDayTaskItemSort& a, const SevenDayTaskItemSort& b);
    // The chapter's known tasks in display order.
    static std::vector<SevenDayTaskItemSort> SortedTasks(const std::vector<ConfSevendayTaskList>& entries);

    UIScrollView* scrollView = nullptr;
    UIGrid* taskGrid = nullptr;
    engine::GameObject* taskTemplate = nullptr;
    engine::GameObject* dailyAwardRow = nullptr;
    SevendayContentItem* dailyAwardItem = nullptr;
};

// One chapter row. Children: the button on the row itself, "Name", "Des",
// "Progress", "Lock", "RedPoint".
class SevendayChapterItem : public engine::MonoBehaviour {
public:
    static constexpr int LockedCode = -50951;

    void Awake() override;
    void OnDestroy() override;
    void Init(int pos, const Confdaytask* chapter);
    void ShowReminder(const ClientEvent&);
    void ClickMe();

    UIButton* button = nullptr;
    UILabel* nameLabel = nullptr;
    UILabel* desLabel = nullptr;
    UILabel* progressLabel = nullptr;
    engine::GameObject* lockObject = nullptr;
    engine::GameObject* redPoint = nullptr;
    int index = -1;
    const Confdaytask* chapter = nullptr;
};

// The seven-day task page of the new-server window: progress towards the
// final award, the end date, the occupation icon and one chapter row per
// login day; an unlocked chapter slides to the top and unfolds its tasks.
// Children: "Progress/Bar", "Progress/Label", "Time", "FinalAward",
// "FinalAwardDone", "Chapters" (grid), "ChapterTemplate", "Content", "Icon".
class UIsevendayTask : public engine::MonoBehaviour {
public:
    static constexpr const char* EndedKey = "sevenday_task_ended";
    static constexpr const char* Separator = "/";
    static constexpr const char* TimeSuffix = " end";
    static constexpr float OpenTweenSeconds = 0.2f;

    void Awake() override;
    void OnDestroy() override;
    void Init();
    void SetIcon();
    void SetBar();
    void SetTime();
    void SetBtnState();
    void CreateChapterList();
    void ShowContent(bool show);
    void ClickGetFinalAward();
    void OnOpenChapter(const ClientEvent&);
    void OnCloseChapter(const ClientEvent&);
    void OnGetAward(const ClientEvent&);

    UIProgressBar* bar = nullptr;
    UILabel* progressLabel = nullptr;
    UILabel* timeLabel = nullptr;
    UIButton* finalAwardButton = nullptr;
    engine::GameObject* finalAwardDone = nullptr;
    UIGrid* chapterGrid = nullptr;
    engine::GameObject* chapterTemplate = nullptr;
    engine::GameObject* content = nullptr;
    UISprite* icon = nullptr;
    std::vector<engine::Ref<engine::GameObject>> chapterObjects;
    engine::Vector3 targetPosition = engine::Vector3::zero();
    SevendayContent* contentItem = nullptr;

private:
    void RegisterEvent();
    void UnRegisterEvent();
};

}  // namespace zt
