/*
 * Plays a loop task's story line by line and shows its loop number, progress and awards. OnShow
 * resolves the task from the first panel argument, fetches the story lines and draws the first
 * one. Next and skip then lead through ShowCurrentLine or EndStory. The index points at the next
 * line to show, not the visible one. The taskstory functions hold no panel state, so another panel
 * can pass its own widgets to them.
 */
#include "features/tasks/UILoopTaskAwardPanel.h"

#include <charconv>
#include <string>

#include "config/ConfStoryConfig.h"
#include "config/ConfTaskInfo.h"
#include "config/XmlSheetConfigManager.h"
#include "core/Singleton.h"
#include "features/tasks/TaskManager.h"
#include "features/tasks/UItask_panel.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIProgressBar.h"
#include "richtext/strings/StaticStringMgr.h"
#include "richtext/strings/StringEnricherMgr.h"
#include "ui/ZtUIEventListener.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/hud/ZtUIAvatar.h"

namespace zt {

// The strings are the binding keys and stand apart from the member names, so renaming a member
// does not change its key.
ZT_SCRIPT(UILoopTaskAwardPanel, UIPanelBase) {
    t.Field("nameLabel", &UILoopTaskAwardPanel::nameLabel);
    t.Field("contentLabel", &UILoopTaskAwardPanel::contentLabel);
    t.Field("loopLabel", &UILoopTaskAwardPanel::loopLabel);
    t.Field("progressLabel", &UILoopTaskAwardPanel::progressLabel);
    t.Field("progressBar", &UILoopTaskAwardPanel::progressBar);
    t.Field("awardList", &UILoopTaskAwardPanel::awardList);
    t.Field("nextButton", &UILoopTaskAwardPanel::nextButton);
    t.Field("skipButton", &UILoopTaskAwardPanel::skipButton);
}

// The result points into the config record and is not the caller's to free. Null means no record,
// while a record without lines gives an empty vector.
const std::vector<ConfStoryItem>* taskstory::Lines(std::int32_t storyId) {
    const auto* story = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfStoryConfig>(storyId, true);
    return story ? &story->items() : nullptr;
}

// Each widget may be null and is then skipped. The name label is set in every branch, even for a
// speaker that cannot be parsed.
void taskstory::ShowLine(const ConfStoryItem& line, ZtUIAvatar* avatar, UILabel* name, UILabel* content, bool enrich) {
    const std::string& speaker = line.speaker();
    if (speaker == PlayerSpeaker) {
        if (avatar) avatar->ShowAvatarByUser(OnLoadUIEntity());
        const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
        if (name) name->set_text(user ? user->entityName : std::string());
    } else if (!speaker.empty()) {
        std::int32_t npc = 0;
        const auto [end, error] = std::from_chars(speaker.data(), speaker.data() + speaker.size(), npc);
        // The whole string has to be a number that fits: "120" is accepted, while "120a" stops
        // early and an overflowing value sets the error.
        if (error != std::errc() || end != speaker.data() + speaker.size()) {
            SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(BadSpeakerCode, runtime::BoxArray());
            engine::Debug::LogError("task story: speaker \"" + speaker + "\" is neither the player nor an NPC id");
        } else if (avatar) {
            avatar->ShowAvatarByNpcId(npc);
        }
        if (name) name->set_text(line.name());
    } else if (name) {
        name->set_text(line.name());
    }
    if (content) {
        // Enriching is the caller's choice. This file's panel passes false and shows the text as
        // configured.
        content->set_text(enrich ? StringEnricherMgr::EnrichString(line.content()) : line.content());
        // Off and on again, so its show effect plays for the new line.
        content->SetEnabled(false);
        content->SetEnabled(true);
    }
}

void UILoopTaskAwardPanel::OnStart() {
    lineIndex_ = 0;
    avatar_ = ObjectCommon::GetChildComponent<ZtUIAvatar>(gameObject(), AvatarPath);
    if (nextButton)
        ZtUIEventListener::Get(nextButton.get())->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnClickNext(); });
    if (skipButton)
        ZtUIEventListener::Get(skipButton.get())->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnClickSkip(); });
}

// A missing argument or an id without a task closes the panel again before any widget is filled.
void UILoopTaskAwardPanel::OnShow() {
    const std::int32_t* id = args.empty() ? nullptr : args[0].Get<std::int32_t>();
    const TaskInfoPtr task = id ? Singleton<TaskManager>::GetInstance()->GetTaskById(*id) : nullptr;
    if (!task) {
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false);
        return;
    }
    const ConfTaskStoryItem* story = task->story();
    // The lines belong to the config sheet rather than the task, so they may be kept after the
    // local task pointer is gone.
    lines_ = story ? taskstory::Lines(story->story_id()) : nullptr;
    lineIndex_ = 0;
    // The guard keeps ShowCurrentLine from indexing an empty story.
    if (lines_ && !lines_->empty()) ShowCurrentLine();
    if (loopLabel)
        loopLabel->set_text(runtime::Format(
            Singleton<StaticStringMgr>::GetInstance()->GetStaticString(TextGroup, LoopKey), task->loopNum()));
    if (task->progress().size() > 0) {
        const pb::PBTaskProgress& progress = task->progress()[0];
        // Avoids dividing by zero. Only the first progress entry is shown: 3 of 10 sets the bar to
        // 0.3 and the label to "3/10". With a maximum of 0 both widgets keep what they had.
        if (progress.max_progress() != 0) {
            if (progressBar)
                progressBar->set_value(static_cast<float>(progress.cur_progress()) /
                                       static_cast<float>(progress.max_progress()));
            if (progressLabel)
                progressLabel->set_text(runtime::Format(ProgressFormat, progress.cur_progress(), progress.max_progress()));
        }
    }
    if (UIListView* list = awardList.get()) {
        // Cleared before the awards are checked, so a task without awards shows an empty list.
        list->Clear();
        if (const pb::PBPropsList* awards = task->awards())
            for (const pb::PBPropsInfo& award : awards->props_list()) list->AddDataItem<UITaskAwardItem>(runtime::Box(award));
    }
}

// Needs a non-null story and an index inside it, which both callers check. The index moves on
// after drawing.
void UILoopTaskAwardPanel::ShowCurrentLine() {
    taskstory::ShowLine((*lines_)[static_cast<size_t>(lineIndex_)], avatar_, nameLabel.get(), contentLabel.get(), false);
    ++lineIndex_;
}

void UILoopTaskAwardPanel::OnClickNext() {
    if (!lines_) return;
    // With three lines, OnShow leaves the index at 1 and two clicks bring it to 3. The next click
    // finds no line left and ends the story.
    if (lineIndex_ < static_cast<int>(lines_->size()))
        ShowCurrentLine();
    else
        EndStory();
}

void UILoopTaskAwardPanel::OnClickSkip() { EndStory(); }

void UILoopTaskAwardPanel::EndStory() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false);
    // Dropping the lines makes a later OnClickNext return at once, and hasStory reports false.
    lines_ = nullptr;
    lineIndex_ = 0;
    if (nameLabel) nameLabel->set_text(std::string());
    if (contentLabel) contentLabel->set_text(std::string());
}

}  // namespace zt
