#pragma once

#include <map>
#include <memory>
#include <string>

#include "resources/runtime/RenderTextureAtlas.h"

namespace zt {

class PBAtlasGroupConfig;
class PBAtlasLevel;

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
    static RenderTextureAtlas* GetAtlas(const std::string& group);
    static const PBAtlasLevel* GetAtlasLevel(const std::string& group);
    // The icon loader of every atlas: the UI resource manager's icons.
    static void LoadIcon(const std::string& path, const CustomLoaderCallbackDelegate& firstCallback,
                         const CustomLoaderCallbackDelegate& finalCallback);
    static void Clear();
    static void ReleaseAllAtlas() { Clear(); }

    static int level() { return State().level; }
    static const PBAtlasGroupConfig* config() { return State().config; }

private:
    struct Data {
        bool inited = false;
        int level = 0;
        const PBAtlasGroupConfig* config = nullptr;
        std::map<std::string, std::unique_ptr<RenderTextureAtlas>> atlases;
    };
    static Data& State();
};

}  // namespace zt
