// The widget kit's script classes, under the names prefab data and the binder use.
#include "platform/widgets/WidgetScripts.h"

#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/UIPlaySound.h"
#include "platform/widgets/UIToggle.h"

namespace zt {

ZT_SCRIPT(UIToggle, engine::MonoBehaviour) {}
ZT_SCRIPT(UISlider, engine::MonoBehaviour) {}
ZT_SCRIPT(UISprite, engine::MonoBehaviour) {}
ZT_SCRIPT(UIPlaySound, engine::MonoBehaviour) {}
ZT_SCRIPT(TweenScale, engine::MonoBehaviour) {}

void RegisterWidgetScripts(engine::ScriptRegistration& r) {
    ZT_USE_SCRIPT(r, UIToggle);
    ZT_USE_SCRIPT(r, UISlider);
    ZT_USE_SCRIPT(r, UISprite);
    ZT_USE_SCRIPT(r, UIPlaySound);
    ZT_USE_SCRIPT(r, TweenScale);
}

}  // namespace zt
