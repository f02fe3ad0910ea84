#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace zt {

class UILabel;
class UIWidget;

// One row of the level-up list: the property's name and change with an up or
// down arrow. It fades out once it is a second old.
class PropertyChangeItem : public engine::MonoBehaviour {
public:
    static constexpr const char* PositiveFormat = "+{0}";
    static constexpr const char* NegativeFormat = "-{0}";
    static constexpr float FadeDelay = 1.0f;
    static constexpr float FadeDuration = 0.3f;

    engine::Ref<UILabel> nameLabel;
    engine::Ref<UILabel> valueLabel;
    engine::Ref<UIWidget> upArrow;
    engine::Ref<UIWidget> downArrow;

    void Init(int propertyType, int change);
    void Play();
    void PlayMove(float duration, const engine::Vector3& target);
    void SetPlayParams() {}
    void PlayDisapper() {}
    void Update() override;

    float age() const { return age_; }
    // A row the panel no longer lists goes once its fade has had its time.
    void DestroyWhenFaded() { destroyWhenFaded_ = true; }
    bool Faded() const { return age_ >= FadeDelay + FadeDuration; }

private:
    float age_ = 0.0f;
    bool destroyWhenFaded_ = false;
};

}  // namespace zt
