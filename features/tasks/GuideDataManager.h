#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/ConfGuides.h"
#include "core/Singleton.h"
#include "protocol/records/role_list.pb.h"

namespace zt {

class Guide;
class BaseStep;

// One finished guide of the player's stored progress.
struct GuideInfo {
    std::int32_t guideIndex = 0;
    std::int32_t stepIndex = 0;
};

// The guide configuration and the finished guides, which travel inside the
// client data the server keeps (sent whole with 273 on every new finish).
class GuideDataManager : public Singleton<GuideDataManager> {
public:
    static constexpr const char* ConfigName = "ConfGuides";

    // Read once; a missing object is asked for again at the next call.
    const ConfGuides* LoadConfig();
    const ConfGuide* GetConfGuideByID(std::int32_t id);
    // Takes the stored ids as a set (repeats and ids no longer configured
    // are kept once and sent back as they came) and builds every configured
    // guide not among them, in configuration order.
    std::vector<std::shared_ptr<Guide>> LoadUnfinishedGuides(
        const google::protobuf::RepeatedPtrField<pb::PBGuideInfo>* stored);
    // Records the guide once and sends the whole list.
    void SetGuideFinished(std::int32_t guideId);
    void SetGuideKeyStepFinished(const Guide* guide, const BaseStep* step);
    void SetGuideSkip(const Guide* guide, const BaseStep* step);
    void SendGuideDataToServer();
    bool IsGuideFinished(std::int32_t guideId) const;
    const std::vector<GuideInfo>& finishedGuides() const { return finishedGuides_; }

    void Clear() override { finishedGuides_.clear(); }

private:
    const ConfGuides* confGuides_ = nullptr;
    std::vector<GuideInfo> finishedGuides_;
};

}  // namespace zt
