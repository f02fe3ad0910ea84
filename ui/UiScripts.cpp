// The panel framework's script classes; each class's block lives in its own
// source, the header-only ones here.
#include "ui/UiScripts.h"

#include "platform/engine/ScriptRegistry.h"
#include "ui/UIListItem.h"
#include "ui/UIPanelBase.h"
#include "ui/ZtUIEventListener.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIPanelBase, engine::MonoBehaviour) {
    t.Method("OnStart", &UIPanelBase::OnStart);
    t.Method("OnShow", &UIPanelBase::OnShow);
    t.Method("OnClose", &UIPanelBase::OnClose);
}
ZT_SCRIPT(UIListItem, engine::MonoBehaviour) { t.Field("index", &UIListItem::index); }
ZT_SCRIPT(ZtUIEventListener, engine::MonoBehaviour) { t.Method("Click", &ZtUIEventListener::Click); }

ZT_SCRIPT(UIButton, engine::MonoBehaviour) { t.Property("isEnabled", &UIButton::isEnabled, &UIButton::set_isEnabled); }
ZT_SCRIPT(UILabel, engine::MonoBehaviour) { t.Property("text", &UILabel::text, &UILabel::set_text); }

void RegisterUiScripts(engine::ScriptRegistration& r) {
    ZT_USE_SCRIPT(r, UIPanelBase);
    ZT_USE_SCRIPT(r, UIListItem);
    ZT_USE_SCRIPT(r, ZtUIEventListener);
    ZT_USE_SCRIPT(r, UIListView);
    ZT_USE_SCRIPT(r, UIButton);
    ZT_USE_SCRIPT(r, UILabel);
}

}  // namespace zt
