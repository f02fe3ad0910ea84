#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"
#include "platform/runtime/Box.h"

namespace zt {

class EnhancelScrollView;
class UITexture;

// One clone of a carousel: placed and scaled by the carousel, tinted white
// when selected and grey otherwise, and a click selects it. Kinds derived
// from it fill their clone from the owning panel's data in OnInitItem.
class EnhanceItem : public engine::MonoBehaviour {
public:
    int curveIndex = 0;
    engine::Vector3 targetPosition{1.0f, 1.0f, 1.0f};
    engine::Vector3 targetScale{1.0f, 1.0f, 1.0f};
    engine::Ref<UITexture> tintTexture;

    // A free index for the owning panel.
    int index() const { return mIndex; }
    void set_index(int value) { mIndex = value; }
    EnhancelScrollView* scrollView() const { return mScrollView.get(); }
    void set_scrollView(EnhancelScrollView* value);

    virtual void OnInitItem(const runtime::Box& /*data*/) {}
    void UpdateScrollViewItems(float x, float y, float scale);
    void SetSelectColor(bool selected);
    // Asks the carousel addressed by clicks to select this item.
    void OnClickScrollViewItem();

    void Awake() override;
    void Start() override;

private:
    int mIndex = -1;
    engine::Ref<EnhancelScrollView> mScrollView;
};

}  // namespace zt
