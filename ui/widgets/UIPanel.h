#pragma once

#include <array>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector4.h"
#include "platform/runtime/Delegate.h"
#include "platform/widgets/UIRect.h"

namespace zt {

// A panel: the depth its widgets are drawn at, an alpha for all of them and
// an optional clip area that scrollers slide through its clip offset.
class UIPanel : public UIRect {
public:
    enum Clipping { None = 0, TextureMask = 1, SoftClip = 3, ConstrainButDontClip = 4 };
    enum RenderQueue { AutoQueue = 0, QueueFromStart = 1, FixedQueue = 2 };
    using OnClippingMoved = runtime::Delegate<void(UIPanel*)>;

    int depth() const { return mDepth; }
    void set_depth(int value) { mDepth = value; }
    // Moves the depth by the change and hands the same offset to every
    // panel in childPanelList.
    int offsetLayer() const { return offsetLayer_; }
    void set_offsetLayer(int value);
    // The panel this one is embedded in; it lists this one in its childPanelList.
    UIPanel* targetPanel() const { return targetPanel_; }
    void set_targetPanel(UIPanel* value);
    void AddChildPaenlList();
    void OnDestroy() override;

    float alpha() const override { return mAlpha; }
    void set_alpha(float value) override;
    float CalculateFinalAlpha(int frame) override;

    Clipping clipping() const { return mClipping; }
    void set_clipping(Clipping value) { mClipping = value; }
    bool hasClipping() const { return mClipping == SoftClip || mClipping == TextureMask; }
    // Centre x, y and size z, w in the panel's local space.
    engine::Vector4 baseClipRegion() const { return mClipRange; }
    void set_baseClipRegion(const engine::Vector4& value) { mClipRange = value; }
    engine::Vector2 clipOffset() const { return mClipOffset; }
    // Changes under 0.001 on both axes are ignored; a change runs onClipMove.
    void set_clipOffset(const engine::Vector2& value);
    engine::Vector2 clipSoftness() const { return mClipSoftness; }
    void set_clipSoftness(const engine::Vector2& value) { mClipSoftness = value; }
    // The clip region moved by the clip offset.
    engine::Vector4 finalClipRegion() const;

    // Corners of the clip area; 0 bottom-left, 2 top-right.
    std::array<engine::Vector3, 4> localCorners() const override;
    std::array<engine::Vector3, 4> worldCorners() const override;

    // Panels in this chain (this one, its parentPanel, ...) that clip.
    int clipCount() const;
    // The nearest panel above this one, looked up again by FindParent.
    void FindParent();

    OnClippingMoved onClipMove;
    RenderQueue queueMode = AutoQueue;
    int firstRenderQueue = 3000;
    int sortingOrder = 0;
    bool writeNormals = false;
    UIPanel* parentPanel = nullptr;
    std::vector<engine::Ref<UIPanel>> childPanelList;
    // Clip centre (x, y) and half size (z, w) handed to the shaders.
    engine::Vector4 shaderClipRange{0.0f, 0.0f, 1.0f, 1.0f};

    int mDepth = 0;
    float mAlpha = 1.0f;
    Clipping mClipping = None;
    engine::Vector4 mClipRange{0.0f, 0.0f, 300.0f, 200.0f};
    engine::Vector2 mClipOffset;
    engine::Vector2 mClipSoftness{4.0f, 4.0f};

private:
    int offsetLayer_ = 0;
    UIPanel* targetPanel_ = nullptr;
};

}  // namespace zt
