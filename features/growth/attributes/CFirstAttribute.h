#pragma once

#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ConfPackPropAttributes;
class PlayerEntity;
class UILabel;

// The two first attributes of the own player in a window's prefab, filled
// each time it shows. Child paths: "Value0", "Value1".
class CFirstAttribute : public UIPanelBase {
public:
    static constexpr const char* ValuePaths[] = {"Value0", "Value1"};

    void OnStart() override { InitList(); }
    void OnShow() override { Flush(); }

    void InitList();
    void Flush();
    // The same rule as a grid cell's value.
    static std::string GetVal(const PlayerEntity* entity, std::string& key);

    const std::vector<engine::Ref<UILabel>>& labels() const { return labels_; }

private:
    std::vector<engine::Ref<UILabel>> labels_;
};

}  // namespace zt
