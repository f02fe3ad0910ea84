#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "native/account/views/RvView.h"
#include "platform/ios/UIAlertView.h"
#include "platform/ios/UIButton.h"
#include "platform/ios/UITextField.h"

namespace zt {

// What the account forms share on top of the screen base: the resting
// centre for the configured orientation, keyboard observation removed with
// the screen, tips by key, the two button styles and the wiring of actions
// in the layouts.
class RvFormView : public RvView {
public:
    ~RvFormView() override;

    // The resting centre of the container for the views manager's orientation.
    iOS::CGPoint center{0, 0};
    void resetCenter();
    iOS::UIInterfaceOrientation interfaceOrientation() const;

    virtual void keyboardWillShow(const iOS::Notification&) {}
    virtual void keyboardWillHide(const iOS::Notification&) {}

    // The text of a tip key ("RvTipsString"; the key itself when missing).
    static std::optional<std::string> Tip(const std::string& key);
    // A self-dismissing failure tip without title.
    static void ShowFailure(const std::string& key);
    static void ShowFailureText(const std::optional<std::string>& text);

    // Keeps `fn` as the action of the button's touch up inside.
    template <class Screen>
    static void Connect(const std::shared_ptr<iOS::UIButton>& button, Screen* self, void (Screen::*action)(iOS::UIControl&)) {
        button->addTarget(self, [self, action](iOS::UIControl& sender) { (self->*action)(sender); },
                          iOS::UIControlEventTouchUpInside);
    }

protected:
    // A system alert of tip texts (no title for a null key) with the cancel
    // button (index 0) and one confirming button; the answer reaches
    // `answer` while the screen lives.
    template <class Screen>
    std::shared_ptr<iOS::UIAlertView> AskWithAlert(const char* titleKey, const char* messageKey,
                                                   void (Screen::*answer)(iOS::UIAlertView&, int)) {
        std::weak_ptr<Screen> weak = std::static_pointer_cast<Screen>(shared_from_this());
        return ShowAlert(titleKey, messageKey, [weak, answer](iOS::UIAlertView& alert, int index) {
            if (auto screen = weak.lock()) ((*screen).*answer)(alert, index);
        });
    }
    static std::shared_ptr<iOS::UIAlertView> ShowAlert(const char* titleKey, const char* messageKey,
                                                       std::function<void(iOS::UIAlertView&, int)> answer);
    void ObserveKeyboard();
    // Text changes of `field` only.
    void ObserveTextChanges(const std::shared_ptr<iOS::UITextField>& field, std::function<void()> changed);
    // The confirm style: the account button images, 6-point caps and corners.
    static void StyleConfirmButton(iOS::UIButton& button);
    // The get-code style: the code button images, 10-point caps, 6-point corners.
    static void StyleCodeButton(iOS::UIButton& button, const std::string& title);
    // The text of a field that may be gone.
    static std::string Text(const std::weak_ptr<iOS::UITextField>& field);
    static void SetText(const std::weak_ptr<iOS::UITextField>& field, const std::string& text);

private:
    std::vector<int> observers_;
};

}  // namespace zt
