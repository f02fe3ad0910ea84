#include "native/account/screens/RvAccountListCell.h"

#include "native/sdk/common/BundleHelper.h"

namespace zt {

using namespace iOS;

RvAccountListCell::RvAccountListCell(std::string reuseIdentifier) : UITableViewCell(std::move(reuseIdentifier)) {}

void RvAccountListCell::initWithStyle_reuseIdentifier(double cellWidth) {
    topLine = UIView::Make(CGRectMake(0, 0, cellWidth, 2));
    topLine->setBackgroundColor(UIColor{0.92, 0.92, 0.92, 1.0});
    contentView().addSubview(topLine);

    accountChoseImageView = UIView::Make<UIImageView>(CGRectMake(20, 13, 19, 14));
    contentView().addSubview(accountChoseImageView);

    accountLabel = UIView::Make<UILabel>(CGRectMake(50, 2, 200, 40));
    contentView().addSubview(accountLabel);

    accountDelBtn = UIView::Make<UIButton>(CGRectMake(265, 12, 15, 15));
    if (auto bundle = BundleHelper::resourceBundle("RvSDKResource"))
        accountDelBtn->setImage((bundle->bundlePath() / "rvsdk_account_close_enabled.png").string(), UIControlStateNormal);
    contentView().addSubview(accountDelBtn);
}

}  // namespace zt
