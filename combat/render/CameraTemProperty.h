#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Color.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace zt {

// The portrait framing of one model as stored in its file. The file is our
// own fixed record: a magic, a version, the float and flag counts, then that
// many little-endian floats and one byte per flag. Anything else is refused.
struct CameraTemProperty {
    static constexpr char kMagic[4] = {'Z', 'T', 'C', 'F'};
    static constexpr std::uint32_t kVersion = 1;
    static constexpr std::uint32_t kFloatCount = 51;
    static constexpr std::uint32_t kFlagCount = 5;
    static constexpr std::size_t kFileSize = 16 + kFloatCount * 4 + kFlagCount;

    engine::Vector3 headCameraPos = engine::Vector3::zero();
    engine::Quaternion headCameraRot = engine::Quaternion::identity();
    bool headCameraIsProjection = false;
    float headCameraOrthoGraphicSize = 8.5f;
    engine::Vector3 halfCameraPos = engine::Vector3::zero();
    engine::Quaternion halfCameraRot = engine::Quaternion::identity();
    bool halfCameraIsProjection = false;
    float halfCameraOrthoGraphicSize = 8.5f;
    float halfRenderOffsetX = 0.0f;
    engine::Vector3 fullCameraPos = engine::Vector3::zero();
    engine::Quaternion fullCameraRot = engine::Quaternion::identity();
    bool fullCameraIsProjection = false;
    float fullCameraProjFov = 60.0f;
    float fullCameraOrthoGraphicSize = 8.5f;
    int fullRenderWidth = 300;
    int fullRenderHeight = 300;
    engine::Vector3 modelPosition = engine::Vector3::zero();
    engine::Vector3 modelRotation = engine::Vector3::zero();
    float modelSize = 160.0f;
    bool isOpenShadow = false;
    engine::Vector3 shadowLightDir = engine::Vector3::zero();
    bool isOpenLight = false;
    engine::Color lightColor = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    engine::Quaternion lightDir = engine::Quaternion(1.0f, 1.0f, 1.0f, 0.0f);
    float intensity = 0.4f;
    float bounceIntensity = 1.34f;
    engine::Vector3 modelScale = engine::Vector3::one();

    std::string Encode() const;
    // Null for anything but one whole record of this version.
    static std::optional<CameraTemProperty> Decode(std::string_view bytes);

    // Written whole through a temporary file and a rename.
    bool Save(const std::string& path) const;
    // False (record untouched) for a missing, unreadable or foreign file.
    static bool LoadFile(const std::string& path, CameraTemProperty& record);
};

}  // namespace zt
