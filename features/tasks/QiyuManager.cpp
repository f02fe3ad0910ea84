/*
 * Builds the set of encounters once from configuration and routes server records to them by id.
 * OnInit must run first, since records whose id has no entry are ignored. The enter-game list
 * writes records straight into the entries, while later notices go through QiyuData::UpdateData,
 * which may open panels. Clearing drops the records but keeps the entries.
 */
#include "features/tasks/QiyuManager.h"

#include <algorithm>
#include <string>

#include "config/ConfPresentGiftsRoot.h"
#include "config/XmlConfigManager.h"
#include "core/ClientEventManager.h"
#include "platform/engine/Debug.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {

namespace {
void Push(int id) { MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(id, true, 0.0f); }
}  // namespace

const ConfQiyuConfig* QiyuManager::qiyuConfig() {
    if (!config_) config_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfQiyuConfig>(ConfigName, "QiyuManager");
    return config_;
}

const std::vector<ConfQiyu>* QiyuManager::qiyuList() {
    const ConfQiyuConfig* config = qiyuConfig();
    return config ? &config->qiyu() : nullptr;
}

void QiyuManager::OnInit() {
    const std::vector<ConfQiyu>* list = qiyuList();
    if (!list) return;
    for (const ConfQiyu& row : *list) {
        if (qiyuDict_.contains(row.id())) {
            engine::Debug::LogError("QiyuManager: encounter " + std::to_string(row.id()) +
                                    " is configured twice; the first row is kept");
            continue;
        }
        // The entry stores the row's address, so the configuration must outlive it.
        entries_.push_back(std::make_unique<QiyuData>(&row));
        // The map borrows what entries_ owns. Each entry is allocated separately, so its address
        // stays valid while the vector grows.
        qiyuDict_.emplace(row.id(), entries_.back().get());
    }
}

void QiyuManager::ClearQiyuData() {
    for (auto& entry : entries_) entry->ClearData();
}

void QiyuManager::InitQiquDataList(const google::protobuf::RepeatedPtrField<pb::PBQiyu>& list) {
    for (const pb::PBQiyu& record : list) {
        QiyuData* entry = GetQiyuById(record.qiyu_id());
        if (!entry) continue;
        // Clearing the flag here keeps later updates of this encounter from announcing it. One
        // absent from the list keeps its flag, and its first notice opens the start panel.
        entry->isFirstNotify = false;
        entry->newQiyu = false;
        entry->serverData = record;
    }
    Push(QiyuChangedEvent);
}

void QiyuManager::UpdateQiyuData(const pb::PBQiyu& qiyu) {
    if (QiyuData* entry = GetQiyuById(qiyu.qiyu_id())) entry->UpdateData(qiyu);
}

void QiyuManager::SetQiyuAward(std::int32_t qiyuId) {
    // The award mark is set before the panel closes and the awarded event goes out, so listeners
    // already see it. The last two steps run even for an unknown id.
    if (QiyuData* entry = GetQiyuById(qiyuId)) entry->SetAwardState();
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(AwardPanelName, false);
    Push(QiyuAwardedEvent);
}

QiyuData* QiyuManager::GetQiyuById(std::int32_t id) {
    const auto found = qiyuDict_.find(id);
    return found == qiyuDict_.end() ? nullptr : found->second;
}

bool QiyuManager::Compare(const QiyuData* a, const QiyuData* b) {
    // Ranks: complete 0, running 1, locked 2.
    const auto rank = [](const QiyuData* e) { return !e->open() ? 2 : e->complete() ? 0 : 1; };
    return rank(a) < rank(b);
}

std::vector<QiyuData*> QiyuManager::GetQiyuList() {
    std::vector<QiyuData*> list;
    for (auto& entry : entries_) list.push_back(entry.get());
    // The sort must be stable to keep configuration order within a rank. Locked A, running B,
    // complete C and running D come out as C, B, D, A.
    std::stable_sort(list.begin(), list.end(), Compare);
    return list;
}

bool QiyuManager::GetPushState() const {
    return std::any_of(entries_.begin(), entries_.end(), [](const auto& entry) { return entry->redState(); });
}

}  // namespace zt
