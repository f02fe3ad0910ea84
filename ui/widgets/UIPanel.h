#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Object.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector4.h"
#include "platform/runtime/Delegate.h"
#include "platform/widgets/BetterList.h"
#include "platform/widgets/UIRect.h"
#include "ui/widgets/CustomDepthMgr.h"
#include "ui/widgets/UIDrawCall.h"

namespace zt {

class UIWidget;

// A panel: the depth its widgets are drawn at, an alpha for all of them, an
// optional clip area, and the draw calls its widgets are batched into. The
// first enabled panel's LateUpdate runs the pass for every panel once a frame.
class UIPanel : public UIRect {
public:
    enum Clipping { None = 0, TextureMask = 1, SoftClip = 3, ConstrainButDontClip = 4 };
    enum RenderQueue { AutoQueue = 0, QueueFromStart = 1, FixedQueue = 2 };
    using OnClippingMoved = runtime::Delegate<void(UIPanel*)>;
    using OnGeometryUpdated = runtime::Delegate<void()>;

    // ----- depth and order -----
    int depth() const { return mDepth; }
    // Re-sorts the enabled panels.
    void set_depth(int value);
    // Moves the depth by the change and hands the same offset to every
    // panel in childPanelList.
    int offsetLayer() const { return offsetLayer_; }
    void set_offsetLayer(int value);
    // The panel this one is embedded in; it lists this one in its childPanelList.
    UIPanel* targetPanel() const { return targetPanel_; }
    void set_targetPanel(UIPanel* value);
    void AddChildPaenlList();
    static int nextUnusedDepth();
    static int CompareFunc(const UIPanel* a, const UIPanel* b);
    int sortingOrder() const { return mSortingOrder; }
    void set_sortingOrder(int value);

    // ----- alpha -----
    float alpha() const override { return mAlpha; }
    // Clamped to 0..1; a change rebuilds every draw call of the panel.
    void set_alpha(float value) override;
    float CalculateFinalAlpha(int frame) override;
    void Invalidate(bool includeChildren) override;
    void SetDirty();

    // ----- clipping -----
    Clipping clipping() const { return mClipping; }
    void set_clipping(Clipping value);
    bool hasClipping() const { return mClipping == SoftClip || mClipping == TextureMask; }
    // Panels in this chain (this one, its parentPanel, ...) that clip.
    int clipCount() const;
    bool hasCumulativeClipping() const { return clipCount() != 0; }
    // Centre x, y and size z, w in the panel's local space. Changes under 0.001 are ignored.
    engine::Vector4 baseClipRegion() const { return mClipRange; }
    void set_baseClipRegion(const engine::Vector4& value);
    engine::Vector2 clipOffset() const { return mClipOffset; }
    // Changes under 0.001 on both axes are ignored; a change runs clippingMovedHandler.
    void set_clipOffset(const engine::Vector2& value);
    void InvalidateClipping();
    engine::Vector2 clipSoftness() const { return mClipSoftness; }
    void set_clipSoftness(const engine::Vector2& value) { mClipSoftness = value; }
    const std::shared_ptr<engine::Texture2D>& clipTexture() const { return mClipTexture; }
    void set_clipTexture(std::shared_ptr<engine::Texture2D> value) { mClipTexture = std::move(value); }
    // The clip region moved by the clip offset.
    engine::Vector4 finalClipRegion() const;
    // The clip size when clipping, else the screen's.
    engine::Vector2 GetViewSize() const;
    // The screen size in interface units.
    engine::Vector2 GetWindowSize() const;

    // Drawn by an orthographic camera: the panel is part of the interface.
    bool usedForUI() const;
    // The shift that puts an interface panel's draw calls on pixel centres.
    engine::Vector3 drawCallOffset() const;
    bool halfPixelOffset() const { return useHalfPixelOffset; }
    bool canBeAnchored() const { return mClipping != None; }

    // Corners of the clip area, or without clipping of the anchor camera's
    // view (the screen's size round the origin without a camera); 0 is
    // bottom-left, 2 top-right.
    std::array<engine::Vector3, 4> localCorners() const override;
    std::array<engine::Vector3, 4> worldCorners() const override;
    std::array<engine::Vector3, 4> GetSides(engine::Transform* relativeTo) const override;
    // Clip region from a rectangle: even sizes of at least 2.
    void SetRect(float x, float y, float width, float height);
    // A clipping panel's region follows its anchors.
    void OnAnchor();
    // How far min..max must move to lie inside the clip region (inside the
    // soft border when padded).
    virtual engine::Vector3 CalculateConstrainOffset(const engine::Vector2& min, const engine::Vector2& max) const;
    // Moves the target (at once, or by a spring) so its bounds lie inside
    // the clip region; false when they already do.
    bool ConstrainTargetToBounds(engine::Transform* target, engine::Bounds& targetBounds, bool immediate);
    bool ConstrainTargetToBounds(engine::Transform* target, bool immediate);

