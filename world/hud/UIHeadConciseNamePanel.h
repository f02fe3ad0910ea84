#pragma once

#include <vector>

#include "core/ClientEventManager.h"
#include "world/hud/UIRoamHeadInfoBase.h"

namespace zt {

// The concise name part of the head widgets. A least form until it shows
// names: it keeps which characters have a head bar (those in view when it
// starts, then client events 13 and 14 with the entity id) and logs each bar
// made, with its slot from HeadInfoMgr.
class UIHeadConciseNamePanel final : public UIRoamHeadInfoBase {
public:
    static constexpr int ShowHeadInfoEvent = 13;
    static constexpr int RemoveHeadInfoEvent = 14;

    // Entities in view with a head bar, in the order they asked for one.
    std::vector<int> headInfoIds;

    void Start() override;
    void OnDestroy() override;
    void OnShowHeadInfo(const ClientEvent& ev);
    void OnRemoveHeadInfo(const ClientEvent& ev);

private:
    void AddHeadInfo(const EntityBase& entity);
    bool registered = false;
};

}  // namespace zt
