#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"
#include "features/tasks/QiyuData.h"
#include "protocol/records/task.pb.h"

namespace zt {

class ConfQiyu;
class ConfQiyuConfig;

// The chance encounters: one QiyuData per configured encounter, filled by
// the enter-game list and the update notices (1334), claimed through 1332
// and marked by its answer (1333). Every change raises 6582.
class QiyuManager : public Singleton<QiyuManager> {
public:
    static constexpr const char* ConfigName = "ConfQiyuConfig";
    static constexpr const char* AwardPanelName = "UIqiyu_award_panel";
    static constexpr int QiyuChangedEvent = 6582;
    static constexpr int QiyuAwardedEvent = 6581;

    void OnInit() override;
    void Clear() override { ClearQiyuData(); }
    void OnReConnect() override { ClearQiyuData(); }
    void ClearQiyuData();

    // The enter-game answer's list: records without announcing anything.
    void InitQiquDataList(const google::protobuf::RepeatedPtrField<pb::PBQiyu>& list);
    void UpdateQiyuData(const pb::PBQiyu& qiyu);
    // The claim was accepted.
    void SetQiyuAward(std::int32_t qiyuId);

    QiyuData* GetQiyuById(std::int32_t id);
    // Complete encounters, then running ones, then locked ones; configuration
    // order within each group.
    std::vector<QiyuData*> GetQiyuList();
    static bool Compare(const QiyuData* a, const QiyuData* b);
    // Whether any encounter wants the player's attention (the head's red point).
    bool GetPushState() const;

    const ConfQiyuConfig* qiyuConfig();
    const std::vector<ConfQiyu>* qiyuList();

private:
    const ConfQiyuConfig* config_ = nullptr;
    // In configuration order, so the list keeps it among equals.
    std::vector<std::unique_ptr<QiyuData>> entries_;
    std::unordered_map<std::int32_t, QiyuData*> qiyuDict_;
};

}  // namespace zt
