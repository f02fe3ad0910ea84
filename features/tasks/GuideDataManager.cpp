/*
 * Keeps the list of finished guides and builds the guides still to be run. LoadUnfinishedGuides
 * merges the stored records into the list, then creates a Guide for each configured id not in it.
 * Finishing or skipping a guide adds it to the list and sends the list on through ClientData.
 */
#include "features/tasks/GuideDataManager.h"

#include <algorithm>

#include "config/XmlConfigManager.h"
#include "core/services/ClientData.h"
#include "features/tasks/Guide.h"

namespace zt {

const ConfGuides* GuideDataManager::LoadConfig() {
    // The entity is kept once found; a failed load leaves null and is tried again on the next
    // call.
    if (!confGuides_)
        confGuides_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfGuides>(ConfigName, "GuideDataManager");
    return confGuides_;
}

const ConfGuide* GuideDataManager::GetConfGuideByID(std::int32_t id) {
    const ConfGuides* config = LoadConfig();
    if (!config) return nullptr;
    for (const ConfGuide& guide : config->guide())
        if (guide.id() == id) return &guide;
    return nullptr;
}

bool GuideDataManager::IsGuideFinished(std::int32_t guideId) const {
    return std::any_of(finishedGuides_.begin(), finishedGuides_.end(),
                       [guideId](const GuideInfo& info) { return info.guideIndex == guideId; });
}

std::vector<std::shared_ptr<Guide>> GuideDataManager::LoadUnfinishedGuides(
    const google::protobuf::RepeatedPtrField<pb::PBGuideInfo>* stored) {
    // Merged before the guides are built, since the filter below reads this list. The test keeps
    // ids unique even when this runs again with the same records.
    if (stored)
        for (const pb::PBGuideInfo& record : *stored)
            if (!IsGuideFinished(record.guide_index()))
                finishedGuides_.push_back(GuideInfo{record.guide_index(), record.step_index()});
    std::vector<std::shared_ptr<Guide>> guides;
    const ConfGuides* config = LoadConfig();
    if (!config) return guides;
    for (const ConfGuide& conf : config->guide()) {
        if (IsGuideFinished(conf.id())) continue;
        if (auto guide = Guide::FactoryGuide(conf.id())) guides.push_back(std::move(guide));
    }
    return guides;
}

void GuideDataManager::SetGuideFinished(std::int32_t guideId) {
    // A guide already in the list is neither added again nor sent again.
    if (IsGuideFinished(guideId)) return;
    finishedGuides_.push_back(GuideInfo{guideId, 0});
    SendGuideDataToServer();
}

void GuideDataManager::SetGuideKeyStepFinished(const Guide* guide, const BaseStep* step) {
    if (guide && step) SetGuideFinished(guide->guideID);
}

void GuideDataManager::SetGuideSkip(const Guide* guide, const BaseStep* step) {
    if (guide && step) SetGuideFinished(guide->guideID);
}

void GuideDataManager::SendGuideDataToServer() {
    std::vector<pb::PBGuideInfo> list;
    list.reserve(finishedGuides_.size());
    // The whole list goes out each time, not just the new entry, and only the guide index is
    // filled in; stepIndex stays local.
    for (const GuideInfo& info : finishedGuides_) list.emplace_back().set_guide_index(info.guideIndex);
    services::ClientData().SetGuideData(list);
}

}  // namespace zt
