/*
 * Creates, lists, updates and removes the scene's entities and answers searches over them.
 * allEntity holds them in arrival order, with slot 0 reserved for the user; idIndex_ finds the
 * same objects by id and typeCounts_ counts them, so adding and removing must keep the three in
 * step. AddEntity copies the record and picks the class, then PlaceEntity lists, builds, indexes
 * and announces the entity. UpdateAllEntity may be interrupted by removals, so entities dropped
 * during its walk wait in retired_ until it ends. EntityIdCreator hands out negative ids for
 * entities made on the client.
 */
#include "world/entities/EntityManager.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <new>
#include <utility>

#include "config/ConfCharacterSheet.h"
#include "config/ConfTitle.h"
#include "config/PBCampConfig.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/MathfUtils.h"
#include "features/equip/EquipAdvanceManager.h"
#include "combat/effects/ShadowRender.h"
#include "features/fashion/TitleManager.h"
#include "features/pets/UserPetMgr.h"
#include "platform/engine/Debug.h"
#include "platform/engine/StaticState.h"
#include "richtext/strings/StaticStringMgr.h"
#include "world/camera/TPCamera.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/DropItemEntity.h"
#include "world/entities/EntityRelationManager.h"
#include "world/entities/GiftEntity.h"
#include "world/entities/NPCEntity.h"
#include "world/entities/PetEntity.h"
#include "world/entities/PickupEntity.h"
#include "world/entities/PlayerEntity.h"
#include "world/entities/SimpleServerEntityManager.h"
#include "world/pathfinding/DynamicEntityBlockMgr.h"
#include "world/scene/TeleportEntity.h"

namespace zt {

namespace {

// Made once: the sheet look-ups take a string, and one is asked per entity.
const std::string kCharacterSheet = "ConfCharacterSheet";
constexpr const char* kTitleSheet = "ConfTitle";
// Group and key of the suffix that marks the user's robot copies.
constexpr int kRobotSuffixGroup = 11;
constexpr const char* kRobotSuffixKey = "entity_robot_suffix";

ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }

const ConfCharacterSheet* CharacterSheet(uint32_t templateId) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfCharacterSheet>(
        static_cast<int32_t>(templateId), kCharacterSheet, true);
}

std::string RobotSuffix() {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(kRobotSuffixGroup, kRobotSuffixKey);
}

// Compares x and z alone, so a difference in height does not count.
float FastPlanar(const engine::Vector3& a, const engine::Vector3& b) {
    return MathfUtils::fastApproxDistance(engine::Vector2(a.x, a.z), engine::Vector2(b.x, b.z));
}

}  // namespace

EntityManager::EntityManager() = default;
EntityManager::~EntityManager() {
    // Entities still in view leave with the manager; their Clear is not run.
    walking_ = false;
}

void EntityManager::OnInit() {
    // Must come before the first AddEntity: other kinds are pushed to the back and would otherwise
    // land in the user's slot.
    allEntity.emplace_back();  // slot 0: the user
    ClientEventManager* events = Events();
    events->RegisterEvent(37, ZT_DELEGATE(this, &EntityManager::RefreshEntityPosition));
    events->RegisterEvent(10025, ZT_DELEGATE(this, &EntityManager::RefreshDynamicBlock));
    events->RegisterEvent(EquipAdvanceManager::SuitChangedEvent,
                          ZT_DELEGATE(this, &EntityManager::OnEquipSuitAfxIdChanged));
}

// The own entity wears the suit the worn equipment makes.
void EntityManager::OnEquipSuitAfxIdChanged(const ClientEvent&) {
    EquipAdvanceManager* advance = EquipAdvanceManager::GetInstance();
    if (UserEntity* user = get_userEntity()) advance->ChangeUserEquipSuitAfx(user, advance->get_curSuitId());
}

// --- creation and removal ------------------------------------------------------

std::shared_ptr<EntityBase> EntityManager::CreateEntity(const pb::PBEntity& record) {
    // Makes the object and runs InitEntity, no more; the record is handed to the entity later, in
    // PlaceEntity. Null means an unknown type or a missing sheet row.
    std::shared_ptr<EntityBase> entity;
    switch (record.entity_type()) {
        case 0: entity = std::make_shared<UserEntity>(); break;
        case 1:
        case 4: entity = std::make_shared<PlayerEntity>(static_cast<int>(record.entity_type())); break;
        // One record type stands for several classes here. The creature type in the sheet row
        // decides between them, so nothing can be made without the row.
        case 2: {
            const ConfCharacterSheet* row = CharacterSheet(record.template_id());
            if (!row) {
                engine::Debug::LogWarning("EntityManager: no character sheet row " +
                                          std::to_string(record.template_id()) + " for entity " +
                                          std::to_string(record.entity_id()));
                return nullptr;
            }
            switch (row->creature_type()) {
                case 4:
                case 8:
                case 11: entity = std::make_shared<TeleportEntity>(); break;
                case 12: entity = std::make_shared<GiftEntity>(); break;
                case 13: entity = std::make_shared<PickupEntity>(); break;
                default: entity = std::make_shared<NPCEntity>(); break;
            }
            break;
        }
        case 3:
        case 5: entity = std::make_shared<PetEntity>(static_cast<int>(record.entity_type())); break;
        case 8: entity = std::make_shared<DropItemEntity>(); break;
        case 9: entity = std::make_shared<UserPetEntity>(); break;
        default:
            engine::Debug::LogWarning("EntityManager: entity " + std::to_string(record.entity_id()) +
                                      " of unknown type " + std::to_string(record.entity_type()));
            return nullptr;
    }
    entity->InitEntity();
    return entity;
}

