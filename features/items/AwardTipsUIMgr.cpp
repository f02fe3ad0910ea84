/*
 * Turns award events into entries of the notice queues that the panels later drain from the front.
 * CacheEvent looks at the kind in parameter 0, reads the remaining parameters as that kind lays
 * them out, appends to a queue and then pushes QueuedEvent with the show type. Item lists take a
 * further step through CacheItems, which picks the queue from the item's config row. Currency
 * gains can additionally produce a prompt line, which bypasses the queues.
 */
#include "features/items/AwardTipsUIMgr.h"

#include <algorithm>

#include "config/XmlSheetConfigManager.h"
#include "config/ConfItemBase.h"
#include "core/ConfigTextFormat.h"
#include "features/items/AwardTip.h"
#include "richtext/strings/StaticStringMgr.h"

namespace zt {

namespace {
ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }

// Shares no value with IsCurrencyLineKind, KindItem or KindTitle, so the order of the tests in
// CacheEvent does not matter. The range is inclusive: 18 and 29 belong here, while 30 is a
// currency line kind.
bool IsAmountKind(std::int32_t kind) {
    switch (kind) {
        case 1: case 6: case 7: case 8: case 10: case 12: case 13: case 16: return true;
        default: return kind >= 18 && kind <= 29;
    }
}

bool IsCurrencyLineKind(std::int32_t kind) {
    switch (kind) {
        case 4: case 5: case 14: case 15: case 17: case 30: return true;
        default: return false;
    }
}
}  // namespace

void AwardTipsUIMgr::OnInit() {
    Events()->RegisterEvent(AwardEvent, ZT_DELEGATE(this, &AwardTipsUIMgr::CacheEvent));
}

void AwardTipsUIMgr::Clear() {
    normalDataList_.clear();
    betterDataList_.clear();
    excellentDataList_.clear();
    SpecialDataList.clear();
}

// The pointer leads into the vector itself, so a later push or RemoveFirstData on the same queue
// invalidates it. Copy what is needed before removing the entry.
const AwardTipData* AwardTipsUIMgr::GetFirstData(const std::vector<AwardTipData>& queue) {
    return queue.empty() ? nullptr : &queue.front();
}

void AwardTipsUIMgr::RemoveFirstData(std::vector<AwardTipData>& queue) {
    if (!queue.empty()) queue.erase(queue.begin());
}

bool AwardTipsUIMgr::IsShowSliver(std::int32_t reason) {
    return reason != 0 && reason != 11 && reason != 85 && reason != 87;
}

void AwardTipsUIMgr::Queued(int showType) { Events()->PushEvent(QueuedEvent, true, 0.0f, showType); }

void AwardTipsUIMgr::CacheEvent(const ClientEvent& event) {
    const std::int32_t kind = event.GetParameter<int>(0);
    if (IsAmountKind(kind)) {
        const std::int32_t amount = event.GetParameter<int>(1);
        if (amount >= 1) normalDataList_.push_back({kind, amount, 0, nullptr});
        Queued(ShowTypeNormal);
        return;
    }
    if (IsCurrencyLineKind(kind)) {
        const std::int32_t amount = event.GetParameter<int>(1);
        const std::int32_t reason = event.GetParameter<int>(2);
        // Leaves before both outputs. Otherwise the prompt line comes first and the reason decides
        // only about the notice: amount 50 with reason 11 gives the prompt line alone, with reason
        // 12 both.
        if (amount < 1) return;
        AddMoneyTips(kind, amount);
        if (!IsShowSliver(reason)) return;
        normalDataList_.push_back({kind, amount, 0, nullptr});
        Queued(ShowTypeNormal);
        return;
    }
    if (kind == KindItem) {
        const int showType = event.GetParameter<int>(1);
        CacheItems(showType, event.GetParameter<AwardTipListPtr>(2));
        Queued(showType);
        return;
    }
    if (kind == KindTitle) {
        if (const AwardTipListPtr list = event.GetParameter<AwardTipListPtr>(2))
            normalDataList_.insert(normalDataList_.end(), list->begin(), list->end());
        Queued(ShowTypeNormal);
    }
}

// Special lists are copied whole and left intact for the caller, while normal ones are sorted
// entry by entry and then emptied. With another show type, such as ShowTypeUnShow, nothing is
// queued, though CacheEvent still announces that type.
void AwardTipsUIMgr::CacheItems(int showType, const AwardTipListPtr& list) {
    if (!list) return;
    if (showType == ShowTypeSpecial) {
        SpecialDataList.insert(SpecialDataList.end(), list->begin(), list->end());
        return;
    }
    if (showType != ShowTypeNormal) return;
    for (const AwardTipData& entry : *list) {
        if (!entry.conf) continue;
        const ConfItemBaseBasics* basics = entry.conf->item_basiscs();
        // Family is tested before value, so a valuable item of FamilyOther goes to the normal
        // queue and not to the rare panel.
        if (basics && basics->family() == FamilyOther) {
            normalDataList_.push_back(entry);
        } else if (basics && basics->valuable()) {
            // Keeps one entry per id: with 2 queued and 3 more arriving, the queued entry keeps
            // its place and its count becomes 5. The sum is done unsigned because signed overflow
            // would be undefined.
            auto same = std::find_if(excellentDataList_.begin(), excellentDataList_.end(),
                                     [&](const AwardTipData& queued) { return queued.id == entry.id; });
            if (same != excellentDataList_.end())
                same->count = static_cast<std::int32_t>(static_cast<std::uint32_t>(same->count) +
                                                        static_cast<std::uint32_t>(entry.count));
            else
                excellentDataList_.push_back(entry);
        } else {
            // Entries whose row has no basics land here too, since both tests above need them.
            betterDataList_.push_back(entry);
        }
    }
    list->clear();
}

// Template id 0 means the kind has no item to name. A row without client data still gives a line,
// with an empty name.
void AwardTipsUIMgr::AddMoneyTips(std::int32_t kind, std::int32_t amount) {
    const std::int32_t tplId = AwardTip::GetNumericalItemId(kind);
    if (tplId == 0) return;
    const auto* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(tplId, true);
    if (!row) return;
    const std::string name = row->item_client() ? row->item_client()->ui_name() : std::string();
    const std::string line = FormatConfigText(
        Singleton<StaticStringMgr>::GetInstance()->GetStaticString(0, MoneyLineKey), name, std::to_string(amount));
    Events()->PushEvent(PromptLineEvent, true, 0.0f, std::string(MoneyLineStyle), line);
}

}  // namespace zt
