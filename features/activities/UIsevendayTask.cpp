/*
 * Builds and refreshes a page of chapter rows, the unfolded task list of one chapter, and the rows
 * that claim awards. State is read from NewServerMgr and TaskManager at every refresh, and the
 * views keep only widgets and pointers to configuration entries. A click on a chapter row goes to
 * NewServerMgr, and the page reacts to the manager's open and close events by sliding the chosen
 * row and showing or hiding the content. Award and task-change events redraw both the page and the
 * content. In each class Awake must come before Init, which writes through the widget pointers
 * that Awake finds.
 */
#include "features/activities/UIsevendayTask.h"

#include <algorithm>

#include "config/ConfNewServer.h"
#include "core/ClientEventManager.h"
#include "core/services/GameHost.h"
#include "features/activities/NewServerMgr.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "features/pets/UserPetMgr.h"
#include "features/tasks/TaskManager.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "protocol/records/item.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "richtext/strings/StringEnricherMgr.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIScrollView.h"

namespace zt {

ZT_SCRIPT(UIsevendayTask, engine::MonoBehaviour) {}
ZT_SCRIPT(SevendayChapterItem, engine::MonoBehaviour) {}
ZT_SCRIPT(SevendayContent, engine::MonoBehaviour) {}
ZT_SCRIPT(SevendayContentItem, engine::MonoBehaviour) {}

namespace {
ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }
NewServerMgr* Manager() { return Singleton<NewServerMgr>::GetInstance(); }
constexpr const char* NewServerPanelName = "UINewServer_panel";

std::string Text(const char* key) { return StaticStringMgr::GetInstance()->GetStaticString(EStaticStringType::Activity, key); }
void SetText(UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}
void SetShown(engine::Component* widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}
void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
// Passes its argument through, null included, so that Awake can find a child, hide it and store it
// in one expression.
engine::GameObject* Hidden(engine::GameObject* go) {
    SetShown(go, false);
    return go;
}
// Add appends to the button's handlers and does not replace them, so a second call for the same
// button would make one click act twice. That is why the calls sit in Awake and not in Init, which
// runs again at each refresh.
void OnClick(UIButton* button, std::function<void()> action) {
    if (button) kit::EventDelegate::Add(button->onClick, kit::EventDelegate::Callback(std::move(action)));
}
// Gives the done part first: 3 and 7 become "3/7".
std::string Fraction(std::int32_t done, std::int32_t all) {
    return std::to_string(done) + UIsevendayTask::Separator + std::to_string(all);
}
}  // namespace

// --- rows ------------------------------------------------------------------------------------

void SevendayContentItem::Awake() {
    // Every widget is looked up by its child path, and the buttons, the marker and the slot
    // template start hidden. Init then only has to show what the row's state calls for.
    engine::GameObject* root = gameObject();
    title = ObjectCommon::GetChildComponent<UILabel>(root, "Title");
    itemGrid = ObjectCommon::GetChildComponent<UIGrid>(root, "Items");
    claimButton = ObjectCommon::GetChildComponent<UIButton>(root, "Claim");
    goButton = ObjectCommon::GetChildComponent<UIButton>(root, "Go");
    claimLabel = ObjectCommon::GetChildComponent<UILabel>(root, "Claim/Label");
    goLabel = ObjectCommon::GetChildComponent<UILabel>(root, "Go/Label");
    slotTemplate = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, "SlotTemplate");
    doneMarker = Hidden(ObjectCommon::GetChild(root, "Done"));
    SetShown(claimButton, false);
    SetShown(goButton, false);
    SetShown(slotTemplate, false);
    // Both buttons share one handler, which decides by the state of the task or award and not by
    // which button was pressed.
    OnClick(claimButton, [this] { ClickGetAward(); });
    OnClick(goButton, [this] { ClickGetAward(); });
}

