#pragma once

#include <functional>
#include <memory>

#include "platform/ios/CGGeometry.h"
#include "platform/ios/UIButton.h"
#include "platform/ios/UILabel.h"
#include "platform/ios/UIView.h"

namespace zt {

// The suggestion to bind a guest account after a guest sign-in: a
// full-screen backdrop (20 % black) holding the panel of the layout
// "HbAlertView" (text, confirm, cancel and a tick box). Confirm reports 0,
// cancel 1 and, with the box ticked, turns the suggestion off for good
// (the user default "openAlert" = "close"); either closes the alert.
class HbAlertView : public iOS::UIView {
public:
    using Delegate = std::function<void(HbAlertView& alert, int buttonIndex)>;
    static constexpr const char* LayoutName = "HbAlertView";
    static constexpr double HideSeconds = 0.2;

    // The screen centre and rectangle for the configured orientation.
    iOS::CGPoint screenCenter;
    iOS::CGRect screenSize;
    bool selected = false;
    std::weak_ptr<iOS::UILabel> textLabel;
    std::weak_ptr<iOS::UIButton> cancelBtn;
    std::weak_ptr<iOS::UIButton> ensureBtn;
    std::weak_ptr<iOS::UIButton> selectedBtn;
    Delegate delegate;
    // On the panel: the backdrop that holds it.
    std::weak_ptr<HbAlertView> contentView;

    // The backdrop, with the panel framed by `frame` at the screen centre.
    // Null when the layout cannot be loaded.
    static std::shared_ptr<HbAlertView> initWithFrame_andDelegate(const iOS::CGRect& frame, Delegate delegate);
    // Registers the default layout unless one is registered.
    static void RegisterLayout();

    void resetCenterAndSize();
    std::shared_ptr<HbAlertView> createContentView();
    // On the backdrop: over the top-most presented controller's view.
    void show();
    // On the panel: shrinks to 0.7 and fades the backdrop in 0.2 s, then the backdrop goes.
    void hide();
    // The panel of a backdrop.
    std::shared_ptr<HbAlertView> panel() const;

    void ensureBtnClick(iOS::UIControl& sender);
    void cancelBtnClick(iOS::UIControl& sender);
    void selectedBtnClick(iOS::UIControl& sender);

    // NO only when "openAlert" is "close".
    static bool status();
    // "open" (YES) or "close" (NO).
    static void saveStatus(bool open);
};

}  // namespace zt