// The first parameter is unused; the id comes from the record. Null means that the record had no
// position, that no class fits it or that the build failed.
EntityBase* EntityManager::AddEntity(int, int entityType, const pb::PBEntity& source) {
    if (!source.has_position()) {
        // Built, it would stand at the origin forever: leave it out.
        engine::Debug::LogWarning("EntityManager: entity " + std::to_string(source.entity_id()) +
                                  " reported without a position");
        return nullptr;
    }
    if (EntityBase* existing = GetEntity(source.entity_id())) {
        // A repeated report of a listed id keeps the entity and ignores the new record. If either
        // side is the user (type 0), the old entity is removed and built anew.
        if (entityType != 0 && existing->get_EntityType() != 0) return existing;
        RemoveEntity(source.entity_id());
    }
    // A copy, because type, name and title are rewritten below and in PlaceEntity while the
    // caller's record must stay as it came.
    std::shared_ptr<pb::PBEntity> record = TakeRecord(source);
    UserEntity* user = get_userEntity();
    int type = entityType;
    // A pet of the user's own becomes type 9 and gets its own class. This needs the user in slot 0
    // already; without one the pet stays type 3.
    if (type == 3 && user && record->has_pet_main_data() && record->pet_main_data().owner_role_id() == user->get_role_id())
        type = 9;
    // Written back because ModifyPBEntityName, CreateEntity and PlaceEntity read the type from the
    // record. The caller's type thus wins over the one reported. A negative one turns into a huge
    // unsigned value, which CreateEntity refuses.
    if (type < 0 || static_cast<uint32_t>(type) != record->entity_type()) record->set_entity_type(static_cast<uint32_t>(type));
    // After the type is settled, which it tests, and before the build, so that the entity is built
    // with its final name.
    ModifyPBEntityName(*record);

    std::shared_ptr<EntityBase> entity = CreateEntity(*record);
    if (!entity) return nullptr;
    return PlaceEntity(std::move(entity), std::move(record));
}

// The entity is listed and counted before it is built, so code run by the build already meets it
// in walks over the list. GetEntity finds it by id only after the build.
EntityBase* EntityManager::PlaceEntity(std::shared_ptr<EntityBase> entity, std::shared_ptr<pb::PBEntity> record) {
    const int type = static_cast<int>(record->entity_type());
    CountIn(*entity);
    if (type != 0) {
        allEntity.push_back(entity);
    } else {
        // A new user takes the old one's place and its AI controller. The controller is taken off
        // the old user first, so that Clear no longer finds it there.
        UserEntity* user = get_userEntity();
        std::shared_ptr<AIController> controller;
        if (user) {
            controller = user->get_AIController();
            user->set_AIController(nullptr);
            // Before Clear, which resets the id that the index needs to find the entry.
            Unindex(user);
            user->Clear();
        }
        if (auto* newUser = dynamic_cast<UserEntity*>(entity.get()); newUser && controller)
            newUser->set_AIController(std::move(controller));
        // The list has no slot 0 after RemoveAllEntity, which drops the user's slot with the rest.
        if (allEntity.empty()) {
            allEntity.push_back(entity);
        } else {
            if (allEntity[0]) {
                // Counted out while the pointer is still in the slot. Retire then keeps the old
                // user alive if the change happens inside the update walk.
                CountOut(*allEntity[0]);
                Retire(std::move(allEntity[0]));
            }
            allEntity[0] = entity;
        }
    }

    // For kinds other than the user, the reported title_id is taken as the child title: it moves
    // to title_child_id, and title_id becomes the title that TitleManager finds for it. Doing so
    // before the build lets the build read the final pair. Without a sheet row TitleEffectID keeps
    // its value.
    if (type != 0 && record->title_id() != 0) {
        record->set_title_child_id(record->title_id());
        record->set_title_id(Singleton<TitleManager>::GetInstance()->GetConfTitleId(record->title_child_id()));
        if (const auto* title =
                XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfTitle>(record->title_id(), kTitleSheet, true))
            entity->TitleEffectID = title->effect_id();
    }

    // Sets the entity's id from the record, which is why the index entry has to wait until after
    // this call.
    const bool built = entity->CreateEntity(record);
    // A kind whose type is its record's answers that from now on.
    if (entity->countedType_ >= 0 && entity->countedType_ != entity->get_EntityType()) CountIn(*entity);
    idIndex_.Set(entity->get_entityId(), entity.get());
    // A failed build is not announced: listeners of the two events below can count on a built
    // entity.
    if (!built) return nullptr;

    Events()->PushEvent(EventEntityAdded, false, 0.0f, entity->get_entityId());
    if (entity->get_EntityType() == 1)
        if (auto* player = dynamic_cast<PlayerEntity*>(entity.get()))
            Events()->PushEvent(EventPlayerAdded, true, 0.0f, player->get_role_id());
    return entity.get();
}

