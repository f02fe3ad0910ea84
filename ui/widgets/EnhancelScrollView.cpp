/*
 * Builds a carousel of cloned items and slides it to a chosen one. A build runs BeginInit, then
 * CloneItem and AddItem for each index, then EndInit. A click or an arrow button ends in
 * SetHorizontalTargetItemIndex, which moves targetValue and restarts the slide clock; Update then
 * blends currentValue from originValue to targetValue and places each item at that value plus its
 * own offset. canChangeItem is the lock between the two: a selection clears it, and Update sets it
 * again once the slide has run its time.
 */
#include "ui/widgets/EnhancelScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Mathf.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UITexture.h"

namespace zt {

void EnhanceItem::set_scrollView(EnhancelScrollView* value) {
    if (mScrollView.get() != value) mScrollView = value;
}

void EnhanceItem::Awake() { tintTexture = GetComponent<UITexture>(); }

void EnhanceItem::Start() {
    UIEventListener::Get(gameObject())->onClick =
        UIEventListener::VoidDelegate([this](engine::GameObject*) { OnClickScrollViewItem(); });
}

void EnhanceItem::OnClickScrollViewItem() {
    if (EnhancelScrollView* carousel = EnhancelScrollView::GetInstance())
        carousel->SetHorizontalTargetItemIndex(curveIndex);
}

void EnhanceItem::UpdateScrollViewItems(float x, float y, float scale) {
    engine::Transform* t = transform();
    targetPosition = {x, y, targetPosition.z};
    targetScale = {scale, scale, targetScale.z};
    t->SetLocalPosition(targetPosition);
    t->SetLocalScale(targetScale);
}

void EnhanceItem::SetSelectColor(bool selected) {
    // Looks the texture up again if none is held; an item without one stays untinted.
    if (!tintTexture) tintTexture = GetComponent<UITexture>();
    if (!tintTexture) return;
    tintTexture->set_color(selected ? engine::Color(1.0f, 1.0f, 1.0f, 1.0f) : engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
}

void EnhancelScrollView::Awake() {
    // The function-local static registers the reset hook once, however many carousels wake.
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { instance_ = nullptr; });
        return true;
    }();
    (void)hooked;
    instance_ = this;
    // Only clones are shown, so the template is hidden here and CloneItem has to activate each
    // copy.
    if (itemTemplate) itemTemplate->SetActive(false);
}

bool EnhancelScrollView::BeginInit(int count) {
    if (!itemTemplate) {
        engine::Debug::LogError("EnhancelScrollView: no item template to clone");
        return false;
    }
    itemCount = count;
    // An even count is logged but still built: with 4 items half is 2, so two items lie on one
    // side of the selected one and one on the other.
    if (curveMode && count % 2 == 0)
        engine::Debug::LogError("EnhancelScrollView: an odd item count keeps one item in the middle");
    // A carousel built again without Clear gets offsets of the new size
    // rather than writing past the old ones.
    if (!curveOffsets || static_cast<int>(curveOffsets->size()) != std::max(count, 0))
        curveOffsets.emplace(static_cast<std::size_t>(std::max(count, 0)), 0.0f);
    if (!itemPanels) itemPanels.emplace();
    if (!items) items.emplace();
    // The template's panel depth becomes the base that AddItem and SortDepth count up from.
    if (UIPanel* panel = itemTemplate->GetComponent<UIPanel>()) startDepth = panel->depth();
    return true;
}

engine::GameObject* EnhancelScrollView::CloneItem(int) {
    engine::GameObject* clone = engine::Instantiate(itemTemplate.get());
    if (!clone) return nullptr;
    clone->SetActive(true);
    engine::Transform* t = clone->transform();
    // Parent first: the resets below are relative to the new parent and would mean something else
    // before it is set.
    t->SetParent(itemParent.get(), false);
    t->SetLocalPosition(engine::Vector3::zero());
    t->SetLocalRotation(engine::Quaternion::identity());
    t->SetLocalScale(engine::Vector3::one());
    return clone;
}

