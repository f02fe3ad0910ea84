// Returns from main with engine objects alive, as a program does that leaves
// the engine as it is: the world is torn down by static destruction.
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"

int main() {
    engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    auto* box = engine::GameObject::Create("Box");
    box->AddComponent<engine::BoxCollider>();
    box->AddComponent<engine::MeshRenderer>();
    return 0;
}
