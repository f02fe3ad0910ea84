#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/widgets/UITexture.h"
#include "ui/widgets/UITexturePolygonClip.h"

namespace zt {

class RenderTextureAtlas;

// Turns a group name into its atlas (none when the group has no configuration).
using LoadRenderTextureAtlas = std::function<RenderTextureAtlas*(const std::string& group)>;

// Shows one icon of its group's atlas on the texture widgets of its object.
// While enabled it holds exactly one reference on the icon, none while disabled.
class UIRenderTextureAtlasIcon : public engine::MonoBehaviour {
public:
    static constexpr const char* DefaultGroup = "Common";
    // Set by AtlasManager::Init.
    inline static LoadRenderTextureAtlas loadAtlas;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // An empty path gives the shown icon back and shows nothing new.
    void SetIcon(const std::string& path);
    // Pure green when gray: the atlas shader reads the vertex colour.
    void SetGray(bool gray);
    void set_fillAmount(float amount);
    const std::string& Group() const { return group; }
    void set_Group(const std::string& value);
    RenderTextureAtlas* atlas();
    void SetDepth(int depth);
    int GetDepth() const;
    int GetWidth() const;
    UITexture* texture() const { return texture_.get(); }
    UITexturePolygonClip* texturePolygonClip() const { return texturePolygonClip_.get(); }
    const std::string& iconPath() const { return iconPath_; }

    std::string group = DefaultGroup;

private:
    bool TakeIcon();
    void GiveBack();

    RenderTextureAtlas* atlas_ = nullptr;
    std::string iconPath_;
    // The reference this widget holds on `iconPath_` in its atlas.
    bool held_ = false;
    engine::Ref<UITexture> texture_;
    engine::Ref<UITexturePolygonClip> texturePolygonClip_;
};

}  // namespace zt
