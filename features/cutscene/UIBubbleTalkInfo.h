#pragma once

#include <climits>
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector3.h"

namespace engine {
class Transform;
}

namespace zt {

class ConfBubbleTalkAction;
class EntityBase;
class TweenAlpha;
class UIBubbleTalkPanel;
class UILabel;
class UIWidget;

// One speech bubble: what one NPC says, shown after its delay for its
// duration, at the NPC's head (or its anchor), then faded or recycled.
class UIBubbleTalkInfo : public engine::MonoBehaviour {
public:
    static constexpr int WrapWidth = 720;
    static constexpr float FadeSeconds = 0.5f;

    bool Init(engine::Transform* anchor, const ConfBubbleTalkAction* action, UIBubbleTalkPanel* panel);
    engine::IEnumerator ActionInfo(float delay, float duration, std::int32_t audioId, bool fade, std::string content,
                                   engine::Ref<UIBubbleTalkPanel> panel);
    void SetContentTxt(const std::string& text);
    void UpdatePosition();
    bool Check(std::int32_t npcId, const engine::Transform* anchor) const;
    // True without a speaking entity in view, or with a dead one.
    bool CheckEntity() const;
    engine::Vector3 get_pos() const;
    void DeleteSelf();
    void Clear();
    // The speaking NPC, looked up by id each time: it may leave the view.
    EntityBase* get_entity() const;

    void LateUpdate() override { UpdatePosition(); }
    void OnDisable() override;
    void OnDestroy() override;

    engine::Ref<UILabel> contentLabel;
    engine::Ref<UIWidget> background;
    engine::Ref<engine::GameObject> contentRoot;
    engine::Ref<TweenAlpha> tweenAlpha;

    engine::Ref<UIBubbleTalkPanel> ownerPanel;
    engine::Ref<engine::Transform> anchor;
    int entityId = 0;
    std::int32_t npcId = INT32_MIN;

private:
    void PlaceAt(const engine::Vector3& position);
    void Released();
};

}  // namespace zt
