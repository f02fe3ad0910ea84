#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/AsciiText.h"

namespace zt {

// The names of the bundle layout. The bundle builders of the tests and of
// `ztdemo prepare` include this header too: a bundle's path must be the name
// the manifest gives it, so both sides take it from here.
class ResourceConst {
public:
    // 1: asset bundles; 0: the engine's Resources folders.
    static constexpr int LoadMode = 1;
    static constexpr std::string_view BundleFolder = "bundles";
    static constexpr std::string_view ConfFolder = "conf";
    static constexpr std::string_view BundleSuffix = ".bundle";
    static constexpr std::string_view ResourcePrefix = "Resources/";

    // Folder of each folder kind 0 to 13.
    static constexpr int FolderKindCount = 14;
    static constexpr std::array<std::string_view, FolderKindCount> KindFolders = {
        "effect", "ui", "icon", "sound", "cutscene", "scene", "sceneconf",
        "model", "mesh", "material", "bone", "animation", "avatar", "actorres"};
    // The packaging table: kinds 3, an unused folder, 4, 0, 10, 7, 8, 9, 11, 13, 12, 1, 2.
    static constexpr std::array<std::string_view, 13> FolderTable = {
        "sound", "shared", "cutscene", "effect", "bone", "model", "mesh",
        "material", "animation", "actorres", "avatar", "ui", "icon"};

    static int get_LoadMode() { return LoadMode; }
    static std::string get_BundleFolder() { return std::string(BundleFolder); }

    // "{folder}/{lower name}{suffix}"; kinds outside 0 to 13 give the lower name alone.
    static std::string BundlePathOf(int kind, std::string_view name) {
        std::string lower = AsciiLower(std::string(name));
        if (kind < 0 || kind >= FolderKindCount) return lower;
        return std::string(KindFolders[kind]) + "/" + lower + std::string(BundleSuffix);
    }
    static std::string get_bundleShader() { return "shaders" + std::string(BundleSuffix); }
    static std::string get_bundleSceneConf() {
        return std::string(KindFolders[6]) + "/sceneconfs" + std::string(BundleSuffix);
    }
    static std::string GetResourcePath(std::string_view name) { return std::string(ResourcePrefix) + std::string(name); }
};

// A class of constants the packaging keeps beside the others; it holds none.
class CorvelConst {};

}  // namespace zt
