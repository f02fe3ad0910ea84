#pragma once

#include <vector>

#include "ui/framework/UIPanelBase.h"

namespace zt {

// Base of the roaming head panels. A least form until the head-up bars come:
// it keeps which characters asked for a head bar (client events 13 and 14,
// the entity id) and logs each bar asked for, with its slot from HeadInfoMgr.
class UIRoamHeadInfoBase : public UIPanelBase {
public:
    static constexpr int ShowHeadInfoEvent = 13;
    static constexpr int RemoveHeadInfoEvent = 14;

    // Entities in view with a head bar, in the order they asked for one.
    std::vector<int> headInfoIds;

    void OnRegisterEvent() override;
    void OnShowHeadInfo(const ClientEvent& ev);
    void OnRemoveHeadInfo(const ClientEvent& ev);
};

}  // namespace zt
