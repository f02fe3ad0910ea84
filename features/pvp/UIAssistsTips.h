#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace zt {

class UILabel;

// The assist tip of the screen prompts: "n assists" for a given time, then
// it hides itself.
class UIAssistsTips : public engine::MonoBehaviour {
public:
    static constexpr const char* LabelPath = "Label";
    // Type-14 text, formatted with the count.
    static constexpr const char* AssistsKey = "BattlefieldAssists";

    void Awake() override;
    void Update() override;
    void ShowAssists(int count, float seconds);

    engine::Ref<UILabel> label;
    float remainTime = 0.0f;
    // What it was last asked to show, and how often.
    int shownCount = 0;
    float showSeconds = 0.0f;
    int shows = 0;
};

}  // namespace zt