// Turns the row into a task row. Setting one entry pointer and clearing the other tells
// ClickGetAward which kind of row it is. With no entry, or a task that TaskManager does not know,
// the widgets stay as they were.
void SevendayContentItem::Init(const ConfSevendayTaskList* entry) {
    taskEntry = entry;
    awardEntry = nullptr;
    if (!entry) return;
    TaskInfoPtr task = Singleton<TaskManager>::GetInstance()->GetSevendayTask(entry->task_id());
    if (!task) return;
    SetText(title, StringEnricherMgr::EnrichString(task->target()));
    std::vector<const pb::PBPropsInfo*> items;
    if (const pb::PBPropsList* awards = task->awards())
        for (const pb::PBPropsInfo& item : awards->props_list()) items.push_back(&item);
    CreateList(items);
    // The task list makes its rows anew at each refresh, so a case can rely on the hidden buttons
    // left by Awake. A status without a case shows neither button nor marker on such a row.
    switch (task->status()) {
        case NewServerMgr::TaskClaimed:
            SetShown(claimButton, false);
            SetShown(doneMarker, true);
            SetText(claimLabel, Text(ClaimKey));
            break;
        case NewServerMgr::TaskClaimable:
            SetShown(claimButton, true);
            SetShown(doneMarker, false);
            SetText(claimLabel, Text(ClaimKey));
            break;
        // The state in which the task is still to be carried out: ClickGetAward tests for the same
        // value to start the task and close the window.
        case 2:
            SetShown(goButton, true);
            SetShown(doneMarker, false);
            SetText(goLabel, Text(GoKey));
            break;
        default: break;
    }
}

// Turns the row into the daily-award row. This row is kept and filled again for each chapter, so
// both branches set the button and the marker, or the state of the chapter shown before would
// remain.
void SevendayContentItem::Init(const Confaward* entry) {
    awardEntry = entry;
    taskEntry = nullptr;
    if (!entry) return;
    SetText(title, Text(DailyAwardKey));
    CreateList();
    NewServerMgr* manager = Manager();
    if (manager->IsGetDailyAwardByIndex(entry->day_index())) {
        SetShown(claimButton, false);
        SetShown(doneMarker, true);
    } else {
        SetShown(doneMarker, false);
        SetShown(claimButton, true);
        // The claim button is visible from the start but stays disabled until all tasks of that
        // day are done.
        if (claimButton) claimButton->SetDisbale(!manager->IsCurChapterTaskAllDoneByDayIndex(entry->day_index()));
    }
}

// Replaces the grid's slots with one per item. Clearing first keeps a repeated Init from doubling
// the slots. The grid is used without a test, so callers must check itemGrid before they call;
// null items are skipped.
void SevendayContentItem::Fill(const std::vector<const pb::PBPropsInfo*>& items) {
    UserPetMgr::DestroyChild(itemGrid);
    for (const pb::PBPropsInfo* item : items) {
        if (!item || !slotTemplate) continue;
        UIItemNormalScr* slot = ObjectCommon::Instantiate(slotTemplate, itemGrid->gameObject());
        // The clone comes from a hidden template and has to be switched on itself.
        slot->gameObject()->SetActive(true);
        slot->transform()->SetLocalScale(engine::Vector3(0.8f, 0.8f, 0.8f));
        PackItemHelpFunction::FreshUIPackNormalItem(slot, item->tpl_id(), item->item_num());
        itemGrid->AddChild(slot->transform());
    }
    itemGrid->repositionNow = true;
}

void SevendayContentItem::CreateList(const std::vector<const pb::PBPropsInfo*>& items) {
    if (itemGrid) Fill(items);
}

// Looks up the items of the daily award by its day index. The grid is cleared before the list is
// tested, so a day without award data shows an empty grid and not the slots of the chapter viewed
// before.
void SevendayContentItem::CreateList() {
    if (!itemGrid || !awardEntry) return;
    const pb::PBPropsList* list = Manager()->GetAwardDataByDayIndex(awardEntry->day_index());
    UserPetMgr::DestroyChild(itemGrid);
    if (!list) return;
    std::vector<const pb::PBPropsInfo*> items;
    for (const pb::PBPropsInfo& item : list->props_list()) items.push_back(&item);
    Fill(items);
}

// Acts on the entry that Init stored. The task is looked up again at the click, because its status
// may have changed since the row was drawn. A claimable task is committed, one in the go state is
// executed and the new-server window closed, and a daily award is requested by its day index.
void SevendayContentItem::ClickGetAward() {
    if (taskEntry) {
        TaskInfoPtr task = Singleton<TaskManager>::GetInstance()->GetSevendayTask(taskEntry->task_id());
        if (!task) return;
        if (task->status() == NewServerMgr::TaskClaimable) task->CommitTask(0);
        if (task->status() == 2) {
            task->ExecuteTask(false);
            SingleBase<ZtUIManager>::GetInstance()->ShowPanel(NewServerPanelName, false);
        }
    } else if (awardEntry) {
        Manager()->SendGetDailyAwardRequest(awardEntry->day_index());
    }
}

