#pragma once

#include <memory>
#include <string>

#include "platform/ios/UIButton.h"
#include "platform/ios/UIImageView.h"
#include "platform/ios/UILabel.h"
#include "platform/ios/UITableView.h"

namespace zt {

// A row of the login screen's saved-accounts list: mark, name, delete button.
class RvAccountListCell : public iOS::UITableViewCell {
public:
    explicit RvAccountListCell(std::string reuseIdentifier = "Cell");
    // Builds the content view (frames in the cell's points).
    void initWithStyle_reuseIdentifier(double cellWidth);

    std::shared_ptr<iOS::UIView> topLine;
    std::shared_ptr<iOS::UIImageView> accountChoseImageView;
    std::shared_ptr<iOS::UILabel> accountLabel;
    std::shared_ptr<iOS::UIButton> accountDelBtn;
};

}  // namespace zt
