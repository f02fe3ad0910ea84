/*
 * Shows one encounter's details: texts, rewards, claim state and a grid of story pages.
 * ShowQiyuContent looks the entry up, keeps it in shownData for later claims and award events,
 * then fills the labels, slots and pages. Each page passes its two history records on to its stage
 * halves, which look up the task behind them. Pages move between createdPages and cachedPages:
 * closing the panel returns them to the cache, the next show draws from it first, and removing the
 * panel destroys what is cached.
 */
#include "features/tasks/UIqiyu_content_panel.h"

#include "core/TimeManager.h"
#include "features/tasks/QiyuManager.h"
#include "features/tasks/TaskManager.h"
#include "features/tasks/TaskMsgHandler.h"
#include "features/tasks/UIqiyu_trigger_panel.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIGrid.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UITextureController.h"

namespace zt {

ZT_SCRIPT(UIqiyu_content_panel, UIPanelBase) {}
ZT_SCRIPT(UIQiyuContentItem, engine::MonoBehaviour) {}
ZT_SCRIPT(UIQiyiStageItem, engine::MonoBehaviour) {}

namespace {
std::string Static(int group, std::string_view key) { return StaticStringMgr::GetInstance()->GetStaticString(group, key); }
void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
}  // namespace

// --- stage -----------------------------------------------------------------------------------

void UIQiyiStageItem::InitComponents() {
    initialised_ = true;
    titleLabel = ObjectCommon::GetChildComponent<UILabel>(gameObject(), "Title");
    timeLabel = ObjectCommon::GetChildComponent<UILabel>(gameObject(), "Time");
    descLabel = ObjectCommon::GetChildComponent<UILabel>(gameObject(), "Desc");
}

void UIQiyiStageItem::SetStage(int index, const pb::PBQiyuHistory* stage) {
    // The children are looked up once, on the first call, since the same stage object is filled
    // again whenever its page is reused.
    if (!initialised_) InitComponents();
    // A null stage hides this half of the page; a later call with a stage brings it back.
    gameObject()->SetActive(stage != nullptr);
    if (!stage) return;
    const TaskInfoPtr task = Singleton<TaskManager>::GetInstance()->GetTaskById(stage->task_id());
    if (!task) return;
    // index counts from 0 and the text keys from 1, so index 0 reads "qiyu_stage_1". The text
    // found becomes argument {0} of the title format and the task name argument {1}.
    const std::string ordinal = Static(OrdinalGroup, runtime::Format(OrdinalKeyFormat, index + 1));
    qiyupanel::SetText(titleLabel, runtime::Format(Static(TitleGroup, TitleKey), ordinal, task->name()));
    qiyupanel::SetText(timeLabel, TimeManager::GetTime(stage->time()).ToString(TimeFormat));
    qiyupanel::SetText(descLabel, task->description());
}

// --- page ------------------------------------------------------------------------------------

void UIQiyuContentItem::InitComponents() {
    initialised_ = true;
    engine::GameObject* root = gameObject();
    stagePage = ObjectCommon::GetChild(root, "Stage");
    tagPage = ObjectCommon::GetChild(root, "Tag");
    // The stage component is added if the child lacks it, so the page prefab need not carry the
    // script.
    leftStage = ObjectCommon::GetChildComponentAddIfNotExist<UIQiyiStageItem>(root, "Stage/Left");
    rightStage = ObjectCommon::GetChildComponentAddIfNotExist<UIQiyiStageItem>(root, "Stage/Right");
    texture = ObjectCommon::GetChildComponent<UITextureController>(root, "Tag/Texture");
    qiyupanel::OnClick(ObjectCommon::GetChild(root, "Tag/Share"), [this] { OnClickShare(); });
}

void UIQiyuContentItem::SetPage(int leftIndex, const pb::PBQiyuHistory* left, int rightIndex,
                                const pb::PBQiyuHistory* right) {
    if (!initialised_) InitComponents();
    // Both halves of the switch are set here and in SetTagPage, because a reused page may last
    // have been of the other kind.
    Show(stagePage, true);
    Show(tagPage, false);
    if (leftStage) leftStage->SetStage(leftIndex, left);
    if (rightStage) rightStage->SetStage(rightIndex, right);
}

void UIQiyuContentItem::SetTagPage(std::int32_t id, const std::string& image) {
    if (!initialised_) InitComponents();
    Show(tagPage, true);
    Show(stagePage, false);
    // Kept for the share button, which passes it as the single argument the share panel expects.
    qiyuId = id;
    if (texture) texture->SetTextureRes(qiyupanel::TexturePath, image);
}

void UIQiyuContentItem::OnClickShare() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(UIqiyu_share_panel::PanelName, true, {},
                                                      runtime::MakeBoxArray(qiyuId));
}

// --- panel -----------------------------------------------------------------------------------

void UIqiyu_content_panel::InitComponents() {
    engine::GameObject* root = gameObject();
    titleLabel = ObjectCommon::GetChildComponent<UILabel>(root, TitlePath);
    descLabel = ObjectCommon::GetChildComponent<UILabel>(root, DescPath);
    desc2Label = ObjectCommon::GetChildComponent<UILabel>(root, Desc2Path);
    stateLabel = ObjectCommon::GetChildComponent<UILabel>(root, StatePath);
    claimButton = ObjectCommon::GetChildComponent<UIButton>(root, ClaimPath);
    grid = ObjectCommon::GetChildComponent<UIGrid>(root, GridPath);
    pageTemplate = ObjectCommon::GetChild(root, PageTemplatePath);
    // The template serves only as the source for copies, so it stays hidden itself.
    Show(pageTemplate, false);
    slots = qiyupanel::FindSlots(root);
    qiyupanel::OnClick(ObjectCommon::GetChild(root, ClaimPath), [this] { OnClickClaim(); });
    qiyupanel::OnClick(ObjectCommon::GetChild(root, ExitPath), [this] { OnClickExit(); });
}

