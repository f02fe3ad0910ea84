/*
 * Draws a head through a template prefab that arrives some time after it was asked for.
 * `PortraitToAdd` keeps the face id, portrait id and grey flag, and `Flush` passes them on once
 * `template_` is set, whichever of the values and the template comes first. `UIPortraitTemplate`
 * then turns them into an icon key for its image widget.
 */
#include "features/social/PortraitToAdd.h"

#include "core/ClientEventManager.h"
#include "features/social/PortraitManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UITexture.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "resources/runtime/UIResourceManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UITexturePolygonClip.h"
#include "world/entities/EntityManager.h"

namespace zt {

ZT_SCRIPT(UIPortraitTemplate, UIPanelBase) {}

// Callers begin with a call to this and test it, because it also fills the `icon_` that they use
// directly afterwards.
UIRenderTextureAtlasIcon* UIPortraitTemplate::icon() {
    if (!icon_) icon_ = ObjectCommon::AddChildComponent<UIRenderTextureAtlasIcon>(gameObject(), IconPath);
    return icon_.get();
}

void UIPortraitTemplate::OnRegisterEvent() {
    RegisterEvent(1, PortraitManager::FlushUserPortraitEvent,
                  EventDelegate(this, &UIPortraitTemplate::OnFlushUserPortrait, "OnFlushUserPortrait"));
}

// The plain texture and the clipped one get the same depth and a square size; either may be
// absent.
void UIPortraitTemplate::Init(int depth, int size) {
    if (!icon()) return;
    for (UIWidget* widget : {static_cast<UIWidget*>(icon_->texture()), static_cast<UIWidget*>(icon_->texturePolygonClip())}) {
        if (!widget) continue;
        widget->set_depth(depth);
        widget->SetDimensions(size, size);
    }
}

void UIPortraitTemplate::FlushIcon(int faceId, const std::string& id, bool grey) {
    if (!icon()) return;
    // With face 12, an id such as "a-3" (odd version) can give the photo's address, while "a-2" or
    // an empty id gives "12".
    iconKey_ = Singleton<PortraitManager>::GetInstance()->GetPortraitString(faceId, id);
    icon_->SetIcon(iconKey_);
    icon_->SetGray(grey);
}

void UIPortraitTemplate::ClearIcon() {
    if (!icon()) return;
    if (UITexture* texture = icon_->texture()) texture->set_mainTexture(nullptr);
    if (UITexturePolygonClip* clip = icon_->texturePolygonClip()) clip->set_mainTexture(nullptr);
}

// Face and id are read from the user's record, not from the event; without a record the present
// picture stays.
void UIPortraitTemplate::OnFlushUserPortrait(const ClientEvent&) {
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    const pb::PBPlayerMainData* data = user ? user->get_PlayerData() : nullptr;
    if (!data) return;
    FlushIcon(data->role_face(), data->portrait_id(), false);
}

void PortraitToAdd::Awake() {
    // The load may end after this component is gone, so the callback tests a `Ref` instead of
    // relying on a bare `this`.
    engine::Ref<PortraitToAdd> self(this);
    MonoBehaviourSingle<UIResourceManager>::GetInstance()->LoadPanel(
        UIPortraitTemplate::PrefabName,
        [self](const std::string& name, engine::GameObject* object) {
            if (self) self->OnPanelLoaded(name, object);
        },
        false);
}

void PortraitToAdd::OnPanelLoaded(const std::string&, engine::GameObject* prefabObject) {
    if (!prefabObject) return;
    engine::Transform* t = prefabObject->transform();
    t->SetParent(transform(), false);
    t->SetLocalScale(engine::Vector3::one());
    t->SetLocalPosition(engine::Vector3::zero());
    prefabObject->SetActive(true);
    // Must be set before `Flush`, which draws nothing without a template.
    template_ = ObjectCommon::GetComponentAddIfNotExist<UIPortraitTemplate>(prefabObject);
    Flush();
}

void PortraitToAdd::Init(int depth, int size) {
    Depth = depth;
    PortraitSize = size;
    if (template_) template_->Init(depth, size);
}

void PortraitToAdd::Flush() {
    // Face 0 with an empty id is the state before the first head and after `ClearIcon`; it leaves
    // the picture as it is.
    if (faceId_ == 0 && portraitId_.empty()) return;
    if (!template_) return;
    // Repeated here because `Init` may have run before the template arrived, when it could only
    // store the values.
    template_->Init(Depth, PortraitSize);
    template_->FlushIcon(faceId_, portraitId_, grey_);
}

void PortraitToAdd::FlushIcon(int faceId, const std::string& id, bool grey) {
    faceId_ = faceId;
    portraitId_ = id;
    grey_ = grey;
    Flush();
}

// The kept values are reset as well, so a template that arrives later does not draw the cleared
// head.
void PortraitToAdd::ClearIcon() {
    faceId_ = 0;
    portraitId_.clear();
    grey_ = false;
    if (template_) template_->ClearIcon();
}

}  // namespace zt