// Marks the user's robot copies: a type 4 record with the user's role id, or a type 5 record whose
// owner has it. Without a user the names stay as they are.
void EntityManager::ModifyPBEntityName(pb::PBEntity& record) const {
    const UserEntity* user = get_userEntity();
    if (!user) return;
    if (record.entity_type() == 4 && record.has_player_main_data() &&
        record.player_main_data().role_id() == user->get_role_id()) {
        auto* data = record.mutable_player_main_data();
        data->set_name(data->name() + RobotSuffix());
    } else if (record.entity_type() == 5 && record.has_pet_main_data()) {
        // The owner is looked up among the listed entities, so the pet gets its suffix only if its
        // owner arrived first.
        const auto* owner = GetEntity<PlayerEntity>(record.owner_id());
        if (owner && owner->get_role_id() == user->get_role_id()) {
            auto* data = record.mutable_pet_main_data();
            data->set_name(data->name() + RobotSuffix());
        }
    }
}

// Must run before the entity is cleared, while its id still leads to the entry. Erase also
// compares the pointer, so a newer entity under the same id keeps its place.
void EntityManager::Unindex(const EntityBase* entity) { idIndex_.Erase(entity->get_entityId(), entity); }

// Returns a copy of the source that the caller may change, built in the storage of a spare record
// when ClearEntity has left one.
std::shared_ptr<pb::PBEntity> EntityManager::TakeRecord(const pb::PBEntity& source) {
    if (spareRecords_.empty()) return std::make_shared<pb::PBEntity>(source);
    std::shared_ptr<pb::PBEntity> record = std::move(spareRecords_.back());
    // Taken off the list first, so a copy that throws below leaves no half-made record among the
    // spares.
    spareRecords_.pop_back();
    // Made anew in the old one's place: the records' reflective copy is far
    // slower than their copy constructor, so only the storage is reused.
    pb::PBEntity* place = record.get();
    // From here until the new object stands, the storage holds no live record, so each way out has
    // to put one there.
    place->~PBEntity();
    try {
        new (place) pb::PBEntity(source);
    } catch (...) {
        new (place) pb::PBEntity();  // the shared pointer still destroys one
        throw;
    }
    return record;
}

void EntityManager::ClearEntity(EntityBase& entity) {
    // Taken before Clear, which drops the entity's own share; otherwise the record could be
    // destroyed there and not be reused.
    std::shared_ptr<pb::PBEntity> record = entity.SharePbEntity();
    entity.Clear();
    // Only a record the entity let go of and nobody else holds is reused.
    if (record && record.use_count() == 1 && spareRecords_.size() < MaxSpareRecords)
        spareRecords_.push_back(std::move(record));
}

// During the walk the object waits in retired_, because its own OnUpdate may still be running
// further up the stack. Outside the walk the pointer just ends here, and the entity with it if
// nobody else holds it.
void EntityManager::Retire(std::shared_ptr<EntityBase> entity) {
    if (walking_) retired_.push_back(std::move(entity));
}

void EntityManager::DropSlot(size_t index) {
    // Moved out first, so the list is already in order again by the time the entity can be
    // destroyed.
    std::shared_ptr<EntityBase> gone = std::move(allEntity[index]);
    if (gone) CountOut(*gone);
    if (index == 0) {
        // Emptied but not erased: slot 0 has to stay in place for the next user, and the others
        // keep their indices.
        allEntity[0].reset();
    } else {
        // Keeps the arrival order and shifts the later entities down by one. If the walk is at 5
        // and slot 3 goes, the current entity moves to 4; walkIndex_ becomes 4, and the loop's
        // step then reaches 5, where the old 6 now is.
        allEntity.erase(allEntity.begin() + static_cast<std::ptrdiff_t>(index));
        // The walk goes on with whoever moved into its place.
        if (walking_ && index <= walkIndex_) --walkIndex_;
    }
    Retire(std::move(gone));
}

void EntityManager::RemoveEntity(int entityId) {
    // Searched from the back, so of two entities with the same id the later arrival goes first. An
    // unknown id changes nothing and pushes no event.
    for (size_t i = allEntity.size(); i-- > 0;) {
        EntityBase* entity = allEntity[i].get();
        if (!entity || entity->get_entityId() != entityId) continue;
        // Pushed while the entity is still listed and indexed, so that listeners can look it up by
        // its id.
        Events()->PushEvent(EventEntityRemoved, true, 0.0f, entityId);
        // The event's listeners may have removed it already.
        if (i >= allEntity.size() || allEntity[i].get() != entity) return;
        // The order matters: the index needs the id that Clear resets, and Clear needs the entity
        // alive, while DropSlot may give up the last reference.
        Unindex(entity);
        ClearEntity(*entity);
        DropSlot(i);
        return;
    }
}

