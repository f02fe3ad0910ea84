/*
 * Shows a long chat list with a small set of row objects by moving them from one end of the view
 * to the other as the list scrolls. The panel's clip movement reaches WrapContent, which hands
 * rows that are too far from the view's centre to ChangeToFront or ChangeToBack, and those give
 * the object a new index and position through Rebind. Positions come from summed row sizes, so a
 * size change must invalidate the cache before GetPosition is next called. The jumps move the
 * transform and the clip offset by opposite amounts and keep shownItems sorted by index. Awake has
 * to run first, because scrolling is measured from the start position it records.
 */
#include "features/chat/UIChatListView.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "platform/widgets/SpringPanel.h"
#include "ui/widgets/UIPanel.h"

namespace zt {

namespace {
constexpr int Horizontal = UIScrollView::Horizontal;
constexpr int Vertical = UIScrollView::Vertical;
}  // namespace

// ---- row objects ----------------------------------------------------------------

engine::Transform* UIChatListItem::tran() {
    if (!cachedTransform) cachedTransform = transform();
    return cachedTransform.get();
}

// An unchanged value returns early and causes no redraw. Otherwise the dirty flag leaves the
// drawing to Update, so several changes within one frame cost a single redraw.
void UIChatListItem::set_index(std::int32_t value) {
    if (value == index) return;
    lastIndex = index;
    index = value;
    gameObject()->SetName(std::to_string(value));
    dirty = true;
}

// Used when a row before this one is removed: the object keeps showing the same data under a lower
// number, so neither dirty nor lastIndex is touched.
void UIChatListItem::IndexToFront() {
    --index;
    gameObject()->SetName(std::to_string(index));
}

void UIChatListItem::Update() {
    if (!dirty) return;
    Clear();
    OnRefresh();
    dirty = false;
}

// ---- set-up ----------------------------------------------------------------

void UIChatListView::Awake() {
    cachedTransform = transform();
    // The unscrolled position. Remaining measures the scrolled distance from it, and MoveToStart
    // returns to it.
    startPosition = transform()->localPosition();
    scrollView = gameObject()->GetComponent<UIScrollView>();
    panel = gameObject()->GetComponent<UIPanel>();
}

void UIChatListView::Start() {
    WrapContent();
    if (UIPanel* clip = uiPanel())
        clip->clippingMovedHandler = UIPanel::OnClippingMoved(this, &UIChatListView::OnMove, "UIChatListView::OnMove");
    if (template_) template_->SetActive(false);
    // Puts the row parent at the top edge of the clip region, which is its centre plus half its
    // height: centre y 0 and height 600 give 300. The uiPanel() call in the condition also fills
    // panel, which the next line dereferences.
    if (alignTopOnStart && itemParent && uiPanel() && Movement() == Vertical) {
        const engine::Vector4 clip = panel->baseClipRegion();
        engine::Vector3 at = itemParent->localPosition();
        at.y = clip.y + clip.w * 0.5f;
        itemParent->SetLocalPosition(at);
    }
}

UIPanel* UIChatListView::uiPanel() {
    if (!panel) panel = gameObject()->GetComponent<UIPanel>();
    return panel.get();
}

// Returns -1 without a scroll view. That matches neither axis, so positions come out as zero and
// no row is recycled.
int UIChatListView::Movement() {
    if (!scrollView) scrollView = gameObject()->GetComponent<UIScrollView>();
    return scrollView ? static_cast<int>(scrollView->movement) : -1;
}

engine::Vector2 UIChatListView::ClipSize() {
    UIPanel* clip = uiPanel();
    if (!clip) return engine::Vector2(0.0f, 0.0f);
    const engine::Vector4 region = clip->baseClipRegion();
    return engine::Vector2(region.z, region.w);
}

// ---- geometry ----------------------------------------------------------------

int UIChatListView::SizeSum(int count) {
    if (literalPositions) {
        int sum = 0;
        for (int j = 0; j < count; ++j) sum += GetSize(j);
        return sum;
    }
    // Sizes 40, 60, 50 give the sums 0, 40, 100, 150, so SizeSum(2) is 100. The count must lie
    // between 0 and dataCount. The length check also catches a cache that was built before
    // dataCount changed, as happens during RemoveItem.
    if (!cacheValid_ || static_cast<int>(prefix_.size()) != dataCount + 1) {
        prefix_.assign(1, 0);
        for (int j = 0; j < dataCount; ++j) prefix_.push_back(prefix_.back() + GetSize(j));
        cacheValid_ = true;
    }
    return static_cast<int>(prefix_[static_cast<size_t>(count)]);
}

// A vertical list grows downwards, hence the negative sum: with sizes 40, 60, 50, row 2 sits at y
// -100, or at x 100 in a horizontal list. An index outside the data gives zero.
engine::Vector3 UIChatListView::GetPosition(int index) {
    if (index < 0 || index >= dataCount) return engine::Vector3::zero();
    const float sum = static_cast<float>(SizeSum(index));
    const int movement = Movement();
    if (movement == Vertical) return engine::Vector3(0.0f, -sum, 0.0f);
    if (movement == Horizontal) return engine::Vector3(sum, 0.0f, 0.0f);
    return engine::Vector3::zero();
}

// Half the combined size of the shown rows, which WrapContent takes as the distance from the
// centre at which a row is moved to the other end.
float UIChatListView::GetExtents() {
    float sum = 0.0f;
    for (const auto& item : shownItems)
        if (item) sum += static_cast<float>(GetSize(item->index));
    return sum * 0.5f;
}

// A count below 1 means up to the last row. The result is signed like the positions: for vertical
// sizes 40, 60, 50 the last row starts at -100 and its own 50 makes -150. An empty list gives
// zero, since both positions and the size fall back to zero.
engine::Vector3 UIChatListView::GetTotalSize(int start, int count) {
    const int end = count < 1 ? dataCount : std::min(start + count, dataCount);
    engine::Vector3 d = GetPosition(end - 1) - GetPosition(start);
    const int movement = Movement();
    if (movement == Vertical) d.y -= static_cast<float>(GetSize(end - 1));
    else if (movement == Horizontal) d.x += static_cast<float>(GetSize(end - 1));
    return d;
}

// The part of the extent not yet scrolled past, including what is in view. With the start at y 0,
// the transform now at 200 and an extent of -1500, the result is -1300.
engine::Vector3 UIChatListView::Remaining(const engine::Vector3& extent) {
    return extent - (startPosition - cachedTransform->localPosition());
}

float UIChatListView::GetDistance(UIChatListItem* item, const engine::Vector3& centre) {
    const engine::Vector3 at = item->tran()->localPosition();
    const int movement = Movement();
    if (movement == Horizontal) return at.x - centre.x;
    if (movement == Vertical) return at.y - centre.y;
    return 0.0f;
}

// With no rows shown this returns -1. The search starts from dataCount, so that is the answer when
// every reference is null.
int UIChatListView::GetMinInstanceIndex() const {
    if (shownItems.empty()) return -1;
    int least = dataCount;
    for (const auto& item : shownItems)
        if (item) least = std::min(least, static_cast<int>(item->index));
    return least;
}

int UIChatListView::GetMaxInstanceIndex() const {
    int most = -1;
    for (const auto& item : shownItems)
        if (item) most = std::max(most, static_cast<int>(item->index));
    return most;
}

std::vector<UIChatListItem*> UIChatListView::SortedCopy() const {
    std::vector<UIChatListItem*> items;
    for (const auto& item : shownItems)
        if (item) items.push_back(item.get());
    std::stable_sort(items.begin(), items.end(),
                     [](const UIChatListItem* a, const UIChatListItem* b) { return a->index < b->index; });
    return items;
}

// Finds the first unused index after the unbroken run that begins at the lowest shown row, or
// returns the given index if there is none below it. With rows 0, 1, 3, 4, 5 shown and index 5,
// the walk sets g to 1, then 2, and stops there because 3 is greater than 2.
int UIChatListView::GetChildrenFront(int index) const {
    if (shownItems.empty()) return index;
    int g = index;
    for (UIChatListItem* item : SortedCopy())
        if (item->index <= g) g = item->index + 1;
    return std::min(g, index);
}

// The same search from the high end downwards. With rows 5, 6, 8, 9 shown and index 5, g goes to
// 8, then 7, and row 6 no longer reaches it, so 7 is free.
int UIChatListView::GetChildrenBack(int index) const {
    if (shownItems.empty()) return index;
    int g = index;
    const std::vector<UIChatListItem*> items = SortedCopy();
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if ((*it)->index >= g) g = (*it)->index - 1;
    return std::max(g, index);
}

void UIChatListView::SortByIndex() {
    // Null references must go first, because the comparison below dereferences both sides.
    std::erase_if(shownItems, [](const engine::Ref<UIChatListItem>& item) { return !item; });
    std::stable_sort(shownItems.begin(), shownItems.end(),
                     [](const engine::Ref<UIChatListItem>& a, const engine::Ref<UIChatListItem>& b) {
                         return a->index < b->index;
                     });
}

// ---- recycling ----------------------------------------------------------------

void UIChatListView::Rebind(UIChatListItem* item, int index) {
    // A changed index marks the object dirty for Update. ChangeToFront and ChangeToBack also call
    // OnRefresh at once, so the object does not wait for the next frame to show its new row.
    item->set_index(index);
    item->tran()->SetLocalPosition(GetPosition(index));
}

void UIChatListView::ChangeToFront(UIChatListItem* item) {
    const int least = GetMinInstanceIndex();
    int next = least - 1;
    // Row 0 is already shown, so only a gap between the shown rows can take this object. Without
    // one the object stays where it is, and clearing allWithinRange tells WrapContent that the
    // list has reached an end.
    if (least < 1) {
        next = GetChildrenFront(item->index);
        if (next >= item->index) {
            allWithinRange = false;
            return;
        }
    }
    Rebind(item, next);
    item->OnRefresh();
}

void UIChatListView::ChangeToBack(UIChatListItem* item) {
    const int most = GetMaxInstanceIndex();
    int next = most + 1;
    // The last row is already shown, so the object may only fill a gap further back than its own
    // index.
    if (most + 1 >= dataCount) {
        next = GetChildrenBack(item->index);
        if (next <= item->index) {
            allWithinRange = false;
            return;
        }
    }
    Rebind(item, next);
    item->OnRefresh();
}

void UIChatListView::WrapContent() {
    const float extents = GetExtents();
    UIPanel* clip = uiPanel();
    // Before Awake there is no cached transform to convert the corners with, so nothing is
    // wrapped.
    if (!clip || !cachedTransform) return;
    const auto corners = clip->worldCorners();
    const engine::Vector3 c0 = cachedTransform->InverseTransformPoint(corners[0]);
    const engine::Vector3 c2 = cachedTransform->InverseTransformPoint(corners[2]);
    const engine::Vector3 parentPos = itemParent ? itemParent->localPosition() : engine::Vector3::zero();
    // Averaging two opposite corners gives the view's centre. Row positions are relative to
    // itemParent, so its offset is taken off to make the two comparable.
    const engine::Vector3 centre = (c0 + c2) * 0.5f - parentPos;
    const int movement = Movement();
    allWithinRange = true;
    const size_t count = shownItems.size();
    for (size_t i = 0; i < count && i < shownItems.size(); ++i) {
        UIChatListItem* item = shownItems[i].get();
        if (!item) continue;
        const float d = GetDistance(item, centre);
        // On the vertical axis a large positive distance means above the view, on the horizontal
        // axis it means to the right, so the two axes move the row in opposite directions. With
        // ten rows of 60 the limit is 300: row 0 at y 0 with the centre at -320 is 320 away and
        // becomes row 10 at -600, if the data has one.
        if (d > extents) {
            if (movement == Vertical) ChangeToBack(item);
            else if (movement == Horizontal) ChangeToFront(item);
        } else if (d < -extents) {
            if (movement == Vertical) ChangeToFront(item);
            else if (movement == Horizontal) ChangeToBack(item);
        }
    }
    // The scroll view is held to its panel only when a row that should have moved found no index
    // to take, which is the case at the ends of the data.
    if (scrollView) scrollView->restrictToPanel = !allWithinRange;
    // Recycling changed indices in place. The jump methods walk shownItems backwards and
    // AddInstance takes its back as the last row, so both need index order.
    SortByIndex();
}

void UIChatListView::OnMove(UIPanel*) { WrapContent(); }

// ---- data ----------------------------------------------------------------

const UIChatDataInfo* UIChatListView::GetData(int index) const {
    if (index < 0 || index >= static_cast<int>(dataList.size())) return nullptr;
    return dataList[static_cast<size_t>(index)].get();
}

// A missing record counts as size 0, so summing past the end of the data adds nothing.
int UIChatListView::GetSize(int index) const {
    const UIChatDataInfo* info = GetData(index);
    return info ? info->size : 0;
}

// Acts only on a row that an object currently shows. An existing record gets new data but keeps
// its tag and size, so the cached positions stay valid; a record created here brings a size of its
// own and invalidates them.
void UIChatListView::ChangeItem(int index, runtime::Box data, int tag, int size) {
    UIChatListItem* item = GetInstance<UIChatListItem>(index);
    if (!item) return;
    if (index < static_cast<int>(dataList.size())) {
        auto& info = dataList[static_cast<size_t>(index)];
        if (info) {
            info->data = std::move(data);
        } else {
            info = std::make_shared<UIChatDataInfo>(std::move(data), tag, size);
            InvalidatePositions();
        }
    }
    item->OnRefresh();
}

void UIChatListView::ChangeAllItem() {
    for (const auto& item : shownItems)
        if (item) item->OnRefresh();
}

// Moves the object from shownItems to the pool, where GetInstance picks it up before cloning the
// template. Because this erases from shownItems, callers loop over a copy of it.
void UIChatListView::Destory(UIChatListItem* item) {
    if (!item) return;
    item->gameObject()->SetActive(false);
    item->gameObject()->SetName(PoolName);
    item->set_index(-1);
    std::erase_if(shownItems, [item](const engine::Ref<UIChatListItem>& each) { return each.get() == item; });
    pooledItems.emplace_back(item);
}

void UIChatListView::RemoveItem(int index) {
    if (index < 0 || index >= dataCount) return;
    try {
        if (index >= static_cast<int>(dataList.size())) throw std::out_of_range("row beyond the data list");
        dataList.erase(dataList.begin() + index);
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("UIChatListView.RemoveItem: ") + error.what());
    }
    // dataCount still holds the old count during the loop below. A cache rebuilt there includes
    // one absent row of size 0, and the later decrement makes its length mismatch, which forces a
    // fresh rebuild.
    InvalidatePositions();
    const int least = GetMinInstanceIndex();
    const int most = GetMaxInstanceIndex();
    const std::vector<engine::Ref<UIChatListItem>> items = shownItems;
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        UIChatListItem* item = it->get();
        if (!item || item->index < index) continue;
        // The object of the removed row is reused where possible. With 20 rows and 5 to 14 shown,
        // removing row 8 turns rows 9 to 14 into 8 to 13 and this object into row 14, formerly row
        // 15. If the last row was already shown, the object takes the row before the lowest one;
        // if the whole list was shown, it goes to the pool.
        if (item->index == index) {
            if (most < dataCount - 1) {
                item->set_index(most);
            } else if (least >= 1) {
                item->set_index(least - 1);
            } else {
                Destory(item);
                continue;
            }
        } else {
            item->IndexToFront();
        }
        item->tran()->SetLocalPosition(GetPosition(item->index));
    }
    SortByIndex();
    // No null check is needed here, since SortByIndex has just dropped the null references.
    for (const auto& item : shownItems)
        if (item->index == 0) item->tran()->SetLocalPosition(engine::Vector3::zero());
    --dataCount;
    WrapContent();
}