// --- content ---------------------------------------------------------------------------------

void SevendayContent::Awake() {
    // Both events lead to the same handler, since a drawn award and a changed task can each alter
    // the order of the rows and the state of the daily award.
    Events()->RegisterEvent(NewServerMgr::AwardDrawnEvent, ZT_DELEGATE(this, &SevendayContent::OnGetAward));
    Events()->RegisterEvent(NewServerMgr::SevendayTaskChangedEvent, ZT_DELEGATE(this, &SevendayContent::OnGetAward));
    engine::GameObject* root = gameObject();
    scrollView = ObjectCommon::GetChildComponent<UIScrollView>(root, "Scroll");
    taskGrid = ObjectCommon::GetChildComponent<UIGrid>(root, "Scroll/Grid");
    taskTemplate = Hidden(ObjectCommon::GetChild(root, "TaskTemplate"));
    dailyAwardRow = ObjectCommon::GetChild(root, "DailyAward");
    SetShown(dailyAwardRow, true);
    // The scroll view is reset from the grid's own callback, once the rows have been laid out.
    // Doing so right after adding them would measure rows that are not yet in place.
    if (taskGrid)
        taskGrid->onReposition = UIGrid::OnReposition([this] {
            if (scrollView) scrollView->ResetPosition();
        });
}

void SevendayContent::OnDestroy() {
    // Once the host has stopped running, the event manager is not asked for at all. Otherwise the
    // handlers must go, as they are bound to this object.
    if (!services::GameHost().running()) return;
    Events()->UnRegisterEvent(NewServerMgr::AwardDrawnEvent, ZT_DELEGATE(this, &SevendayContent::OnGetAward));
    Events()->UnRegisterEvent(NewServerMgr::SevendayTaskChangedEvent, ZT_DELEGATE(this, &SevendayContent::OnGetAward));
}

void SevendayContent::Init() {
    SetTaskList();
    SetTaskDailyAward();
}

void SevendayContent::OnGetAward(const ClientEvent&) { Init(); }

// Orders by group and then by configuration position. Positions are unique within a chapter, so no
// two records tie and the result is fixed even though std::sort is not stable.
bool SevendayContent::CompareFunc(const SevenDayTaskItemSort& a, const SevenDayTaskItemSort& b) {
    if (a.group != b.group) return a.group < b.group;
    return a.position < b.position;
}

// Tasks unknown to TaskManager are left out, so the result can be shorter than the input. Each
// record points into the given vector, which must outlive the records and must not be resized
// while they are in use.
std::vector<SevenDayTaskItemSort> SevendayContent::SortedTasks(const std::vector<ConfSevendayTaskList>& entries) {
    std::vector<SevenDayTaskItemSort> records;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        TaskInfoPtr task = Singleton<TaskManager>::GetInstance()->GetSevendayTask(entries[i].task_id());
        if (!task) continue;
        // Two keys, so the groups stay apart however many tasks a chapter has.
        const int status = task->status();
        // Three tasks with the statuses 2, claimed and claimable get the groups 0, 1 and -1, so
        // they are shown in the order third, first, second.
        const int group = status == NewServerMgr::TaskClaimable ? -1 : status == NewServerMgr::TaskClaimed ? 1 : 0;
        records.push_back({group, static_cast<int>(i), &entries[i]});
    }
    std::sort(records.begin(), records.end(), CompareFunc);
    return records;
}

// Rebuilds the rows for the chapter last clicked. The old rows are destroyed before the
// configuration is looked up, so a chapter without entries leaves an empty list and not that of
// another chapter.
void SevendayContent::SetTaskList() {
    if (!taskGrid) return;
    UserPetMgr::DestroyChild(taskGrid);
    const auto* entries = Manager()->GetChapterListByIndex(Manager()->get_CurClickedChapterIndex());
    if (!entries) return;
    for (const SevenDayTaskItemSort& record : SortedTasks(*entries)) {
        if (!taskTemplate) break;
        engine::GameObject* row = ObjectCommon::Instantiate(taskTemplate, taskGrid->gameObject());
        // The row is switched on before the component is added and filled. Init skips null
        // widgets, so without the lookups in Awake the row would stay blank.
        row->SetActive(true);
        row->AddComponent<SevendayContentItem>()->Init(record.entry);
        taskGrid->AddChild(row->transform());
    }
    taskGrid->repositionNow = true;
}

