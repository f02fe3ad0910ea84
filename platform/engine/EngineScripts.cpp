// The engine's own script classes, registered under the names game data uses.
#include "platform/engine/Animation.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Physics.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"

namespace engine {

ZT_SCRIPT(Component, void) {}
ZT_SCRIPT(Transform, Component) {}
ZT_SCRIPT(Behaviour, Component) {}
ZT_SCRIPT(MonoBehaviour, Behaviour) {}
ZT_SCRIPT(Camera, Behaviour) {
    t.Field("fieldOfView", &Camera::fieldOfView);
    t.Field("nearClipPlane", &Camera::nearClipPlane);
    t.Field("farClipPlane", &Camera::farClipPlane);
    t.Field("orthographic", &Camera::orthographic);
    t.Field("orthographicSize", &Camera::orthographicSize);
    t.Field("rect", &Camera::rect);
}
ZT_SCRIPT(Animation, Behaviour) {}
ZT_SCRIPT(AudioSource, Behaviour) {
    t.Property("volume", &AudioSource::volume, &AudioSource::set_volume);
    t.Property("pitch", &AudioSource::pitch, &AudioSource::set_pitch);
    t.Property("loop", &AudioSource::loop, &AudioSource::set_loop);
}
ZT_SCRIPT(BoxCollider, Component) {
    t.Field("center", &BoxCollider::center);
    t.Field("size", &BoxCollider::size);
    t.Property("enabled", &BoxCollider::enabled, &BoxCollider::SetEnabled);
    t.Field("isTrigger", &BoxCollider::isTrigger);
}
ZT_SCRIPT(BoxCollider2D, Behaviour) {
    t.Field("offset", &BoxCollider2D::offset);
    t.Field("size", &BoxCollider2D::size);
}

void RegisterEngineScripts(ScriptRegistration& r) {
    ZT_USE_SCRIPT(r, Component);
    ZT_USE_SCRIPT(r, Transform);
    ZT_USE_SCRIPT(r, Behaviour);
    ZT_USE_SCRIPT(r, MonoBehaviour);
    ZT_USE_SCRIPT(r, Camera);
    ZT_USE_SCRIPT(r, Animation);
    ZT_USE_SCRIPT(r, AudioSource);
    ZT_USE_SCRIPT(r, BoxCollider);
    ZT_USE_SCRIPT(r, BoxCollider2D);
}

}  // namespace engine
