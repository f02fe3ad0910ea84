/*
 * Keeps the achievement records, keyed by task id, and derives from them the points, the level,
 * the lists and the notices of the achievement screens. The configuration builds the records at
 * start, server messages add completion times, and task events only mark the data as changed.
 * OnUpdate then recounts once per frame, points before level, and opens the notice panel for
 * whatever was queued. Records can exist with a completion time but no configuration row, so code
 * walking the dictionary must allow for null rows and tree nodes.
 */
#include "features/activities/AchievementMgr.h"

#include <algorithm>
#include <map>

#include "config/ConfAchievement.h"
#include "config/ConfItemBase.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/TimeManager.h"
#include "features/items/PackPredefine.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/UIProgressBar.h"
#include "protocol/messages/guide_achievement.pb.h"
#include "protocol/records/item.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

namespace {

ZtUIManager* UI() { return SingleBase<ZtUIManager>::GetInstance(); }
ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }

std::string Text(const char* key) { return StaticStringMgr::GetInstance()->GetStaticString(EStaticStringType::Activity, key); }

// Compares by id, not by address. A null on either side does not match, which keeps records
// without a tree node out of the counts.
bool SameNode(const ConfAchievement2Type* a, const ConfAchievement2Type* b) { return a && b && a->id() == b->id(); }

// The strict integer read of one link piece, with the bracket that wraps it
// (if any) taken off first.
bool LinkNumber(std::string text, char bracket, std::int32_t& value) {
    // Works on its own copy, so the caller's piece keeps its bracket. "(12" with '(' reads as 12;
    // a bracket of 0 means there is nothing to strip.
    if (bracket) std::erase(text, bracket);
    return runtime::Int32::TryParse(text, value);
}

}  // namespace

void AchievementMgr::OnInit() {
    AchievementConfig = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfAchievement>(ConfigName, "AchievementMgr");
    // Needs the configuration loaded above, and comes before the events are registered because the
    // task handler ignores ids missing from the dictionary.
    UpdateDictByConf();
    Events()->RegisterEvent(TaskChangedEvent, ZT_DELEGATE(this, &AchievementMgr::OnAchievementTaskUpdate));
    Events()->RegisterEvent(ShareLinkEvent, ZT_DELEGATE(this, &AchievementMgr::OnAchievementShareAchive));
}

void AchievementMgr::UpdateDictByConf() {
    const auto* firsts = ConfAchievement1TypeList();
    if (!firsts) return;
    for (const ConfAchievement1Type& type1 : *firsts) {
        const auto* seconds = GetType2ListByType1(&type1);
        if (!seconds) continue;
        for (const ConfAchievement2Type& type2 : *seconds)
            for (const ConfAchievementInfo& row : type2.achievement()) {
                // An existing record is refilled instead of replaced, so its completion time and
                // the pointers others hold to it survive. If two rows share a task id, the later
                // row wins.
                AchievementInfoPtr record = AchivementDict.Find(row.task_id());
                if (!record) {
                    record = std::make_shared<AchievementInfo>();
                    AchivementDict.Add(row.task_id(), record);
                }
                // The record points straight into the configuration's vectors, so those must stay
                // in place for as long as the records use them.
                record->set_AchievementInfoConf(&row);
                record->Type1 = &type1;
                record->Type2 = &type2;
            }
    }
}

void AchievementMgr::OnUpdate(float) {
    // However many tasks changed since the last frame, the recount runs once. The flag is lowered
    // first, so a change reported during the pass is kept for the next frame.
    if (dirty_) {
        dirty_ = false;
        UpdateCurrentAchievementPoint();
        // Reads the points just counted, so it has to come second. Its result is not used: a level
        // found here brings no notice, unlike in OnAchievementCompleteNotify.
        UpdateAchievementLevel();
        if (HasCompleteAchive()) Events()->PushEvent(WaitingEvent, true, 0.0f, true);
    }
    if (popPending_) {
        popPending_ = false;
        // Several notices queued in one frame open the panel once. If it is already open, the new
        // entries simply wait in the queue.
        if (!UI()->IsPanelVisible(PopPanelName)) UI()->ShowPanel(PopPanelName, true);
    }
}

