#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ios/UIButton.h"
#include "platform/ios/UIGestureRecognizer.h"
#include "platform/ios/UIImageView.h"

namespace zt {

// The floating account button: a 40-point icon dragged along the screen and
// snapped to the nearer side edge, that unfolds a strip of item buttons out
// of that edge. An item tap reports its index to the delegate, which folds.
class UFOButton : public iOS::UIView {
public:
    using Delegate = std::function<void(long long index, UFOButton& button)>;
    static constexpr double Size = 40.0;
    static constexpr double Seconds = 0.3;

    bool tapState = false;
    // The screen's extents as the status bar held it at creation.
    double w = 0.0;
    double h = 0.0;
    Delegate delegate;
    std::shared_ptr<iOS::UIImageView> iconView;
    std::shared_ptr<iOS::UIImageView> contentView;
    std::shared_ptr<iOS::UIImageView> backgroundView;
    std::vector<std::shared_ptr<iOS::UIButton>> btnArray;
    long long contentViewW = 0;
    long long backgroundViewW = 0;
    long long UFOBtnW = 0;
    std::shared_ptr<iOS::UIPanGestureRecognizer> panRecognizer;
    std::shared_ptr<iOS::UITapGestureRecognizer> tapRecognizer;

    static std::shared_ptr<UFOButton> initWithNormalArray_andHoverArray(const std::vector<std::string>& normal,
                                                                        const std::vector<std::string>& hover);
    // YES: over the top-most presented controller's view, in front; NO: off the screen.
    void flying(bool fly);
    void fold();
    void ufoMove(iOS::UIPanGestureRecognizer& pan);
    void ufoTap(iOS::UITapGestureRecognizer& tap);
    void btnClick(iOS::UIButton& item);
    static bool isLandscape();
    void orientChange() {}

private:
    void Unfold();
    void Icon(bool pressed);
};

}  // namespace zt
