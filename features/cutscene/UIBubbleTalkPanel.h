#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class Transform;
}

namespace zt {

class ClientEvent;
class UIBubbleTalkInfo;

// The speech bubbles while the panel is open: made from the template or
// taken from the free list, hung under one camera-facing root, and given
// back when they end or their speakers go.
class UIBubbleTalkPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "BubbleTalkPanel";
    static constexpr const char* RootName = "BubbleTalkRoot";
    static constexpr const char* RootLayerName = "Default";
    static constexpr int RootDepth = 2;

    engine::Transform* get_bubbleTalkRootTran();
    UIBubbleTalkInfo* GetTalkTemplete();
    void Add2Cache(UIBubbleTalkInfo* bubble);
    void RemoveByNpcID(std::int32_t npcId, const engine::Transform* anchor);
    // Gives back the bubbles of absent or dead speakers.
    void Remove();

    void OnAddTalkInfo(const ClientEvent& e);
    void OnRemoveTalkInfo(const ClientEvent& e);
    void OnRemoveEntityTalkInfo(const ClientEvent& e);

    void OnStart() override;
    void OnRegisterEvent() override;
    void LateUpdate() override;

    engine::Ref<UIBubbleTalkInfo> bubbleTemplate;
    std::vector<engine::Ref<UIBubbleTalkInfo>> freeList;
    std::vector<engine::Ref<UIBubbleTalkInfo>> activeList;
    engine::Ref<engine::Transform> bubbleRoot;

private:
    // Drops dead entries and gives back every live bubble that matches.
    template <class Pred>
    void RecycleWhere(Pred matches);
};

}  // namespace zt