void AchievementMgr::ResetData() {
    // The cached tasks are dropped so that each record looks its task up again; the records and
    // their configuration links stay.
    for (const AchievementInfoPtr& record : AchivementDict.Values()) record->DropTask();
    dirty_ = false;
    popPending_ = false;
    CurrentAchievementLevel = 0;
    CurrentAchievementPoint = 0;
    IsShowAll = true;
    AchiveOrLevelPopQueue.clear();
    // HasInstance is asked before UI(), so a reset without a UI manager skips the panel.
    if (SingleBase<ZtUIManager>::HasInstance() && UI()->IsPanelVisible(PopPanelName)) UI()->ShowPanel(PopPanelName, false);
}

// The meaning of id depends on the view: a first-level type for view 1, an achievement for view 2.
// An unknown id falls back to the first entry, and any other view opens with nothing selected.
void AchievementMgr::ShowPanel(int view, int id, bool) {
    CurrentType1 = nullptr;
    CurrentType2 = nullptr;
    CurrentAchivementInfo.reset();
    CurrentView = view;
    if (view == 1) {
        CurrentType1 = GetType1ByType1Id(id);
        const auto* firsts = ConfAchievement1TypeList();
        if (!CurrentType1 && firsts && !firsts->empty()) CurrentType1 = &firsts->front();
    } else if (view == 2) {
        CurrentAchivementInfo = AchivementDict.Find(id);
        if (!CurrentAchivementInfo && !AchivementDict.empty()) CurrentAchivementInfo = AchivementDict.Values().front();
        if (CurrentAchivementInfo) {
            CurrentType1 = CurrentAchivementInfo->Type1;
            CurrentType2 = CurrentAchivementInfo->Type2;
        }
    }
    // An open panel would not notice the new selection by itself, so it is told to refresh; a
    // closed one is opened with the selection already set.
    if (UI()->IsPanelVisible(PanelName))
        Events()->PushEvent(PanelFlushEvent, true, 0.0f);
    else
        UI()->ShowPanel(PanelName, true);
}

const std::vector<ConfAchievement1Type>* AchievementMgr::ConfAchievement1TypeList() const {
    return AchievementConfig ? &AchievementConfig->first_type() : nullptr;
}

const std::vector<ConfAchievementLevel>* AchievementMgr::ConfAchievementLevelList() const {
    return AchievementConfig ? &AchievementConfig->achievement_level() : nullptr;
}

const ConfAchievement1Type* AchievementMgr::GetType1ByType1Id(std::int32_t id) const {
    if (const auto* firsts = ConfAchievement1TypeList())
        for (const ConfAchievement1Type& type1 : *firsts)
            if (type1.id() == id) return &type1;
    return nullptr;
}

const std::vector<ConfAchievement2Type>* AchievementMgr::GetType2ListByType1(const ConfAchievement1Type* node) const {
    // Looks the node up again by its id, so null and an id the configuration lacks both give null.
    const ConfAchievement1Type* found = node ? GetType1ByType1Id(node->id()) : nullptr;
    return found ? &found->second_type() : nullptr;
}

const ConfAchievementLevel* AchievementMgr::GetConfAchievementLevelByLevel(std::int32_t level) const {
    if (const auto* levels = ConfAchievementLevelList())
        for (const ConfAchievementLevel& row : *levels)
            if (row.level() == level) return &row;
    return nullptr;
}

int AchievementMgr::GetCompleteCount(int& total) const {
    total = static_cast<int>(AchivementDict.size());
    return static_cast<int>(std::ranges::count_if(AchivementDict.Values(), [](const AchievementInfoPtr& r) { return r->IsComplete(); }));
}

