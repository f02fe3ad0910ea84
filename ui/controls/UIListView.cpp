/*
 * Shows a long data list through a few rows that move and take new indexes as the list scrolls. A
 * scroll reaches OnMove through the panel's handler, and WrapContent sends rows that lie too far
 * out to the other end. The jump methods instead move the list and its clip offset by opposite
 * amounts and re-index the rows themselves, relying on childList being sorted by index. Rows read
 * their data by index, so an edit has to change dataList, totalCount and the row indexes together.
 */
#include "ui/controls/UIListView.h"

#include <cmath>
#include <exception>

#include "platform/engine/Application.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/SpringPanel.h"
#include "ui/widgets/UIPanel.h"

namespace zt {

ZT_SCRIPT(UIListView, engine::MonoBehaviour) {
    t.Field("variableItemSize", &UIListView::variableItemSize);
    t.Field("cellHeight", &UIListView::cellHeight);
    t.Field("cellWidth", &UIListView::cellWidth);
    t.Field("maxPerLine", &UIListView::maxPerLine);
    t.Field("itemTemplate", &UIListView::itemTemplate);
    t.Field("itemParent", &UIListView::itemParent);
    t.Field("maxInstance", &UIListView::maxInstance);
    t.Field("alignTop", &UIListView::alignTop);
}

namespace {
const runtime::Box& NoData() {
    static const runtime::Box empty;
    return empty;
}
constexpr int Horizontal = UIScrollView::Horizontal;
constexpr int Vertical = UIScrollView::Vertical;
}  // namespace

// ---- rows ----------------------------------------------------------------

void UIListItem::set_index(std::int32_t value) {
    // An unchanged index stops here, so new data under the same index needs Refresh or ChangeItem
    // to show.
    if (value == index) return;
    lastIndex = index;
    index = value;
    gameObject()->SetName(std::to_string(value));
    // Without refreshAtOnce the row is only marked; Arrange or its own next Update rebinds it,
    // once for several changes.
    needRefresh = true;
    if (refreshAtOnce) {
        needRefresh = false;
        Rebind();
    }
}

void UIListItem::set_listView(UIListView* view) {
    if (listView.get() != view) listView = view;
}

// The reference can point into the list's dataList, so it must not be kept across calls that add
// or remove data.
const runtime::Box& UIListItem::get_data() const {
    const UIListView* view = listView.get();
    return view ? view->GetData(index) : NoData();
}

void UIListItem::Refresh() {
    Rebind();
    needRefresh = false;
}

void UIListItem::Update() {
    if (needRefresh) Refresh();
}

// ---- set-up ----------------------------------------------------------------

void UIListView::CacheComponent() {
    if (!scrollView) scrollView = gameObject()->GetComponent<UIScrollView>();
    if (!panel) panel = gameObject()->GetComponent<UIPanel>();
}

void UIListView::Awake() {
    cachedTransform = transform();
    startPosition = transform()->localPosition();
    CacheComponent();
}

void UIListView::Start() {
    WrapContent();
    if (scrollView) {
        if (auto* clip = scrollView->gameObject()->GetComponent<UIPanel>())
            clip->clippingMovedHandler = UIPanel::OnClippingMoved(this, &UIListView::OnMove, "UIListView::OnMove");
    }
    if (itemTemplate) itemTemplate->SetActive(false);
    // uiPanel() also fills panel, which the block reads. The clip region holds its centre in x, y
    // and its size in z, w: centre 0 and height 400 put the parent at 200, the top edge.
    if (alignTop && itemParent && uiPanel() && scrollView && Movement() == Vertical) {
        const engine::Vector4 clip = panel->baseClipRegion();
        engine::Vector3 at = itemParent->localPosition();
        at.y = clip.y + clip.w * 0.5f;
        itemParent->SetLocalPosition(at);
    }
}

UIPanel* UIListView::uiPanel() {
    if (!panel) panel = gameObject()->GetComponent<UIPanel>();
    return panel.get();
}

engine::Vector3 UIListView::parentPos() const {
    return itemParent ? itemParent->localPosition() : engine::Vector3::zero();
}

int UIListView::Movement() {
    if (!scrollView) CacheComponent();
    return scrollView ? static_cast<int>(scrollView->movement) : -1;
}

engine::Vector2 UIListView::ClipSize() {
    UIPanel* clip = uiPanel();
    if (!clip) return engine::Vector2(0.0f, 0.0f);
    const engine::Vector4 region = clip->baseClipRegion();
    return engine::Vector2(region.z, region.w);
}

engine::Vector3 UIListView::Moved() {
    if (!cachedTransform) return engine::Vector3::zero();
    return startPosition - cachedTransform->localPosition();
}

// Retargets a running spring to the present position with zero strength, so a new position has to
// be set first. cachedTransform is used unguarded; callers check it.
void UIListView::StopSpring() {
    SpringPanel::Begin(gameObject(), cachedTransform->localPosition(), 0.0f);
}

void UIListView::SpringTo(const engine::Vector3& position) {
    if (SpringPanel* spring = SpringPanel::Begin(gameObject(), position, 13.0f)) spring->strength = 8.0f;
}

// Callers pass the old position minus the new one: the clip window then moves against the
// transform and stays in place on the screen.
void UIListView::ShiftClipOffset(const engine::Vector3& delta) {
    if (UIPanel* clip = uiPanel()) clip->set_clipOffset(clip->clipOffset() + engine::Vector2(delta.x, delta.y));
}

void UIListView::SortChildren() {
    std::stable_sort(childList.begin(), childList.end(), [](const engine::Ref<UIListItem>& a, const engine::Ref<UIListItem>& b) {
        // Null entries sort last.
        if (!a || !b) return static_cast<bool>(a) && !b;
        return a->index < b->index;
    });
}

// Without refreshAtOnce, set_index only marks the row, so its content changes on a later refresh
// unless the caller runs OnInitItem.
void UIListView::Place(UIListItem* row, int index) {
    row->set_index(index);
    row->tran()->SetLocalPosition(GetPosition(index));
}

void UIListView::Arrange(int from, bool skipFirst) {
    std::erase_if(childList, [](const engine::Ref<UIListItem>& row) { return !row; });
    SortChildren();
    for (size_t i = 0; i < childList.size(); ++i) {
        UIListItem* row = childList[i].get();
        if ((!skipFirst || i > 0) && row->index >= from) row->tran()->SetLocalPosition(GetPosition(row->index));
        // A row kept on its index past `from` shows data that moved under it.
        if (row->needsRefresh() || row->index >= from) row->Refresh();
    }
}

// ---- geometry ----------------------------------------------------------------

engine::Vector3 UIListView::GetPosition(int index) {
    const int movement = Movement();
    // totalCount must already cover an item when its row is placed, or the row lands at zero; the
    // adding methods raise it before Arrange.
    if (index < 0 || index >= totalCount) return engine::Vector3::zero();
    if (variableItemSize) {
        int sum = 0;
        // Sizes 50, 80 and 60 put index 2 at 130. Without a delegate, slot i of childList is taken
        // for item i, so the rows must be sorted and start at index 0.
        for (int i = 0; i < index; ++i) {
            if (itemSizeDelegate) {
                sum += itemSizeDelegate(i);
                continue;
            }
            if (i >= static_cast<int>(childList.size())) {
                engine::Debug::LogWarning("UIListView: no row to measure for index " + std::to_string(index));
                return engine::Vector3::zero();
            }
            if (UIListItem* row = childList[static_cast<size_t>(i)].get()) sum += row->GetWidthOrHeight();
        }
        if (movement == Vertical) return engine::Vector3(0.0f, -static_cast<float>(sum), 0.0f);
        if (movement == Horizontal) return engine::Vector3(static_cast<float>(sum), 0.0f, 0.0f);
        return engine::Vector3::zero();
    }
    const bool grid = maxPerLine >= 2;
    if (movement == Vertical) {
        const int column = grid ? index % maxPerLine : 0;
        const int line = grid ? index / maxPerLine : index;
        return engine::Vector3(static_cast<float>(column * cellWidth), -static_cast<float>(line * cellHeight), 0.0f);
    }
    if (movement == Horizontal) {
        const int line = grid ? index / maxPerLine : index;
        const int row = grid ? index % maxPerLine : 0;
        return engine::Vector3(static_cast<float>(line * cellWidth), -static_cast<float>(row * cellHeight), 0.0f);
    }
    return engine::Vector3::zero();
}

// Half the length of the run of rows, used by WrapContent as its limit. 10 rows with 3 per line
// make 4 lines, so cells of 100 give 200.
float UIListView::GetExtents() {
    const int movement = Movement();
    if (variableItemSize) {
        float sum = 0.0f;
        for (const auto& row : childList) {
            if (!row) continue;
            const int size = itemSizeDelegate ? itemSizeDelegate(row->index) : row->GetWidthOrHeight();
            sum += static_cast<float>(size) * 0.5f;
        }
        return sum;
    }
    const int n = static_cast<int>(childList.size());
    int lines = n;
    if (maxPerLine > 0) lines = n / maxPerLine + (n % maxPerLine != 0 ? 1 : 0);
    if (movement == Vertical) return static_cast<float>(cellHeight) * static_cast<float>(lines) * 0.5f;
    if (movement == Horizontal) return static_cast<float>(cellWidth) * static_cast<float>(lines) * 0.5f;
    return 0.0f;
}

// Measures up to the far edge of the last item counted; a count below 1 means the list's end. With
// 20 items of 100 in one column, GetTotalSize(0, 0) has y = -1900 - 100 = -2000.
engine::Vector3 UIListView::GetTotalSize(int start, int count) {
    const int end = count < 1 ? totalCount : std::min(start + count, totalCount);
    engine::Vector3 f = GetPosition(end - 1) - GetPosition(start);
    const int movement = Movement();
    if (movement != Vertical && movement != Horizontal) return f;
    int size = 0;
    if (itemSizeDelegate) {
        size = itemSizeDelegate(end - 1);
    } else if (variableItemSize) {
        if (end - 1 >= 0 && end - 1 < static_cast<int>(childList.size()) && childList[static_cast<size_t>(end - 1)])
            size = childList[static_cast<size_t>(end - 1)]->GetWidthOrHeight();
    } else if (maxPerLine >= 1) {
        size = movement == Vertical ? cellHeight : cellWidth;
    }
    if (movement == Vertical) f.y -= static_cast<float>(size);
    else f.x += static_cast<float>(size);
    return f;
}

int UIListView::GetMinInstanceIndex() const {
    int least = totalCount;
    bool any = false;
    for (const auto& row : childList)
        if (row) {
            any = true;
            least = std::min(least, static_cast<int>(row->index));
        }
    return any ? least : -1;
}

int UIListView::GetMaxInstanceIndex() const {
    int most = -1;
    for (const auto& row : childList)
        if (row) most = std::max(most, static_cast<int>(row->index));
    return most;
}

std::vector<UIListItem*> UIListView::items() const {
    std::vector<UIListItem*> live;
    for (const auto& row : childList)
        if (row) live.push_back(row.get());
    std::stable_sort(live.begin(), live.end(), [](const UIListItem* a, const UIListItem* b) { return a->index < b->index; });
    return live;
}

// Finds the first index above the lowest row that no row shows, or returns the given index when
// there is no gap below it. Rows 0, 1, 2 and 5 asked for 5: d goes 5, 1, 2, 3 and stays at 3.
int UIListView::GetChildrenFront(int index) const {
    std::vector<UIListItem*> rows = items();
    if (rows.empty()) return index;
    int d = index;
    for (UIListItem* row : rows)
        if (d >= row->index) d = row->index + 1;
    return std::min(d, index);
}

// The mirror image, walking down from the highest row: rows 4, 7, 8 and 9 asked for 4 give 8, 7,
// then 6.
int UIListView::GetChildrenBack(int index) const {
    std::vector<UIListItem*> rows = items();
    if (rows.empty()) return index;
    int d = index;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if ((*it)->index >= d) d = (*it)->index - 1;
    return std::max(d, index);
}

void UIListView::RepositionAll() {
    for (const auto& row : childList)
        if (row) row->tran()->SetLocalPosition(GetPosition(row->index));
}

// ---- recycling ----------------------------------------------------------------

void UIListView::ChangeToFront(UIListItem* row) {
    const int least = GetMinInstanceIndex();
    int next = least - 1;
    // No item lies before the lowest row, so only a gap in the run can take this one. Without a
    // gap, the cleared flag makes WrapContent restrict the scroll view to its panel.
    if (least < 1) {
        next = GetChildrenFront(row->index);
        if (next >= row->index) {
            allWithinRange_ = false;
            return;
        }
    }
    Place(row, next);
    row->OnInitItem();
}

void UIListView::ChangeToBack(UIListItem* row) {
    const int most = GetMaxInstanceIndex();
    int next = most + 1;
    if (most + 1 >= totalCount) {
        next = GetChildrenBack(row->index);
        if (row->index >= next) {
            allWithinRange_ = false;
            return;
        }
    }
    Place(row, next);
    row->OnInitItem();
}

void UIListView::WrapContent() {
    const float extents = GetExtents();
    UIPanel* clip = uiPanel();
    if (!clip || !cachedTransform) return;
    const auto corners = clip->worldCorners();
    const engine::Vector3 c0 = cachedTransform->InverseTransformPoint(corners[0]);
    const engine::Vector3 c2 = cachedTransform->InverseTransformPoint(corners[2]);
    const engine::Vector3 centre = (c0 + c2) * 0.5f - parentPos();
    const int movement = Movement();
    allWithinRange_ = true;
    for (size_t i = 0; i < childList.size(); ++i) {
        UIListItem* row = childList[i].get();
        if (!row) continue;
        const engine::Vector3 at = row->tran()->localPosition();
        // Positive means above the centre when vertical but right of it when horizontal, so the
        // two directions call opposite methods below. With 10 rows of 100 in one column, a row 510
        // above the centre passes the limit of 500 and goes to the back.
        const float distance = movement == Vertical ? at.y - centre.y : movement == Horizontal ? at.x - centre.x : 0.0f;
        if (distance > extents) {
            if (movement == Horizontal) ChangeToFront(row);
            else if (movement == Vertical) ChangeToBack(row);
        } else if (distance < -extents) {
            if (movement == Vertical) ChangeToFront(row);
            else if (movement == Horizontal) ChangeToBack(row);
        }
    }
    if (scrollView) scrollView->restrictToPanel = !allWithinRange_;
    // Sorted after the loop, since reordering inside it could skip a row or visit one twice.
    SortChildren();
}

void UIListView::OnMove(UIPanel*) { WrapContent(); }

// Erases the row from childList, so a caller that walks that list must walk a copy.
void UIListView::Destory(UIListItem* row) {
    if (!row) return;
    row->gameObject()->SetActive(false);
    row->gameObject()->SetName(PoolName);
    // Index -1 makes any later index count as a change in set_index, 0 included, so a reused row
    // is bound again.
    row->set_index(-1);
    std::erase_if(childList, [row](const engine::Ref<UIListItem>& item) { return item.get() == row; });
    recycleList.emplace_back(row);
}

// ---- items ----------------------------------------------------------------

const runtime::Box& UIListView::GetData(int index) const {
    // Rows can hold an index before its entry exists, as the adding methods assign indexes first;
    // they get the empty box until then.
    if (index < 0 || index >= static_cast<int>(dataList.size())) return NoData();
    return dataList[static_cast<size_t>(index)];
}

void UIListView::Clear() {
    totalCount = 0;
    dataList.clear();
    for (const auto& row : childList)
        if (row) row->Clear();
    const std::vector<engine::Ref<UIListItem>> rows = childList;
    // Walked backwards, so the row of the lowest index ends last in recycleList, the end
    // GetInstance takes its spare from.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (!*it) continue;
        (*it)->Clear();
        Destory(it->get());
    }
    childList.clear();
    MoveToStart(true);
}