// Takes the user along and pushes one event for the whole scene instead of one per entity.
void EntityManager::RemoveAllEntity() {
    for (size_t i = allEntity.size(); i-- > 0;)
        if (allEntity[i]) {
            // Counted out here because the list is cleared as a whole below, without DropSlot.
            CountOut(*allEntity[i]);
            ClearEntity(*allEntity[i]);
        }
    // Called from an entity's update, the objects must outlive the walk, as in Retire.
    if (walking_)
        for (auto& entity : allEntity)
            if (entity) retired_.push_back(std::move(entity));
    allEntity.clear();
    idIndex_.Clear();
    walkIndex_ = 0;
    // Pushed last, so listeners see the list, the index and the counts already emptied.
    Events()->PushEvent(EventAllRemoved, true, 0.0f);
}

void EntityManager::RemoveAllEntityNoUser() {
    // Stops above index 0, which leaves the user in place. Going backwards, each removal shifts
    // only entities that were already handled.
    for (size_t i = allEntity.size(); i-- > 1;) {
        // Listeners of an earlier removal may have taken out further entities, so the index can
        // lie past the end by now.
        if (i >= allEntity.size()) continue;
        EntityBase* entity = allEntity[i].get();
        if (!entity) continue;
        Events()->PushEvent(EventEntityRemoved, true, 0.0f, entity->get_entityId());
        // The listeners of this event may have changed the list as well. If the slot no longer
        // holds the same entity, it is left alone.
        if (i >= allEntity.size() || allEntity[i].get() != entity) continue;
        Unindex(entity);
        ClearEntity(*entity);
        DropSlot(i);
    }
}

// --- per frame -------------------------------------------------------------------

void EntityManager::UpdateAllEntity(float time, float deltaTime) {
    // From here on Retire keeps removed entities alive and DropSlot corrects walkIndex_, so an
    // update may remove any entity, its own included.
    walking_ = true;
    // Part of each update waits on memory: the entities' parts are spread
    // over the heap. The walk asks ahead for the next entities' data, one
    // level of pointers per step.
    // The last stage is asked for two entities ahead, so that it has one
    // entity's update to arrive in.
    constexpr std::size_t Ahead = EntityBase::PrefetchStages + 1;
    // The size is read again at each step, as updates may add or remove entities. One added at the
    // back during the walk is still updated in this pass.
    for (walkIndex_ = 0; walkIndex_ < allEntity.size(); ++walkIndex_) {
        // Hints only: they change neither the list nor the walk's place, so
        // both are read once for all of them, and the stages are unrolled.
        const std::size_t at = walkIndex_;
        // Taken anew for each step: an update may add entities and move the list's storage, so
        // neither value may be used after OnUpdate.
        const std::size_t count = allEntity.size();
        const auto* entities = allEntity.data();
        // With the walk at 10, this asks for the entity object at 15, and the stages below go to
        // 14 (stage 0), 13 (stage 1) and 12 (stage 2). An entity thus gets its stages in rising
        // order as the walk nears it.
        if (at + Ahead + 1 < count) __builtin_prefetch(entities[at + Ahead + 1].get());
        [&]<std::size_t... Stage>(std::index_sequence<Stage...>) {
            auto ask = [&](std::size_t index, int stage) {
                // Near the end of the list the places ahead run out, and slot 0 may be empty; both
                // are skipped.
                if (index >= count) return;
                if (const EntityBase* next = entities[index].get()) next->PrefetchUpdate(stage);
            };
            (ask(at + Ahead - Stage, static_cast<int>(Stage)), ...);
        }(std::make_index_sequence<EntityBase::PrefetchStages>{});
        if (EntityBase* entity = entities[at].get()) entity->OnUpdate(time, deltaTime);
    }
    // Switched off before the clear, so that a removal set off by a destructor does not push into
    // retired_ while it is being emptied.
    walking_ = false;
    retired_.clear();
}

void EntityManager::ShowAllEntity(int showState) {
    // Backwards, so an entity that leaves during its own Show shifts only those already done.
    for (size_t i = allEntity.size(); i-- > 0;)
        if (allEntity[i]) allEntity[i]->Show(showState);
    Events()->PushEvent(EventAllShown, true, 0.0f);
}

// Counts the entity out first, so a second call after its type has changed moves it between the
// counts and does not count it twice. A type outside the table leaves countedType_ at -1.
void EntityManager::CountIn(EntityBase& entity) {
    CountOut(entity);
    const int type = entity.get_EntityType();
    if (type < 0 || type >= CountedTypes) return;
    entity.countedType_ = static_cast<std::int8_t>(type);
    ++typeCounts_[static_cast<std::size_t>(type)];
}

// Uses the type noted by CountIn, because the entity may answer another one by now: RemoveEntity
// clears it before DropSlot counts it out. A second call does nothing.
void EntityManager::CountOut(EntityBase& entity) {
    if (entity.countedType_ < 0) return;
    --typeCounts_[static_cast<std::size_t>(entity.countedType_)];
    entity.countedType_ = -1;
}

