#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Bounds.h"
#include "platform/engine/Color.h"
#include "platform/engine/Material.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Object.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"
#include "platform/runtime/Delegate.h"
#include "platform/widgets/BetterList.h"
#include "platform/widgets/UIRect.h"
#include "ui/widgets/UIDrawCall.h"
#include "ui/widgets/UIGeometry.h"

namespace zt {

class UIPanel;

// Base of everything a panel draws: colour, pivot, size in whole units and
// depth, and the quads its fill produces. Hiding by alpha keeps the widget in
// its panel and its draw call and zeroes its scale instead.
class UIWidget : public UIRect {
    // Read by the frame on every widget: declared first, on one line of
    // their own (64 bytes through mColor), rather than spread over the object.
    alignas(64) bool active_ = true;
    mutable bool parentRectKnown_ = false;

public:
    bool moved = false;
    bool alphaVisible = true;
    bool inFront = true;
    bool panelVisible = true;
    bool ActivePreFrame = true;
    float lastAlpha = 0.0f;

private:
    int finalAlphaFrame_ = -1;
    // The parent rect, looked up again only when the transform's parent changes.
    mutable UIRect* parentRect_ = nullptr;
    mutable const engine::Transform* parentRectFor_ = nullptr;

public:
    engine::Ref<UIPanel> ownerPanel;
    // Stored with the prefab.
    engine::Color mColor = engine::Color::white();

private:
    int localToPanelFrame_ = -1;

public:
    enum Pivot { TopLeft = 0, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
    enum AspectRatioSource { Free = 0, BasedOnWidth = 1, BasedOnHeight = 2 };
    using HitCheck = runtime::Delegate<bool(engine::Vector3)>;
    using OnDimensionsChanged = runtime::Delegate<void()>;
    using OnPostFillCallback =
        runtime::Delegate<void(UIWidget*, int, BetterList<engine::Vector3>*, BetterList<engine::Vector2>*,
                               BetterList<engine::Color32>*)>;

    // Hiding thresholds of the alpha and of a sprite's fill amount.
    static constexpr float HiddenAlpha = 0.0011f;

    // Update reads the owner panel on its line every frame.
    UIWidget() { SetFrameField(&ownerPanel); }

    engine::Color color() const { return mColor; }
    void set_color(const engine::Color& value);
    float alpha() const override { return mColor.a; }
    void set_alpha(float value) override;
    // Own alpha times the parent's last stored final alpha, once per frame.
    // Inline and final: the panel pass asks every widget every frame.
    float CalculateFinalAlpha(int frame) final {
        if (frame != finalAlphaFrame_) {
            finalAlphaFrame_ = frame;
            UpdateFinalAlpha();
        }
        return finalAlpha;
    }
    void UpdateFinalAlpha() {
        if (!alphaVisible || !inFront) {
            finalAlpha = 0.0f;
            return;
        }
        UIRect* up = parentRect();
        // The parent's stored value, not a fresh one: the chain is walked once a frame by the panel.
        finalAlpha = up ? up->finalAlpha * mColor.a : mColor.a;
    }
    // Own alpha times what the parent computes for this frame.
    float CalculateCumulativeAlpha(int frame);
    void Invalidate(bool includeChildren) override;

    int width() const { return mWidth; }
    void set_width(int value);
    int height() const { return mHeight; }
    void set_height(int value);
    void SetDimensions(int w, int h);
    // Placement by a rectangle in the parent's space; the pivot decides where
    // the transform lands.
    virtual void SetRect(float x, float y, float w, float h);
    Pivot pivot() const { return mPivot; }
    // Keeps the lower-left world corner where it was.
    void set_pivot(Pivot value);
    Pivot rawPivot() const { return mPivot; }
    void set_rawPivot(Pivot value);
    // The pivot's place in the rectangle: x from the left, y from the bottom.
    engine::Vector2 pivotOffset() const;
    static engine::Vector2 GetPivotOffset(Pivot pivot);
    // The pivot nearest an offset (x from the left, y from the bottom).
    static Pivot GetPivot(const engine::Vector2& offset);
    engine::Vector4 drawRegion() const { return mDrawRegion; }
    void set_drawRegion(const engine::Vector4& value);
    virtual engine::Vector4 drawingDimensions() const;
    int depth() const { return mDepth; }
    void set_depth(int value);
    // depth + 1000 × the panel's depth: what the event camera orders hits by.
    int raycastDepth();
    virtual engine::Vector2 localSize() const;
    engine::Vector3 localCenter() const;
    engine::Vector3 worldCenter() const;
    engine::Bounds CalculateBounds() const;
    engine::Bounds CalculateBounds(engine::Transform* relativeTo) const;

    std::array<engine::Vector3, 4> localCorners() const override;
    std::array<engine::Vector3, 4> worldCorners() const override;

    // Hides by scale; the first call saves the scale to restore.
    void SetActive(bool show);
    bool Active() const { return active_; }
    void SetGray(bool gray);
    bool GrayState() const { return grayState_; }

    // What the panel batches by. The base draws nothing; setting on a class
    // that does not draw is a programming error.
    virtual engine::MaterialPtr material() const { return nullptr; }
    virtual void set_material(engine::MaterialPtr value);
    virtual std::shared_ptr<engine::Texture> mainTexture() const;
    virtual void set_mainTexture(std::shared_ptr<engine::Texture> value);
    virtual engine::ShaderPtr shader() const;
    virtual void set_shader(engine::ShaderPtr value);

