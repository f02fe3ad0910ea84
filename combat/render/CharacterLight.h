#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Vector4.h"

namespace zt {

// A character model's own two-light shading: one of three shaders on the
// model's skinned mesh material, fed two light colours, two directions and a
// self-illumination value.
class CharacterLight : public engine::MonoBehaviour {
public:
    static constexpr const char* ShaderNames[3] = {"ZT/CharacterLight", "ZT/CharacterLightRim",
                                                   "ZT/CharacterLightFlat"};

    engine::Color lightColor0 = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    engine::Color lightColor1 = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    engine::Vector4 lightDir0 = engine::Vector4(0.0f, 0.0f, 1.0f, 0.0f);
    engine::Vector4 lightDir1 = engine::Vector4(0.0f, 0.0f, -1.0f, 0.0f);
    float SelfIllum = 0.0f;
    engine::MaterialPtr lightMaterial;

    int ShowType() const { return showType_; }
    // Another value changes the shader; 0 to 2 only, others keep it.
    void set_ShowType(int type);

    void Start() override { openLight(); }
    void openLight();
    void changeShader();
    void updateMaterial();

    static engine::ShaderPtr LightShader(int type);

private:
    int showType_ = 0;
};

}  // namespace zt
