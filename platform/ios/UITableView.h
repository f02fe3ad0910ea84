#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ios/UILabel.h"

namespace zt::iOS {

struct NSIndexPath {
    int section = 0;
    int row = 0;
    bool operator==(const NSIndexPath&) const = default;
    auto operator<=>(const NSIndexPath&) const = default;
};

class UITableViewCell : public UIView {
public:
    explicit UITableViewCell(std::string reuseIdentifier = "");
    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    UIView& contentView() { return *contentView_; }
    UILabel& textLabel() { return *textLabel_; }
    UILabel& detailTextLabel() { return *detailTextLabel_; }
    bool selected = false;
    // Called before the cell is handed out again by dequeue.
    virtual void prepareForReuse() {}

private:
    std::string reuseIdentifier_;
    std::shared_ptr<UIView> contentView_;
    std::shared_ptr<UILabel> textLabel_;
    std::shared_ptr<UILabel> detailTextLabel_;
};

class UITableView;

struct UITableViewDataSource {
    std::function<int(UITableView&)> numberOfSectionsInTableView;
    std::function<int(UITableView&, int section)> numberOfRowsInSection;
    std::function<std::shared_ptr<UITableViewCell>(UITableView&, const NSIndexPath&)> cellForRowAtIndexPath;
};

struct UITableViewDelegate {
    std::function<double(UITableView&, const NSIndexPath&)> heightForRowAtIndexPath;
    std::function<void(UITableView&, const NSIndexPath&)> didSelectRowAtIndexPath;
};

// A table: reloadData asks the data source for the rows that fit in the
// bounds from the content offset (the visible cells); cells scrolled out go
// to the reuse pool.
class UITableView : public UIView {
public:
    UITableViewDataSource dataSource;
    UITableViewDelegate delegate;
    double rowHeight = 44.0;

    void reloadData();
    int numberOfSections() const;
    int numberOfRowsInSection(int section) const;
    std::shared_ptr<UITableViewCell> dequeueReusableCellWithIdentifier(const std::string& identifier);
    // The visible cell of the row, or null.
    std::shared_ptr<UITableViewCell> cellForRowAtIndexPath(const NSIndexPath& indexPath) const;
    std::vector<NSIndexPath> indexPathsForVisibleRows() const;
    CGPoint contentOffset() const { return offset_; }
    void setContentOffset(CGPoint offset);

    // Test side: a tap on the row (visible or not) reaches the delegate.
    void selectRow(const NSIndexPath& indexPath);

private:
    double HeightOf(const NSIndexPath& indexPath);

    std::map<NSIndexPath, std::shared_ptr<UITableViewCell>> visible_;
    std::multimap<std::string, std::shared_ptr<UITableViewCell>> pool_;
    CGPoint offset_;
};

}  // namespace zt::iOS
