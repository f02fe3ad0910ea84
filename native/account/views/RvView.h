#pragma once

#include "platform/ios/CGGeometry.h"
#include "platform/ios/NibLoader.h"
#include "platform/ios/UIButton.h"
#include "platform/ios/UIView.h"

namespace zt {

// The base view of the account screens.
class RvView : public iOS::UIView, public iOS::NibOwner {
public:
    // The field's frame before the first keyboard move; zero when unset.
    iOS::CGRect currentTFFrameBeforeKBShow = iOS::CGRectZero;
    bool isRootView = false;

    // The keyboard's height in the current orientation from its end frame.
    double getKeyBoardHeight(const iOS::CGRect& keyboardEndFrame) const;
};

// A button whose title is drawn underlined.
class RvUnderLineButton : public iOS::UIButton {
public:
    bool underlined = true;
};

// The account container placed over the game's view.
class RvLoginViewCtr : public iOS::UIView {
public:
    // Sets the bounds and stretches the background image to them.
    void setBounds(const iOS::CGRect& bounds);
    std::shared_ptr<iOS::UIView> backgroundImage;
};

}  // namespace zt
