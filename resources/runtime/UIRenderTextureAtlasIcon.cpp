/*
 * Puts one icon of a group's atlas on the texture widgets of the object and keeps the atlas's
 * reference count in step with what is shown. SetIcon, set_Group, OnEnable and OnDisable all work
 * through TakeIcon and GiveBack, which share iconPath_ and held_. GiveBack releases by the current
 * path and atlas, so it has to run before either of them changes.
 */
#include "resources/runtime/UIRenderTextureAtlasIcon.h"

#include <exception>

#include "core/services/GameHost.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "resources/runtime/RenderTextureAtlas.h"

namespace zt {

ZT_SCRIPT(UIRenderTextureAtlasIcon, engine::MonoBehaviour) { t.Field("group", &UIRenderTextureAtlasIcon::group); }

void UIRenderTextureAtlasIcon::Awake() {
    texture_ = gameObject()->GetComponent<UITexture>();
    texturePolygonClip_ = gameObject()->GetComponent<UITexturePolygonClip>();
    // The atlas material brings its own shader.
    if (texture_ && texture_->mMaterial) texture_->mMaterial.reset();
}

RenderTextureAtlas* UIRenderTextureAtlasIcon::atlas() {
    // A null answer is not kept, so the loader is asked again on the next call until the group has
    // an atlas.
    if (!atlas_ && loadAtlas) atlas_ = loadAtlas(group);
    return atlas_;
}

void UIRenderTextureAtlasIcon::GiveBack() {
    RenderTextureAtlas* shown = atlas();
    if (!shown || !held_) return;
    // Cleared before the release, so a release that throws is logged and not tried a second time.
    held_ = false;
    try {
        shown->ReleaseIcon(iconPath_);
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("UIRenderTextureAtlasIcon: ") + error.what());
    }
}

bool UIRenderTextureAtlasIcon::TakeIcon() {
    RenderTextureAtlas* shown = atlas();
    if (!shown) return false;
    engine::MaterialPtr material;
    engine::Rect uv;
    // On failure held_ stays false and the widgets keep their earlier material; the next OnEnable
    // tries again.
    if (!shown->GetIcon(iconPath_, {}, material, uv)) return false;
    held_ = true;
    if (UITexture* widget = texture_.get()) {
        widget->set_material(material);
        widget->set_uvRect(uv);
    }
    if (UITexturePolygonClip* widget = texturePolygonClip_.get()) {
        widget->set_material(material);
        widget->set_uvRect(uv);
    }
    return true;
}

void UIRenderTextureAtlasIcon::SetIcon(const std::string& path) {
    if (!atlas()) return;
    // Only a widget the engine has enabled holds a reference: an enabled
    // component on an inactive object takes its icon when the object wakes.
    if (isActiveAndEnabled()) GiveBack();
    iconPath_ = path;
    if (!isActiveAndEnabled()) return;
    TakeIcon();
}

void UIRenderTextureAtlasIcon::OnEnable() {
    // held_ keeps a second reference from being taken on an icon this component already holds.
    if (!iconPath_.empty() && !held_) TakeIcon();
}

void UIRenderTextureAtlasIcon::OnDisable() {
    if (!services::GameHost().running()) return;
    GiveBack();
}

void UIRenderTextureAtlasIcon::set_Group(const std::string& value) {
    if (value == group) return;
    // Copied because SetIcon({}) overwrites iconPath_. That call must come before the group
    // changes, while atlas() still returns the atlas that counted the reference.
    const std::string shown = iconPath_;
    SetIcon({});
    group = value;
    atlas_ = nullptr;
    SetIcon(shown);
}

void UIRenderTextureAtlasIcon::SetGray(bool gray) {
    const engine::Color color = gray ? engine::Color(0.0f, 1.0f, 0.0f, 1.0f) : engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    if (texture_) texture_->set_color(color);
    if (texturePolygonClip_) texturePolygonClip_->set_color(color);
}

void UIRenderTextureAtlasIcon::set_fillAmount(float amount) {
    if (texture_) texture_->set_fillAmount(amount);
}

void UIRenderTextureAtlasIcon::SetDepth(int depth) {
    if (texture_) texture_->set_depth(depth);
    if (texturePolygonClip_) texturePolygonClip_->set_depth(depth);
}

int UIRenderTextureAtlasIcon::GetDepth() const {
    // The plain texture wins when the object has both widgets.
    if (texture_) return texture_->depth();
    if (texturePolygonClip_) return texturePolygonClip_->depth();
    return 0;
}

int UIRenderTextureAtlasIcon::GetWidth() const {
    if (texture_) return texture_->width();
    if (texturePolygonClip_) return texturePolygonClip_->width();
    return 0;
}

}  // namespace zt
