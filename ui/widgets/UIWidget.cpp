/*
 * Gives a widget its colour, size, placement and panel membership, and keeps the geometry that its
 * panel draws. Setters flag the widget: `changed` asks for a new fill, `moved` for a new
 * transform, and RefreshGeometry consumes both. A widget joins a panel only once Start has run,
 * through CreatePanel, and Update joins it again whenever it has none. Update also runs OnAnchor,
 * which rewrites position and size from the anchor targets, so the size setters shift the anchor
 * offsets along with the sides.
 */
#include "ui/widgets/UIWidget.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "platform/engine/Application.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeInfo.h"
#include "platform/widgets/UIWidgetContainer.h"
#include "ui/widgets/UIPanel.h"

namespace zt {

namespace {

std::runtime_error NotImplemented(const UIWidget* w, const char* what) {
    const engine::Type* type = w->type();
    const std::string name = type ? type->Name() : std::string("UIWidget");
    return std::runtime_error(name + " does not implement " + what);
}

// Not clamped, so a fraction outside 0 to 1 lands beyond the ends: Lerp(0, 200, 1.5) is 300.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

// ----- colour and alpha -----

void UIWidget::set_color(const engine::Color& value) {
    if (value == mColor) return;
    const float oldAlpha = mColor.a;
    // Only the three colour channels are copied here. set_alpha compares against the stored alpha,
    // so copying that too would make it return early, without hiding, showing or invalidating
    // anything.
    mColor.r = value.r;
    mColor.g = value.g;
    mColor.b = value.b;
    // Pure green is the mark for grey. Reading the state from the colour keeps it right when a
    // caller sets another colour while the widget is grey.
    grayState_ = value.r == 0.0f && value.g == 1.0f && value.b == 0.0f;
    if (value.a != oldAlpha)
        set_alpha(value.a);
    else
        Invalidate(false);
}

void UIWidget::set_alpha(float value) {
    if (value == mColor.a) return;
    // At or below HiddenAlpha the widget is hidden through SetActive and HiddenAlpha is stored in
    // place of the value. If it is already hidden, the stored alpha stays as it was.
    if (value <= HiddenAlpha) {
        if (active_) {
            SetActive(false);
            mColor.a = HiddenAlpha;
        }
    } else {
        if (!active_) SetActive(true);
        mColor.a = value;
    }
    Invalidate(true);
}

UIRect* UIWidget::FindParentRect(const engine::Transform* up) const {
    parentRect_ = parent();
    parentRectFor_ = up;
    // A null parent is a valid answer too, so a separate flag says whether the lookup was done.
    // OnEnable and CreatePanel clear it, because the parent may differ by then.
    parentRectKnown_ = true;
    return parentRect_;
}

float UIWidget::CalculateCumulativeAlpha(int frame) {
    // Parent and own alpha multiply: a parent at 0.5 and a colour alpha of 0.8 give 0.4.
    UIRect* up = parentRect();
    return up ? up->CalculateFinalAlpha(frame) * mColor.a : mColor.a;
}

void UIWidget::Invalidate(bool includeChildren) {
    changed = true;
    // No frame has the number -1, so the stored final alpha counts as out of date.
    finalAlphaFrame_ = -1;
    UIPanel* owner = ownerPanel.get();
    // Without a panel there is no visibility to work out, and the children are not told either;
    // CreatePanel invalidates again after joining.
    if (!owner) return;
    // The panel is asked only when it can clip the widget or the widget wants culling; otherwise
    // it counts as inside.
    const bool visP = (cullWhenOutside || owner->hasCumulativeClipping()) ? owner->IsVisible(this) : true;
    const float a = CalculateCumulativeAlpha(engine::Time::frameCount());
    const bool visA = a > 0.001f;
    if (visA != alphaVisible || visP != panelVisible) {
        changed = true;
        alphaVisible = visA;
        panelVisible = visP;
    }
    UpdateFinalAlpha();
    if (includeChildren) UIRect::Invalidate(true);
}

engine::Color32 UIWidget::drawingColor() const {
    engine::Color c = mColor;
    c.a = finalAlpha;
    return c;
}

// ----- hiding and grey -----

void UIWidget::SetActive(bool show) {
    // A scale saved while it was zero could never show the widget again:
    // take the first real scale seen after it instead.
    if (scaleSaved_ && savedScale_ == engine::Vector3::zero() && transform() &&
        transform()->localScale() != engine::Vector3::zero())
        savedScale_ = transform()->localScale();
    SetActiveByScale(transform(), show, scaleSaved_, savedScale_);
    active_ = show;
}

void UIWidget::SetGray(bool gray) {
    // A second SetGray(true) must stop here, or it would save the green itself as the colour to go
    // back to.
    if (grayState_ == gray) return;
    if (gray) {
        // The alpha is carried over, so turning grey never hides or shows the widget. set_color
        // updates grayState_ for both directions.
        colorBeforeGray_ = mColor;
        set_color(engine::Color(0.0f, 1.0f, 0.0f, mColor.a));
    } else {
        set_color(colorBeforeGray_);
    }
}

// ----- drawing -----

void UIWidget::set_material(engine::MaterialPtr) { throw NotImplemented(this, "the material setter"); }

std::shared_ptr<engine::Texture> UIWidget::mainTexture() const {
    const engine::MaterialPtr mat = material();
    return mat ? mat->mainTexture() : nullptr;
}

void UIWidget::set_mainTexture(std::shared_ptr<engine::Texture>) {
    throw NotImplemented(this, "the main texture setter");
}

engine::ShaderPtr UIWidget::shader() const {
    const engine::MaterialPtr mat = material();
    return mat ? mat->shader() : nullptr;
}

void UIWidget::set_shader(engine::ShaderPtr) { throw NotImplemented(this, "the shader setter"); }

void UIWidget::set_onRender(const UIDrawCall::OnRenderCallback& value) {
    if (value == mOnRender) return;
    UIDrawCall* dc = assignedDrawCall.get();
    // The live draw call is updated along with the field: the old callback comes off first, or it
    // would go on running beside the new one.
    if (dc && mOnRender) dc->renderCallback -= mOnRender;
    mOnRender = value;
    if (dc && mOnRender) dc->renderCallback += mOnRender;
}

bool UIWidget::isVisible() const {
    // The flags come from different places: Invalidate and UpdateVisibility set the first two, and
    // OnAnchor sets inFront.
    return panelVisible && alphaVisible && inFront && finalAlpha > 0.001f && isActiveAndEnabled();
}

void UIWidget::OnFill(BetterList<engine::Vector3>&, BetterList<engine::Vector2>&, BetterList<engine::Color32>&) {}

void UIWidget::RunPostFill(int firstVertex) {
    // The handler gets the widget's own geometry buffers, the same ones RefreshGeometry hands to
    // OnFill, and must leave vertices before firstVertex alone if it wants to touch this fill
    // only.
    if (postFillHandler)
        postFillHandler(this, firstVertex, &geometry.positions, &geometry.texCoords, &geometry.vertexColors);
}

bool UIWidget::TransformMoved() {
    if (!moved) {
        moved = true;
        // Drops the matrix kept for this frame, so RefreshGeometry computes it again even if it
        // already did so in the same frame.
        localToPanelFrame_ = -1;
        transform()->SetHasChanged(false);
    }
    if (dimensionsChangedHandler) dimensionsChangedHandler();
    return moved ? true : changed;
}

bool UIWidget::UpdateVisibility(bool visibleByAlpha, bool visibleByPanel, float a) {
    // Alpha is part of the vertex colours, so a new value needs a refill even while the widget
    // stays visible. The return value reports only a flip of visibility: going from 1 to 0.5 sets
    // `changed` but returns false.
    if (alphaVisible && finalAlpha != a) {
        changed = true;
        lastAlpha = finalAlpha;
    }
    if (visibleByAlpha != alphaVisible || visibleByPanel != panelVisible) {
        changed = true;
        alphaVisible = visibleByAlpha;
        panelVisible = visibleByPanel;
        return true;
    }
    return false;
}

// Returns whether the widget's vertices were filled, moved or dropped. `changed` is handled first
// because a refill also transforms the vertices and so covers a move; a move alone keeps texture
// coordinates and colours and only transforms the positions.
bool UIWidget::RefreshGeometry(int frame) {
    UIPanel* owner = ownerPanel.get();
    auto transformToPanel = [&] {
        // The matrix is worked out at most once a frame unless TransformMoved drops it; without a
        // panel, world space stands in for panel space.
        if (localToPanelFrame_ != frame) {
            localToPanel = owner ? owner->worldToPanel * transform()->localToWorldMatrix()
                                 : transform()->localToWorldMatrix();
            localToPanelFrame_ = frame;
        }
        geometry.ApplyTransform(localToPanel, owner && owner->writeNormals);
        moved = false;
    };
    if (changed) {
        changed = false;
        if (alphaVisible && finalAlpha > 0.001f && shader()) {
            // A fill that leaves nothing still counts as a change if there were vertices before:
            // going from 4 to 0 returns true, so the old quad can go.
            const bool had = hasVertices();
            // With refillGeometry off, the vertices already there are kept and only transformed.
            if (refillGeometry) {
                geometry.Clear();
                OnFill(geometry.positions, geometry.texCoords, geometry.vertexColors);
            }
            if (hasVertices()) {
                transformToPanel();
                return true;
            }
            return had;
        }
        // Invisible or without a shader: dropping vertices that were drawn until now is a change,
        // while having had none is not.
        if (hasVertices()) {
            if (refillGeometry) geometry.Clear();
            moved = false;
            return true;
        }
        moved = false;
        return false;
    }
    if (moved && hasVertices()) {
        transformToPanel();
        return true;
    }
    moved = false;
    return false;
}

bool UIWidget::WriteToBuffers(BetterList<engine::Vector3>& verts, BetterList<engine::Vector2>& uvs,
                              BetterList<engine::Color32>& cols, BetterList<engine::Vector3>* norms,
                              BetterList<engine::Vector4>* tans, bool modify) {
    return geometry.WriteToBuffers(verts, uvs, cols, norms, tans, modify);
}

// Records where this widget's vertices lie in the draw call, for CanRecolourInPlace to check
// later. geometry.StartIndex must already hold the widget's first vertex there. The fill stamp
// tells whether the draw call has been filled again since.
void UIWidget::NoteWritten(const UIDrawCall* dc) {
    writtenTo_ = dc;
    writtenStamp_ = dc->fillStamp();
    writtenFirst_ = geometry.StartIndex;
    writtenCount_ = geometry.panelPositions.size;
}

bool UIWidget::CanRecolourInPlace(const UIDrawCall* dc) const {
    // The slice must still be this widget's own: same draw call, same fill, same count, and wholly
    // inside all three buffers. With a first vertex of 12 and 4 vertices, each buffer needs at
    // least 16 entries. An empty widget is refused, so the comparisons below have a first element
    // to point at.
    const int n = geometry.panelPositions.size;
    if (IsDestroying() || assignedDrawCall.get() != dc || !isVisible() || n == 0 || mOnRender ||
        writtenTo_ != dc || writtenStamp_ != dc->fillStamp() || writtenCount_ != n || geometry.texCoords.size != n ||
        geometry.vertexColors.size != n || writtenFirst_ < 0 || writtenFirst_ + n > dc->verts.size ||
        writtenFirst_ + n > dc->uvs.size || writtenFirst_ + n > dc->cols.size)
        return false;
    // Bit for bit, not the vectors' approximate equality: the slice must be what a full write would leave.
    const auto n_ = static_cast<size_t>(n);
    // Positions and texture coordinates must match what is already written, which leaves the
    // colours as the only difference.
    return std::memcmp(&dc->verts.buffer[static_cast<size_t>(writtenFirst_)], geometry.panelPositions.buffer.data(),
                       n_ * sizeof(engine::Vector3)) == 0 &&
           std::memcmp(&dc->uvs.buffer[static_cast<size_t>(writtenFirst_)], geometry.texCoords.buffer.data(),
                       n_ * sizeof(engine::Vector2)) == 0;
}

// Call only after CanRecolourInPlace has returned true for the same draw call: the slice is
// written with no further checks.
int UIWidget::RecolourInPlace(UIDrawCall* dc) {
    const int n = geometry.vertexColors.size;
    for (int i = 0; i < n; ++i) dc->cols[writtenFirst_ + i] = geometry.vertexColors[i];
    geometry.StartIndex = writtenFirst_;
    return writtenFirst_;
}

// Lower depth sorts first. At equal depth, widgets are grouped by material, those without one
// last; the instance id settles the order between two different materials.
int UIWidget::PanelCompareFunc(const UIWidget* a, const UIWidget* b) {
    if (a->mDepth < b->mDepth) return -1;
    if (a->mDepth > b->mDepth) return 1;
    const engine::MaterialPtr ma = a->material();
    const engine::MaterialPtr mb = b->material();
    if (ma == mb) return 0;
    if (ma && !mb) return -1;
    if (!ma && mb) return 1;
    return ma->GetInstanceID() < mb->GetInstanceID() ? -1 : 1;
}

int UIWidget::FullCompareFunc(const UIWidget* a, const UIWidget* b) {
    // Panels decide first, so widget depths are compared only when the panels rank equal.
    const int byPanel = UIPanel::CompareFunc(a->ownerPanel.get(), b->ownerPanel.get());
    return byPanel == 0 ? PanelCompareFunc(a, b) : byPanel;
}

// ----- panel membership -----

UIPanel* UIWidget::panel() const {
    // This only looks, and may find a panel the widget has not joined; joining is left to
    // CreatePanel.
    if (UIPanel* owner = ownerPanel.get()) return owner;
    return gameObject()->GetComponentInParent<UIPanel>();
}

UIPanel* UIWidget::CreatePanel() {
    // Does nothing before Start, while disabled or when already in a panel, so it can be called
    // freely. The result is null if no panel is found.
    if (started_ && !ownerPanel && isActiveAndEnabled()) {
        UIPanel* found = UIPanel::Find(transform());
        ownerPanel = found;
        if (found) {
            parentRectKnown_ = false;
            found->AddWidget(this);
            CheckLayer();
            // Comes after ownerPanel is set, since Invalidate works out visibility only for a
            // widget that has a panel.
            Invalidate(true);
        }
    }
    return ownerPanel.get();
}

void UIWidget::RemoveFromPanel() {
    if (UIPanel* owner = ownerPanel.get()) owner->RemoveWidget(this);
    // CreatePanel joins only when this is empty; clearing it lets the next Update find a panel
    // again.
    ownerPanel.reset();
    assignedDrawCall.reset();
}

void UIWidget::CheckLayer() {
    UIPanel* owner = ownerPanel.get();
    if (owner && owner->gameObject()->layer() != gameObject()->layer())
        gameObject()->SetLayer(owner->gameObject()->layer());
}

void UIWidget::SetDirty() {
    if (UIDrawCall* dc = assignedDrawCall.get())
        dc->MarkForRefill();
    else if (isVisible() && hasVertices())
        CreatePanel();
}

void UIWidget::MarkAsChanged() {
    if (!gameObject() || !isActiveAndEnabled()) {
        // Not drawn now: the next fill after enabling picks the change up.
        changed = true;
        return;
    }
    changed = true;
    // In play mode the flag is enough. Outside it, the draw call is marked for a refill at once.
    if (ownerPanel && !inPlayMode) {
        SetDirty();
        CheckLayer();
    }
}

void UIWidget::set_depth(int value) {
    if (value == mDepth) return;
    UIPanel* owner = ownerPanel.get();
    // The widget leaves with its old depth and returns with the new one, so its depth never
    // changes while the panel holds it.
    if (owner) owner->RemoveWidget(this);
    mDepth = value;
    if (owner) {
        owner->AddWidget(this);
        if (!engine::Application::isPlaying()) {
            owner->SortWidgets();
            owner->RebuildAllDrawCalls();
        }
    }
}

int UIWidget::raycastDepth() {
    if (!ownerPanel) CreatePanel();
    const UIPanel* owner = ownerPanel.get();
    if (!owner) owner = panel();
    // Panel depth outweighs widget depth: depth 15 in a panel at 2 gives 2015. The order holds
    // while widget depths stay within 0 to 999, as 999 in panel 1 gives 1999 and 0 in panel 2
    // gives 2000.
    return owner ? mDepth + owner->depth() * 1000 : mDepth;
}

// ----- life cycle -----

void UIWidget::Awake() { inPlayMode = engine::Application::isPlaying(); }

void UIWidget::OnEnable() {
    ForgetAnchorCamera();
    RemoveFromPanel();
    moved = true;
    parentRectKnown_ = false;
    // A 100 by 100 widget with a large scale is taken to hold its size in the scale: (240, 60, 1)
    // becomes 240 by 60 at scale one. The size must be read before the scale is reset.
    if (mWidth == 100 && mHeight == 100 && transform()->localScale().magnitude() > 8.0f) {
        UpgradeFrom265();
        transform()->SetLocalScale(engine::Vector3::one());
    }
    // On the first enabling started_ is still false and Start does the joining; later enablings
    // join here.
    if (started_) CreatePanel();
}

void UIWidget::Start() {
    started_ = true;
    CreatePanel();
}

namespace {

__attribute__((noinline)) void JoinPanelAndFollowAnchors(UIWidget* w) {
    // Joining comes first, so a widget whose setter took it out of its panel is back before its
    // anchors are followed.
    if (!w->ownerPanel) w->CreatePanel();
    if (w->isAnchored()) w->OnAnchor();
}

}  // namespace

void UIWidget::Update() {
    // A widget in its panel and known to have no anchors (isAnchored's
    // remembered answer) ends here, with nothing to save or set up, as nearly
    // every widget does every frame.
    if (ownerPanel && knownUnanchored()) return;
    JoinPanelAndFollowAnchors(this);
}

void UIWidget::OnDisable() {
    // Brings back a widget hidden by its scale, so it is not left with the hidden scale while
    // disabled.
    if (scaleSaved_) SetActive(true);
    ActivePreFrame = true;
    RemoveFromPanel();
}

void UIWidget::OnDestroy() { RemoveFromPanel(); }

void UIWidget::OnApplicationPause(bool paused) {
    // Coming back from a pause asks for a fresh fill.
    if (!paused) MarkAsChanged();
}

// ----- size and placement -----

namespace {

// Pivots are numbered row by row from the top left, three to a row: value 5 is column 2, row 1,
// the middle of the right side.
int PivotColumn(UIWidget::Pivot p) { return static_cast<int>(p) % 3; }
int PivotRow(UIWidget::Pivot p) { return static_cast<int>(p) / 3; }

}  // namespace

void UIWidget::set_width(int value) {
    // Clamped before the comparison, so a request below the minimum does nothing once the minimum
    // is reached. A width that follows from the height cannot be set.
    value = std::max(value, minWidth());
    if (value == mWidth || aspectRatioSource == BasedOnHeight) return;
    const bool left = static_cast<bool>(leftAnchor.target);
    const bool right = static_cast<bool>(rightAnchor.target);
    if (!left && !right) {
        SetDimensions(value, mHeight);
        return;
    }
    // Anchored: move the sides, and the anchors with them, so the next
    // anchoring keeps the new width.
    float moveLeft = 0.0f, moveRight = 0.0f;
    if (left && right) {
        // With both sides anchored the pivot decides which one moves: a left pivot moves the right
        // side, a right pivot the left side, and a centred one moves both.
        const int column = PivotColumn(mPivot);
        if (column == 0) {
            moveRight = static_cast<float>(value - mWidth);
        } else if (column == 2) {
            moveLeft = static_cast<float>(mWidth - value);
        } else {
            int d = value - mWidth;
            // Rounded down to an even step so each side moves by whole units. From 100 to 105 the
            // step is 4 and the width ends at 104; a step of 1 becomes 0 and changes nothing.
            d = d - (d & 1);
            if (d == 0) return;
            moveLeft = -0.5f * d;
            moveRight = 0.5f * d;
        }
    } else if (left) {
        moveRight = static_cast<float>(value - mWidth);
    } else {
        moveLeft = static_cast<float>(mWidth - value);
    }
    const engine::Vector3 pos = transform()->localPosition();
    // Both edges in the parent's space, after the move. At position 0 with a centred pivot, going
    // from 100 to 104 gives -52 and 52, so the pivot stays at 0.
    const float x0 = pos.x - pivotOffset().x * mWidth + moveLeft;
    const float x1 = pos.x + (1.0f - pivotOffset().x) * mWidth + moveRight;
    leftAnchor.absolute += static_cast<int>(moveLeft);
    rightAnchor.absolute += static_cast<int>(moveRight);
    const int w = static_cast<int>(x1 - x0);
    transform()->SetLocalPosition(engine::Vector3(x0 + pivotOffset().x * w, pos.y, pos.z));
    SetDimensions(w, mHeight);
}

void UIWidget::set_height(int value) {
    value = std::max(value, minHeight());
    if (value == mHeight || aspectRatioSource == BasedOnWidth) return;
    const bool bottom = static_cast<bool>(bottomAnchor.target);
    const bool top = static_cast<bool>(topAnchor.target);
    if (!bottom && !top) {
        SetDimensions(mWidth, value);
        return;
    }
    float moveBottom = 0.0f, moveTop = 0.0f;
    if (bottom && top) {
        const int row = PivotRow(mPivot);
        // Row 0 is a top pivot, so the top stays and the bottom moves: from 50 to 70 the bottom
        // goes down by 20.
        if (row == 0) {
            moveBottom = static_cast<float>(mHeight - value);
        } else if (row == 2) {
            moveTop = static_cast<float>(value - mHeight);
        } else {
            int d = value - mHeight;
            d = d - (d & 1);
            if (d == 0) return;
            moveBottom = -0.5f * d;
            moveTop = 0.5f * d;
        }
    } else if (bottom) {
        moveTop = static_cast<float>(value - mHeight);
    } else {
        moveBottom = static_cast<float>(mHeight - value);
    }
    const engine::Vector3 pos = transform()->localPosition();
    // As in set_width: the new edges give the height and the place of the pivot between them, and
    // the anchor offsets take the same moves.
    const float y0 = pos.y - pivotOffset().y * mHeight + moveBottom;
    const float y1 = pos.y + (1.0f - pivotOffset().y) * mHeight + moveTop;
    bottomAnchor.absolute += static_cast<int>(moveBottom);
    topAnchor.absolute += static_cast<int>(moveTop);
    const int h = static_cast<int>(y1 - y0);
    transform()->SetLocalPosition(engine::Vector3(pos.x, y0 + pivotOffset().y * h, pos.z));
    SetDimensions(mWidth, h);
}

// Takes the size as given; the minimum is applied by the setters. Under a fixed aspect ratio one
// side is worked out from the other, so at a ratio of 2 and BasedOnWidth, a width of 200 gives a
// height of 100 whatever h was. Otherwise the ratio is taken from the new size.
void UIWidget::SetDimensions(int w, int h) {
    if (w == mWidth && h == mHeight) return;
    mWidth = w;
    mHeight = h;
    if (aspectRatioSource == BasedOnWidth)
        mHeight = engine::Mathf::RoundToInt(mWidth / aspectRatio);
    else if (aspectRatioSource == BasedOnHeight)
        mWidth = engine::Mathf::RoundToInt(mHeight * aspectRatio);
    else
        aspectRatio = static_cast<float>(mWidth) / static_cast<float>(mHeight);
    moved = true;
    if (autoResizeCollider) ResizeCollider();
    MarkAsChanged();
}

void UIWidget::SetRect(float x, float y, float w, float h) {
    const engine::Vector2 po = pivotOffset();
    int finalWidth = engine::Mathf::FloorToInt(w + 0.5f);
    int finalHeight = engine::Mathf::FloorToInt(h + 0.5f);
    // A centred pivot needs an even size for both edges to fall on whole units: 101 becomes 100.
    if (po.x == 0.5f) finalWidth = (finalWidth >> 1) << 1;
    if (po.y == 0.5f) finalHeight = (finalHeight >> 1) << 1;
    finalWidth = std::max(finalWidth, minWidth());
    finalHeight = std::max(finalHeight, minHeight());
    const engine::Vector3 old = transform()->localPosition();
    // The transform sits at the pivot's place in the rect: x = 10, w = 100 and a centred pivot
    // give 60. It is moved before the size is set, because the size setters read the position when
    // a side is anchored.
    transform()->SetLocalPosition(engine::Vector3(std::floor(Lerp(x, x + w, po.x) + 0.5f),
                                                  std::floor(Lerp(y, y + h, po.y) + 0.5f), old.z));
    set_width(finalWidth);
    set_height(finalHeight);
    if (!isAnchored()) return;
    engine::Transform* up = transform()->parent();
    auto sideOf = [&](AnchorPoint& a, float local, bool horizontal) {
        if (!a.target) return;
        // The offset from the target's position, in the parent's space.
        const engine::Vector3 targetPos =
            up ? up->InverseTransformPoint(a.target->position()) : a.target->position();
        a.relative = 0.0f;
        a.absolute = engine::Mathf::FloorToInt(local - (horizontal ? targetPos.x : targetPos.y) + 0.5f);
    };
    sideOf(leftAnchor, x, true);
    sideOf(rightAnchor, x + w, true);
    sideOf(bottomAnchor, y, false);
    sideOf(topAnchor, y + h, false);
}

void UIWidget::set_pivot(Pivot value) {
    if (value == mPivot) return;
    // The bottom left corner is measured before and after, and the transform takes up the
    // difference, so the picture stays where it is. Going from a left to a centred pivot at width
    // 100 shifts the transform right by 50. The rounding that follows can move it by a fraction.
    const engine::Vector3 before = worldCorners()[0];
    mPivot = value;
    changed = true;
    const engine::Vector3 after = worldCorners()[0];
    engine::Transform* t = transform();
    t->SetPosition(t->position() + (before - after));
    const engine::Vector3 p = t->localPosition();
    t->SetLocalPosition(engine::Vector3(engine::Mathf::Round(p.x), engine::Mathf::Round(p.y), p.z));
}

void UIWidget::set_rawPivot(Pivot value) {
    if (value == mPivot) return;
    // Unlike set_pivot, the transform stays and the picture moves around it.
    mPivot = value;
    if (autoResizeCollider) ResizeCollider();
    MarkAsChanged();
}

void UIWidget::set_drawRegion(const engine::Vector4& value) {
    if (value == mDrawRegion) return;
    mDrawRegion = value;
    if (autoResizeCollider) ResizeCollider();
    MarkAsChanged();
}

engine::Vector2 UIWidget::GetPivotOffset(Pivot pivot) {
    // Fractions of the size from the bottom left: value 0 gives (0, 1), value 4 the middle (0.5,
    // 0.5) and value 8 (1, 0).
    return {PivotColumn(pivot) * 0.5f, 1.0f - PivotRow(pivot) * 0.5f};
}

UIWidget::Pivot UIWidget::GetPivot(const engine::Vector2& offset) {
    // Picks the nearest column and row, so GetPivot undoes GetPivotOffset and also accepts values
    // in between: an x of 0.3 counts as the middle column.
    const int column = offset.x < 0.25f ? 0 : offset.x > 0.75f ? 2 : 1;
    const int row = offset.y > 0.75f ? 0 : offset.y < 0.25f ? 2 : 1;
    return static_cast<Pivot>(row * 3 + column);
}

engine::Vector2 UIWidget::pivotOffset() const { return GetPivotOffset(mPivot); }

engine::Vector4 UIWidget::drawingDimensions() const {
    const engine::Vector2 offset = pivotOffset();
    const float x0 = -offset.x * mWidth;
    const float y0 = -offset.y * mHeight;
    const float x1 = x0 + mWidth;
    const float y1 = y0 + mHeight;
    // Left, bottom, right, top of the drawn part in local space. Edges at 0 or 1 skip the
    // interpolation and stay exact. For a width of 200 with a left pivot, a region x of 0.25
    // starts drawing at 50.
    return {mDrawRegion.x == 0.0f ? x0 : Lerp(x0, x1, mDrawRegion.x),
            mDrawRegion.y == 0.0f ? y0 : Lerp(y0, y1, mDrawRegion.y),
            mDrawRegion.z == 1.0f ? x1 : Lerp(x0, x1, mDrawRegion.z),
            mDrawRegion.w == 1.0f ? y1 : Lerp(y0, y1, mDrawRegion.w)};
}

engine::Vector2 UIWidget::localSize() const {
    const auto corners = localCorners();
    return {corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

engine::Vector3 UIWidget::localCenter() const {
    const auto corners = localCorners();
    return engine::Vector3::Lerp(corners[0], corners[2], 0.5f);
}

engine::Vector3 UIWidget::worldCenter() const { return transform()->TransformPoint(localCenter()); }

std::array<engine::Vector3, 4> UIWidget::localCorners() const {
    const engine::Vector2 offset = pivotOffset();
    const float x0 = -offset.x * mWidth;
    const float y0 = -offset.y * mHeight;
    const float x1 = x0 + mWidth;
    const float y1 = y0 + mHeight;
    // Bottom left, top left, top right, bottom right. Callers rely on this order: 0 and 2 are
    // opposite corners. The draw region plays no part here.
    return {engine::Vector3(x0, y0, 0.0f), engine::Vector3(x0, y1, 0.0f), engine::Vector3(x1, y1, 0.0f),
            engine::Vector3(x1, y0, 0.0f)};
}

std::array<engine::Vector3, 4> UIWidget::worldCorners() const {
    auto corners = localCorners();
    const engine::Matrix4x4 m = transform()->localToWorldMatrix();
    for (auto& corner : corners) corner = m.MultiplyPoint3x4(corner);
    return corners;
}

engine::Bounds UIWidget::CalculateBounds() const { return CalculateBounds(nullptr); }

engine::Bounds UIWidget::CalculateBounds(engine::Transform* relativeTo) const {
    // Without relativeTo the box is in the widget's own space; otherwise the corners go through
    // world space into that transform's space.
    auto corners = relativeTo ? worldCorners() : localCorners();
    if (relativeTo)
        for (auto& c : corners) c = relativeTo->InverseTransformPoint(c);
    // Starts as a point on the first corner, so the origin is not pulled into the box.
    engine::Bounds b(corners[0], engine::Vector3::zero());
    for (int i = 1; i < 4; ++i) b.Encapsulate(corners[static_cast<size_t>(i)]);
    return b;
}

void UIWidget::MakePixelPerfect() {
    engine::Transform* t = transform();
    const engine::Vector3 p = t->localPosition();
    t->SetLocalPosition(engine::Vector3(engine::Mathf::Round(p.x), engine::Mathf::Round(p.y), engine::Mathf::Round(p.z)));
    const engine::Vector3 s = t->localScale();
    // Keeps only the signs, so a flipped widget stays flipped while its size is left to width and
    // height.
    t->SetLocalScale(engine::Vector3(engine::Mathf::Sign(s.x), engine::Mathf::Sign(s.y), 1.0f));
}

void UIWidget::UpgradeFrom265() {
    const engine::Vector3 s = transform()->localScale();
    // A flipped widget has a negative scale, and its size is still positive: -64 gives 64.
    mWidth = std::abs(engine::Mathf::RoundToInt(s.x));
    mHeight = std::abs(engine::Mathf::RoundToInt(s.y));
    UpdateWidgetCollider();
}

void UIWidget::UpdateWidgetCollider() {
    // The collider covers the drawn part rather than the whole widget. A 2D box is changed only
    // when the object has no 3D one.
    const engine::Vector4 d = drawingDimensions();
    const engine::Vector3 center((d.x + d.z) * 0.5f, (d.y + d.w) * 0.5f, 0.0f);
    if (auto* box = GetComponent<engine::BoxCollider>()) {
        box->center = center;
        box->size = engine::Vector3(d.z - d.x, d.w - d.y, 0.0f);
    } else if (auto* box2 = GetComponent<engine::BoxCollider2D>()) {
        box2->offset = engine::Vector2(center.x, center.y);
        box2->size = engine::Vector2(d.z - d.x, d.w - d.y);
    }
}

void UIWidget::ResizeCollider() {
    if (isActiveAndEnabled()) UpdateWidgetCollider();
}

void UIWidget::OnAnchor() {
    engine::Transform* t = transform();
    engine::Transform* up = t->parent();
    const engine::Vector3 pos = t->localPosition();
    const engine::Vector2 po = pivotOffset();
    // The sides start where they are now and only anchored ones are replaced, so a widget anchored
    // on one side stretches, with its other side staying put.
    float lt = pos.x - po.x * mWidth, rt = lt + mWidth;
    float bt = pos.y - po.y * mHeight, tt = bt + mHeight;

    // A side of the target (its rect's or camera's sides, else its position), in the parent's space.
    auto side = [&](const AnchorPoint& a, int first, int second, bool horizontal) {
        engine::Vector3 p0, p1;
        // The pairs passed in below pick left and right from entries 0 and 2, bottom and top from
        // 3 and 1.
        const auto sides = a.GetSides(up);
        if (sides) {
            p0 = (*sides)[static_cast<size_t>(first)];
            p1 = (*sides)[static_cast<size_t>(second)];
        } else {
            p0 = p1 = up ? up->InverseTransformPoint(a.target->position()) : a.target->position();
        }
        const float v0 = horizontal ? p0.x : p0.y;
        const float v1 = horizontal ? p1.x : p1.y;
        // The fraction picks a place between the two sides and the offset is added: between -400
        // and 400, relative 1 and absolute -10 give 390. A target without sides has a single
        // position, so the fraction is not used.
        return Lerp(v0, v1, sides ? a.relative : 0.0f) + static_cast<float>(a.absolute);
    };
    if (leftAnchor.target) lt = side(leftAnchor, 0, 2, true);
    if (rightAnchor.target) rt = side(rightAnchor, 0, 2, true);
    if (bottomAnchor.target) bt = side(bottomAnchor, 3, 1, false);
    if (topAnchor.target) tt = side(topAnchor, 3, 1, false);

    // Following one bare object: hidden while that object is behind the camera.
    inFront = true;
    const engine::Transform* one = leftAnchor.target.get();
    if (cullWhenOutside && one && rightAnchor.target.get() == one && bottomAnchor.target.get() == one &&
        topAnchor.target.get() == one && !leftAnchor.GetSides(nullptr)) {
        // With no camera to ask, the widget stays in front.
        if (engine::Camera* cam = anchorCamera()) inFront = cam->WorldToScreenPoint(one->position()).z >= 0.0f;
    }
    // The pivot's place between the new sides, on whole units; the depth is kept.
    const engine::Vector3 newPos(engine::Mathf::Round(Lerp(lt, rt, po.x)), engine::Mathf::Round(Lerp(bt, tt, po.y)),
                                 pos.z);
    int w = engine::Mathf::FloorToInt(rt - lt + 0.5f);
    int h = engine::Mathf::FloorToInt(tt - bt + 0.5f);
    if (aspectRatioSource == BasedOnWidth)
        h = engine::Mathf::RoundToInt(w / aspectRatio);
    else if (aspectRatioSource == BasedOnHeight)
        w = engine::Mathf::RoundToInt(h * aspectRatio);
    w = std::max(w, minWidth());
    h = std::max(h, minHeight());
    // Tiny moves are rounding noise from the anchor maths, not movement.
    if ((newPos - pos).sqrMagnitude() > 0.001f) {
        t->SetLocalPosition(newPos);
        if (inFront) changed = true;
    }
    if (w != mWidth || h != mHeight) {
        // Written directly rather than through set_width and set_height, which would shift the
        // anchor offsets that have just been followed.
        mWidth = w;
        mHeight = h;
        if (inFront) changed = true;
        if (autoResizeCollider) ResizeCollider();
    }
}

}  // namespace zt
