#include "native/account/views/HbAlertView.h"

#include "platform/ios/UserDefaults.h"

namespace zt {

bool HbAlertView::status() { return iOS::UserDefaults::standard().stringForKey("openAlert").value_or("") != "close"; }

void HbAlertView::saveStatus(bool open) {
    auto& defaults = iOS::UserDefaults::standard();
    defaults.setString("openAlert", open ? "open" : "close");
    defaults.synchronize();
}

}  // namespace zt
