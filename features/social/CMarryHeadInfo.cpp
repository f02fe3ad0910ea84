/*
 * Fills one partner's block from either of two player records. Awake must run first to find the
 * three children; the other methods skip any child that wasn't found, so an incomplete block still
 * shows its remaining parts.
 */
#include "features/social/CMarryHeadInfo.h"

#include "features/social/PortraitManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "protocol/records/player.pb.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(CMarryHeadInfo, engine::MonoBehaviour) {}

void CMarryHeadInfo::Awake() {
    engine::GameObject* root = gameObject();
    name_ = ObjectCommon::GetChildUILabel(root, NamePath);
    icon_ = ObjectCommon::GetChildComponent<UIRenderTextureAtlasIcon>(root, IconPath);
    agreed_ = ObjectCommon::GetChild(root, AgreedPath);
}

void CMarryHeadInfo::DefaultShow() {
    if (engine::GameObject* mark = agreed_.get()) mark->SetActive(false);
    if (name_) name_->set_text("");
    if (icon_) icon_->SetIcon("");
}

void CMarryHeadInfo::Flush(const pb::PBPlayerMainData* data, bool agreed) {
    if (!data) {
        DefaultShow();
        return;
    }
    if (name_) name_->set_text(data->name());
    if (icon_) PortraitManager::SetIcon(icon_, data->role_face(), data->portrait_id(), false);
    if (engine::GameObject* mark = agreed_.get()) mark->SetActive(agreed);
}

// A null record leaves the block as it is, whereas the other overload empties it. The agreed mark
// is controlled separately, through SetAgreeObj.
void CMarryHeadInfo::Flush(const pb::PBRoleMarryBase* base) {
    if (!base) return;
    if (name_) name_->set_text(base->partner_name());
    if (icon_) PortraitManager::SetIcon(icon_, base->role_face(), base->portrait_id(), false);
}

void CMarryHeadInfo::SetAgreeObj(bool agreed) {
    engine::GameObject* mark = agreed_.get();
    // Touches the object only when its state really changes, so repeated calls with the same value
    // do nothing.
    if (mark && mark->activeSelf() != agreed) mark->SetActive(agreed);
}

}  // namespace zt