// The quick table knows nothing of useFake, so a count of real entities alone walks the list.
int EntityManager::CountOfType(int type, bool realOnly) const {
    // Types past the table are not counted: they are rare, and scanned.
    if (!realOnly && type >= 0 && type < CountedTypes) return typeCounts_[static_cast<std::size_t>(type)];
    int count = 0;
    for (const auto& entity : allEntity)
        if (entity && entity->get_EntityType() == type && (!realOnly || !entity->useFake)) ++count;
    return count;
}

void EntityManager::set_maxPlayerCount(int count) {
    // The same limit again changes nothing, which spares the players' display a pass.
    if (count == maxPlayerCount) return;
    maxPlayerCount = count;
    ChangePlayerShowCount();
}

void EntityManager::set_maxPetCount(int count) {
    // Pets already shown keep their models.
    maxPetCount = count;
}

// With 30 real players and a limit of 20, ten turn fake. With 30 in all, 20 of them real, and a
// limit of 25, five turn real. When fakes exist but are fewer than the room left, ChangeShowState
// simply reaches the end of the list.
void EntityManager::ChangePlayerShowCount() {
    const int total = get_playerCount(), real = get_realPlayerCount(), max = maxPlayerCount;
    if (max < real)
        ChangeShowState(true, real - max, 1);
    else if (max > real && total > real)
        ChangeShowState(false, max - real, 1);
}

// The same balance for type 3 pets; the user's own pet is type 9 and keeps its display.
void EntityManager::ChangePetShowCount() {
    const int total = get_playerPetCount(), real = get_realPlayerPetCount(), max = maxPetCount;
    if (max < real)
        ChangeShowState(true, real - max, 3);
    else if (max > real && total > real)
        ChangeShowState(false, max - real, 3);
}

// Goes from the front, so the longest listed entities change first. Entities already in the wanted
// state are passed over and do not use up the count.
void EntityManager::ChangeShowState(bool fake, int count, int entityType) {
    for (size_t i = 0; i < allEntity.size() && count > 0; ++i) {
        EntityBase* entity = allEntity[i].get();
        if (!entity || entity->get_EntityType() != entityType || entity->useFake == fake) continue;
        entity->OnShowStateChange(fake);
        --count;
    }
}

// --- look-ups ----------------------------------------------------------------------

EntityBase* EntityManager::GetEntity(int entityId) const {
    return idIndex_.Find(entityId);
}

// The index holds plain pointers, so the shared one has to be searched for in the list. GetEntity
// is cheaper where no share is needed.
EntityRef EntityManager::GetEntityRef(int entityId) const {
    const EntityBase* wanted = GetEntity(entityId);
    if (!wanted) return {};
    for (const auto& entity : allEntity)
        if (entity.get() == wanted) return entity;
    return {};
}

// Index 0 is the user's slot and may be empty, so null does not mean that the end of the list is
// reached.
EntityBase* EntityManager::GetEntityByIndex(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= allEntity.size()) return nullptr;
    return allEntity[static_cast<size_t>(index)].get();
}

std::vector<int> EntityManager::get_entityIdList() const {
    std::vector<int> ids;
    for (const auto& entity : allEntity)
        if (entity) ids.push_back(entity->get_entityId());
    return ids;
}

UserEntity* EntityManager::get_userEntity() const {
    if (allEntity.empty() || !allEntity[0]) return nullptr;
    // Null as well if the entity in slot 0 is not a user.
    return allEntity[0]->AsUser();
}

ActorInstance* EntityManager::CloneUserInstance() const {
    UserEntity* user = get_userEntity();
    return user ? user->GetCloneEntityInstance() : nullptr;
}

ActorInstance* EntityManager::CloneEntityInstanceByEntityId(int entityId) const {
    PlayerEntity* player = GetEntity<PlayerEntity>(entityId);
    return player ? player->GetCloneEntityInstance() : nullptr;
}

// Answers 0 while slot 0 is empty, whereas GetUserEntityId below answers -1; callers must test for
// the right one.
int EntityManager::get_userEntityId() const {
    if (allEntity.empty() || !allEntity[0]) return 0;
    return allEntity[0]->get_entityId();
}

int EntityManager::GetUserEntityId() const {
    const UserEntity* user = get_userEntity();
    return user ? user->get_entityId() : -1;
}

bool EntityManager::IsUserEntity(int id) const {
    const UserEntity* user = get_userEntity();
    return user && user->get_entityId() == id;
}

bool EntityManager::IsUserOrUserPet(int id) const {
    return id == Singleton<UserPetMgr>::GetInstance()->get_currentPetEntityId() || id == get_userEntityId();
}

UserPetEntity* EntityManager::get_userPetEntity() const {
    return GetEntity<UserPetEntity>(Singleton<UserPetMgr>::GetInstance()->get_currentPetEntityId());
}

int EntityManager::get_userLv() const {
    const UserEntity* user = get_userEntity();
    return user ? user->get_Attributes()->get_level() : 0;
}