void UIListView::ChangeAllItem() {
    for (size_t i = 0; i < childList.size(); ++i)
        if (UIListItem* row = childList[i].get()) row->OnInitItem();
}

void UIListView::ChangeItem(int index) {
    if (UIListItem* row = GetInstance<UIListItem>(index)) row->OnInitItem();
}

void UIListView::ChangeItem(int index, runtime::Box data) {
    if (index < 0 || index >= static_cast<int>(dataList.size())) return;
    dataList[static_cast<size_t>(index)] = std::move(data);
    if (UIListItem* row = GetInstance<UIListItem>(index)) row->OnInitItem();
}

void UIListView::RemoveItem(int index) {
    if (index < 0 || index >= totalCount) return;
    // The data goes first, so rows that rebind inside Place read the shifted entries.
    try {
        if (index >= static_cast<int>(dataList.size())) throw std::out_of_range("index beyond the data list");
        dataList.erase(dataList.begin() + index);
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("UIListView.RemoveItem: ") + error.what());
    }
    const int least = GetMinInstanceIndex();
    const int most = GetMaxInstanceIndex();
    const std::vector<engine::Ref<UIListItem>> rows = childList;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        UIListItem* row = it->get();
        if (!row) continue;
        if (row->index == index) {
            // The freed row takes an item next to the run. With 20 items and rows 5 to 14,
            // removing 7 sends its row to 14 while 8 to 14 become 7 to 13. With rows 10 to 19
            // nothing follows, so removing 12 sends its row to 9. If every item has a row, the row
            // is recycled.
            if (most < totalCount - 1) Place(row, most);
            else if (least >= 1) Place(row, least - 1);
            else Destory(row);
        } else if (row->index > index) {
            Place(row, row->index - 1);
        }
    }
    SortChildren();
    if (index == 0)
        for (const auto& row : childList)
            if (row && row->index == 0) row->tran()->SetLocalPosition(engine::Vector3::zero());
    // Lowered before WrapContent, as ChangeToBack would otherwise accept the index just past the
    // end.
    --totalCount;
    WrapContent();
}

