#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "resources/runtime/RenderTextureAtlas.h"

namespace zt {

class PBAtlasGroupConfig;
class PBAtlasLevel;

// The groups' configuration at one level and the atlases made from it, on
// first request; shared by both forms of the atlas manager.
class AtlasGroups {
public:
    // Drops every atlas and reads the configuration again.
    void Load();
    // None when the configuration has no level entry for the group.
    RenderTextureAtlas* GetAtlas(const std::string& group);
    const PBAtlasLevel* GetAtlasLevel(const std::string& group) const;
    void Clear() { atlases.clear(); }

    int level = 0;
    const PBAtlasGroupConfig* config = nullptr;
    std::map<std::string, std::unique_ptr<RenderTextureAtlas>> atlases;
};

// The icon groups' configuration and one atlas per group, made on first
// request and kept for the run.
class AtlasManager {
public:
    static constexpr const char* ConfigName = "PBAtlasGroupConfig";

    // Reads the group configuration and hands the icon widgets their atlas loader.
    static void Init();
    static bool inited() { return State().inited; }
    // None for an empty name.
    static RenderTextureAtlas* LoadRenderTextureAtlas(const std::string& group);
    // None when the configuration has no level entry for the group.
    static RenderTextureAtlas* GetAtlas(const std::string& group) { return State().groups.GetAtlas(group); }
    static const PBAtlasLevel* GetAtlasLevel(const std::string& group) {
        return State().groups.GetAtlasLevel(group);
    }
    // The icon loader of every atlas: the UI resource manager's icons.
    static void LoadIcon(const std::string& path, const CustomLoaderCallbackDelegate& firstCallback,
                         const CustomLoaderCallbackDelegate& finalCallback);
    static void Clear() { State().groups.Clear(); }
    static void ReleaseAllAtlas() { Clear(); }

    static int level() { return State().groups.level; }
    static const PBAtlasGroupConfig* config() { return State().groups.config; }

private:
    struct Data {
        bool inited = false;
        AtlasGroups groups;
    };
    static Data& State();
};

namespace mgr {

// The same manager as a plain feature manager over its own atlases; the game
// starts the static form, this one only when asked for.
class AtlasManager : public Singleton<AtlasManager> {
public:
    void Clear() override { ReleaseAllAtlas(); }

    void Init();
    RenderTextureAtlas* LoadRenderTextureAtlas(const std::string& group);
    RenderTextureAtlas* GetAtlas(const std::string& group) { return groups_.GetAtlas(group); }
    const PBAtlasLevel* GetAtlasLevel(const std::string& group) const { return groups_.GetAtlasLevel(group); }
    void ReleaseAllAtlas() { groups_.Clear(); }

    int level() const { return groups_.level; }
    const PBAtlasGroupConfig* config() const { return groups_.config; }

private:
    AtlasGroups groups_;
};

}  // namespace mgr

// Per-level settings by group name. Nothing in the game consults them.
struct GroupSettings {
    using Levels = std::shared_ptr<std::vector<GroupSettings>>;

    // Keeps what is there under the name.
    static void AddGroup(const std::string& name, Levels settings);
    // The entry at `level`; none for an unknown name, a missing array or a
    // level outside it.
    static const GroupSettings* GetGroupSettings(const std::string& name);

    inline static int level = 0;

private:
    static std::map<std::string, Levels>& Groups();
};

}  // namespace zt