    const UIDrawCall::OnRenderCallback& onRender() const { return mOnRender; }
    void set_onRender(const UIDrawCall::OnRenderCallback& value);

    bool isVisible() const;
    bool hasVertices() const { return geometry.hasVertices(); }

    // The panel that draws the widget, or (before it joined one) the nearest above.
    UIPanel* panel() const;
    UIPanel* CreatePanel();
    void RemoveFromPanel();
    void CheckLayer();
    void SetDirty();
    virtual void MarkAsChanged();
    virtual int minWidth() const { return 2; }
    virtual int minHeight() const { return 2; }
    // Snaps the position to whole units and the scale to ±1.
    virtual void MakePixelPerfect();
    // Old data kept its size in the scale: move it into width and height.
    virtual void UpgradeFrom265();
    virtual void OnFill(BetterList<engine::Vector3>& positions, BetterList<engine::Vector2>& texCoords,
                        BetterList<engine::Color32>& colors);

    // The panel's update, in this order per widget. The steady case (nothing
    // moved or changed, the alpha as before) is decided here, inline, and
    // only the rest goes out of line. `staticWidgets` is the owner's flag.
    bool UpdateTransform(bool staticWidgets) {
        if (!moved && (staticWidgets || !transform()->hasChanged())) return changed;
        return TransformMoved();
    }
    bool UpdateVisibility(bool visibleByAlpha, bool visibleByPanel, float alpha);
    bool UpdateGeometry(int frame) {
        if (!changed) {
            const float a = CalculateFinalAlpha(frame);
            if (alphaVisible && lastAlpha != a) changed = true;
            lastAlpha = a;
            if (!changed && !moved) return false;
        }
        return RefreshGeometry(frame);
    }
    bool WriteToBuffers(BetterList<engine::Vector3>& verts, BetterList<engine::Vector2>& uvs,
                        BetterList<engine::Color32>& cols, BetterList<engine::Vector3>* norms,
                        BetterList<engine::Vector4>* tans, bool modify);
    // Remembers the slice the last full write into `dc` left (from the geometry's StartIndex).
    void NoteWritten(const UIDrawCall* dc);
    // Whether this widget's slice of `dc` is still its own, of its size, and
    // differs from the current fill in colours only.
    bool CanRecolourInPlace(const UIDrawCall* dc) const;
    // Writes the colours into that slice; gives its first vertex.
    int RecolourInPlace(UIDrawCall* dc);

    static int PanelCompareFunc(const UIWidget* a, const UIWidget* b);
    static int FullCompareFunc(const UIWidget* a, const UIWidget* b);

    // Follows the kit's side anchoring; run from Update for anchored widgets.
    virtual void OnAnchor();
    // Follows the anchors now rather than at the next update, so a widget
    // filled this frame is placed against what it just became.
    void UpdateAnchors() {
        if (isAnchored()) OnAnchor();
    }
    virtual bool isAnchoredHorizontally() const { return leftAnchor.target || rightAnchor.target; }
    virtual bool isAnchoredVertically() const { return bottomAnchor.target || topAnchor.target; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    // The object's collider fitted to the drawn area, active or not.
    void UpdateWidgetCollider();

    HitCheck hitCheckHandler;
    OnDimensionsChanged dimensionsChangedHandler;
    OnPostFillCallback postFillHandler;
    bool autoResizeCollider = false;
    bool cullWhenOutside = false;
    AspectRatioSource aspectRatioSource = Free;
    float aspectRatio = 1.0f;

    UIGeometry geometry;
    bool refillGeometry = true;
    bool inPlayMode = true;
    engine::Matrix4x4 localToPanel;
    engine::Ref<UIDrawCall> assignedDrawCall;

    Pivot mPivot = Center;
    int mWidth = 100;
    int mHeight = 100;
    int mDepth = 0;

protected:
    // Resizes the object's box collider to the widget when asked to.
    void ResizeCollider();
    // For fills: the vertex colour with the final alpha.
    engine::Color32 drawingColor() const;
    void RunPostFill(int firstVertex);

private:
    // The parent rect, looked up again only when the transform's parent changes.
    UIRect* parentRect() const {
        const engine::Transform* t = transform();
        const engine::Transform* up = t ? t->parent() : nullptr;
        return parentRectKnown_ && up == parentRectFor_ ? parentRect_ : FindParentRect(up);
    }
    UIRect* FindParentRect(const engine::Transform* up) const;
    bool TransformMoved();
    bool RefreshGeometry(int frame);

    engine::Vector4 mDrawRegion{0.0f, 0.0f, 1.0f, 1.0f};
    const UIDrawCall* writtenTo_ = nullptr;
    std::uint64_t writtenStamp_ = 0;
    int writtenFirst_ = -1;
    int writtenCount_ = 0;
    UIDrawCall::OnRenderCallback mOnRender;
    bool grayState_ = false;
    engine::Color colorBeforeGray_{0.0f, 0.0f, 0.0f, 0.0f};
    bool scaleSaved_ = false;
    engine::Vector3 savedScale_ = engine::Vector3::one();
    bool started_ = false;
};

}  // namespace zt