void UIChatListView::Clear() {
    dataCount = 0;
    dataList.clear();
    InvalidatePositions();
    for (const auto& item : shownItems)
        if (item) item->Clear();
    const std::vector<engine::Ref<UIChatListItem>> items = shownItems;
    for (auto it = items.rbegin(); it != items.rend(); ++it) Destory(it->get());
    shownItems.clear();
    // Runs with no rows left, so it only resets the scroll position, the spring and the clip
    // offset.
    MoveToStart(true);
}

// ---- scrolling ----------------------------------------------------------------

void UIChatListView::RestartSpring() {
    // Aims the spring at the position the jump has just set, so that its target and the transform
    // agree.
    SpringPanel::Begin(gameObject(), cachedTransform->localPosition(), 0.0f);
}

void UIChatListView::MoveToStart(bool immediate) {
    if (!cachedTransform) return;
    if (!immediate) {
        SpringPanel::Begin(gameObject(), startPosition, 8.0f);
        return;
    }
    const std::vector<UIChatListItem*> items = SortedCopy();
    const int n = static_cast<int>(items.size());
    for (int i = 0; i < n; ++i) {
        UIChatListItem* item = items[static_cast<size_t>(i)];
        // Makes n objects cover rows 0 to n-1 while leaving those already in that range alone.
        // With ten objects on rows 5 to 14, rows 5 to 9 stay and 10 to 14 become 4 down to 0. This
        // relies on the sorted copy.
        if (item->index < i || item->index >= n) Rebind(item, n - 1 - i);
    }
    SortByIndex();
    const engine::Vector3 offset = startPosition - cachedTransform->localPosition();
    cachedTransform->SetLocalPosition(startPosition);
    SpringPanel::Begin(gameObject(), startPosition, 0.0f);
    // The clip offset moves against the transform, so the visible window stays in place on screen
    // while the content shifts beneath it.
    if (UIPanel* clip = uiPanel()) clip->set_clipOffset(clip->clipOffset() - engine::Vector2(offset.x, offset.y));
}