void UIListView::SetSelectByIndex(int selected) {
    for (size_t i = 0; i < childList.size(); ++i) {
        UIListItem* row = childList[i].get();
        if (!row) continue;
        row->selectIndex = selected;
        if (row->index == selected) {
            row->OnInitItem();
            row->SetSelect(true);
        } else {
            row->SetSelect(false);
        }
    }
}

// ---- scrolling ----------------------------------------------------------------

void UIListView::MoveToStart(bool immediate) {
    if (!cachedTransform) return;
    if (!immediate) {
        SpringTo(startPosition);
        return;
    }
    const int c = static_cast<int>(childList.size());
    // Rows already among the first c items stay, and the rest fill what is missing. With 10 sorted
    // rows on 5 to 14, slots 0 to 4 keep 5 to 9 and slots 5 to 9 take 4 down to 0.
    for (int i = 0; i < c; ++i) {
        UIListItem* row = childList[static_cast<size_t>(i)].get();
        if (row && (row->index < i || row->index >= c)) Place(row, c - 1 - i);
    }
    SortChildren();
    const engine::Vector3 old = cachedTransform->localPosition();
    cachedTransform->SetLocalPosition(startPosition);
    StopSpring();
    ShiftClipOffset(old - startPosition);
}

void UIListView::MoveToEnd(bool immediate) {
    if (!cachedTransform) return;
    // r is the content from the view's start to the list's end. 2000 units in a view of 400,
    // scrolled by 300, give r.y = -1700 and a shift of -1300, so the list rises from 300 to 1600.
    const engine::Vector3 r = GetTotalSize(0, 0) - Moved();
    const engine::Vector2 clip = ClipSize();
    const int movement = Movement();
    engine::Vector3 shift = engine::Vector3::zero();
    if (movement == Vertical && std::fabs(r.y) >= clip.y) shift = engine::Vector3(0.0f, r.y + clip.y, 0.0f);
    else if (movement == Horizontal && std::fabs(r.x) >= clip.x) shift = engine::Vector3(r.x - clip.x, 0.0f, 0.0f);
    if (!immediate) {
        SpringTo(cachedTransform->localPosition() - shift);
        return;
    }
    cachedTransform->SetLocalPosition(cachedTransform->localPosition() - shift);
    const int n = static_cast<int>(childList.size());
    // With 20 items and 10 rows, slot 9 gets index 10 and slot 0 gets 19, so the rows have to be
    // sorted again afterwards.
    int next = totalCount - n;
    for (int i = n - 1; i >= 0; --i, ++next)
        if (UIListItem* row = childList[static_cast<size_t>(i)].get()) Place(row, next);
    SortChildren();
    StopSpring();
    ShiftClipOffset(shift);
}

