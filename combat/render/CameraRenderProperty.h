/*
 * Holds the framing of a character's portrait shots as plain component data, with defaults that
 * apply until something writes to them. The component has no behaviour of its own. Its fields
 * match those of CameraTemProperty by name and type, so values can be carried across one by one in
 * either direction.
 */
#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace zt {

// The portrait framing kept on a character model: camera placement per shot
// (head, half body, full body), the model's pose and the key light.
class CameraRenderProperty : public engine::MonoBehaviour {
public:
    static constexpr bool CopyOnInstantiate = true;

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
    // A default CameraTemProperty starts at 300 by 300, so a fresh component and a fresh record
    // differ here.
    int fullRenderWidth = 600;
    int fullRenderHeight = 600;
    engine::Vector3 modelPosition = engine::Vector3::zero();
    engine::Vector3 modelRotation = engine::Vector3::zero();
    float modelSize = 160.0f;
    bool isOpenShadow = false;
    // Also differs from the record's default, which is the zero vector.
    engine::Vector3 shadowLightDir = engine::Vector3(45.0f, 235.0f, -20.0f);
    bool isOpenLight = false;
    engine::Color lightColor = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    // Identity here, while a default record holds (1, 1, 1, 0).
    engine::Quaternion lightDir = engine::Quaternion::identity();
    float intensity = 0.4f;
    float bounceIntensity = 1.34f;
    engine::Vector3 modelScale = engine::Vector3::one();
};

}  // namespace zt
