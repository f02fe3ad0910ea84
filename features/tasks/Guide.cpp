/*
 * Moves a configured guide through its steps. Update enters the next step when there is none or
 * the current one has finished, then updates it in the same call. Running past the last step or
 * skipping ends the guide, and a skip also records it through GuideDataManager.
 */
#include "features/tasks/Guide.h"

#include "features/tasks/GuideDataManager.h"
#include "features/tasks/GuideManager.h"

namespace zt {

std::shared_ptr<Guide> Guide::FactoryGuide(std::int32_t id) {
    const ConfGuide* conf = Singleton<GuideDataManager>::GetInstance()->GetConfGuideByID(id);
    if (!conf) return nullptr;
    auto guide = std::make_shared<Guide>();
    // The id and configuration are set first because the step and condition factories receive this
    // guide.
    guide->guideID = id;
    guide->confGuide = conf;
    guide->listStep = BaseStep::FactoryStepList(guide.get());
    guide->condition = BaseCondition::FactoryCondition(guide.get());
    return guide;
}

void Guide::Update() {
    // The first call clears both flags, so a finish or pause set before it has no effect.
    if (!isPrepared) {
        isPrepared = true;
        IsFinished = false;
        IsPause = false;
    } else if (IsFinished || IsPause) {
        return;
    }
    if (!currStep || currStep->IsFinished) {
        if (!Move2NextStep()) return;
    }
    currStep->Update();
}

// stepCursor is the index of the step to enter next: once step 0 is entered it is 1, which is what
// GetNextStep reads.
BaseStep* Guide::Move2NextStep() {
    if (stepCursor >= static_cast<std::int32_t>(listStep.size())) {
        IsFinished = true;
        if (currStep) currStep->CompleteStep();
        currStep = nullptr;
        return nullptr;
    }
    currStep = listStep[static_cast<size_t>(stepCursor)].get();
    ++stepCursor;
    currStep->EnterStep();
    return currStep;
}

BaseStep* Guide::GetNextStep() const {
    if (stepCursor < 0 || stepCursor >= static_cast<std::int32_t>(listStep.size())) return nullptr;
    return listStep[static_cast<size_t>(stepCursor)].get();
}

bool Guide::SetThisIsProcessingGuide() { return GuideManager::GetInstance()->SetProcessingGuide(this); }

void Guide::Skip() {
    IsFinished = true;
    // This must come before currStep is cleared, as SetGuideSkip stores nothing without a step.
    Singleton<GuideDataManager>::GetInstance()->SetGuideSkip(this, currStep);
    if (currStep) {
        currStep->CompleteStep();
        currStep = nullptr;
    }
}

void Guide::ManualSkip() { Skip(); }

void Guide::AutoSkip() { Skip(); }

}  // namespace zt
