#pragma once

namespace zt {

// Atlas tables, made from the atlas configuration.
class AtlasManager {
public:
    static void Init() { inited_ = true; }
    static bool inited() { return inited_; }

private:
    inline static bool inited_ = false;
};

}  // namespace zt
