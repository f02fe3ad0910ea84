/*
 * Shows one branch type as an icon and a text: Awake looks up the two widgets, and Show asks the
 * controller for that type's sprite name and text.
 */
#include "features/growth/tianming/UITianMingTypeInfo.h"

#include <string>

#include "features/growth/tianming/TianMingController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UITianMingTypeInfo, engine::MonoBehaviour) {}

void UITianMingTypeInfo::Awake() {
    icon = ObjectCommon::GetChildComponent<UIRenderTextureAtlasIcon>(gameObject(), IconPath);
    label = ObjectCommon::GetChildComponent<UILabel>(gameObject(), LabelPath);
}

void UITianMingTypeInfo::Show(std::int32_t type) {
    std::string sprite, info;
    SingleBase<TianMingController>::GetInstance()->GetSpriteNameAndInfo(type, sprite, info);
    // The widgets are checked separately, so a missing icon does not keep the text from being
    // updated.
    if (UIRenderTextureAtlasIcon* view = icon.get()) view->SetIcon(sprite);
    if (UILabel* text = label.get()) text->set_text(info);
}

}  // namespace zt
