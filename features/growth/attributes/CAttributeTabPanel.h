#pragma once

#include "ui/framework/UIPanelBase.h"

namespace zt {

// The role window's attribute page. For now it counts its refreshes and
// closings; the attribute lines come with the growth features.
class CAttributeTabPanel : public UIPanelBase {
public:
    void FlushAttributeTabPanel() { ++flushes; }
    void OnClosePanel() { ++closings; }
    int flushes = 0;
    int closings = 0;
};

}  // namespace zt
