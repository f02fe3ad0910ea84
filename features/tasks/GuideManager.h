#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/MonoBehaviourSingle.h"
#include "features/tasks/Guide.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "protocol/records/role_list.pb.h"

namespace zt {

class ClientEvent;
class GuideTarget;
class UICamera;

// The beginner guide from log-in to log-out: builds the unfinished guides,
// moves them from triggered to waiting, preparing and processing (one at a
// time, by priority; a preparing guide can be displaced, a processing one
// never), watches the interface camera's touches and announces every change
// with 8000.
class GuideManager : public MonoBehaviourSingle<GuideManager> {
public:
    static constexpr int EventGuideChanged = 8000;
    static constexpr int EventSkipAvailable = 8003;
    static constexpr int EventSceneLoading = 36;
    static constexpr int EventEnterArea = 8002;
    // The one guide whose health-loss trigger is listened to.
    static constexpr std::int32_t HpGuideId = 10106;
    static constexpr const char* GuidePanelName = "UIGuidePanel";
    // Targets whose id contains this are never a step's touch (the skip button).
    static constexpr const char* FilterTargetText = "GuideSkip";

    // Every log-in, with the stored finished guides.
    void Init(const google::protobuf::RepeatedPtrField<pb::PBGuideInfo>& guides);
    void StartGuide();
    void RegisterEvent();
    void RegisterUICameraPressHolder(bool add);

    void TrackGuideConditionChange(const ClientEvent& event);
    void TrackHPGuideConditionChange(const ClientEvent& event);
    void IfGuideConditionMatch(const ClientEvent& event);
    bool IsHaveGuide(std::int32_t id) const;
    void AddGuide(const GuidePtr& guide);
    bool IsGuideHasTriggered(std::int32_t id) const;
    void ReorderGuides();
    bool SetProcessingGuide(Guide* guide);
    void ShowGuideUI(bool show);
    void DispatchEvent();
    void DispatchSkipEvent();
    void ClearCurGuide(const ClientEvent& event);
    void Update() override;
    void WhenGuideFinish(std::int32_t id);

    bool TrackUICameraHolderEvent(int kind, engine::GameObject* touched);
    bool CheckTouch(engine::GameObject* touched, int touchType, bool isDrag);
    bool IsFilterGuideTarget(engine::GameObject* touched) const;

    // The target registry.
    void EnableGuideTarget(GuideTarget* target);
    void DisableGuideTarget(GuideTarget* target);
    void RemoveItem(const std::string& id);
    // The registered target, else the object at the path below its open
    // panel, marked on demand; none for a path that names nothing.
    GuideTarget* GetGuideTarget(const std::string& id);

    Guide* processingGuide() const { return processingGuide_.get(); }
    const std::vector<GuidePtr>& listPreparingGuides() const { return listPreparingGuides_; }
    const std::vector<GuidePtr>& listWaitingGuides() const { return listWaitingGuides_; }
    const std::vector<GuidePtr>& listUnfinishedGuides() const { return listUnfinishedGuides_; }
    const std::unordered_map<std::string, engine::Ref<GuideTarget>>& guideTargets() const { return guideTargets_; }
    int initCount() const { return inits_; }
    // False while the application quits: targets then leave the registry alone.
    static bool GameRunning();

private:
    static bool Holds(const std::vector<GuidePtr>& list, const Guide* guide);

    std::vector<GuidePtr> listUnfinishedGuides_;
    std::unordered_map<std::string, engine::Ref<GuideTarget>> guideTargets_;
    GuidePtr processingGuide_;
    std::vector<GuidePtr> listWaitingGuides_;
    std::vector<GuidePtr> listPreparingGuides_;
    int inits_ = 0;
};

}  // namespace zt
