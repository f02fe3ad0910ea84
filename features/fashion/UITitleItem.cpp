/*
 * Draws a title's name and icon in one of three layouts chosen by the config's name type: text
 * only, icon only, or both together. The last one switches the icon off and lets Update switch it
 * on again in a later call.
 */
#include "features/fashion/UITitleItem.h"

#include "config/ConfTitle.h"
#include "features/fashion/TitleInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UISprite.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UITitleItem, engine::MonoBehaviour) {}

namespace {
constexpr int TitleNameText = 0;
constexpr int TitleNameIcon = 1;
}  // namespace

void UITitleItem::Init() {
    if (initialized_) return;
    initialized_ = true;
    nameLabel = ObjectCommon::GetChildComponent<UILabel>(gameObject(), NamePath);
    icon = ObjectCommon::GetChildComponent<UISprite>(gameObject(), IconPath);
    if (icon) {
        // Read once, before Flush first changes the icon, so the combined layout can return to
        // these values.
        iconLeftOffset = icon->leftAnchor.absolute;
        iconRightOffset = icon->rightAnchor.absolute;
    }
}

// Can be called before Awake, as it runs Init itself. A null entry changes nothing; an entry
// without a config row gets its name but keeps the previous layout.
void UITitleItem::Flush(const TitleInfo* entry) {
    Init();
    if (!entry) return;
    if (nameLabel) nameLabel->set_text(entry->ColoredTitleName(nullptr));
    const ConfTitle* conf = entry->get_TitleConf();
    if (!icon || !conf) return;
    icon->set_spriteName(conf->icon());
    // Both parts are shown again first, because an earlier Flush with another name type may have
    // hidden one of them.
    icon->gameObject()->SetActive(true);
    if (nameLabel) nameLabel->gameObject()->SetActive(true);
    switch (conf->name_type()) {
        case TitleNameText:
            icon->gameObject()->SetActive(false);
            break;
        case TitleNameIcon:
            if (nameLabel) nameLabel->gameObject()->SetActive(false);
            icon->MakePixelPerfect();
            break;
        default:
            icon->leftAnchor.absolute = iconLeftOffset;
            icon->rightAnchor.absolute = iconRightOffset;
            // Only the component is disabled, the object stays active; Update enables it again
            // through the flag set here.
            icon->SetEnabled(false);
            enableIconNextFrame = true;
            break;
    }
}

void UITitleItem::Update() {
    if (!enableIconNextFrame) return;
    // Cleared at once, so the icon is re-enabled a single time per request.
    enableIconNextFrame = false;
    if (icon) icon->SetEnabled(true);
}

}  // namespace zt
