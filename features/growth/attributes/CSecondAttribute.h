#pragma once

#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ConfPackPropAttributes;
class PlayerEntity;
class UILabel;

// The five second attributes of the own player in a window's prefab, for
// the user entity of its start. Child paths: "Value0" to "Value4".
class CSecondAttribute : public UIPanelBase {
public:
    static constexpr const char* ValuePaths[] = {"Value0", "Value1", "Value2", "Value3", "Value4"};

    void OnStart() override { InitList(); }
    void OnShow() override { Flush(); }

    // Without all five labels the list stays empty.
    void InitList();
    void Flush();
    // The same rule as a grid cell's value.
    static std::string GetVal(const PlayerEntity* entity, std::string& key);

    const std::vector<engine::Ref<UILabel>>& labels() const { return labels_; }

private:
    std::vector<engine::Ref<UILabel>> labels_;
    const ConfPackPropAttributes* configuration_ = nullptr;
    // By id: the entity may go before the panel does.
    int userId_ = 0;
};

}  // namespace zt
