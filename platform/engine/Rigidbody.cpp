/*
 * Moves a body by writing its transform's position directly, without any sweep.
 */
#include "platform/engine/Rigidbody.h"

#include "platform/engine/Transform.h"

namespace engine {

void Rigidbody::MovePosition(const Vector3& position) {
    if (Transform* t = transform()) t->SetPosition(position);
}

}  // namespace engine
