#include "combat/render/CameraRenderProperty.h"

#include "platform/engine/ScriptRegistry.h"

namespace engine {

// Rotations are kept as their four components, as prefab data writes them.
// Only this file reads or writes a rotation field.
template <>
struct FieldTraits<Quaternion> {
    static constexpr FieldKind kind = FieldKind::Vector4;
    static std::string ElementType() { return {}; }
    static bool Read(const SerializedValue& v, Quaternion& out) {
        if (v.dimensions() != 4) return false;
        const auto& c = v.components();
        out = Quaternion(c[0], c[1], c[2], c[3]);
        return true;
    }
    static SerializedValue Write(const Quaternion& in) { return SerializedValue::Vector({in.x, in.y, in.z, in.w}, 4); }
};

}  // namespace engine

namespace zt {

ZT_SCRIPT(CameraRenderProperty, engine::MonoBehaviour) {
    using P = CameraRenderProperty;
    t.Field("headCameraPos", &P::headCameraPos).Field("headCameraRot", &P::headCameraRot);
    t.Field("headCameraIsProjection", &P::headCameraIsProjection);
    t.Field("headCameraOrthoGraphicSize", &P::headCameraOrthoGraphicSize);
    t.Field("halfCameraPos", &P::halfCameraPos).Field("halfCameraRot", &P::halfCameraRot);
    t.Field("halfCameraIsProjection", &P::halfCameraIsProjection);
    t.Field("halfCameraOrthoGraphicSize", &P::halfCameraOrthoGraphicSize);
    t.Field("halfRenderOffsetX", &P::halfRenderOffsetX);
    t.Field("fullCameraPos", &P::fullCameraPos).Field("fullCameraRot", &P::fullCameraRot);
    t.Field("fullCameraIsProjection", &P::fullCameraIsProjection).Field("fullCameraProjFov", &P::fullCameraProjFov);
    t.Field("fullCameraOrthoGraphicSize", &P::fullCameraOrthoGraphicSize);
    t.Field("fullRenderWidth", &P::fullRenderWidth).Field("fullRenderHeight", &P::fullRenderHeight);
    t.Field("modelPosition", &P::modelPosition).Field("modelRotation", &P::modelRotation);
    t.Field("modelSize", &P::modelSize).Field("isOpenShadow", &P::isOpenShadow);
    t.Field("shadowLightDir", &P::shadowLightDir).Field("isOpenLight", &P::isOpenLight);
    t.Field("lightColor", &P::lightColor).Field("lightDir", &P::lightDir);
    t.Field("intensity", &P::intensity).Field("bounceIntensity", &P::bounceIntensity);
    t.Field("modelScale", &P::modelScale);
}

}  // namespace zt