void EnhancelScrollView::AddItem(EnhanceItem* item, engine::GameObject* clone, int i) {
    // Offsets fall by itemSpacing from item to item, with 0 at the middle. With 5 items and a
    // spacing of 0.2, half is 2 and the offsets are 0.4, 0.2, 0, -0.2 and -0.4.
    const int half = itemCount / 2;
    item->curveIndex = i;
    UIPanel* panel = clone->GetComponent<UIPanel>();
    if (panel) panel->set_depth(i + startDepth);
    // A missing panel is stored as null too; SortDepth copes with such entries.
    itemPanels->push_back(panel);
    (*curveOffsets)[static_cast<std::size_t>(i)] = static_cast<float>(half - i) * itemSpacing;
    item->SetSelectColor(false);
    item->set_scrollView(this);
    items->push_back(item);
}

void EnhancelScrollView::EndInit() {
    if (curveMode) {
        const int half = itemCount / 2;
        // The middle item starts as the selected one, but it turns white only when Update sees the
        // slide time pass.
        currentItem = half < static_cast<int>(items->size()) ? (*items)[static_cast<std::size_t>(half)] : nullptr;
        canChangeItem = true;
        return;
    }
    // Row mode spreads the items over curveWidth: 500 wide with 5 items gives a step of 100, so
    // from a rowStartX of 200 they stand at 200, 300, 400, 500 and 600.
    const float step = itemCount != 0 ? curveWidth / static_cast<float>(itemCount) : 0.0f;
    for (std::size_t j = 0; j < items->size(); ++j)
        if (EnhanceItem* item = (*items)[j].get())
            item->transform()->SetLocalPosition({rowStartX + step * static_cast<float>(j), itemY, 0.0f});
    // Locks selection for good in row mode, as Update returns before the line that would unlock
    // it.
    canChangeItem = false;
}

void EnhancelScrollView::Clear() {
    itemCount = 0;
    // The lists are dropped, not just emptied, so selection, placement and depth sorting return
    // early until the next build.
    curveOffsets.reset();
    itemPanels.reset();
    startDepth = 1;
    if (items)
        for (auto& item : *items) {
            if (item) engine::Object::Destroy(item->gameObject());
            item = nullptr;
        }
    items.reset();
}

void EnhancelScrollView::SetHorizontalTargetItemIndex(int itemIndex) {
    if (!canChangeItem || !items) return;
    // An index past the items selects nothing rather than reading past the list.
    if (itemIndex < 0 || itemIndex >= static_cast<int>(items->size())) return;
    EnhanceItem* next = (*items)[static_cast<std::size_t>(itemIndex)].get();
    // Ignoring the current item also keeps this call from making previousItem and currentItem the
    // same, which would let Update grey the item it had just turned white.
    if (!next || next == currentItem.get()) return;
    canChangeItem = false;
    previousItem = currentItem;
    currentItem = next;
    const float centreX = CurveX(0.5f);
    const float targetX = next->transform()->localPosition().x;
    const int from = previousItem ? previousItem->curveIndex : 0;
    const float shift = itemSpacing * static_cast<float>(std::abs(itemIndex - from));
    // An item left of the centre needs a larger value, one on the right a smaller. On a rising
    // curve with the value at 0.5, going from item 2 to item 4 (offset -0.4) finds it at 0.1, on
    // the left; the shift is 0.2 * 2 = 0.4, and at 0.9 that item reaches 0.5, the centre.
    if (targetX > centreX)
        targetValue -= shift;
    else
        targetValue += shift;
    slideElapsed = 0.0f;
    // Starting from the value now shown avoids a jump.
    originValue = currentValue;
}

void EnhancelScrollView::OnBtnRightClick() {
    if (!canChangeItem || !items || !currentItem) return;
    const int next = currentItem->curveIndex + 1;
    // Wraps round: right of the last item is item 0, and OnBtnLeftClick goes from item 0 to the
    // last.
    SetHorizontalTargetItemIndex(next >= static_cast<int>(items->size()) ? 0 : next);
}

void EnhancelScrollView::OnBtnLeftClick() {
    if (!canChangeItem || !items || !currentItem) return;
    const int next = currentItem->curveIndex - 1;
    SetHorizontalTargetItemIndex(next < 0 ? static_cast<int>(items->size()) - 1 : next);
}

