/*
 * Runs a dropped item from leaving its dropper to being picked up by the user. CreatePropsEntity
 * stores positions and delays and starts a timer; that timer creates the model and plays the drop
 * track, whose end starts the pick timer, which plays the track to the user, whose end has
 * PropsMgr remove the entity. Timer callbacks hold the bare entity and so must be cancelled before
 * it goes, while track callbacks pass through WhileHeld. A step that finds no ready model stops
 * the chain.
 */
#include "world/entities/DropItemEntity.h"

#include <algorithm>
#include <iterator>

#include "config/ConfItemBase.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/IntText.h"
#include "core/services/Sound.h"
#include "features/items/PackPredefine.h"
#include "features/items/PropsMgr.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/StringFormat.h"
#include "protocol/records/entity.pb.h"
#include "ui/widgets/ObjectCommon.h"
#include "world/avatar/ActorManager.h"
#include "world/avatar/ActorResData.h"
#include "world/avatar/ItemInstance.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"
#include "world/movement/MoveTrackHelper.h"

namespace zt {

namespace {
EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }
ClientEventManager* Events() { return ClientEventManager::GetInstance(); }
// 0 for a text that is not a number, as the configuration writes none.
int IntOrZero(const std::string& text) { return ParseIntText(text).value_or(0); }
}  // namespace

DropItemEntity::~DropItemEntity() { CancelTimers(); }

void DropItemEntity::CancelTimers() {
    createTimer_.Cancel();
    pickTimer_.Cancel();
}

// Wraps a step for a movement track, which may finish after the entity is gone. The weak reference
// does not keep the entity alive, and the step is skipped once it has expired. An entity the
// manager holds no reference to is called directly and must outlive its track.
DelegateVoidVoid DropItemEntity::WhileHeld(void (DropItemEntity::*step)()) {
    std::weak_ptr<EntityBase> self = Entities()->GetEntityRef(entityId);
    if (self.expired()) return DelegateVoidVoid([this, step] { (this->*step)(); });
    return DelegateVoidVoid([self, step] {
        // The lock keeps the entity in existence until the step returns, which matters for
        // PickDone, as it removes the entity it runs on.
        if (auto held = self.lock()) (static_cast<DropItemEntity*>(held.get())->*step)();
    });
}

void DropItemEntity::SetPosition(const engine::Vector3& value) {
    EntityBase::SetPosition(value);
    // Uses the position the base class has stored, so model and entity agree.
    if (engine::Transform* model = Display->get_ActorTransform()) model->SetPosition(position);
}

void DropItemEntity::RemoveDropperFx() {
    // The dropper may have left before its item; then there is nothing to remove. Otherwise all
    // effects attached to it go, not just those of this item.
    if (auto held = dropper.lock()) held->RemoveAllAttachFx();
}

void DropItemEntity::Clear() {
    // A timer still pending would call into an entity that is gone.
    CancelTimers();
    // Sent whether or not a name was shown, and possibly a second time after PlayPickAction.
    Events()->PushEvent(CharacterEntity::EventRemoveHeadInfo, false, 0.0f, entityId);
    RemoveDropperFx();
    if (Display->get_IsReady()) Display->Dispose();
    EntityBase::Clear();
}

// Only prepares data and starts the first timer; the model appears after the delay. Returns false,
// with no timer started, when the record or its item row is missing.
bool DropItemEntity::CreatePropsEntity(EntityBase* dropperEntity, int count, const pb::PBEntity* record, float delay,
                                       const engine::Vector3& targetPos, float pickDelayValue) {
    if (!record) return false;
    createDelay = delay;
    dropperId = dropperEntity ? dropperEntity->get_entityId() : 0;
    dropper = dropperEntity ? Entities()->GetEntityRef(dropperId) : std::weak_ptr<EntityBase>();
    // Without a dropper that has a display, dropStartPos keeps the value it had.
    if (dropperEntity && dropperEntity->get_Display()) dropStartPos = dropperEntity->get_Display()->get_DropBonePos();
    dropTargetPos = targetPos;
    pickDelay = pickDelayValue;
    count_ = count;
    confItem = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(
        static_cast<int>(record->template_id()), true);
    if (!confItem) return false;
    // Has to follow the look-up above, because it reads confItem.
    CheckIfShowName();
    if (showName) {
        const ConfItemBaseClient* client = confItem->item_client();
        const std::string name = client ? client->ui_name() : std::string();
        // No null check is needed on the basics, since showName is true only when they exist.
        const std::string colour = PackPredefine::GetClassColorCode(confItem->item_basiscs()->item_class());
        // A count of 3 is written behind the name; a count of 1 gives the name alone.
        entityName = count > 1 ? runtime::Format(NameWithCountFormat, colour, name, count)
                               : runtime::Format(NameFormat, colour, name);
    }
    // A repeated call drops the timers of the earlier one, so that only the latest schedule runs.
    CancelTimers();
    vp_Timer::In(createDelay, vp_Timer::Callback([this] { DelayCreateAndDrop(); }), &createTimer_);
    return true;
}