// Without a user this answers the fixed point (-1000, 0, -1000) and no error, so callers that must
// tell the difference should ask get_userEntity.
engine::Vector3 EntityManager::GetUserPosition() const {
    const UserEntity* user = get_userEntity();
    return user ? user->get_position() : engine::Vector3(-1000, 0, -1000);
}

// The nearest listed entity with that sheet id, measured from the user, so there is no answer
// without a user. At equal distances the earlier arrival wins.
EntityBase* EntityManager::GetEntityBySheetId(int sheetId) const {
    const UserEntity* user = get_userEntity();
    if (!user) return nullptr;
    EntityBase* best = nullptr;
    float bestDistance = 0;
    for (const auto& entity : allEntity) {
        if (!entity || entity->GetSheetId() != sheetId) continue;
        const float distance = FastPlanar(entity->get_position(), user->get_position());
        if (!best || distance < bestDistance) {
            best = entity.get();
            bestDistance = distance;
        }
    }
    return best;
}

// 0 stands for no match or no user.
int EntityManager::GetEntityId(int sheetId) const {
    const EntityBase* entity = GetEntityBySheetId(sheetId);
    return entity ? entity->get_entityId() : 0;
}

std::vector<EntityBase*> EntityManager::GetNpcEntitys() const {
    std::vector<EntityBase*> found;
    for (const auto& entity : allEntity) {
        if (!entity) continue;
        // Chosen by logic type, whereas GetNpcEntitysForTest goes by entity type 2, so the two
        // lists can differ.
        const int logic = entity->get_EntityLogicType();
        if (logic == 30 || logic == 33 || logic == 34 || logic == 35) found.push_back(entity.get());
    }
    return found;
}

std::vector<EntityBase*> EntityManager::GetNpcEntitysForTest() const {
    std::vector<EntityBase*> found;
    for (const auto& entity : allEntity)
        if (entity && entity->get_EntityType() == 2) found.push_back(entity.get());
    return found;
}

// Includes the user, but not robot players, which are type 4.
std::vector<EntityBase*> EntityManager::GetPLayerEntitys() const {
    std::vector<EntityBase*> found;
    for (const auto& entity : allEntity)
        if (entity && (entity->get_EntityType() == 1 || entity->get_EntityType() == 0)) found.push_back(entity.get());
    return found;
}

// Role id 0 counts as no role. Robot players are left out because they can carry the user's own
// role id, as ModifyPBEntityName shows, and would be mistaken for the user.
PlayerEntity* EntityManager::GetPlayerEntityByRoleId(int roleId) const {
    if (roleId == 0) return nullptr;
    for (const auto& entity : allEntity) {
        if (!entity || (entity->get_EntityType() != 1 && entity->get_EntityType() != 0)) continue;
        auto* player = dynamic_cast<PlayerEntity*>(entity.get());
        if (player && player->get_PlayerData() && player->get_role_id() == roleId) return player;
    }
    return nullptr;
}

int EntityManager::GetRoleIdByEntityId(int entityId) const {
    const PlayerEntity* player = GetEntity<PlayerEntity>(entityId);
    return player ? player->get_role_id() : -1;
}

// Returns a shared list that the next call overwrites. Its plain pointers keep no entity alive, so
// it should be used at once. The user and robot players are not in it.
const std::vector<PlayerEntity*>& EntityManager::GetNearbyPlayerEntities() {
    nearbyPlayers.clear();
    for (const auto& entity : allEntity)
        if (entity && entity->get_EntityType() == 1)
            if (auto* player = dynamic_cast<PlayerEntity*>(entity.get())) nearbyPlayers.push_back(player);
    return nearbyPlayers;
}

// The alternate flag adds 8 to the plain number: 1 to 5 become 9 to 13. Logic type 32 is the
// exception and gives 14 either way.
int EntityManager::GetParticleTypeByEntity(const EntityBase* entity, bool alternate) {
    if (!entity) return 0;
    switch (entity->get_EntityType()) {
        case 0: return alternate ? 9 : 1;
        case 1:
        case 4: return alternate ? 10 : 2;
        case 9: return alternate ? 11 : 3;
        case 3:
        case 5: return alternate ? 12 : 4;
        case 2:
            if (entity->get_EntityLogicType() == 32) return 14;
            return alternate ? 13 : 5;
        default: return 0;
    }
}

// --- geometry ------------------------------------------------------------------------

void EntityManager::FillPositions() {
    // Taken anew for each sector or rectangle search, as entities move in between; the vector is
    // kept to reuse its storage.
    positionScratch.clear();
    for (const auto& entity : allEntity)
        if (entity) positionScratch.push_back({entity->get_entityId(), entity->get_position()});
}

// Equal distances: the later arrival first, the order in which the id-keyed
// position table used before walked a small scene.
void EntityManager::SortRangeHits() {
    std::sort(rangeHits_.begin(), rangeHits_.end(), [](const RangeHit& a, const RangeHit& b) {
        return a.distance < b.distance || (a.distance == b.distance && a.arrival > b.arrival);
    });
}

std::vector<int> EntityManager::RangeHitIds() const {
    std::vector<int> ids;
    ids.reserve(rangeHits_.size());
    for (const RangeHit& hit : rangeHits_) ids.push_back(hit.entity->get_entityId());
    return ids;
}

