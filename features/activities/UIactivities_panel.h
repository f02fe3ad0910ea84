/*
 * Declares a window panel and the components it is built from, each tied to its prefab by
 * child-path constants. The row classes draw whatever data the list view binds to them, while the
 * reward box is filled from outside through its setters and reports taps through callbacks. A
 * category row does not know the panel: it announces its selection by event, and the panel answers
 * by rebuilding the activity list. Members ending in an underscore are mostly widget references
 * found at start-up, and the public data fields hold what is currently shown.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "config/ConfActivitiesConfig.h"
#include "features/activities/ActivityInfo.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "protocol/records/item.pb.h"
#include "ui/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIButton;
// From here on the types are used below only as pointers or Ref arguments, so their full headers
// are included in the .cpp alone.
class UILabel;
class UIListView;
class UIParticleController;
class UIProgressBar;
class UISprite;
class UIWidget;

// A reward box at a liveness threshold: -1 claimed, 0 locked, 1 claimable.
// A tap claims (1), says it is claimed (-1) or shows the awards' tips (0);
// the owner sets the two callbacks. Other reward panels use it too.
class UIBoxAward : public engine::MonoBehaviour {
public:
    using HandleBoxEvent = std::function<void(int boxId)>;
    // These are the values SetState draws; keep them distinct, since both the look and the tap are
    // chosen by comparing with them.
    static constexpr int Claimed = -1, Locked = 0, Claimable = 1;
    static constexpr const char* LabelPath = "Label";
    static constexpr const char* NormalPath = "Normal";
    static constexpr const char* ClaimedPath = "Claimed";
    static constexpr const char* EffectPath = "Effect";

    // May run more than once; only the first run has an effect.
    void Awake() override;
    // Replaces id, caption and awards together, and does not touch the state.
    void SetBoxInfo(int id, const std::vector<pb::PBPropsInfo>& awards);
    // Takes the awards as consume text, converts them and hands them to the overload above.
    void SetBoxInfo(int id, const std::string& consume);
    void SetState(int state);
    void OnBoxBtnClick();

    // Serves as the caption and as the argument of both callbacks, so it must be the number the
    // owner wants to get back. In this window it is the liveness threshold.
    int boxId = 0;
    // The box's own copy, read when a locked box is tapped to show what it holds.
    std::vector<pb::PBPropsInfo> awards;
    // Starts as Locked, but the looks stay as the prefab has them until SetState is called.
    int state = Locked;
    // Either may be left empty: it is tested before the call, and the tap then has no result.
    HandleBoxEvent onClaim, onClaimed;

    UILabel* label() const { return label_.get(); }
    engine::GameObject* normalLook() const { return normal_.get(); }
    engine::GameObject* claimedLook() const { return claimed_.get(); }
    UIParticleController* effect() const { return effect_.get(); }

private:
    // Set by the first Awake so that later calls return at once.
    bool awake_ = false;
    engine::Ref<UILabel> label_;
    engine::Ref<engine::GameObject> normal_, claimed_;
    engine::Ref<UIParticleController> effect_;
};

// One category of the activities window; selecting it pushes 6504 with its id.
class UICategoryItem : public UIListItem {
public:
    static constexpr const char* NamePath = "Name";
    static constexpr const char* DefaultPath = "Default";
    static constexpr const char* SelectPath = "Select";
    static constexpr const char* RedPointPath = "RedPoint";
    static constexpr const char* SelectedPath = "Selected";
    // Must stay equal to UIactivities_panel::CategoryEvent, which the panel listens on; if they
    // differ, selecting a row no longer changes the activities.
    static constexpr int CategoryEvent = 6504;

    void Awake() override;
    void OnInitItem() override;
    // Called with true it pushes the event even if this row was selected already, which makes the
    // panel rebuild the list again.
    void SetSelect(bool selected) override;
    void OnClick();

    // Points into the activity config and is not owned, so the config has to outlive the row. Null
    // when the bound data is not a category, and then selecting sends no event.
    const ConfActivityCategory* record = nullptr;
    engine::GameObject* redPoint() const { return redPoint_.get(); }
    engine::GameObject* selectedMark() const { return selected_.get(); }

private:
    engine::Ref<UILabel> name_;
    engine::Ref<UISprite> default_, select_;
    engine::Ref<engine::GameObject> redPoint_, selected_;
};

// One activity of the selected category: liveness, joins, time and the go
// button while open; the level it opens at otherwise.
class UIActivityItem : public UIListItem {
public:
    static constexpr const char* IconPath = "Icon";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* TagPath = "Tag";
    static constexpr const char* CornerPath = "Corner";
    static constexpr const char* AnchoredPath = "Anchored";
    static constexpr const char* LivenessPath = "Liveness";
    static constexpr const char* JoinPath = "Join";
    static constexpr const char* ProductPath = "Product";
    // The time sits under Open and the level under NotOpen, so each disappears with its parent and
    // OnInitItem fills only the one on the visible side.
    static constexpr const char* TimePath = "Open/Time";
    static constexpr const char* LevelPath = "NotOpen/Level";
    static constexpr const char* OpenPath = "Open";
    static constexpr const char* NotOpenPath = "NotOpen";
    static constexpr const char* RedPointPath = "RedPoint";
    static constexpr const char* FinishedPath = "Finished";
    static constexpr const char* GoBtnPath = "BtnGo";
    // Used for liveness and joins as current over maximum: 3 and 5 give "3/5".
    static constexpr const char* TwoNumberFormat = "{0}/{1}";
    static constexpr int LevelTextGroup = 14;
    static constexpr const char* LevelTextKey = "activity_open_level";

    void Awake() override;
    void OnInitItem() override;
    void OnGoClick();
    void OnClick();

    // Kept after drawing because the click handlers need it; null makes them do nothing.
    ActivityInfoPtr info;
    UILabel* nameLabel() const { return name_.get(); }
    // Laid out against the name and tag, so it follows them once they are drawn.
    UIWidget* anchoredWidget() const { return anchored_.get(); }
    UILabel* timeLabel() const { return time_.get(); }
    UILabel* levelLabel() const { return level_.get(); }
    UILabel* livenessLabel() const { return liveness_.get(); }
    engine::GameObject* openObject() const { return open_.get(); }
    engine::GameObject* notOpenObject() const { return notOpen_.get(); }
    engine::GameObject* redPoint() const { return redPoint_.get(); }
    engine::GameObject* finishedMark() const { return finished_.get(); }
    engine::GameObject* goButton() const { return go_.get(); }
    // The time label's colour in the row prefab, shared by all rows.
    static std::optional<engine::Color> prefabTimeColor;

private:
    engine::Ref<UISprite> icon_, corner_;
    engine::Ref<UIWidget> anchored_;
    engine::Ref<UILabel> name_, tag_, liveness_, join_, product_, time_, level_;
    engine::Ref<engine::GameObject> open_, notOpen_, redPoint_, finished_, go_;
};

// The daily-activity window: categories on the left, their activities in
// the middle and the liveness bar with five reward boxes on top. Opened with
// [activity id, category id] as texts; the back stack reopens the category.
class UIactivities_panel : public UIPanelBase {
public:
    static constexpr const char* CalendarBtnPath = "BtnCalendar";
    static constexpr const char* ExitBtnPath = "BtnExit";
    // The index counts from 0, so the labels are Value0 to Value4, and the boxes below are
    // numbered in the same way.
    static constexpr const char* ThresholdPathFormat = "Liveness/Value{0}";
    static constexpr const char* BoxPathFormat = "Liveness/Box{0}";
    static constexpr const char* TotalPath = "Liveness/Total";
    static constexpr const char* BarPath = "Liveness/Bar";
    static constexpr const char* CategoryListPath = "Categories";
    static constexpr const char* ActivityListPath = "Activities";
    static constexpr const char* CalendarPanelName = "UIactivity_calendar_panel";
    // Sizes both arrays and bounds the loops over them; raising it also needs more numbered
    // children in the prefab.
    static constexpr int BoxCount = 5;
    // In order: redraw the activity rows, redraw the liveness part, switch to the category whose
    // id is the event's first parameter.
    static constexpr int ActivityDataEvent = 6502, LivenessEvent = 6503, CategoryEvent = 6504;
    // Message code handed to MsgCodeManager when a claimed box is tapped.
    static constexpr int ClaimedCode = 51904;

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnClose() override {}
    void OnRemove() override {}
    // Overwrites data with arguments in the layout OnShow reads.
    void GetRollbackData(runtime::BoxArray& data) override;

    // Takes a category id, not a row number; an id that is not in the config selects the first
    // row.
    void ShowCategories(int categoryId);
    void ShowActivities(int categoryId);
    void ShowLiveness();
    // Uses the stored category, so a data change does not move the player to another one.
    void OnActivityDataChange(const ClientEvent&) { ShowActivities(categoryId); }
    void OnLivenessRewardChange(const ClientEvent&) { ShowLiveness(); }
    void OnActivityCategoryChange(const ClientEvent& event);
    void OnCalendarClick();
    void OnExitClick();

    // The category last announced by event 6504; 0 until the first one arrives.
    int categoryId = 0;
    // The index is not checked and must be 0 to 4. The result is null when the prefab has no such
    // box.
    UIBoxAward* box(int i) const { return boxes_[i].get(); }
    UILabel* threshold(int i) const { return thresholds_[i].get(); }
    UILabel* totalLabel() const { return total_.get(); }
    UIProgressBar* bar() const { return bar_.get(); }
    UIListView* categoryList() const { return categories_.get(); }
    UIListView* activityList() const { return activities_.get(); }

private:
    // Index i in both arrays belongs to the i-th liveness reward of the config, so the config's
    // order decides which box shows which threshold.
    std::array<engine::Ref<UIBoxAward>, BoxCount> boxes_;
    std::array<engine::Ref<UILabel>, BoxCount> thresholds_;
    engine::Ref<UILabel> total_;
    engine::Ref<UIProgressBar> bar_;
    engine::Ref<UIListView> categories_, activities_;
};

}  // namespace zt