void DropItemEntity::CheckIfShowName() {
    const ConfItemBaseBasics* basics = confItem ? confItem->item_basiscs() : nullptr;
    // The name is shown when the item's type is not found among the nameless ones; an item without
    // basics shows none.
    showName = basics && std::find(std::begin(NamelessTypes), std::end(NamelessTypes), basics->item_type()) ==
                             std::end(NamelessTypes);
}

void DropItemEntity::DelayCreateAndDrop() {
    createTimer_.Cancel();
    CreateInstance();
    // Called whatever CreateInstance returned; without a ready model it does nothing, and neither
    // landing nor pick-up follows.
    PlayDropAction();
}

bool DropItemEntity::CreateInstance() {
    const ConfItemBaseClient* client = confItem ? confItem->item_client() : nullptr;
    if (!client) return false;
    ItemInstance* model =
        Singleton<ActorManager>::GetInstance()->GetItemInstance(ActorElementData(client->drop_item_mesh()));
    Display->BindInstance(model);
    // The model's pointer is used only past this check.
    if (!Display->get_IsReady()) return false;
    engine::Transform* tran = model->get_tran();
    ObjectCommon::SetObjLayer(tran, LayerUtils::NpcLayer(), true);
    // Both parts lie between 0 and 1, so the random facing covers the quarter circle between +z
    // and +x.
    const engine::Vector3 facing(engine::Random::Range(0.0f, 1.0f), 0.0f, engine::Random::Range(0.0f, 1.0f));
    // A zero vector has no direction to look along; the model then keeps its rotation.
    if (facing.sqrMagnitude() > 0) tran->SetRotation(engine::Quaternion::LookRotation(facing));
    model->set_entityId(entityId);
    tran->SetPosition(dropStartPos);
    return true;
}

void DropItemEntity::PlayDropAction() {
    if (!Display->get_IsReady()) return;
    RemoveAllAttachFx();
    AddAttachFx(FlyEffect);
    if (showName) Events()->PushEvent(CharacterEntity::EventShowHeadInfo, false, 0.0f, entityId);
    // DropFinish runs when this track ends and carries the sequence on.
    MoveTrackHelper::ApplyTrack(1, this, nullptr, WhileHeld(&DropItemEntity::DropFinish), dropStartPos, dropTargetPos);
}

void DropItemEntity::DropFinish() {
    landed_ = true;
    RemoveAllAttachFx();
    if (const ConfItemBaseClient* client = confItem ? confItem->item_client() : nullptr) {
        AddAttachFx(IntOrZero(client->drop_item_fx()));
        // The configuration keeps numbers as text: "12" gives 12 and a word gives 0, which plays
        // no sound.
        const int audio = IntOrZero(client->drop_item_audio());
        if (audio > 0) services::Sound().playSound(audio);
    }
    vp_Timer::In(pickDelay, vp_Timer::Callback([this] { PlayPickAction(); }), &pickTimer_);
}

void DropItemEntity::PlayPickAction() {
    pickTimer_.Cancel();
    UserEntity* user = Entities()->get_userEntity();
    // Leaves before anything is changed, so without a user the item stays where it landed.
    if (!user) return;
    pickTarget = Entities()->GetEntityRef(user->get_entityId());
    if (!Display->get_IsReady()) return;
    // The item is in flight again, so it no longer counts as landed.
    landed_ = false;
    if (const ConfItemBaseClient* client = confItem ? confItem->item_client() : nullptr)
        services::Sound().playSound(client->pick_item_sound_id());
    RemoveAllAttachFx();
    AddAttachFx(FlyEffect);
    SetScale(engine::Vector3::one());
    Events()->PushEvent(CharacterEntity::EventRemoveHeadInfo, false, 0.0f, entityId);
    // The second track is given the user to go to; the points are passed as zero.
    MoveTrackHelper::ApplyTrack(2, this, user, WhileHeld(&DropItemEntity::PickDone), engine::Vector3::zero(),
                                engine::Vector3::zero());
}

void DropItemEntity::PickDone() {
    if (engine::Transform* model = Display->get_ActorTransform()) model->SetPosition(engine::Vector3::zero());
    RemoveAllAttachFx();
    RemoveDropperFx();
    // Removal destroys this entity: nothing of it is touched afterwards.
    const int id = entityId;
    Singleton<PropsMgr>::GetInstance()->RemoveEntityId(id);
}

}  // namespace zt