void UIChatListView::MoveToEnd(bool immediate) {
    if (!cachedTransform) return;
    engine::Vector3 r = Remaining(GetTotalSize(0, 0));
    const engine::Vector2 clipSize = ClipSize();
    UIPanel* clip = uiPanel();
    engine::Vector2 c = clip ? clip->clipOffset() : engine::Vector2(0.0f, 0.0f);
    const int movement = Movement();
    if (movement == Vertical) {
        // Less than one view remains, so the end is already visible or the whole list fits.
        // Otherwise one view length is taken off, leaving the distance to travel: -1500 remaining
        // in a view of 600 gives -900, and the transform moves up by 900.
        if (std::fabs(r.y) < clipSize.y) return;
        r.y += clipSize.y;
    } else if (movement == Horizontal) {
        if (std::fabs(r.x) < clipSize.x) return;
        r.x -= clipSize.x;
    }
    if (!immediate) {
        SpringPanel::Begin(gameObject(), cachedTransform->localPosition() - r, 8.0f);
        return;
    }
    engine::Vector3 at = cachedTransform->localPosition();
    if (movement == Vertical) {
        c.y += r.y;
        at.y -= r.y;
    } else if (movement == Horizontal) {
        c.x += r.x;
        at.x -= r.x;
    }
    cachedTransform->SetLocalPosition(at);
    const int n = static_cast<int>(shownItems.size());
    // Target rows are the last n. Walking backwards while next counts up pairs each object outside
    // the range with a row still uncovered: ten objects on 15 to 24 of 30 rows keep 20 to 24, and
    // 19 down to 15 become 25 up to 29.
    int next = dataCount - n;
    const std::vector<engine::Ref<UIChatListItem>> items = shownItems;
    for (auto it = items.rbegin(); it != items.rend(); ++it, ++next) {
        UIChatListItem* item = it->get();
        if (item && (item->index < dataCount - n || item->index > dataCount - 1)) Rebind(item, next);
    }
    SortByIndex();
    RestartSpring();
    if (clip) clip->set_clipOffset(c);
}

