/*
 * Shows what an NPC offers: its description, voice and one button per available task or configured
 * function. OnShow reads the NPC id and an optional function id from args, fills the buttons, and
 * starts a countdown that runs that function by itself if it has a button. funcButtons maps task
 * and function ids to the buttons in use, and funcItemPool keeps the idle ones. The entity is
 * looked up again by curNpcId whenever it is needed, so handlers cope with an NPC that has left. A
 * click that leads somewhere closes the panel.
 */
#include "features/cutscene/CNPCFuncPanel.h"

#include "config/ConfCharacterSheet.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/services/Sound.h"
#include "features/cutscene/NPCManager.h"
#include "features/cutscene/UINPCFuncItem.h"
#include "features/tasks/TaskManager.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/timer/vp_Timer.h"
#include "platform/widgets/UIGrid.h"
#include "richtext/NewUIRichLabel.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIWidget.h"
#include "world/entities/EntityManager.h"
#include "world/entities/NPCEntity.h"
#include "world/hud/ZtUIAvatar.h"

namespace zt {

ZT_SCRIPT(CNPCFuncPanel, UIPanelBase) {
    // Only these four references are registered; the button template and the avatar are found by
    // path in OnStart.
    t.Field("nameLabel", &CNPCFuncPanel::nameLabel);
    t.Field("contentLabel", &CNPCFuncPanel::contentLabel);
    t.Field("background", &CNPCFuncPanel::background);
    t.Field("funcGrid", &CNPCFuncPanel::funcGrid);
}

namespace {

NPCManager* Npcs() { return SingleBase<NPCManager>::GetInstance(); }
TaskManager* Tasks() { return Singleton<TaskManager>::GetInstance(); }

std::int32_t IntArgument(const runtime::BoxArray& args, std::size_t index) {
    // A missing argument and one of another type both read as 0, which the callers take as no NPC
    // or no automatic function.
    if (index >= args.size()) return 0;
    const int* value = args[index].Get<int>();
    return value ? *value : 0;
}

}  // namespace

NPCEntity* CNPCFuncPanel::curNpc() const {
    return curNpcId == 0 ? nullptr : Singleton<EntityManager>::GetInstance()->GetEntity<NPCEntity>(curNpcId);
}

void CNPCFuncPanel::Close() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

void CNPCFuncPanel::OnStart() {
    funcItemPool.clear();
    funcButtons.clear();
    funcItemTemplate = ObjectCommon::GetChildComponent<UINPCFuncItem>(gameObject(), TemplatePath);
    avatar = ObjectCommon::GetChildComponent<ZtUIAvatar>(gameObject(), AvatarPath);
}

void CNPCFuncPanel::OnShow() {
    curNpcId = IntArgument(args, 0);
    const std::int32_t autoId = IntArgument(args, 1);
    NPCEntity* npc = curNpc();
    if (!npc) {
        // Forgets the id that led to no entity, so later calls of curNpc return null without a
        // lookup.
        curNpcId = 0;
        Close();
        return;
    }
    const std::int32_t sheetId = npc->GetSheetId();
    const ConfNpcFunction* info = Npcs()->GetNpcInfo(sheetId);
    if (!info) {
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(NoNpcInfoCode, sheetId);
        Close();
        return;
    }
    const std::vector<std::int32_t> taskIds = Tasks()->GetNpcTasks(sheetId);
    if (info->functions().empty() && taskIds.empty()) {
        // The panel is reused, so buttons of the previously shown NPC must go even when this one
        // has none. No countdown is started, as there is no button it could belong to.
        ResetFuncBtn();
        ShowNpc(*info, 0);
        return;
    }
    ShowMultiFunc(*info, taskIds);
    // Has to follow ShowMultiFunc, because it accepts only ids that already have a button.
    AutoExecuteFunc(autoId);
}

void CNPCFuncPanel::OnClose() {
    vp_Timer::Cancel(vp_Timer::TickCallback(this, &CNPCFuncPanel::SetAutoFuncStateText));
    // With the id at 0, an OnAutoFuncState that still arrives after closing does nothing.
    autoFuncId = 0;
}

void CNPCFuncPanel::ShowMultiFunc(const ConfNpcFunction& info, const std::vector<std::int32_t>& taskIds) {
    ResetFuncBtn();
    const std::int32_t count = AddTaskFunc(taskIds) + AddNPCFunc(info);
    if (UIGrid* grid = funcGrid.get()) {
        grid->repositionNow = true;
        grid->Reposition();
    }
    // The count covers only buttons really added, so the background fits what is visible and not
    // the length of the configuration.
    ShowNpc(info, count);
}

std::int32_t CNPCFuncPanel::AddTaskFunc(const std::vector<std::int32_t>& taskIds) {
    std::int32_t added = 0;
    for (std::int32_t id : taskIds)
        if (TaskInfoPtr task = Tasks()->GetTaskById(id)) added += AddTaskItem(*task);
    return added;
}

std::int32_t CNPCFuncPanel::AddTaskItem(const TaskInfo& task) {
    // Tasks and functions share one map, so an id that already has a button adds none and returns
    // 0. This also keeps a repeated id from overwriting an entry, which would lose track of a
    // visible button.
    if (funcButtons.contains(task.id())) return 0;
    UINPCFuncItem* button = CreateFuncBtn();
    if (!button) return 0;
    // An accepted task of this type leads to the award panel and takes its label from the static
    // strings under its task id. Other tasks show their own name and start their cutscene.
    if (task.type() == pb::TASK_TYPE_SHIMEN && task.status() == pb::TASK_STATUS_ACCEPTED)
        button->SetFuncInfo(task.id(),
                            Singleton<StaticStringMgr>::GetInstance()->GetStaticString(TaskAwardTextGroup,
                                                                                      std::to_string(task.id())),
                            UINPCFuncItem::Click([this](std::int32_t) { OnTaskAwardClick(); }));
    else
        button->SetFuncInfo(task.id(), task.GetTaskItemName(), UINPCFuncItem::Click(this, &CNPCFuncPanel::OnNpcTaskClick));
    // Task buttons get mode 0, function buttons mode 1 in AddFuncItem.
    button->SetFuncMode(0);
    funcButtons[task.id()] = button;
    return 1;
}

std::int32_t CNPCFuncPanel::AddNPCFunc(const ConfNpcFunction& info) {
    std::int32_t added = 0;
    NPCEntity* npc = curNpc();
    for (const ConfFunctionItem& item : info.functions())
        if (NPCManager::IsShowFuncItem(&item, npc)) added += AddFuncItem(item);
    return added;
}

std::int32_t CNPCFuncPanel::AddFuncItem(const ConfFunctionItem& item) {
    if (funcButtons.contains(item.id())) return 0;
    UINPCFuncItem* button = CreateFuncBtn();
    if (!button) return 0;
    funcButtons[item.id()] = button;
    button->SetFuncMode(1);
    button->SetFuncInfo(item.id(), item.name(), UINPCFuncItem::Click(this, &CNPCFuncPanel::OnNpcFunctionClick));
    return 1;
}

UINPCFuncItem* CNPCFuncPanel::CreateFuncBtn() {
    return TakeGridButton(funcGrid.get(), funcItemTemplate.get(), funcItemPool);
}

void CNPCFuncPanel::CacheFuncBtn(UINPCFuncItem* item) {
    if (!item) return;
    // Content is cleared and the object hidden before it enters the pool, so an idle button
    // neither shows nor keeps its former function.
    item->Clear();
    item->gameObject()->SetActive(false);
    funcItemPool.emplace_back(item);
}

void CNPCFuncPanel::ResetFuncBtn() {
    // The map is emptied only after the loop, since its entries are what lets the buttons return
    // to the pool.
    for (auto& [id, button] : funcButtons) CacheFuncBtn(button.get());
    funcButtons.clear();
}

void CNPCFuncPanel::ShowNpc(const ConfNpcFunction& info, std::int32_t count) {
    SetBgSize(count);
    ShowName(info.npc_id());
    ShowSpeaker(info.npc_id());
    ShowContent(info.npc_desc());
    PlayAudio(info.audio());
}

void CNPCFuncPanel::SetBgSize(std::int32_t count) {
    UIWidget* bg = background.get();
    const UIGrid* grid = funcGrid.get();
    if (!bg || !grid) return;
    if (count != 0) {
        // The cell height is cut to whole units before multiplying, then 10 is added once. Three
        // buttons with a cell height of 40.5 give 3 * 40 + 10 = 130.
        bg->set_height(count * static_cast<int>(grid->cellHeight) + 10);
        bg->gameObject()->SetActive(true);
    } else {
        bg->gameObject()->SetActive(false);
    }
}

void CNPCFuncPanel::ShowName(std::int32_t sheetId) {
    const ConfCharacterSheet* row =
        XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfCharacterSheet>(sheetId, "ConfCharacterSheet", true);
    UILabel* label = nameLabel.get();
    if (row && label && row->clientinfo()) label->set_text(row->clientinfo()->showName());
}

void CNPCFuncPanel::ShowSpeaker(std::int32_t sheetId) {
    if (ZtUIAvatar* view = avatar.get()) view->ShowAvatarByNpcId(sheetId);
}

void CNPCFuncPanel::ShowContent(const std::string& text) {
    // An empty description leaves the label's present text in place.
    if (NewUIRichLabel* label = contentLabel.get(); label && !text.empty()) label->set_text(text);
}

void CNPCFuncPanel::PlayAudio(std::int32_t soundId) { services::Sound().playSound(soundId); }

void CNPCFuncPanel::AutoExecuteFunc(std::int32_t funcId) {
    // Without a button the function is not available at the moment, so a requested id alone never
    // starts it.
    if (funcId == 0 || !funcButtons.contains(funcId)) return;
    autoFuncId = funcId;
    vp_Timer::In(0.0f, vp_Timer::TickCallback(this, &CNPCFuncPanel::SetAutoFuncStateText), 1.0f, CountdownSeconds,
                 vp_Timer::Callback(this, &CNPCFuncPanel::OnAutoFuncState));
}

std::string CNPCFuncPanel::CountdownText(const std::string& name, int seconds) {
    return name + " (" + std::to_string(seconds) + ")";
}

void CNPCFuncPanel::SetAutoFuncStateText(float elapsedSeconds) {
    // Rounding absorbs ticks that come slightly off the full second. With 3.02 seconds left the
    // text shows 3, and with 2.98 left also 3, where cutting the fraction would show 2.
    const int left = static_cast<int>(std::lround(CountdownSeconds - elapsedSeconds));
    const NPCEntity* npc = curNpc();
    if (!npc) return;
    const ConfFunctionItem* item = Npcs()->GetFunctionItem(npc->GetSheetId(), autoFuncId);
    auto found = funcButtons.find(autoFuncId);
    // The countdown may outlast what it refers to, so the configuration entry, the map entry and
    // the button itself are each checked before the text is set.
    if (!item || found == funcButtons.end() || !found->second.get()) return;
    found->second->SetText(CountdownText(item->name(), left));
}

void CNPCFuncPanel::OnAutoFuncState() {
    if (autoFuncId != 0) OnNpcFunctionClick(autoFuncId);
}

void CNPCFuncPanel::OnNpcFunctionClick(std::int32_t funcId) {
    NPCEntity* npc = curNpc();
    if (!npc) return;
    const ConfFunctionItem* item = Npcs()->GetFunctionItem(npc->GetSheetId(), funcId);
    // Serves both a click and the end of the countdown. A function that is not open or has no
    // events does nothing and leaves the panel up, as does event text that SplitFunctionEvent
    // rejects.
    if (!item || !item->open() || item->events().empty()) return;
    std::int32_t eventId = 0;
    std::vector<std::string> pieces;
    // The text comes from configuration: only a function event may be raised.
    if (!NPCManager::SplitFunctionEvent(item->events(), npc->GetSheetId(), eventId, pieces)) return;
    // The listeners get the entity id curNpcId, not the sheet id that was used to look up the
    // function.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(eventId, true, 0.0f, curNpcId, pieces);
    Close();
}

void CNPCFuncPanel::OnNpcTaskClick(std::int32_t taskId) {
    TaskInfoPtr task = Tasks()->GetTaskById(taskId);
    if (!task) return;
    // Copied before Close, so that nothing done while closing can change the id handed to the
    // cutscene. The task pointer is likewise obtained first, and a task that no longer exists
    // leaves the panel open.
    const std::int32_t npcId = curNpcId;
    Close();
    task->ExecuteCutscene(npcId);
}

void CNPCFuncPanel::OnTaskAwardClick() {
    // This panel is hidden first, so the award panel opens after it and not underneath.
    Close();
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(TaskAwardPanelName, true);
}

}  // namespace zt
