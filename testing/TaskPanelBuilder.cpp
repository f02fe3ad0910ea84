#include "testing/TaskPanelBuilder.h"

#include "features/tasks/UILoopTaskAwardPanel.h"
#include "features/tasks/UImission_submit_item_panel.h"
#include "features/tasks/UItask_panel.h"
#include "features/tasks/UItaskdialog_panel.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/WidgetScripts.h"
#include "shell/GameScripts.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/PrefabParts.h"

namespace zt::testing {
namespace {

using prefabparts::Button;
using prefabparts::Label;

// A list view over a hidden template row under it, named `row`.
PrefabComponentHandle ListOver(PrefabNodePaths& paths, const std::string& list, PrefabNode& row) {
    row.Active(false);
    return paths.At(list).Add("UIListView").Set("itemTemplate", row).Set("maxInstance", 10).Set("maxPerLine", 1);
}

void TaskRow(PrefabNode& row) {
    using R = UITaskDetailItem;
    PrefabNodePaths paths(row);
    for (const char* label : {R::NamePath, R::TargetPath, R::DesPath, R::GoLabelPath}) Label(paths.At(label));
    for (int i = 1; i <= 4; ++i) paths.At(runtime::Format(R::AwardPathFormat, i)).Add("UIItemNormalScr");
    Button(paths.At(R::GoPath));
    row.Add("UITaskDetailItem");
}

}  // namespace

void RegisterTaskPanelScripts() {
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
}

std::unique_ptr<PrefabBuilder> TaskPanelPrefab() {
    using P = UItask_panel;
    auto prefab = std::make_unique<PrefabBuilder>(P::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths paths(root);
    Button(paths.At(P::ClosePath));
    paths.At("Tabs").Add("UITabGroup");
    for (int i = 0; i < P::TabCount; ++i) paths.At(runtime::Format(P::TabPathFormat, i)).Add("UITab");
    paths.At(P::MainEmptyPath);
    for (const char* label : {P::ChapterPath, P::NamePath, P::TargetPath, P::ContentPath, P::GoLabelPath})
        Label(paths.At(label));
    paths.At(P::ChapterProgressPath).Add("UIProgressBar");
    for (int i = 1; i <= 4; ++i) paths.At(runtime::Format(P::AwardPathFormat, i)).Add("UIItemNormalScr");
    Button(paths.At(P::GoPath));
    for (const char* list : P::ListPaths) {
        PrefabNode& row = paths.At(std::string(list) + "/Row");
        TaskRow(row);
        ListOver(paths, list, row);
    }
    root.Add(P::PanelName);
    return prefab;
}

std::unique_ptr<PrefabBuilder> TaskDialogPrefab() {
    using P = UItaskdialog_panel;
    auto prefab = std::make_unique<PrefabBuilder>(P::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths paths(root);
    paths.At(P::AvatarPath).Add("ZtUIAvatar");
    Label(paths.At(P::NamePath));
    Label(paths.At(P::ContentPath));
    Button(paths.At(P::AcceptPath));
    Button(paths.At(P::ExitPath));
    root.Add(P::PanelName);
    return prefab;
}

std::unique_ptr<PrefabBuilder> LoopTaskAwardPrefab() {
    using P = UILoopTaskAwardPanel;
    auto prefab = std::make_unique<PrefabBuilder>(P::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths paths(root);
    paths.At(P::AvatarPath).Add("ZtUIAvatar");
    auto label = [&](const char* path) { return paths.At(path).Add("UILabel").Set("mWidth", 400).Set("mHeight", 40); };
    auto name = label("Name");
    auto content = label("Content");
    auto loop = label("Loop");
    auto progressLabel = label("ProgressText");
    auto bar = paths.At("Progress").Add("UIProgressBar");
    PrefabNode& row = paths.At("Awards/Row");
    PrefabNodePaths(row).At(UITaskAwardItem::SlotPath).Add("UIItemNormalScr");
    row.Add("UITaskAwardItem");
    auto list = ListOver(paths, "Awards", row);
    Button(paths.At("BtnNext"));
    Button(paths.At("BtnSkip"));
    root.Add(P::PanelName)
        .Set("nameLabel", name)
        .Set("contentLabel", content)
        .Set("loopLabel", loop)
        .Set("progressLabel", progressLabel)
        .Set("progressBar", bar)
        .Set("awardList", list)
        .Set("nextButton", paths.At("BtnNext"))
        .Set("skipButton", paths.At("BtnSkip"));
    return prefab;
}

std::unique_ptr<PrefabBuilder> SubmitItemPrefab() {
    using P = UImission_submit_item_panel;
    auto prefab = std::make_unique<PrefabBuilder>(P::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths paths(root);
    Label(paths.At(P::NamePath));
    Label(paths.At(P::ContentPath));
    paths.At(P::AvatarPath).Add("ZtUIAvatar");
    PrefabNode& row = paths.At(std::string(P::ListPath) + "/Row");
    PrefabNodePaths(row).At(UISubmitItem::SlotPath).Add("UIItemNormalScr");
    Button(row);
    row.Add("UIToggle");
    row.Add("UISubmitItem");
    ListOver(paths, P::ListPath, row);
    for (const char* button : {P::NextPath, P::ExitPath, P::SubmitPath, P::AcquirePath}) Button(paths.At(button));
    root.Add(P::PanelName);
    return prefab;
}

std::string StoryRowBytes(std::int32_t id, const std::vector<StoryLineSpec>& lines) {
    RowMessage row;
    row.Int32(1, id);
    for (const StoryLineSpec& line : lines)
        row.Message(11, RowMessage()
                            .String(1, line.speaker)
                            .String(2, line.name)
                            .String(3, line.content)
                            .String(4, line.audio)
                            .Int32(6, line.shakeId));
    return row.bytes();
}

}  // namespace zt::testing
