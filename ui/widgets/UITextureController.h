#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Texture.h"

namespace zt {

class UITexture;

// Shows a texture resource, named by folder and name, on the object's
// UITexture. The texture comes from the interface texture cache and goes
// back to it when replaced or when the object goes, so the cache can count
// and release it.
class UITextureController : public engine::MonoBehaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    // The same folder and name again keeps what is shown (or loading).
    void SetTextureRes(const std::string& path, const std::string& name);
    void LoadCallBack(std::shared_ptr<engine::Texture2D> texture);
    // Gives the current texture back to the cache and empties the widget.
    void ClearTexture();

    engine::Ref<UITexture> uiTexture;
    std::string textureName;
    std::string texturePath;
};

}  // namespace zt
