#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/items/ConsumeManager.h"
#include "protocol/records/task.pb.h"

namespace zt {

class ConfQiyu;

// One configured encounter and the server's record of it (none while it is
// locked). Opens the start pop-up for an encounter first reported by a
// notification and the share card when it completes.
class QiyuData {
public:
    static constexpr const char* TriggerPanelName = "UIqiyu_trigger_panel";
    static constexpr const char* SharePanelName = "UIqiyu_share_panel";

    explicit QiyuData(const ConfQiyu* config) : config(config) {}

    void UpdateData(const pb::PBQiyu& record);
    void SetAwardState();
    // Forgets the record, as at a return to login: the next first report announces it again.
    void ClearData();

    std::int32_t id() const;
    bool open() const { return serverData.has_value(); }
    bool complete() const { return serverData && serverData->complete(); }
    bool awardState() const { return serverData && serverData->award(); }
    std::string title() const;
    std::string desc() const;
    std::string desc2() const;
    std::string tagImage() const;
    std::string shareImage() const;
    std::int32_t noticeId() const;
    // The record's stages; none while locked.
    const google::protobuf::RepeatedPtrField<pb::PBQiyuHistory>* stageList() const;
    std::vector<ConsumeInfo> awards() const;
    // Unseen progress, or a complete encounter whose reward waits.
    bool redState() const;

    const ConfQiyu* config = nullptr;
    std::optional<pb::PBQiyu> serverData;
    bool isFirstNotify = true;
    bool newQiyu = false;
};

}  // namespace zt
