#pragma once

#include <string>

namespace zt {

// What the loading facade knows about bundles: how a resource name and a
// folder kind become the path the loaders read (and the manifest names).
// Kinds 0 to 13 have folders of their own (ResourceConst::KindFolders);
// scenes (5) and scene configuration (6) always come from bundles.
class BundleDependcies {
public:
    // The bundle path in bundle mode or for kinds 5 and 6, else the resource path.
    static std::string GetPath(const std::string& name, int kind);
    // "{folder}/{lower name}{suffix}" for kinds 0 to 13, the lower name for
    // other kinds, the name unchanged when empty or for kind -1. A name that
    // could lead out of the bundle folder gives empty, with a logged error.
    static std::string GetBundleResPath(const std::string& name, int kind);
    // "{folder}/{name}" in the name's own case for kinds 0 to 13 except 5
    // and 6; the name unchanged otherwise. Refused names give empty.
    static std::string GetResourcePath(const std::string& name, int kind);
};

}  // namespace zt
