#pragma once

#include "platform/engine/Component.h"

namespace zt {

class UILabel;
class UIProgressBar;

// One aptitude as a bar on the row object itself, with its name and its
// current-of-maximum text.
class PetPropertyZizhiTemplate : public engine::MonoBehaviour {
public:
    static constexpr const char* NameLabelPath = "Name";
    static constexpr const char* ValueLabelPath = "Value";
    static constexpr const char* ValueFormat = "{0}/{1}";

    // `type` is an EPropertyType.
    void Initialization(int type);
    // A maximum of 0 shows an empty bar rather than dividing by it.
    void SetValue(float cur, float max);

private:
    UILabel* nameLabel = nullptr;
    UILabel* valueLabel = nullptr;
    UIProgressBar* bar = nullptr;
};

}  // namespace zt
