/*
 * Ties each data member of CameraRenderProperty to a text name for the script registry. It holds
 * no logic: the framing values live in the component, and this table is the link between them and
 * code that reaches fields by name. Every data member the class declares is listed here, so a new
 * one needs its own line.
 */
#include "combat/render/CameraRenderProperty.h"

#include "platform/engine/ScriptRegistry.h"

namespace zt {

// The names are spelled exactly like the members. Renaming a member alone still compiles once its
// pointer is updated, but renaming the string changes what a lookup by name finds.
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