std::optional<std::vector<int>> EntityManager::GetEntityInRange(int entityId, float radius) {
    EntityBase* entity = GetEntity(entityId);
    // An unknown id gives no value at all, which callers can tell from an empty list for nobody in
    // range.
    if (!entity) return std::nullopt;
    return GetEntityInRange(entity->get_position(), radius);
}

std::vector<int> EntityManager::GetEntityInRange(const engine::Vector3& center, float radius) {
    // The filter lets every entity through. The hits stay in rangeHits_, which the next search may
    // refill, so the ids are copied out.
    CollectInRange(center, radius, [](const EntityBase&) { return true; });
    return RangeHitIds();
}

std::optional<std::vector<int>> EntityManager::GetEntityInSector(int entityId, float radius, float angle,
                                                                 float minDistance) {
    EntityBase* entity = GetEntity(entityId);
    if (!entity) return std::nullopt;
    FillPositions();
    return Utils::GetEntitiesInSector(positionScratch, entity->get_position(), entity->get_Forward(), radius, angle,
                                      minDistance);
}

std::optional<std::vector<int>> EntityManager::GetEntityDirLine_Rect(int entityId, float length,
                                                                     const engine::Vector3& direction, float width,
                                                                     float extra1, float extra2) {
    EntityBase* entity = GetEntity(entityId);
    if (!entity) return std::nullopt;
    FillPositions();
    return Utils::GetEntitiesFrontLine_Rect(positionScratch, entity->get_position(), direction, length, width, extra1,
                                            extra2);
}

std::optional<std::vector<int>> EntityManager::GetEntityFrontLine_Rect(int entityId, float length, float width,
                                                                       float extra1, float extra2) {
    // Looked up here just for the facing; the search itself finds the entity again by its id.
    EntityBase* entity = GetEntity(entityId);
    if (!entity) return std::nullopt;
    return GetEntityDirLine_Rect(entityId, length, entity->get_Forward(), width, extra1, extra2);
}

std::optional<std::vector<EntityBase*>> EntityManager::GetEntityNearby(int entityId, float maxDistance,
                                                                       float minDistance) const {
    const EntityBase* entity = GetEntity(entityId);
    if (!entity) return std::nullopt;
    return GetEntitiesNearby(entity, maxDistance, minDistance);
}

