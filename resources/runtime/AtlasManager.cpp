/*
 * Hands out render texture atlases by group name, building each on first request from the
 * configured sizes and keeping it for later calls. Init loads the configuration and installs the
 * lookup used by the icons, so it has to run first. Two managers set that same lookup, and the one
 * initialised last serves the icons. A separate static table holds group settings by level.
 */
#include "resources/runtime/AtlasManager.h"

#include "config/XmlConfigManager.h"
#include "config/PBAtlasGroupConfig.h"
#include "platform/engine/StaticState.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"

namespace zt {

// The block is made once and reset in place, so the pointer captured by the hook stays valid.
AtlasManager::Data& AtlasManager::State() {
    static Data* data = [] {
        auto* made = new Data();
        engine::StaticState::AddResetHook([made] {
            // Atlases unregister from a checker that the world reset destroys with everything else.
            made->groups.Clear();
            *made = Data();
        });
        return made;
    }();
    return *data;
}

void AtlasGroups::Load() {
    // The map owns the atlases, so pointers handed out before a reload must not be used after it.
    atlases.clear();
    config = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<PBAtlasGroupConfig>(AtlasManager::ConfigName,
                                                                                        "AtlasManager");
}

const PBAtlasLevel* AtlasGroups::GetAtlasLevel(const std::string& group) const {
    if (!config) return nullptr;
    // An entry without the current level does not end the search, as a later one with the same key
    // may have it.
    for (const PBAtlasGroup& entry : config->atlas_groups()) {
        if (entry.key() != group) continue;
        for (const PBAtlasLevel& entryLevel : entry.level())
            if (entryLevel.value() == level) return &entryLevel;
    }
    return nullptr;
}

RenderTextureAtlas* AtlasGroups::GetAtlas(const std::string& group) {
    auto it = atlases.find(group);
    // The key is the group alone, so a change of level does not replace an atlas already made.
    if (it != atlases.end()) return it->second.get();
    const PBAtlasLevel* entry = GetAtlasLevel(group);
    if (!entry) return nullptr;
    auto atlas = std::make_unique<RenderTextureAtlas>(entry->atlaswidth(), entry->atlasheight(),
                                                      engine::RenderTextureFormat::ARGB32, entry->iconwidth(),
                                                      entry->iconheight(), 1, &AtlasManager::LoadIcon);
    // Taken before the move, which leaves the unique_ptr empty.
    RenderTextureAtlas* made = atlas.get();
    atlases.emplace(group, std::move(atlas));
    return made;
}

void AtlasManager::Init() {
    Data& data = State();
    data.groups.Load();
    data.inited = true;
    UIRenderTextureAtlasIcon::loadAtlas = &AtlasManager::LoadRenderTextureAtlas;
}

RenderTextureAtlas* AtlasManager::LoadRenderTextureAtlas(const std::string& group) {
    if (group.empty()) return nullptr;
    return GetAtlas(group);
}

void AtlasManager::LoadIcon(const std::string& path, const CustomLoaderCallbackDelegate& firstCallback,
                            const CustomLoaderCallbackDelegate& finalCallback) {
    UIResourceManager::GetInstance()->LoadIcon(path, firstCallback, finalCallback);
}

namespace mgr {

void AtlasManager::Init() {
    groups_.Load();
    // Through the instance, so a loader kept past a reset never reaches a dropped manager.
    UIRenderTextureAtlasIcon::loadAtlas = [](const std::string& group) {
        return GetInstance()->LoadRenderTextureAtlas(group);
    };
}

RenderTextureAtlas* AtlasManager::LoadRenderTextureAtlas(const std::string& group) {
    if (group.empty()) return nullptr;
    return GetAtlas(group);
}

}  // namespace mgr

std::map<std::string, GroupSettings::Levels>& GroupSettings::Groups() {
    static auto* groups = [] {
        auto* made = new std::map<std::string, Levels>();
        engine::StaticState::AddResetHook([made] {
            made->clear();
            level = 0;
        });
        return made;
    }();
    return *groups;
}

// The first settings under a name stay; adding the name again changes nothing.
void GroupSettings::AddGroup(const std::string& name, Levels settings) { Groups().try_emplace(name, std::move(settings)); }

const GroupSettings* GroupSettings::GetGroupSettings(const std::string& name) {
    auto it = Groups().find(name);
    if (it == Groups().end() || !it->second) return nullptr;
    // A level outside the list gives null, not the nearest entry: with three entries, 2 picks the
    // last and 3 finds nothing.
    if (level < 0 || static_cast<std::size_t>(level) >= it->second->size()) return nullptr;
    return &(*it->second)[static_cast<std::size_t>(level)];
}

}  // namespace zt
