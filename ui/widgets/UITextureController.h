#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace zt {

// Loads the texture of an interface picture by folder and name. Headless it
// keeps the last texture it was asked for.
class UITextureController : public engine::MonoBehaviour {
public:
    void SetTextureRes(const std::string& folderName, const std::string& textureName) {
        folder = folderName;
        texture = textureName;
    }
    std::string folder;
    std::string texture;
};

}  // namespace zt
