/*
 * Turns the object about y by elapsed time: a 0.5 second frame gives 10 degrees.
 */
#include "world/avatar/AnimationControlDemo.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace zt {

void AnimationControlDemo::Update() {
    if (rotating) transform()->Rotate(engine::Vector3(0, engine::Time::deltaTime() * DegreesPerSecond, 0));
}

}  // namespace zt
