#include "resources/runtime/AtlasManager.h"

#include "config/XmlConfigManager.h"
#include "config/PBAtlasGroupConfig.h"
#include "platform/engine/StaticState.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"

namespace zt {

AtlasManager::Data& AtlasManager::State() {
    static Data* data = [] {
        auto* made = new Data();
        engine::StaticState::AddResetHook([made] {
            // Atlases unregister from a checker that the world reset destroys with everything else.
            made->atlases.clear();
            *made = Data();
        });
        return made;
    }();
    return *data;
}

void AtlasManager::Init() {
    Data& data = State();
    data.atlases.clear();
    data.config = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<PBAtlasGroupConfig>(ConfigName, "AtlasManager");
    data.inited = true;
    UIRenderTextureAtlasIcon::loadAtlas = &AtlasManager::LoadRenderTextureAtlas;
}

RenderTextureAtlas* AtlasManager::LoadRenderTextureAtlas(const std::string& group) {
    if (group.empty()) return nullptr;
    return GetAtlas(group);
}

const PBAtlasLevel* AtlasManager::GetAtlasLevel(const std::string& group) {
    const Data& data = State();
    if (!data.config) return nullptr;
    for (const PBAtlasGroup& entry : data.config->atlas_groups()) {
        if (entry.key() != group) continue;
        for (const PBAtlasLevel& level : entry.level())
            if (level.value() == data.level) return &level;
    }
    return nullptr;
}

RenderTextureAtlas* AtlasManager::GetAtlas(const std::string& group) {
    Data& data = State();
    auto it = data.atlases.find(group);
    if (it != data.atlases.end()) return it->second.get();
    const PBAtlasLevel* level = GetAtlasLevel(group);
    if (!level) return nullptr;
    auto atlas = std::make_unique<RenderTextureAtlas>(level->atlaswidth(), level->atlasheight(),
                                                      engine::RenderTextureFormat::ARGB32, level->iconwidth(),
                                                      level->iconheight(), 1, &AtlasManager::LoadIcon);
    RenderTextureAtlas* made = atlas.get();
    data.atlases.emplace(group, std::move(atlas));
    return made;
}

void AtlasManager::LoadIcon(const std::string& path, const CustomLoaderCallbackDelegate& firstCallback,
                            const CustomLoaderCallbackDelegate& finalCallback) {
    UIResourceManager::GetInstance()->LoadIcon(path, firstCallback, finalCallback);
}

void AtlasManager::Clear() { State().atlases.clear(); }

}  // namespace zt
