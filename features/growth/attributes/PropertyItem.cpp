#include "features/growth/attributes/PropertyItem.h"

#include "config/ConfGuildActivity.h"
#include "features/guild/GuildController.h"
#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(PropertyItem, engine::MonoBehaviour) {}

void PropertyItem::OnClickLearn() {
    if (slotDetail) Singleton<GuildController>::GetInstance()->SendJJTLearnRequest(slotDetail->id());
}

}  // namespace zt