// Leaves out the entity itself, by id, and sorts nearest first. Both distance limits are
// inclusive. A null entity or an empty list gives no value.
std::optional<std::vector<EntityBase*>> EntityManager::GetEntitiesNearby(const EntityBase* entity, float maxDistance,
                                                                         float minDistance) const {
    if (!entity || allEntity.empty()) return std::nullopt;
    std::vector<std::pair<float, EntityBase*>> found;
    for (const auto& other : allEntity) {
        if (!other || other->get_entityId() == entity->get_entityId()) continue;
        const float distance = MathfUtils::fastApproxDistance(other->get_position(), entity->get_position());
        if (distance >= minDistance && distance <= maxDistance) found.emplace_back(distance, other.get());
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<EntityBase*> result;
    for (const auto& entry : found) result.push_back(entry.second);
    return result;
}

float EntityManager::GetDistance(int entityId1, int entityId2) const {
    return GetDistance(GetEntity<CharacterEntity>(entityId1), GetEntity<CharacterEntity>(entityId2));
}

// Answers 0 if either side is null or no character, so 0 does not prove that two entities stand
// together. From (0, 5, 0) to (3, 0, 4) it gives 5, as the height is dropped.
float EntityManager::GetDistance(const EntityBase* a, const EntityBase* b) {
    if (!dynamic_cast<const CharacterEntity*>(a) || !dynamic_cast<const CharacterEntity*>(b)) return 0;
    // The skill kit's distance: straight-line on the ground.
    engine::Vector3 d = a->get_position() - b->get_position();
    d.y = 0;
    return d.magnitude();
}

// --- relations and status ---------------------------------------------------------------

pb::ERelationType EntityManager::GetRelationType(int entityId) {
    return GetRelationType(GetEntity<CharacterEntity>(entityId));
}

pb::ERelationType EntityManager::GetRelationType(EntityBase* other) {
    // An entity that is no character goes on as null, and so does a missing user.
    return EntityRelationManager::get_instance()->GetRelationType(get_userEntity(), dynamic_cast<CharacterEntity*>(other));
}

pb::ERelationType EntityManager::GetOtherRelation(const EntityBase* self, const EntityBase* other) {
    // Loaded on first use and then kept; while the load fails, each call tries again and answers
    // RELATION_NONE.
    if (!raceRelationList)
        raceRelationList = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfRuntime::PBRaceRelationList>(
            RaceRelationConfigName, "EntityManager");
    if (!raceRelationList) {
        engine::Debug::LogWarning("EntityManager: no race relation table");
        return pb::RELATION_NONE;
    }
    // A missing entity counts as race -1. Rows are matched in order, self first: a row for races 1
    // and 2 does not answer for 2 and 1. The first match wins, and a value outside the enum
    // becomes RELATION_NONE.
    const int race1 = self ? self->get_RaceID() : -1;
    const int race2 = other ? other->get_RaceID() : -1;
    for (const ConfRuntime::PBRaceRelation& row : raceRelationList->race_relation())
        if (row.race1() == race1 && row.race2() == race2)
            return pb::ERelationType_IsValid(row.relation()) ? static_cast<pb::ERelationType>(row.relation())
                                                             : pb::RELATION_NONE;
    return pb::RELATION_NONE;
}

void EntityManager::SetRaceID(int entityId, int raceId) {
    if (EntityBase* entity = GetEntity(entityId)) entity->set_RaceID(raceId);
}

// The fight status is a set of bits: 1 for this test and 2 for IsPvPStatus, so a status of 3
// passes both. An unknown id or an entity that is no character gives false.
bool EntityManager::IsPvEStatus(int entityId) const {
    const auto* character = GetEntity<CharacterEntity>(entityId);
    return character && (character->get_FightStatus() & 1) != 0;
}

bool EntityManager::IsPvPStatus(int entityId) const {
    const auto* character = GetEntity<CharacterEntity>(entityId);
    return character && (character->get_FightStatus() & 2) != 0;
}

bool EntityManager::IsFightStatus(int entityId) const { return IsPvEStatus(entityId) || IsPvPStatus(entityId); }

void EntityManager::RefreshEntityPosition(const ClientEvent&) {
    // An empty user slot casts to null and is skipped like the entities that are no characters.
    // The loop holds iterators into the list, so RefreshPosition must not add or remove entities.
    for (const auto& entity : allEntity)
        if (auto* character = dynamic_cast<CharacterEntity*>(entity.get())) character->RefreshPosition();
}

void EntityManager::RefreshDynamicBlock(const ClientEvent&) {
    DynamicEntityBlockMgr* blocks = Singleton<DynamicEntityBlockMgr>::GetInstance();
    // Registers just the characters that have block data; as above, the list must not change
    // during the loop.
    for (const auto& entity : allEntity)
        if (auto* character = dynamic_cast<CharacterEntity*>(entity.get()); character && character->GetDynamicBlockInfo())
            blocks->AddDynamicEntity(character);
}

// Below 1 the shadow is off; 1 sets quality 2 and higher values set quality 1. Without a camera
// the value is still kept, and the user's shadow is set up again in either case.
void EntityManager::set_ShowRuntimeShadow(int value) {
    ShowRuntimeShadow = value;
    TPCamera* camera = TPCamera::get_instance();
    if (ShadowRender* shadow = camera ? camera->GetShadowRender() : nullptr) {
        if (value < 1) {
            shadow->SetEnabled(false);
        } else {
            shadow->SetEnabled(true);
            shadow->setShadowQuality(value == 1 ? 2 : 1);
        }
    }
    if (UserEntity* user = get_userEntity()) user->InitShadow();
}

// --- ids of client-made entities -----------------------------------------------------------

namespace {
uint32_t ClockSeed() {
    return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}
}  // namespace

// 0 means not seeded yet; the next ApplyNewId then asks the seed source.
uint32_t EntityIdCreator::counter_ = 0;
EntityIdCreator::SeedSource EntityIdCreator::seedSource_ = &ClockSeed;

int EntityIdCreator::ApplyNewId() {
    // A function-local static, so the reset hook is added once, with the first id asked for.
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { Reset(); });
        return true;
    }();
    (void)hooked;
    // The complement of a counter in [FirstCounter, LastCounter] lies in
    // [INT32_MIN, -(MaxEntityId + 1)]: never a server id (positive) nor a
    // simulated NPC's (-1 down to -MaxEntityId). A seed outside is folded in.
    constexpr uint32_t FirstCounter = static_cast<uint32_t>(SimpleServerEntityManager::MaxEntityId);
    constexpr uint32_t LastCounter = static_cast<uint32_t>(std::numeric_limits<int32_t>::max());
    if (counter_ == 0) {
        // A seed below the range, say 5, becomes FirstCounter + 5.
        const uint32_t seed = seedSource_();
        counter_ = seed >= FirstCounter && seed <= LastCounter
                       ? seed
                       : FirstCounter + seed % (LastCounter - FirstCounter + 1);
    }
    // The complement of n is -n - 1: a counter of 2147483647 gives -2147483648, the lowest int.
    const int id = static_cast<int>(~counter_);
    // Past the last counter it starts over at the first, which keeps the ids in their range and
    // the counter away from 0, the mark for unseeded.
    counter_ = counter_ == LastCounter ? FirstCounter : counter_ + 1;
    return id;
}

// Has an effect only while the counter is 0, that is before the first id or after Reset. Null
// brings back the clock.
void EntityIdCreator::SetSeedSource(SeedSource source) { seedSource_ = source ? source : &ClockSeed; }

// Drops a custom seed source too, so one that should apply must be set after this call.
void EntityIdCreator::Reset() {
    counter_ = 0;
    seedSource_ = &ClockSeed;
}

}  // namespace zt
