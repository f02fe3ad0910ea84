#include "native/account/screens/RvAccountScreens.h"

#include "native/account/screens/RvLoginView.h"
#include "native/account/views/RvServiceRuleView.h"

namespace zt {

void RvAccountScreens::RegisterLayouts() {
    RvLoginView::RegisterLayout();
    RvEntranceView::RegisterLayout();
    RvRegistBg::RegisterLayout();
    RvPhoneRegistView::RegisterLayout();
    RvResetPasswordView::RegisterLayout();
    RvResetPassword::RegisterLayout();
    RvAlterPassword::RegisterLayout();
    RvBindAccountView::RegisterLayout();
    RvUserCenterView::RegisterLayouts();
    RvModifyIdInfos::RegisterLayout();
    RvBindingMobilePhoneView::RegisterLayout();
    RvCertificationView::RegisterLayout();
    RvServiceRuleView::RegisterLayout();
    HbNoticeView::RegisterLayout();
}

}  // namespace zt