void SevendayContent::SetTaskDailyAward() {
    // Chapter indexes start at 0 and daily awards at 1, so chapter index 2 takes award 3. Award
    // index 0 is the final award of the whole page.
    const Confaward* award = Manager()->GetDailyAwardConfByIndex(Manager()->get_CurClickedChapterIndex() + 1);
    if (!award || !dailyAwardRow) return;
    // The row component is added once and then reused, which also keeps its click handlers from
    // being added again.
    if (!dailyAwardItem) dailyAwardItem = ObjectCommon::GetComponentAddIfNotExist<SevendayContentItem>(dailyAwardRow);
    dailyAwardItem->Init(award);
}

// --- chapter row -----------------------------------------------------------------------------

void SevendayChapterItem::Awake() {
    engine::GameObject* root = gameObject();
    button = root->GetComponent<UIButton>();
    nameLabel = ObjectCommon::GetChildComponent<UILabel>(root, "Name");
    desLabel = ObjectCommon::GetChildComponent<UILabel>(root, "Des");
    progressLabel = ObjectCommon::GetChildComponent<UILabel>(root, "Progress");
    lockObject = Hidden(ObjectCommon::GetChild(root, "Lock"));
    redPoint = Hidden(ObjectCommon::GetChild(root, "RedPoint"));
    OnClick(button, [this] { ClickMe(); });
    // The red point follows its own event, so it can change without the row being filled again.
    Events()->RegisterEvent(NewServerMgr::RedPointEvent, ZT_DELEGATE(this, &SevendayChapterItem::ShowReminder));
}

void SevendayChapterItem::OnDestroy() {
    Events()->UnRegisterEvent(NewServerMgr::RedPointEvent, ZT_DELEGATE(this, &SevendayChapterItem::ShowReminder));
}

// Called when the row is made and again after each award or task change. The position is
// zero-based and stands for login day pos + 1. On login day 3 the row at position 2 is open, as 3
// < 3 is false, while position 3 shows its lock.
void SevendayChapterItem::Init(int pos, const Confdaytask* row) {
    index = pos;
    if (!row) return;
    chapter = row;
    NewServerMgr* manager = Manager();
    SetText(nameLabel, row->chaptername());
    SetText(desLabel, row->chapterdes());
    SetText(progressLabel,
            Fraction(manager->GetChapterProgressByIndex(pos), manager->GetChapterProgressMaxNumByIndex(pos)));
    SetShown(lockObject, manager->get_CurLoginDay() < pos + 1);
    // The handler ignores its argument, so an empty event is enough to set the red point at once.
    ShowReminder(ClientEvent());
}

// The event can arrive before Init has supplied a chapter, hence the test. The reminder is looked
// up by the day index from the configuration and not by the row's position.
void SevendayChapterItem::ShowReminder(const ClientEvent&) {
    if (redPoint && chapter) redPoint->SetActive(Manager()->IsShowCharpterRedReminderByIndex(chapter->day_index()));
}

// Uses the same test as the lock in Init. A locked row only shows a message naming the login day
// that opens it: position 3 gives 4. An open row passes its index to the manager, and the page
// itself changes in its event handlers.
void SevendayChapterItem::ClickMe() {
    if (Manager()->get_CurLoginDay() < index + 1) {
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(LockedCode, index + 1);
        return;
    }
    Manager()->OpenOrCloseChapter(index);
}

// --- page ------------------------------------------------------------------------------------

void UIsevendayTask::Awake() {
    engine::GameObject* root = gameObject();
    bar = ObjectCommon::GetChildComponent<UIProgressBar>(root, "Progress/Bar");
    progressLabel = ObjectCommon::GetChildComponent<UILabel>(root, "Progress/Label");
    timeLabel = ObjectCommon::GetChildComponent<UILabel>(root, "Time");
    finalAwardButton = ObjectCommon::GetChildComponent<UIButton>(root, "FinalAward");
    finalAwardDone = ObjectCommon::GetChild(root, "FinalAwardDone");
    chapterGrid = ObjectCommon::GetChildComponent<UIGrid>(root, "Chapters");
    chapterTemplate = Hidden(ObjectCommon::GetChild(root, "ChapterTemplate"));
    content = Hidden(ObjectCommon::GetChild(root, "Content"));
    icon = ObjectCommon::GetChildComponent<UISprite>(root, "Icon");
    OnClick(finalAwardButton, [this] { ClickGetFinalAward(); });
    // Registered last, so that the widgets are already found when a handler first runs.
    RegisterEvent();
}