    // ----- visibility -----
    void UpdateTransformMatrix();
    bool IsVisible(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                   const engine::Vector3& d);
    bool IsVisible(const engine::Vector3& worldPosition);
    bool IsVisible(UIWidget* widget);
    bool Affects(const UIWidget* widget) const;

    // The nearest panel on the transform or above it. When there is none
    // and one is asked for, a new UI root with a panel and an interface
    // camera on the layer (the hierarchy's own for -1) takes the hierarchy.
    static UIPanel* Find(engine::Transform* trans);
    static UIPanel* Find(engine::Transform* trans, bool createIfMissing, int layer = -1);
    // The nearest panel above this one, looked up again by FindParent.
    void FindParent();

    // ----- batching -----
    void RebuildAllDrawCalls() { needsRebuild = true; }
    void Refresh();
    void AddWidget(UIWidget* w);
    void RemoveWidget(UIWidget* w);
    void SortWidgets();
    UIDrawCall* FindDrawCall(UIWidget* w);
    static bool GetCurrentWidgetActive(UIWidget* w);
    void UpdateSelf();
    void UpdateLayers();
    void UpdateWidgets();
    void FillAllDrawCalls();
    // A refill; when the queued widgets only changed colour, their colours
    // are rewritten in place (the buffers and mesh come out as a full write
    // leaves them) and it still counts as a refill.
    bool FillDrawCall(UIDrawCall* dc);
    bool RecolourInPlace(UIDrawCall* dc);
    bool ModifyDrawCall(UIDrawCall* dc);
    void UpdateDrawCalls();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    // What the pass did to this panel since the counters were last cleared:
    // full rebuilds, single refills, in-place rewrites and draw calls made.
    struct WorkCounts {
        int rebuilds = 0;
        int refills = 0;
        // Refills that only rewrote recoloured widgets' colours where they lay.
        int recolouredInPlace = 0;
        int rewrites = 0;
        int drawCallsMade = 0;
        int widgetUpdates = 0;
    };
    WorkCounts work;

    static BetterList<UIPanel*> activePanels;
    static int lastUpdateFrame;

    OnClippingMoved clippingMovedHandler;
    OnGeometryUpdated geometryUpdatedHandler;
    bool writeNormals = false;
    bool staticWidgets = false;
    bool cullDuringDrag = true;
    bool keepOnScreen = false;
    bool offsetByAnchor = false;
    bool padSoftBorder = true;
    RenderQueue queueMode = AutoQueue;
    int firstRenderQueue = 3000;
    BetterList<UIWidget*> widgetList;
    BetterList<UIDrawCall*> drawCallList;
    engine::Matrix4x4 worldToPanel = engine::Matrix4x4::identity();
    // Clip centre (x, y) and half size (z, w) handed to the shaders.
    engine::Vector4 shaderClipRange{0.0f, 0.0f, 1.0f, 1.0f};
    CustomDepthMgr customDepth;
    UIPanel* parentPanel = nullptr;
    std::vector<engine::Ref<UIPanel>> childPanelList;
    bool needsRebuild = false;
    bool sizeChanged = false;
    bool widgetsNeedSort = false;
    bool scrollBarsDirty = false;
    bool forceVisible = false;
    bool useHalfPixelOffset = false;
    UIDrawCall::OnRenderCallback pendingRenderCallbacks;
    engine::Vector2 visibleMin;
    engine::Vector2 visibleMax;

    int mDepth = 0;
    float mAlpha = 1.0f;
    Clipping mClipping = None;
    engine::Vector4 mClipRange{0.0f, 0.0f, 300.0f, 200.0f};
    engine::Vector2 mClipOffset;
    engine::Vector2 mClipSoftness{4.0f, 4.0f};
    int mSortingOrder = 0;
    std::shared_ptr<engine::Texture2D> mClipTexture;

private:
    void CloseDrawCall(UIDrawCall*& dc, int& count);
    void SortActivePanels();

    int offsetLayer_ = 0;
    UIPanel* targetPanel_ = nullptr;
    int matrixFrame_ = -1;
    int alphaFrame_ = 0;
    int cachedLayer_ = -1;
};

}  // namespace zt
