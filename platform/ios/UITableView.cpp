/*
 * Shows the rows that overlap the viewport, taking counts, heights and cells from the data source
 * and delegate slots. reloadData moves the shown cells to the pool, then asks for new ones, and
 * the data source can take pooled cells back through dequeueReusableCellWithIdentifier. Scrolling
 * is a new offset followed by a full reload.
 */
#include "platform/ios/UITableView.h"

namespace zt::iOS {

UITableViewCell::UITableViewCell(std::string reuseIdentifier)
    : reuseIdentifier_(std::move(reuseIdentifier)),
      contentView_(UIView::Make()),
      textLabel_(UIView::Make<UILabel>()),
      detailTextLabel_(UIView::Make<UILabel>()) {}

int UITableView::numberOfSections() const {
    // The slots take a mutable table, hence the cast. Without a slot there is one section, and
    // numberOfRowsInSection gives it no rows.
    auto& self = const_cast<UITableView&>(*this);
    return dataSource.numberOfSectionsInTableView ? dataSource.numberOfSectionsInTableView(self) : 1;
}

int UITableView::numberOfRowsInSection(int section) const {
    auto& self = const_cast<UITableView&>(*this);
    return dataSource.numberOfRowsInSection ? dataSource.numberOfRowsInSection(self, section) : 0;
}

double UITableView::HeightOf(const NSIndexPath& indexPath) {
    return delegate.heightForRowAtIndexPath ? delegate.heightForRowAtIndexPath(*this, indexPath) : rowHeight;
}

void UITableView::reloadData() {
    // Pooling comes before the data source is asked, so that it can reuse these very cells.
    for (auto& [path, cell] : visible_) {
        cell->removeFromSuperview();
        pool_.emplace(cell->reuseIdentifier(), cell);
    }
    visible_.clear();
    if (!dataSource.cellForRowAtIndexPath) return;
    double top = offset_.y;
    double bottom = top + bounds().size.height;
    double y = 0.0;
    int sections = numberOfSections();
    // With 44-point rows, an offset of 100 and a height of 88, the window is 100 to 188. Rows 0
    // and 1 end by 88 and are skipped, rows 2 to 4 are shown, and row 5 at 220 is not reached.
    for (int s = 0; s < sections && y < bottom; ++s) {
        int rows = numberOfRowsInSection(s);
        for (int r = 0; r < rows && y < bottom; ++r) {
            NSIndexPath path{s, r};
            double height = HeightOf(path);
            if (y + height > top) {
                auto cell = dataSource.cellForRowAtIndexPath(*this, path);
                if (cell) {
                    cell->setFrame(CGRectMake(0, y, bounds().size.width, height));
                    addSubview(cell);
                    visible_[path] = cell;
                }
            }
            // Grows for skipped rows and null cells too, so later rows keep their place.
            y += height;
        }
    }
}

std::shared_ptr<UITableViewCell> UITableView::dequeueReusableCellWithIdentifier(const std::string& identifier) {
    auto it = pool_.find(identifier);
    if (it == pool_.end()) return nullptr;
    auto cell = it->second;
    // Taken out of the pool so that one cell cannot serve two rows; the caller now owns it.
    pool_.erase(it);
    cell->selected = false;
    cell->prepareForReuse();
    return cell;
}

std::shared_ptr<UITableViewCell> UITableView::cellForRowAtIndexPath(const NSIndexPath& indexPath) const {
    auto it = visible_.find(indexPath);
    return it != visible_.end() ? it->second : nullptr;
}

std::vector<NSIndexPath> UITableView::indexPathsForVisibleRows() const {
    std::vector<NSIndexPath> paths;
    // Map order gives section first, then row: (0, 5) comes before (1, 0).
    for (const auto& [path, cell] : visible_) paths.push_back(path);
    return paths;
}

void UITableView::setContentOffset(CGPoint offset) {
    offset_ = offset;
    reloadData();
}

void UITableView::selectRow(const NSIndexPath& indexPath) {
    // Marked before the delegate hears of it; a row out of view has no cell to mark, yet is still
    // reported.
    if (auto cell = cellForRowAtIndexPath(indexPath)) cell->selected = true;
    if (delegate.didSelectRowAtIndexPath) delegate.didSelectRowAtIndexPath(*this, indexPath);
}

}  // namespace zt::iOS