void UIListView::MoveTo(int index, bool immediate) {
    const int c = static_cast<int>(childList.size());
    if (index <= 0) {
        MoveToStart(immediate);
        return;
    }
    if (index >= totalCount - 1) {
        MoveToEnd(immediate);
        return;
    }
    if (!cachedTransform) return;
    if (!immediate) {
        // The spring brings the item's near edge to the view's start; the immediate path below
        // counts the item too and brings its far edge to the view's end.
        SpringTo(startPosition - GetTotalSize(0, index));
        return;
    }
    const engine::Vector3 r = GetTotalSize(0, index + 1) - Moved();
    const engine::Vector2 clip = ClipSize();
    const int movement = Movement();
    engine::Vector3 shift = engine::Vector3::zero();
    if (movement == Vertical) {
        if (std::fabs(r.y) < clip.y) return;
        shift.y = r.y + clip.y;
    } else if (movement == Horizontal) {
        if (std::fabs(r.x) < clip.x) return;
        shift.x = r.x - clip.x;
    }
    cachedTransform->SetLocalPosition(cachedTransform->localPosition() - shift);
    StopSpring();
    ShiftClipOffset(shift);
    if (scrollView) scrollView->UpdateScrollbars(false);
    // The rows are to cover g to l, and those already inside stay. For index 12 and 10 rows on 0
    // to 9 that is 3 to 12: the counter starts at 3 in slot 9 and reaches 10, 11 and 12 in slots
    // 2, 1 and 0, whose rows lie below g.
    const int g = index - c <= 0 ? 0 : index - c + 1;
    const int l = g == 0 ? c : index;
    int counter = l - c + 1;
    for (int i = c - 1; i >= 0; --i, ++counter) {
        UIListItem* row = childList[static_cast<size_t>(i)].get();
        if (row && (row->index < g || row->index > l)) Place(row, counter);
    }
    SortChildren();
}

