/*
 * Turns three events into speech bubbles that hang in the world and face the camera. An add event
 * takes a bubble from GetTalkTemplete, fills it through Init and puts it in activeList; the two
 * remove events walk that list through RecycleWhere. Add2Cache takes a bubble out of activeList
 * and puts it in freeList, where a later add can pick it up. The shared root is made on first need
 * and turned to the camera in LateUpdate.
 */
#include "features/cutscene/UIBubbleTalkPanel.h"

#include <algorithm>

#include "config/ConfBubbleTalk.h"
#include "core/ClientEventManager.h"
#include "features/cutscene/BubbleTalkMgr.h"
#include "features/cutscene/UIBubbleTalkInfo.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIRoot.h"
#include "world/entities/EntityManager.h"

namespace zt {

ZT_SCRIPT(UIBubbleTalkPanel, UIPanelBase) { t.Field("bubbleTemplate", &UIBubbleTalkPanel::bubbleTemplate); }

// Made on first use, and again if the old root is gone. It survives scene loads. Its x and y scale
// is twice rootScale while z stays 1: a rootScale of 0.005 gives (0.01, 0.01, 1).
engine::Transform* UIBubbleTalkPanel::get_bubbleTalkRootTran() {
    if (engine::Transform* root = bubbleRoot.get()) return root;
    auto* go = engine::GameObject::Create(RootName);
    go->SetLayer(engine::LayerMask::NameToLayer(RootLayerName));
    go->AddComponent<UIPanel>()->set_depth(RootDepth);
    engine::Object::DontDestroyOnLoad(go);
    engine::Transform* root = go->transform();
    root->SetPosition(engine::Vector3::zero());
    const float s = UIRoot::rootScale;
    root->SetLocalScale(engine::Vector3(2.0f * s, 2.0f * s, 1.0f));
    bubbleRoot = root;
    return root;
}

UIBubbleTalkInfo* UIBubbleTalkPanel::GetTalkTemplete() {
    UIBubbleTalkInfo* bubble = nullptr;
    // One recycled bubble always stays in the free list.
    if (freeList.size() > 1) {
        bubble = freeList.back().get();
        freeList.pop_back();
        if (bubble) bubble->Clear();
    }
    // Reached when the free list holds fewer than two entries or the popped one no longer exists.
    // With two entries one is reused; with one, the template is copied.
    if (!bubble) {
        const UIBubbleTalkInfo* original = bubbleTemplate.get();
        if (!original) return nullptr;
        bubble = engine::Instantiate(original);
        if (!bubble) return nullptr;
    }
    // Both sources may be inactive: Add2Cache switches bubbles off and OnStart switches the
    // template off.
    bubble->gameObject()->SetActive(true);
    engine::Transform* t = bubble->transform();
    t->SetLocalScale(engine::Vector3::one());
    if (engine::Transform* root = get_bubbleTalkRootTran()) t->SetParent(root, false);
    return bubble;
}

void UIBubbleTalkPanel::Add2Cache(UIBubbleTalkInfo* bubble) {
    if (!bubble) return;
    bubble->Clear();
    bubble->gameObject()->SetActive(false);
    const engine::Ref<UIBubbleTalkInfo> ref(bubble);
    // The search keeps a bubble given back twice from being listed twice, which could hand it to
    // two speakers.
    if (std::find(freeList.begin(), freeList.end(), ref) == freeList.end()) freeList.push_back(ref);
    std::erase(activeList, ref);
}

template <class Pred>
void UIBubbleTalkPanel::RecycleWhere(Pred matches) {
    // From the end, as giving a bubble back takes it out of the list.
    for (std::size_t i = activeList.size(); i-- > 0;) {
        // Add2Cache erases each entry equal to the bubble, so the list may have shrunk past i.
        if (i >= activeList.size()) continue;
        UIBubbleTalkInfo* bubble = activeList[i].get();
        if (!bubble)
            activeList.erase(activeList.begin() + static_cast<std::ptrdiff_t>(i));
        else if (matches(*bubble))
            Add2Cache(bubble);
    }
}

void UIBubbleTalkPanel::RemoveByNpcID(std::int32_t npcId, const engine::Transform* anchor) {
    RecycleWhere([&](const UIBubbleTalkInfo& bubble) { return bubble.Check(npcId, anchor); });
}

void UIBubbleTalkPanel::Remove() {
    RecycleWhere([](const UIBubbleTalkInfo& bubble) { return bubble.CheckEntity(); });
}

void UIBubbleTalkPanel::OnAddTalkInfo(const ClientEvent& e) {
    const auto* action = e.GetParameter<const ConfBubbleTalkAction*>(1);
    if (!action) return;
    UIBubbleTalkInfo* bubble = GetTalkTemplete();
    if (!bubble) return;
    // A bubble whose Init fails is given back here, as the remove events look only at activeList
    // and would not find it.
    if (!bubble->Init(e.GetParameter<engine::Transform*>(0), action, this)) {
        Add2Cache(bubble);
        return;
    }
    const engine::Ref<UIBubbleTalkInfo> ref(bubble);
    if (std::find(activeList.begin(), activeList.end(), ref) == activeList.end()) activeList.push_back(ref);
}

// The event carries the anchor at 0 and the id at 1, the reverse of RemoveByNpcID's parameters.
void UIBubbleTalkPanel::OnRemoveTalkInfo(const ClientEvent& e) {
    RemoveByNpcID(e.GetParameter<std::int32_t>(1), e.GetParameter<engine::Transform*>(0));
}

void UIBubbleTalkPanel::OnRemoveEntityTalkInfo(const ClientEvent&) { Remove(); }

void UIBubbleTalkPanel::OnStart() {
    if (UIBubbleTalkInfo* original = bubbleTemplate.get()) original->gameObject()->SetActive(false);
}

void UIBubbleTalkPanel::OnRegisterEvent() {
    RegisterEvent(2, BubbleTalkMgr::AddTalkEvent, EventDelegate(this, &UIBubbleTalkPanel::OnAddTalkInfo, "OnAddTalkInfo"));
    RegisterEvent(2, BubbleTalkMgr::RemoveTalkEvent,
                  EventDelegate(this, &UIBubbleTalkPanel::OnRemoveTalkInfo, "OnRemoveTalkInfo"));
    RegisterEvent(2, EntityManager::EventEntityRemoved,
                  EventDelegate(this, &UIBubbleTalkPanel::OnRemoveEntityTalkInfo, "OnRemoveEntityTalkInfo"));
}

// Reads bubbleRoot directly, so no root is made before the first bubble needs one.
void UIBubbleTalkPanel::LateUpdate() {
    engine::Transform* root = bubbleRoot.get();
    engine::Camera* camera = engine::Camera::main();
    if (root && camera) root->SetRotation(camera->transform()->rotation());
}

}  // namespace zt
