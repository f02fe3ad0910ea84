#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace zt {

class AwardTip;

// Stacks up to `maximum` floating notice lines: from the normal queue and,
// while no normal line shows, from the better queue. A new batch starts only
// when every line of the current one is gone. With both queues empty and
// valuable items waiting it shows return code 50003, whose row opens the
// rare-award panel.
class AwardTipsPanel : public engine::MonoBehaviour {
public:
    static constexpr int RareAwardCode = 50003;

    void OnReceiveAwardTipsEvent();
    void UpdataNormal();
    AwardTip* GetAwardTipTemplate(int index);
    void NormalTipsDeath(std::int32_t id);
    void BetterTipsDeath(std::int32_t id);
    void NormalStepOneFinish() {}
    void BetterStepOneFinish() {}
    // True when the list is empty afterwards (also for an empty list).
    static bool DestoryTip(std::vector<engine::Ref<AwardTip>>& lines, std::int32_t id);

    // Index 0 makes normal lines, index 1 better lines.
    std::vector<engine::Ref<AwardTip>> templates;
    int maximum = 3;
    engine::Vector3 startPosition = engine::Vector3(0.0f, 100.0f, 0.0f);
    float spacing = 36.0f;
    float delayStep = 0.2f;
    engine::Ref<engine::GameObject> container;

    std::int32_t normalSequence = 0, betterSequence = 0;
    std::vector<engine::Ref<AwardTip>> normalLines, betterLines;
    int normalShown = 0, betterShown = 0;

private:
    template <class Queue>
    void Fill(int templateIndex, std::int32_t& sequence, int& shown, std::vector<engine::Ref<AwardTip>>& lines,
              Queue&& queue, bool normal);
};

}  // namespace zt