void UIsevendayTask::OnDestroy() {
    if (services::GameHost().running()) UnRegisterEvent();
}

void UIsevendayTask::RegisterEvent() {
    Events()->RegisterEvent(NewServerMgr::ChapterOpenEvent, ZT_DELEGATE(this, &UIsevendayTask::OnOpenChapter));
    Events()->RegisterEvent(NewServerMgr::ChapterCloseEvent, ZT_DELEGATE(this, &UIsevendayTask::OnCloseChapter));
    Events()->RegisterEvent(NewServerMgr::AwardDrawnEvent, ZT_DELEGATE(this, &UIsevendayTask::OnGetAward));
    Events()->RegisterEvent(NewServerMgr::SevendayTaskChangedEvent, ZT_DELEGATE(this, &UIsevendayTask::OnGetAward));
}

// Mirrors RegisterEvent pair by pair. An event added there has to be removed here too, or its
// delegate would outlive the page.
void UIsevendayTask::UnRegisterEvent() {
    Events()->UnRegisterEvent(NewServerMgr::ChapterOpenEvent, ZT_DELEGATE(this, &UIsevendayTask::OnOpenChapter));
    Events()->UnRegisterEvent(NewServerMgr::ChapterCloseEvent, ZT_DELEGATE(this, &UIsevendayTask::OnCloseChapter));
    Events()->UnRegisterEvent(NewServerMgr::AwardDrawnEvent, ZT_DELEGATE(this, &UIsevendayTask::OnGetAward));
    Events()->UnRegisterEvent(NewServerMgr::SevendayTaskChangedEvent, ZT_DELEGATE(this, &UIsevendayTask::OnGetAward));
}

// Draws the whole page from the manager's current state and ends with the content folded away, so
// a chapter that was open is closed by a new Init.
void UIsevendayTask::Init() {
    SetIcon();
    SetBar();
    SetTime();
    SetBtnState();
    CreateChapterList();
    ShowContent(false);
}

void UIsevendayTask::SetIcon() {
    if (icon) icon->set_spriteName(Manager()->GetIcon());
}

void UIsevendayTask::SetBar() {
    NewServerMgr* manager = Manager();
    const std::int32_t progress = manager->GetCurTaskProgress(), max = manager->GetTaskProgressMaxNum();
    // The casts come before the division: 5 of 20 gives 0.25, where integer division would give 0
    // until the last task.
    if (bar) bar->set_value(static_cast<float>(progress) / static_cast<float>(max));
    SetText(progressLabel, Fraction(progress, max));
}

// Shows the end date while the activity runs and a fixed text afterwards. The parts are joined as
// year, month and day without padding, so a month of 3 appears as 3 and not 03.
void UIsevendayTask::SetTime() {
    NewServerMgr* manager = Manager();
    if (!manager->CheckSevendayTaskIsActivityTime()) {
        SetText(timeLabel, Text(EndedKey));
        return;
    }
    const runtime::DateTime end = manager->get_SevendayActivityTime();
    SetText(timeLabel, std::to_string(end.Year()) + Separator + std::to_string(end.Month()) + Separator +
                           std::to_string(end.Day()) + TimeSuffix);
}

void UIsevendayTask::SetBtnState() {
    if (!finalAwardButton || !finalAwardDone) return;
    NewServerMgr* manager = Manager();
    // Index 0 stands for the final award. The button and the done marker exclude each other, and
    // an undrawn award keeps its button disabled while progress is below the maximum, for example
    // at 19 of 20.
    const bool drawn = manager->IsGetDailyAwardByIndex(0);
    finalAwardDone->SetActive(drawn);
    finalAwardButton->gameObject()->SetActive(!drawn);
    if (!drawn) finalAwardButton->SetDisbale(manager->GetCurTaskProgress() < manager->GetTaskProgressMaxNum());
}