void UIListView::Move(int count, bool immediate) {
    const int first = GetMinInstanceIndex() + count;
    if (first <= 0) {
        MoveToStart(immediate);
        return;
    }
    const int last = GetMaxInstanceIndex();
    if (last >= totalCount - count) {
        MoveToEnd(immediate);
        return;
    }
    if (!cachedTransform) return;
    const int movement = Movement();
    engine::Vector3 shift = engine::Vector3::zero();
    if (movement == Horizontal) shift.x = static_cast<float>(count * cellWidth);
    else if (movement == Vertical) shift.y = -static_cast<float>(count * cellHeight);
    cachedTransform->SetLocalPosition(cachedTransform->localPosition() - shift);
    StopSpring();
    ShiftClipOffset(shift);
    const int n = static_cast<int>(childList.size());
    // Rows on 5 to 14 moved by 3 are to cover 8 to 17: the counter starts at 14 + 3 - 10 + 1 = 8,
    // and the rows on 7, 6 and 5 take 15, 16 and 17.
    int counter = last + count - n + 1;
    for (int i = n - 1; i >= 0; --i, ++counter) {
        UIListItem* row = childList[static_cast<size_t>(i)].get();
        if (row && (row->index < first || row->index > last + count)) Place(row, counter);
    }
}

bool UIListView::IsMoveEnd() {
    engine::Vector3 r = GetTotalSize(0, 0) - Moved();
    const engine::Vector2 clip = ClipSize();
    const int movement = Movement();
    if (movement == Horizontal) {
        if (std::fabs(r.x) < clip.x) return true;
        r.x -= clip.x;
    } else if (movement == Vertical) {
        if (std::fabs(r.y) < clip.y) return true;
        r.y += clip.y;
    }
    return r == engine::Vector3::zero();
}