float EnhancelScrollView::GetScaleValue(float value, float offset) const {
    // Without a scale curve the items keep their size.
    return scaleCurve ? scaleCurve->Evaluate(value + offset) : 1.0f;
}

float EnhancelScrollView::GetXPosValue(float value, float offset) const { return CurveX(value + offset); }

void EnhancelScrollView::UpdateEnhanceScrollView(float value) {
    if (!items || !curveOffsets) return;
    for (auto& ref : *items) {
        EnhanceItem* item = ref.get();
        // curveIndex is public and exposed to scripts, so it is checked before it indexes the
        // offsets.
        if (!item || item->curveIndex < 0 || item->curveIndex >= static_cast<int>(curveOffsets->size())) continue;
        const float offset = (*curveOffsets)[static_cast<std::size_t>(item->curveIndex)];
        item->UpdateScrollViewItems(CurveX(offset + value), itemY, GetScaleValue(value, offset));
    }
}

int EnhancelScrollView::CompareDepthMethod(const UIPanel* left, const UIPanel* right) {
    if (!left) return -1;
    if (!right) return 1;
    const float a = left->transform()->localScale().x, b = right->transform()->localScale().x;
    return a < b ? -1 : (a > b ? 1 : 0);
}

void EnhancelScrollView::SortDepth() {
    if (!itemPanels) return;
    // A stable sort over a strict order: missing panels first, then by scale.
    std::stable_sort(itemPanels->begin(), itemPanels->end(),
                     [](const engine::Ref<UIPanel>& a, const engine::Ref<UIPanel>& b) {
                         // CompareDepthMethod answers -1 for two missing panels whichever way
                         // round they come, which breaks the strict ordering std::stable_sort
                         // requires; here two missing ones count as equal.
                         if (!a || !b) return !a && b;
                         return CompareDepthMethod(a.get(), b.get()) < 0;
                     });
    // With startDepth 5 and scales 0.6, 1.0 and 0.8, the panels get depths 5, 7 and 6.
    for (std::size_t i = 0; i < itemPanels->size(); ++i)
        if (UIPanel* panel = (*itemPanels)[i].get()) panel->set_depth(static_cast<int>(i) + startDepth);
}

void EnhancelScrollView::Update() {
    if (!curveMode) return;
    slideElapsed += engine::Time::deltaTime();
    if (slideElapsed > slideDuration) {
        slideElapsed = slideDuration;
        if (currentItem) currentItem->SetSelectColor(true);
        if (previousItem) previousItem->SetSelectColor(false);
        canChangeItem = true;
    }
    SortDepth();
    // A duration of zero jumps straight to the target instead of dividing by it. Otherwise 0.05 s
    // of 0.2 s gives t = 0.25, and a slide from 0.5 to 0.9 stands at 0.6.
    const float t = slideDuration > 0.0f ? engine::Mathf::Clamp01(slideElapsed / slideDuration) : 1.0f;
    currentValue = originValue + (targetValue - originValue) * t;
    UpdateEnhanceScrollView(currentValue);
}

ZT_SCRIPT(EnhancelScrollView, engine::MonoBehaviour) {
    t.Field("curveMode", &EnhancelScrollView::curveMode);
    t.Field("curveWidth", &EnhancelScrollView::curveWidth);
    t.Field("rowStartX", &EnhancelScrollView::rowStartX);
    t.Field("itemY", &EnhancelScrollView::itemY);
    t.Field("startDepth", &EnhancelScrollView::startDepth);
    t.Field("itemSpacing", &EnhancelScrollView::itemSpacing);
    t.Field("slideDuration", &EnhancelScrollView::slideDuration);
    t.Method("OnBtnRightClick", &EnhancelScrollView::OnBtnRightClick);
    t.Method("OnBtnLeftClick", &EnhancelScrollView::OnBtnLeftClick);
}

ZT_SCRIPT(EnhanceItem, engine::MonoBehaviour) {
    t.Field("curveIndex", &EnhanceItem::curveIndex);
    t.Method("OnClickScrollViewItem", &EnhanceItem::OnClickScrollViewItem);
}

}  // namespace zt