// Makes one row per configured day. chapterObjects is emptied first, so if the configuration is
// missing, the open and close handlers find no row in range and do nothing.
void UIsevendayTask::CreateChapterList() {
    chapterObjects.clear();
    const ConfSevenDayTask* config = Manager()->get_confSevendayTask();
    if (!config || !config->conftasklist() || !chapterGrid) return;
    UserPetMgr::DestroyChild(chapterGrid);
    const auto& chapters = config->conftasklist()->daytask();
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        if (!chapterTemplate) break;
        engine::GameObject* row = ObjectCommon::Instantiate(chapterTemplate, chapterGrid->gameObject());
        row->SetActive(true);
        row->AddComponent<SevendayChapterItem>()->Init(static_cast<int>(i), &chapters[i]);
        chapterGrid->AddChild(row->transform());
        // Rows are stored in configuration order, so the index in this list equals the chapter
        // index. The event handlers depend on that.
        chapterObjects.emplace_back(row);
    }
    chapterGrid->repositionNow = true;
}

// The content component is created on the first call, even a hiding one, and kept. Each showing
// fills it again, because another chapter may have been clicked since.
void UIsevendayTask::ShowContent(bool show) {
    if (!content) return;
    content->SetActive(show);
    if (!contentItem) contentItem = ObjectCommon::GetComponentAddIfNotExist<SevendayContent>(content);
    if (show) contentItem->Init();
}

void UIsevendayTask::ClickGetFinalAward() {
    NewServerMgr* manager = Manager();
    // Checks the progress at the moment of the click, in addition to the disabled state set by
    // SetBtnState.
    if (manager->GetCurTaskProgress() >= manager->GetTaskProgressMaxNum()) manager->SendGetDailyAwardRequest(0);
}

// Hides the other rows and slides the chosen one to targetPosition; its tasks unfold only when the
// slide has ended. An index outside the row list is ignored.
void UIsevendayTask::OnOpenChapter(const ClientEvent&) {
    const int pos = Manager()->get_CurClickedChapterIndex();
    if (pos < 0 || pos >= static_cast<int>(chapterObjects.size())) return;
    for (int i = 0; i < static_cast<int>(chapterObjects.size()); ++i)
        if (i != pos && chapterObjects[i]) chapterObjects[i]->SetActive(false);
    engine::GameObject* chosen = chapterObjects[pos].get();
    if (!chosen) return;
    chosen->SetActive(true);
    // A new tween is added for each opening and destroyed when it finishes, so repeated openings
    // do not pile up components on the row.
    auto* tween = chosen->AddComponent<TweenPosition>();
    tween->from = chosen->transform()->localPosition();
    tween->to = targetPosition;
    tween->duration = OpenTweenSeconds;
    // The callback keeps this reference and tests it before destroying the tween, in case the
    // tween is already gone by then.
    engine::Ref<TweenPosition> held(tween);
    tween->SetOnFinished(kit::EventDelegate::Callback([this, held] {
        ShowContent(true);
        if (held) engine::Object::Destroy(held.get());
    }));
    tween->PlayForward();
}

// Shows all rows again and has the grid lay them out, which also takes the slid row back to its
// place. The content is then hidden.
void UIsevendayTask::OnCloseChapter(const ClientEvent&) {
    const int pos = Manager()->get_CurClickedChapterIndex();
    if (pos < 0 || pos >= static_cast<int>(chapterObjects.size())) return;
    for (auto& chapter : chapterObjects)
        if (chapter) chapter->SetActive(true);
    if (chapterGrid) chapterGrid->repositionNow = true;
    ShowContent(false);
}

// Fills the existing rows again instead of making new ones, so an open chapter keeps its slid
// position and the others stay hidden. If the number of rows differs from the configuration, the
// rows are left alone, since positions would no longer match.
void UIsevendayTask::OnGetAward(const ClientEvent&) {
    SetBar();
    SetBtnState();
    const ConfSevenDayTask* config = Manager()->get_confSevendayTask();
    if (!config || !config->conftasklist()) return;
    const auto& chapters = config->conftasklist()->daytask();
    if (chapters.size() != chapterObjects.size()) return;
    for (std::size_t i = 0; i < chapters.size(); ++i)
        if (chapterObjects[i])
            if (auto* item = chapterObjects[i]->GetComponent<SevendayChapterItem>())
                item->Init(static_cast<int>(i), &chapters[i]);
}

}  // namespace zt