int AchievementMgr::GetCompleteCount(const ConfAchievement1Type* node, int& total) const {
    total = 0;
    int done = 0;
    const auto* seconds = GetType2ListByType1(node);
    if (!seconds) return 0;
    for (const ConfAchievement2Type& type2 : *seconds) {
        int part = 0;
        // Second-level nodes with 2 of 5 and 1 of 3 done add up to 3 of 8.
        done += GetCompleteCount(&type2, part);
        total += part;
    }
    return done;
}

int AchievementMgr::GetCompleteCount(const ConfAchievement2Type* node, int& total) const {
    // The total comes from the configured rows, the finished count from the records; committed
    // achievements count as finished here.
    total = node ? static_cast<int>(node->achievement().size()) : 0;
    if (!node) return 0;
    return static_cast<int>(std::ranges::count_if(AchivementDict.Values(), [node](const AchievementInfoPtr& r) {
        return SameNode(r->Type2, node) && r->IsCompleteOrCommited();
    }));
}

bool AchievementMgr::HasCompleteAchive() const {
    return std::ranges::any_of(AchivementDict.Values(), [](const AchievementInfoPtr& r) { return r->IsComplete(); });
}

bool AchievementMgr::HasCompleteAchive(const ConfAchievement2Type* node) const {
    if (!node) return false;
    return std::ranges::any_of(AchivementDict.Values(),
                               [node](const AchievementInfoPtr& r) { return SameNode(r->Type2, node) && r->IsComplete(); });
}

void AchievementMgr::UpdateFiltedAchiveList() {
    if (AchivementDict.empty()) return;
    // Cleared before the selection is tested, so a missing selection leaves an empty list instead
    // of the previous one.
    FiltedAchiveList.clear();
    if (!CurrentType1 || !CurrentType2) return;
    for (const AchievementInfoPtr& record : AchivementDict.Values()) {
        if (record->IsIncompletedHide()) continue;
        if (!record->Type1 || record->Type1->id() != CurrentType1->id() || !SameNode(record->Type2, CurrentType2)) continue;
        if (!IsShowAll && record->IsCompleteOrCommited()) continue;
        FiltedAchiveList.push_back(record);
    }
    // Completed but uncommitted records move to the front and each group keeps its order:
    // committed A, completed B, open C and completed D become B, D, A, C.
    std::stable_partition(FiltedAchiveList.begin(), FiltedAchiveList.end(),
                          [](const AchievementInfoPtr& r) { return r->IsComplete(); });
}

int AchievementMgr::GetHeightByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(FiltedAchiveList.size())) return 0;
    return FiltedAchiveList[static_cast<std::size_t>(index)]->Height;
}

// Gives one record for each milestone chain under the node, in the order in which the chains first
// turn up in the dictionary.
std::vector<AchievementInfoPtr> AchievementMgr::GetMileStoneListByType1(const ConfAchievement1Type* node) const {
    std::vector<AchievementInfoPtr> chains;
    if (!node) return chains;
    std::map<std::int32_t, std::size_t> placeOfChain;
    for (const AchievementInfoPtr& record : AchivementDict.Values()) {
        const ConfAchievementInfo* row = record->AchievementInfoConf();
        if (!row || row->mile_stone() <= 0 || !record->Type1 || record->Type1->id() != node->id()) continue;
        // The index is taken before the push, so it is the place the new record will get. Chains
        // met as 7, 9, 7 give places 0 and 1, and the third record finds place 0 again.
        auto [place, first] = placeOfChain.emplace(row->mile_stone(), chains.size());
        if (first) {
            chains.push_back(record);
            continue;
        }
        AchievementInfoPtr& shown = chains[place->second];
        // A later stage takes over only if both are committed and its level is higher: with levels
        // 1 and 2 committed and 3 open, the chain shows 2. Assigning through the reference keeps
        // the chain's place.
        if (shown->IsCommited() && record->IsCommited() && row->lv() > shown->AchievementInfoConf()->lv()) shown = record;
    }
    return chains;
}

std::vector<AchievementInfoPtr> AchievementMgr::GetMileStoneListByStoneId(std::int32_t stone) const {
    std::vector<AchievementInfoPtr> stages;
    for (const AchievementInfoPtr& record : AchivementDict.Values())
        if (record->IsMileStone && record->AchievementInfoConf()->mile_stone() == stone) stages.push_back(record);
    return stages;
}

