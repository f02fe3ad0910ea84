/*
 * Hands out fight action handlers by type and takes them back for reuse. A request takes the
 * longest idle handler and resets it, or makes a new one when none is idle; giving it back
 * disposes it and queues it again. The pools own the handlers throughout, so callers hold plain
 * pointers and return them instead of deleting them.
 */
#include "combat/fight/ActionHandlerFactory.h"

#include <vector>

#include "combat/fight/ActionHandlers.h"
#include "combat/fight/DAMAGE_Handler.h"
#include "platform/engine/StaticState.h"

namespace zt {

namespace {
// The handlers of one type: every one made (owned), and a ring of the idle
// ones in the order they came back. The ring is as long as the handlers
// made, so taking and giving back allocate nothing.
struct Pool {
    std::vector<std::unique_ptr<ActionHandlerBase>> made;
    std::vector<ActionHandlerBase*> ring;
    std::size_t head = 0;
    std::size_t count = 0;

    ActionHandlerBase* Take() {
        if (count == 0) return nullptr;
        ActionHandlerBase* handler = ring[head];
        head = (head + 1) % ring.size();
        --count;
        return handler;
    }
    // Writes behind the last idle handler, wrapping round: with three slots, head 2 and one idle,
    // the slot is (2 + 1) % 3 = 0. There is one slot per handler made, so a handler may come back
    // only once for each time it was taken.
    void Give(ActionHandlerBase* handler) {
        ring[(head + count) % ring.size()] = handler;
        ++count;
    }
    // The new handler goes straight to the caller and is not counted as idle; the ring merely
    // gains the slot it will need on its return. Call this only after Take has found nothing.
    ActionHandlerBase* Add(std::unique_ptr<ActionHandlerBase> handler) {
        made.push_back(std::move(handler));
        // Only an empty ring grows, so nothing needs moving.
        head = 0;
        ring.resize(made.size());
        return made.back().get();
    }
};

// A type without a case gives null, which callers treat as an action with no handler.
std::unique_ptr<ActionHandlerBase> Make(std::int32_t type) {
    switch (type) {
        case pb::SING_SKILL: return std::make_unique<SING_SKILL_Handler>();
        case pb::CAST_SKILL_BEGIN: return std::make_unique<CAST_SKILL_BEGIN_Handler>();
        case pb::CAST_SKILL_END: return std::make_unique<CAST_SKILL_END_Handler>();
        case pb::DAMAGE: return std::make_unique<DAMAGE_Handler>();
        case pb::CHARGE: return std::make_unique<Charge_Handler>();
        case pb::BUFF_ADD: return std::make_unique<Buff_Add_Handler>();
        case pb::BUFF_REMOVE: return std::make_unique<Buff_Remove_Handler>();
        case pb::APPLY_SKILL: return std::make_unique<Apply_Skill_Handler>();
        case pb::CHANGE_POSITION: return std::make_unique<CHANGE_POSITION_Handler>();
        case pb::BLINK: return std::make_unique<Blink_Handler>();
        case pb::ABORT_SKILL: return std::make_unique<ABORT_SKILL_Handler>();
        case pb::TAKE_MADICINE: return std::make_unique<TAKE_MEDICINE_Handler>();
        case pb::HP_RESTORE: return std::make_unique<HP_RESTORE_Handler>();
        case pb::HP_CHANGE: return std::make_unique<HP_CHANGE_Handler>();
        case pb::BUFF_CHANGE: return std::make_unique<Buff_Change_Handler>();
        case pb::BUFF_DOT_SKILL: return std::make_unique<BUFF_DOT_SKILL_Handler>();
        default: return nullptr;
    }
}

// Sized by the highest type handled, with the type number as the index. A new handler with a
// higher number needs this raised too, or the range check turns it away.
constexpr int PoolCount = pb::BUFF_DOT_SKILL + 1;
}  // namespace

struct ActionHandlerFactory::Pools {
    Pool byType[PoolCount];
};

// A static reset destroys the handlers still in use along with the idle ones, so no pointer from
// here may be kept across it.
ActionHandlerFactory::Pools& ActionHandlerFactory::Get() {
    static std::unique_ptr<Pools> pools;
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { pools.reset(); });
        return true;
    }();
    (void)hooked;
    if (!pools) pools = std::make_unique<Pools>();
    return *pools;
}

ActionHandlerBase* ActionHandlerFactory::GetFightAction(std::int32_t actionType) {
    if (actionType <= 0 || actionType >= PoolCount) return nullptr;
    Pool& pool = Get().byType[actionType];
    if (ActionHandlerBase* idle = pool.Take()) {
        // Reset happens on the way out and Dispose on the way in, so an idle handler keeps its old
        // plain values until it is next taken.
        idle->Reset();
        return idle;
    }
    std::unique_ptr<ActionHandlerBase> made = Make(actionType);
    return made ? pool.Add(std::move(made)) : nullptr;
}

void ActionHandlerFactory::ReclaimActionHandler(ActionHandlerBase* handler) {
    if (!handler) return;
    handler->Dispose();
    Get().byType[handler->actionType()].Give(handler);
}

// Counts the handlers waiting in the pool, not those in use; a type out of range gives 0.
std::size_t ActionHandlerFactory::IdleCount(std::int32_t actionType) {
    if (actionType <= 0 || actionType >= PoolCount) return 0;
    return Get().byType[actionType].count;
}

}  // namespace zt