// ---- the rest ----------------------------------------------------------------

void UIListView::SetDragToEndCallBack(OnDragToScollViewTop toTop, OnDragToScollViewEnd toEnd) {
    if (!scrollView) CacheComponent();
    if (!scrollView) return;
    scrollView->onDragToTop = std::move(toTop);
    scrollView->onDragToEnd = std::move(toEnd);
}

void UIListView::Press(bool pressed) {
    if (scrollView) scrollView->Press(pressed);
}

int UIListView::ToRightDistance(const engine::Vector3& worldPoint) {
    UIPanel* clip = uiPanel();
    if (!clip || !cachedTransform) return 0;
    const engine::Vector3 local = cachedTransform->InverseTransformPoint(worldPoint);
    // Negative for a point right of the panel's edge, and rounded down: 12.7 gives 12, -0.5 gives
    // -1.
    return static_cast<int>(std::floor(clip->localCorners()[2].x - local.x));
}

bool UIListView::AddListItem() {
    if (!itemTemplate) return false;
    if (!itemTemplate->GetComponent<UIListItemTestItem>()) itemTemplate->AddComponent<UIListItemTestItem>();
    return itemTemplate->GetComponent<UIListItemTestItem>() != nullptr;
}

void UIListView::ShowSomeTempInEditorMode() {
    if (!engine::Application::isPlaying()) {
        engine::Debug::LogWarning("UIListView: the filler only runs while the game plays");
        return;
    }
    if (!AddListItem()) return;
    // The rounds append 0 to 9 empty entries each, 45 in all; the first adds none.
    for (int i = 0; i < 10; ++i) AddItem<UIListItem>(i, false);
    MoveToStart(true);
}

}  // namespace zt
