#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ios/UIView.h"

namespace zt::iOS {

class UIAlertView;

struct UIAlertViewDelegate {
    std::function<void(UIAlertView&, int buttonIndex)> clickedButtonAtIndex;
    std::function<void(UIAlertView&, int buttonIndex)> willDismissWithButtonIndex;
    std::function<void(UIAlertView&, int buttonIndex)> didDismissWithButtonIndex;
};

// An alert: title, message, buttons (the cancel button first, index 0, when
// there is one). Shown alerts are in a registry, newest last, that tests read
// and press.
class UIAlertView : public UIView {
public:
    UIAlertView(std::string title, std::string message, std::string cancelButtonTitle = "",
                std::vector<std::string> otherButtonTitles = {});

    std::string title;
    std::string message;
    UIAlertViewDelegate delegate;

    int addButtonWithTitle(const std::string& title);
    int numberOfButtons() const { return static_cast<int>(buttons_.size()); }
    std::string buttonTitleAtIndex(int index) const;
    int cancelButtonIndex() const { return cancelIndex_; }
    bool isVisible() const;

    void show();
    void dismissWithClickedButtonIndex(int buttonIndex, bool animated);

    // Test side: a press on button `index` (click, then dismiss). False when
    // the alert is not shown or has no such button.
    bool press(int index);

    static std::vector<std::shared_ptr<UIAlertView>> visibleAlerts();
    // The newest shown alert, or null.
    static std::shared_ptr<UIAlertView> topAlert();

private:
    std::vector<std::string> buttons_;
    int cancelIndex_ = -1;
};

// A spinner: its animating state only.
class UIActivityIndicatorView : public UIView {
public:
    bool hidesWhenStopped = true;
    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return animating_; }

private:
    bool animating_ = false;
};

}  // namespace zt::iOS
