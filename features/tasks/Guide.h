#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/ConfGuides.h"
#include "features/tasks/BaseCondition.h"
#include "features/tasks/BaseStep.h"

namespace zt {

// One configured guide: its steps run one after the other while the guide
// manager lets it prepare or process.
class Guide : public std::enable_shared_from_this<Guide> {
public:
    // None for an id without configuration.
    static std::shared_ptr<Guide> FactoryGuide(std::int32_t id);

    void Update();
    // Enters the next step, or ends the guide past the last one (none then).
    BaseStep* Move2NextStep();
    // The step after the current one; none past the end.
    BaseStep* GetNextStep() const;
    // Asks the manager to make this the processing guide; true when it left
    // the preparing guides for it.
    bool SetThisIsProcessingGuide();
    // Both end the guide and, with a current step, store it as finished.
    void ManualSkip();
    void AutoSkip();

    std::int32_t Priority() const { return confGuide ? confGuide->priority() : 0; }

    std::int32_t guideID = 0;
    const ConfGuide* confGuide = nullptr;
    std::vector<std::unique_ptr<BaseStep>> listStep;
    BaseStep* currStep = nullptr;
    std::int32_t stepCursor = 0;
    std::unique_ptr<BaseCondition> condition;
    bool isProcessing = false;
    bool IsFinished = false;
    bool IsPause = false;
    bool isPrepared = false;

private:
    void Skip();
};

using GuidePtr = std::shared_ptr<Guide>;

}  // namespace zt