bool AchievementMgr::IsCurrentGEAchievementLevel(const ConfAchievementLevel* row) const {
    return row && CurrentAchievementLevel >= row->level();
}

std::string AchievementMgr::CountText(int done, int total) { return runtime::Format(Text(CountFormatKey), done, total); }

void AchievementMgr::FlushProgressBar(UIProgressBar* bar, int done, int total, const std::string& caption) {
    if (!bar) return;
    // Cast before dividing, or 3 of 4 would give 0 instead of 0.75. A total of zero shows an empty
    // bar.
    bar->set_value(total == 0 ? 0.0f : static_cast<float>(done) / static_cast<float>(total));
    if (UILabel* label = ObjectCommon::GetChildComponent<UILabel>(bar->gameObject(), CaptionLabelPath))
        label->set_text(caption);
    if (UILabel* label = ObjectCommon::GetChildComponent<UILabel>(bar->gameObject(), CountLabelPath))
        label->set_text(CountText(done, total));
}

// Prepares a fade from opaque to clear without starting it. The caller waits for the time returned
// in stay and then enables the tween; the configured times replace both defaults when there is a
// configuration.
TweenAlpha* AchievementMgr::SetUpCardFade(engine::GameObject* panel, float defaultStay, float defaultFade, float& stay,
                                          std::function<void()> faded) {
    stay = defaultStay;
    float fade = defaultFade;
    if (const ConfAchievement* config = GetInstance()->AchievementConfig) {
        stay = config->stay_time();
        fade = config->fade_time();
    }
    // A tween already on the panel is reused, so calling this again for the same panel does not
    // pile up components.
    TweenAlpha* tween = panel->GetComponent<TweenAlpha>();
    if (!tween) tween = panel->AddComponent<TweenAlpha>();
    tween->from = 1.0f;
    tween->to = 0.0f;
    tween->duration = fade;
    tween->SetEnabled(false);
    tween->SetOnFinished(kit::EventDelegate::Callback(std::move(faded)));
    return tween;
}

std::string AchievementMgr::GetAwardListStrByAwards(const pb::PBPropsList* awards) {
    std::string line;
    if (!awards) return line;
    const int count = awards->props_list_size();
    for (int i = 0; i < count; ++i) {
        const pb::PBPropsInfo& award = awards->props_list(i);
        const auto* item = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(award.tpl_id(), true);
        // Both parts of the item's row are needed, the class for the colour and the client part
        // for the name; an award lacking either adds no entry.
        if (item && item->item_basiscs() && item->item_client()) {
            const std::string countText = runtime::Format(Text(AwardCountKey), award.item_num());
            line += runtime::Format(AwardEntryFormat, PackPredefine::GetClassColorCode(item->item_basiscs()->item_class()),
                                    item->item_client()->ui_name(), countText);
        }
        if (i + 1 < count) line += ' ';
    }
    return line;
}

void AchievementMgr::UpdateCurrentAchievementPoint() {
    if (AchivementDict.empty()) return;
    ++pointUpdates;
    // Wide, then wrapped on purpose, as the original's int sum did.
    std::int64_t points = 0;
    // Completed and committed achievements both earn their points; a record without a row has none
    // to give.
    for (const AchievementInfoPtr& record : AchivementDict.Values())
        if (const ConfAchievementInfo* row = record->AchievementInfoConf(); row && record->IsCompleteOrCommited())
            points += row->drop_point();
    // Keeps the low 32 bits: a sum of 2147483648 becomes -2147483648.
    CurrentAchievementPoint = static_cast<std::int32_t>(static_cast<std::uint32_t>(points));
}

