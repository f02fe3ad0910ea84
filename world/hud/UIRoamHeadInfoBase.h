#pragma once

#include <vector>

#include "ui/framework/UIPanelBase.h"

namespace zt {

class EntityBase;

// Base of the roaming head panels. A least form until the head-up bars come:
// it keeps which characters have a head bar (those in view when it starts,
// then client events 13 and 14 with the entity id) and logs each bar made,
// with its slot from HeadInfoMgr.
class UIRoamHeadInfoBase : public UIPanelBase {
public:
    static constexpr int ShowHeadInfoEvent = 13;
    static constexpr int RemoveHeadInfoEvent = 14;

    // Entities in view with a head bar, in the order they asked for one.
    std::vector<int> headInfoIds;

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShowHeadInfo(const ClientEvent& ev);
    void OnRemoveHeadInfo(const ClientEvent& ev);

private:
    void AddHeadInfo(const EntityBase& entity);
};

}  // namespace zt
