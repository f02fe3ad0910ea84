#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ClientEvent;
class UIRenderTextureAtlasIcon;

// The portrait template prefab's script: its image widget (child "Icon")
// draws a head; event 10030 redraws it with the player's own head.
class UIPortraitTemplate : public UIPanelBase {
public:
    static constexpr const char* PrefabName = "UIPortraitTemplate";
    static constexpr const char* IconPath = "Icon";

    void OnRegisterEvent() override;
    void Init(int depth, int size);
    void FlushIcon(int faceId, const std::string& id, bool grey);
    void ClearIcon();
    void OnFlushUserPortrait(const ClientEvent& e);
    // The image widget, found on first use.
    UIRenderTextureAtlasIcon* icon();
    // The key last given to the image (an address or a face id).
    const std::string& get_iconKey() const { return iconKey_; }

private:
    engine::Ref<UIRenderTextureAtlasIcon> icon_;
    std::string iconKey_;
};

// Put on a head icon widget's object: loads the portrait template once,
// as its child, and keeps the head to draw (values set before the template
// arrives are drawn when it does).
class PortraitToAdd : public engine::MonoBehaviour {
public:
    std::int32_t Depth = 4;
    std::int32_t PortraitSize = 80;

    void Awake() override;
    void OnPanelLoaded(const std::string& name, engine::GameObject* prefabObject);
    void Init(int depth, int size);
    void Flush();
    void FlushIcon(int faceId, const std::string& id, bool grey);
    void ClearIcon();
    UIPortraitTemplate* portraitTemplate() const { return template_.get(); }

private:
    engine::Ref<UIPortraitTemplate> template_;
    int faceId_ = 0;
    std::string portraitId_;
    bool grey_ = false;
};

}  // namespace zt
