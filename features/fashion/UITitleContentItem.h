#pragma once

#include "platform/engine/Component.h"

namespace zt {

class ConfTitle;
class UILabel;

// What a title is: its description, how to obtain it and its attributes.
// Children: "Desc", "Obtain", "Attrs" (labels).
class UITitleContentItem : public engine::MonoBehaviour {
public:
    static constexpr const char* DescPath = "Desc";
    static constexpr const char* ObtainPath = "Obtain";
    static constexpr const char* AttrsPath = "Attrs";
    // Name, then value; a percentage's value is its stored number / 100.
    static constexpr const char* PlainLineFormat = "{0} +{1}";
    static constexpr const char* PercentageLineFormat = "{0} +{1}%";
    static constexpr const char* LineSeparator = "\n";

    void Awake() override { Init(); }
    void SetTitleContent(const ConfTitle* conf);

    UILabel* descLabel = nullptr;
    UILabel* obtainLabel = nullptr;
    UILabel* attrsLabel = nullptr;

private:
    void Init();
    bool initialized_ = false;
};

}  // namespace zt
