#pragma once

#include "native/account/screens/HbNoticeView.h"
#include "native/account/screens/RvAlterPassword.h"
#include "native/account/screens/RvBindAccountView.h"
#include "native/account/screens/RvBindingMobilePhoneView.h"
#include "native/account/screens/RvBBSView.h"
#include "native/account/screens/RvCertificationView.h"
#include "native/account/screens/RvCertificationViewController.h"
#include "native/account/screens/RvEntranceView.h"
#include "native/account/screens/RvFastRegistView.h"
#include "native/account/screens/RvModifyIdInfos.h"
#include "native/account/screens/RvPhoneRegistView.h"
#include "native/account/screens/RvRegistBg.h"
#include "native/account/screens/RvResetPassword.h"
#include "native/account/screens/RvResetPasswordView.h"
#include "native/account/screens/RvUserCenterView.h"

namespace zt {

struct RvAccountScreens {
    // Registers the default layouts of the account screens (and of the terms
    // page) unless one is registered under the name.
    static void RegisterLayouts();
};

}  // namespace zt
