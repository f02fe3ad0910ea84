/*
 * Keeps material texture descriptions in memory and mirrors them in a JSON text. Adding a material
 * appends to both lists and rewrites the whole text; SerialData goes the other way and rebuilds
 * the descriptions from the text, but not the materials. Both directions use the same keys, and
 * both swallow standard exceptions.
 */
#include "world/environment/SceneMatRef.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "core/JsonExport.h"
#include "core/JsonNode.h"
#include "core/JsonParser.h"

namespace zt {

namespace {
// Used by writer and reader alike: text saved under other keys would read back as empty lists or
// empty strings.
constexpr const char* PropertiesKey = "properties";
constexpr const char* PropertyNameKey = "propertyName";
constexpr const char* TextureNameKey = "textureName";

std::string Text(const JsonNode* node, const char* key) {
    const JsonNode* value = node ? node->get_Item(key) : nullptr;
    return value ? value->GetStringValue("") : std::string();
}
}  // namespace

void SceneMatRef::AddMaterial(const engine::MaterialPtr& material, const MaterialTextureData* data) {
    // Checked before either list grows, so a call adds to both or to neither.
    if (!material || !data || std::find(matList.begin(), matList.end(), material) != matList.end()) return;
    matList.push_back(material);
    textureDataList.push_back(*data);
    try {
        JsonNode root;
        for (const MaterialTextureData& entry : textureDataList) {
            JsonNode* item = root.NewArrayItem();
            JsonNode* properties = item->GetAttribute(PropertiesKey, true);
            for (const MaterialTexturePropertyData& property : entry.properties) {
                JsonNode* p = properties->NewArrayItem();
                p->GetAttribute(PropertyNameKey, true)->SetStringValue(property.propertyName);
                p->GetAttribute(TextureNameKey, true)->SetStringValue(property.textureName);
            }
        }
        dataBin = JsonExport::ExportJson(root);
    } catch (const std::exception&) {
        // The text stays what it was; the list in memory is still right.
    }
}

void SceneMatRef::SerialData() {
    try {
        JsonParser parser(dataBin);
        const JsonNode* root = parser.Decode();
        if (!root) return;
        // Filled apart and moved in at the end, so a failure halfway leaves the old list whole.
        std::vector<MaterialTextureData> list;
        for (int i = 0; i < root->get_ArraySize(); ++i) {
            const JsonNode* item = root->GetArrayItem(i);
            MaterialTextureData entry;
            if (const JsonNode* properties = item ? item->get_Item(PropertiesKey) : nullptr)
                for (int j = 0; j < properties->get_ArraySize(); ++j) {
                    const JsonNode* p = properties->GetArrayItem(j);
                    entry.properties.push_back({Text(p, PropertyNameKey), Text(p, TextureNameKey)});
                }
            // An item without properties still adds an empty entry, which keeps the positions in
            // line with the text.
            list.push_back(std::move(entry));
        }
        textureDataList = std::move(list);
    } catch (const std::exception&) {
        // An unreadable text keeps the list as it was.
    }
}

}  // namespace zt