void UIqiyu_content_panel::OnShow() {
    if (const std::int32_t* id = qiyupanel::ShownId(args)) ShowQiyuContent(*id);
}

void UIqiyu_content_panel::OnRegisterEvent() {
    RegisterEvent(2, QiyuManager::QiyuAwardedEvent, ZT_DELEGATE(this, &UIqiyu_content_panel::OnQiyuAwardStateUpdate));
}

void UIqiyu_content_panel::ShowQiyuContent(std::int32_t id) {
    QiyuData* entry = Singleton<QiyuManager>::GetInstance()->GetQiyuById(id);
    if (!entry) return;
    // Not owned: the entry comes from QiyuManager and has to stay alive for as long as claims and
    // award events read it here.
    shownData = entry;
    qiyupanel::SetText(titleLabel, entry->title());
    qiyupanel::SetText(descLabel, entry->desc());
    qiyupanel::SetText(desc2Label, entry->desc2());
    qiyupanel::FillSlots(slots, entry->awards());
    ShowPages(*entry);
    SetAwardState(entry);
}

void UIqiyu_content_panel::SetAwardState(const QiyuData* entry) {
    if (!entry) return;
    // Incomplete is tested first, so awardState counts only for a complete encounter: incomplete
    // gives the unfinished text, complete with awardState false the claim text, complete with it
    // true the claimed text. The button is ungreyed in the middle case alone.
    const char* key = !entry->complete() ? UnfinishedKey : entry->awardState() ? ClaimedKey : ClaimKey;
    qiyupanel::SetText(stateLabel, Static(StateGroup, key));
    if (claimButton) claimButton->SetGray(!entry->complete() || entry->awardState());
}

// The event's own data is not read; the state is taken again from the entry on display. Before the
// first successful show that is null, which SetAwardState ignores.
void UIqiyu_content_panel::OnQiyuAwardStateUpdate(const ClientEvent&) { SetAwardState(shownData); }

void UIqiyu_content_panel::OnClickClaim() {
    if (!shownData) return;
    // The same two conditions that grey the button are tested again, so a click on a grey button
    // is answered with a message code and no request is sent.
    if (!shownData->complete())
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(IncompleteCode, runtime::BoxArray());
    else if (shownData->awardState())
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(ClaimedCode, runtime::BoxArray());
    else
        TaskMsgHandler::SendQiyuAwardRequest(shownData->id());
}

void UIqiyu_content_panel::OnClickExit() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

// Hands out an active page under the grid, from the cache if possible, otherwise as a new copy of
// the template. Returns null only when the cache yields nothing and there is no template. The grid
// is used unchecked, so callers must test it first, as ShowPages does.
UIQiyuContentItem* UIqiyu_content_panel::NextPage() {
    UIQiyuContentItem* page = nullptr;
    // Empty references in the cache are dropped until a usable page turns up or the cache runs
    // out.
    while (!page && !cachedPages.empty()) {
        page = cachedPages.front().get();
        cachedPages.erase(cachedPages.begin());
    }
    if (!page) {
        if (!pageTemplate) return nullptr;
        engine::GameObject* made = ObjectCommon::Instantiate(pageTemplate.get(), grid->gameObject());
        page = ObjectCommon::GetComponentAddIfNotExist<UIQiyuContentItem>(made);
    }
    engine::Transform* t = page->transform();
    t->SetParent(grid->transform(), false);
    t->SetPosition(engine::Vector3::zero());
    t->SetLocalScale(engine::Vector3::one());
    // Needed in both cases: ResetItem switched a cached page off, and a copy of the hidden
    // template starts inactive.
    page->gameObject()->SetActive(true);
    createdPages.emplace_back(page);
    return page;
}

// Only adds pages. Those of an earlier show are taken down by ResetItem on close, so showing a
// second encounter without closing would append its pages to the first one's.
void UIqiyu_content_panel::ShowPages(const QiyuData& entry) {
    if (!grid) return;
    if (const auto* stages = entry.stageList()) {
        // Two stages a page: 5 stages give left = 0, 2, 4, and the last page gets null for index
        // 5, which hides its right half. If the encounter is complete, a fourth page follows with
        // the image.
        for (int left = 0; left < stages->size(); left += 2) {
            UIQiyuContentItem* page = NextPage();
            if (!page) break;
            const int right = left + 1;
            page->SetPage(left, &stages->Get(left), right, right < stages->size() ? &stages->Get(right) : nullptr);
        }
    }
    if (entry.complete())
        if (UIQiyuContentItem* page = NextPage()) page->SetTagPage(entry.id(), entry.tagImage());
    // Runs once after the last page is added, so the layout covers them all.
    grid->Reposition();
}

void UIqiyu_content_panel::ResetItem() {
    for (auto& page : createdPages) {
        if (!page) continue;
        // Hidden but still a child of the grid; NextPage switches it on again when it is reused.
        page->gameObject()->SetActive(false);
        cachedPages.push_back(page);
    }
    createdPages.clear();
}

void UIqiyu_content_panel::DestoryCache() {
    // Reaches only pages already returned by ResetItem; any still in createdPages are left alone.
    for (auto& page : cachedPages)
        if (page) engine::Object::Destroy(page->gameObject());
    cachedPages.clear();
}

}  // namespace zt
