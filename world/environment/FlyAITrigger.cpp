/*
 * Builds a flock from the object's children and runs it in rounds of appearing, idling and
 * fleeing. Start needs its order: the creatures have to exist before initAnimObjsData can place
 * them and hand out their flight values. A player entering sets alarmed and sends the flock off;
 * while it is set, Update checks the distance at intervals and deals out a new round when the
 * player is far enough. Creatures are stepped every frame, alarmed or not.
 */
#include "world/environment/FlyAITrigger.h"

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "world/environment/FlyAIObject.h"
#include "world/scene/TriggerDef.h"

namespace zt {

using engine::Vector3;

ZT_SCRIPT(FlyAITrigger, engine::MonoBehaviour) {
    t.Field("count", &FlyAITrigger::count);
    t.Field("flyClip", &FlyAITrigger::flyClip);
    t.Field("pointName", &FlyAITrigger::pointName);
    t.Field("flyHeight", &FlyAITrigger::flyHeight);
    t.Field("flyRadius", &FlyAITrigger::flyRadius);
    t.Field("targetJitter", &FlyAITrigger::targetJitter);
    t.Field("speedMin", &FlyAITrigger::speedMin);
    t.Field("speedMax", &FlyAITrigger::speedMax);
    t.Field("checkInterval", &FlyAITrigger::checkInterval);
    t.Field("spread", &FlyAITrigger::spread);
    t.Field("resetDistance", &FlyAITrigger::resetDistance);
}

void FlyAITrigger::Start() {
    initCollider();
    createFlyObject();
    initAnimObjsData();
}

void FlyAITrigger::initCollider() { TriggerDef::initCollider(gameObject()); }

void FlyAITrigger::createFlyObject() {
    creatures.clear();
    // Copies join the children while they are made: take the list first.
    const std::vector<engine::Transform*> children = transform()->children();
    for (engine::Transform* child : children) {
        FlyAIObject* creature = child->GetComponent<FlyAIObject>();
        if (!creature) creature = child->gameObject()->AddComponent<FlyAIObject>();
        creatures.emplace_back(creature);
    }
    if (children.empty()) return;
    engine::GameObject* first = children.front()->gameObject();
    // With two children and a count of 4, two copies are made; more children than count are all
    // kept.
    while (static_cast<int>(creatures.size()) < count) {
        engine::GameObject* copy = engine::Instantiate(first, transform());
        copy->transform()->SetLocalPosition(Vector3::zero());
        copy->transform()->SetLocalRotation(engine::Quaternion::identity());
        copy->transform()->SetLocalScale(Vector3::one());
        // The first child was given the component above if it lacked one, so its copies carry it
        // too.
        creatures.emplace_back(copy->GetComponent<FlyAIObject>());
    }
}

void FlyAITrigger::initAnimObjsData() {
    const Vector3 home = transform()->position();
    // One random centre is shared by the flock, so it leaves in roughly one direction. Only its x
    // and z are used, which makes the horizontal distance anything from 0 to flyRadius.
    const Vector3 centre = home + engine::Random::onUnitSphere() * flyRadius;
    for (size_t i = 0; i < creatures.size(); ++i) {
        FlyAIObject* creature = creatures[i].get();
        if (!creature) continue;
        // This target counts only for a creature without a take-off point, since flyOut otherwise
        // works out its own.
        const Vector3 away = Vector3(centre.x, home.y + flyHeight, centre.z) +
                             Vector3(engine::Random::Range(-targetJitter, targetJitter),
                                     engine::Random::Range(-targetJitter, targetJitter),
                                     engine::Random::Range(-targetJitter, targetJitter));
        const float flySpeed = engine::Random::Range(speedMin, speedMax);
        engine::Transform* t = creature->transform();
        t->SetLocalPosition(Vector3(engine::Random::Range(-spread, spread), 0.0f, engine::Random::Range(-spread, spread)));
        t->SetLocalRotation(engine::Quaternion::identity());
        creature->gameObject()->SetActive(false);
        // The index is the delay in seconds: 0, 1, 2 and so on. An empty slot is skipped but still
        // uses up its second.
        creature->initData(pointName, flyClip, static_cast<float>(i), away, flySpeed, flyHeight, flyRadius);
    }
}

void FlyAITrigger::OnTriggerEnter(engine::Collider* other) {
    // Further entries are ignored until the reset, so a flight under way isn't restarted.
    if (!TriggerDef::isColliderUser(other) || alarmed) return;
    alarmed = true;
    timer = 0.0f;
    for (auto& ref : creatures)
        if (FlyAIObject* creature = ref.get()) creature->flyOut();
    // The first player to enter is kept for the distance checks, across rounds as well.
    if (!user) user = other->transform();
}

void FlyAITrigger::Update() {
    if (alarmed) {
        timer += engine::Time::deltaTime();
        if (timer > checkInterval) {
            // Restarted even if the player is still near, so the next check comes a full interval
            // later.
            timer = 0.0f;
            // A player who is gone altogether has left too.
            engine::Transform* player = user.get();
            if (!player || Vector3::Distance(transform()->position(), player->position()) > resetDistance) {
                alarmed = false;
                initAnimObjsData();
            }
        }
    }
    // Runs after the reset, so creatures just put back begin counting their delay in the same
    // frame.
    for (auto& ref : creatures)
        if (FlyAIObject* creature = ref.get()) creature->updateState();
}

void FlyAITrigger::OnDestroy() {
    creatures.clear();
    user = nullptr;
}

}  // namespace zt