bool AchievementMgr::UpdateAchievementLevel() {
    const auto* levels = ConfAchievementLevelList();
    if (!levels) return false;
    for (const ConfAchievementLevel& row : *levels) {
        // The lower bound belongs to the level, the upper one does not. With ranges 0 to 100 and
        // 100 to 200, exactly 100 points is the second level. Points outside all ranges leave the
        // level as it is.
        if (CurrentAchievementPoint < row.min_point() || CurrentAchievementPoint >= row.max_point()) continue;
        // True is returned only for a change, so callers can announce it without comparing levels
        // themselves.
        if (row.level() == CurrentAchievementLevel) continue;
        CurrentAchievementLevel = row.level();
        return true;
    }
    return false;
}

void AchievementMgr::UpdateAchievementCompleteTime(const pb::PBMsgAchievementComplete& record) {
    AchievementInfoPtr info = AchivementDict.Find(record.id());
    // A time can arrive for an id the configuration did not list; a bare record is made to hold
    // it, and UpdateDictByConf would fill in that same record later.
    if (!info) {
        info = std::make_shared<AchievementInfo>();
        AchivementDict.Add(record.id(), info);
    }
    info->CompleteTime = TimeManager::GetTime(record.time()).ToString(CompleteTimeFormat);
}

// For achievements finished earlier: their times are stored, but no notice is queued.
void AchievementMgr::OnAchievementCompleteOldNotify(const std::vector<const pb::PBMsgAchievementComplete*>& records) {
    for (const pb::PBMsgAchievementComplete* record : records)
        if (record) UpdateAchievementCompleteTime(*record);
}

void AchievementMgr::OnAchievementCompleteNotify(const pb::PBMsgAchievementComplete& record) {
    UpdateAchievementCompleteTime(record);
    // A bare completion-time record has nothing to announce.
    if (AchievementInfoPtr info = AchivementDict.Find(record.id()); info && info->AchievementInfoConf())
        PushPopDataInQueue({PopAchievement, info, 0});
    // The task that completed it usually arrives in the same frame, before
    // the frame's pass has counted its points: count them now, or its level
    // would move later without a notice. The pass itself still runs.
    if (dirty_) UpdateCurrentAchievementPoint();
    // With 90 points in a level that ends at 100, a 20-point achievement gives 110 and queues the
    // level notice behind the achievement's own. The frame's pass then finds the level unchanged.
    if (UpdateAchievementLevel()) PushPopDataInQueue({PopLevel, nullptr, CurrentAchievementLevel});
}

void AchievementMgr::PushPopDataInQueue(PopEntry entry) {
    AchiveOrLevelPopQueue.push_back(std::move(entry));
    // Only a request: the panel opens in the next OnUpdate, so everything queued before that
    // shares one opening.
    popPending_ = true;
}

void AchievementMgr::OnAchievementTaskUpdate(const ClientEvent& event) {
    std::int32_t id = 0;
    // Ids that belong to no achievement are ignored, so other tasks do not cause a recount.
    if (event.GetParameter(0, id) && AchivementDict.Contains(id)) dirty_ = true;
}

void AchievementMgr::OnAchievementShareAchive(const ClientEvent& event) {
    std::vector<std::string> items;
    // Pieces 1 to 5 are used below, and six is the least that makes index 5 valid.
    if (!event.GetParameter(0, items) || items.size() < 6) return;
    std::int32_t id = 0, x = 0, y = 0;
    // Another player's link: a piece that is not a whole number opens nothing.
    if (!LinkNumber(items[1], 0, id) || !LinkNumber(items[2], '(', x) || !LinkNumber(items[3], ')', y)) return;
    AchievementInfoPtr record = AchivementDict.Find(id);
    const ConfAchievementInfo* row = record ? record->AchievementInfoConf() : nullptr;
    // Pieces "(3" and "5)" arrive as the pair (3.0, 5.0). The panel has to unbox exactly these
    // types in this order; the row is null if the id has no configured record.
    UI()->ShowPanel(ViewPanelName, true, {},
                    runtime::BoxArray{runtime::Box(row), runtime::Box(std::pair<float, float>(static_cast<float>(x), static_cast<float>(y))),
                                      runtime::Box(items[4]), runtime::Box(items[5])});
}

}  // namespace zt
