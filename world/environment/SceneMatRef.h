#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"

namespace zt {

// One texture of a material as the scene pipeline described it.
struct MaterialTexturePropertyData {
    std::string propertyName;
    std::string textureName;
    bool operator==(const MaterialTexturePropertyData&) const = default;
};

struct MaterialTextureData {
    std::vector<MaterialTexturePropertyData> properties;
    bool operator==(const MaterialTextureData&) const = default;
};

// A scene's materials with a description of their textures, kept as a JSON
// text (`dataBin`) so that it survives serialization.
class SceneMatRef : public engine::MonoBehaviour {
public:
    std::vector<engine::MaterialPtr> matList;
    std::string dataBin;
    std::vector<MaterialTextureData> textureDataList;

    // Ignored for a missing material or data, or a material already listed.
    void AddMaterial(const engine::MaterialPtr& material, const MaterialTextureData* data);
    // Reads the list back from `dataBin`; unreadable text leaves it as it was.
    void SerialData();
    // Forgets the materials; the descriptions stay.
    void Clear() { matList.clear(); }
};

}  // namespace zt