void UIChatListView::MoveTo(int index, bool immediate) {
    if (index <= 0) {
        MoveToStart(immediate);
        return;
    }
    if (index >= dataCount - 1) {
        MoveToEnd(immediate);
        return;
    }
    if (!cachedTransform) return;
    // The animated move brings the row's leading edge to where row 0 starts. The immediate path
    // below brings its trailing edge to the far edge of the view instead, hence index + 1 in its
    // extent.
    if (!immediate) {
        SpringPanel::Begin(gameObject(), startPosition - GetTotalSize(0, index), 8.0f);
        return;
    }
    const int n = static_cast<int>(shownItems.size());
    engine::Vector3 r = Remaining(GetTotalSize(0, index + 1));
    const engine::Vector2 clipSize = ClipSize();
    UIPanel* clip = uiPanel();
    engine::Vector2 c = clip ? clip->clipOffset() : engine::Vector2(0.0f, 0.0f);
    engine::Vector3 at = cachedTransform->localPosition();
    const int movement = Movement();
    if (movement == Vertical) {
        if (std::fabs(r.y) < clipSize.y) return;
        r.y += clipSize.y;
        c.y += r.y;
        at.y -= r.y;
    } else if (movement == Horizontal) {
        if (std::fabs(r.x) < clipSize.x) return;
        r.x -= clipSize.x;
        c.x += r.x;
        at.x -= r.x;
    }
    cachedTransform->SetLocalPosition(at);
    RestartSpring();
    if (clip) clip->set_clipOffset(c);
    if (scrollView) scrollView->UpdateScrollbars(false);
    // For a row beyond the first n the window ends at that row: index 25 with ten objects gives
    // low 16, high 25 and next starting at 16. Objects already inside the window keep their rows.
    const int d = index - n;
    const int low = d <= 0 ? 0 : d + 1;
    const int high = low == 0 ? n : index;
    int next = high + 1 - n;
    const std::vector<engine::Ref<UIChatListItem>> items = shownItems;
    for (auto it = items.rbegin(); it != items.rend(); ++it, ++next) {
        UIChatListItem* item = it->get();
        if (item && (item->index < low || item->index > high)) Rebind(item, next);
    }
    SortByIndex();
}

