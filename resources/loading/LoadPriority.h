#pragma once

namespace zt {

// The resource type of a request: the kind of resource and its loading
// priority at once (a smaller value starts first). Valid values are 0 to 18.
class LoadPriority {
public:
    static constexpr int CutsceneCamera = 0;
    static constexpr int CutsceneRes = 1;
    static constexpr int Scene = 2;
    static constexpr int SceneConf = 3;
    static constexpr int PathBlock = 4;
    static constexpr int UIPanel = 5;
    static constexpr int Actor = 6;
    static constexpr int SceneNode = 8;
    static constexpr int Audio = 9;
    static constexpr int Particle = 10;
    static constexpr int Icon = 11;
    static constexpr int UITexture = 12;
    static constexpr int Texture = 13;
    static constexpr int Manifest = 16;
    static constexpr int Shader = 17;
    static constexpr int Count = 19;
};

}  // namespace zt
