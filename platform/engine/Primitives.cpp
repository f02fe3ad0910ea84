/*
 * Assembles a named game object with a renderer and a collider; the type argument does not affect
 * the result.
 */
#include "platform/engine/Primitives.h"

#include "platform/engine/Collider.h"
#include "platform/engine/Renderer.h"

namespace engine {

GameObject* CreatePrimitive(PrimitiveType) {
    GameObject* cube = GameObject::Create("Cube");
    cube->AddComponent<MeshRenderer>();
    cube->AddComponent<BoxCollider>();
    return cube;
}

}  // namespace engine
