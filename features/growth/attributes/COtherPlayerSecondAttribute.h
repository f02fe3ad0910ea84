#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ConfPackPropAttributes;
class UILabel;

// Another player's five second attributes in the player information
// window: the viewed player's property values of the configured keys.
// Child paths: "Value0" to "Value4".
class COtherPlayerSecondAttribute : public UIPanelBase {
public:
    static constexpr const char* ValuePaths[] = {"Value0", "Value1", "Value2", "Value3", "Value4"};

    void OnStart() override { InitList(); }
    void OnShow() override { Flush(); }

    void InitList();
    void Flush();
    // A property member name or number; the end value for any other text.
    static int ParseProp(std::string_view key);

private:
    std::vector<engine::Ref<UILabel>> labels_;
    const ConfPackPropAttributes* configuration_ = nullptr;
};

}  // namespace zt