// Uses the same distance as MoveToEnd without moving anything. With -620 remaining in a view of
// 600 the distance is 20, which counts as the end for a threshold of 30. Before Awake the answer
// is true.
bool UIChatListView::IsMoveEnd(float threshold) {
    if (!cachedTransform) return true;
    engine::Vector3 r = Remaining(GetTotalSize(0, 0));
    const engine::Vector2 clipSize = ClipSize();
    const int movement = Movement();
    if (movement == Vertical) {
        if (std::fabs(r.y) < clipSize.y) return true;
        r.y += clipSize.y;
    } else if (movement == Horizontal) {
        if (std::fabs(r.x) < clipSize.x) return true;
        r.x -= clipSize.x;
    }
    return r.magnitude() < threshold;
}

void UIChatListView::SetDragToEndCallBack(OnDragToScollViewTop onDragToTop, OnDragToScollViewEnd onDragToEnd) {
    // The lookup lets callers register before Awake has run. Without a scroll view the callbacks
    // are dropped.
    if (!scrollView) scrollView = gameObject()->GetComponent<UIScrollView>();
    if (!scrollView) return;
    scrollView->onDragToTop = std::move(onDragToTop);
    scrollView->onDragToEnd = std::move(onDragToEnd);
}

}  // namespace zt
