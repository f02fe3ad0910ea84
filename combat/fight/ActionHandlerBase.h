#pragma once

#include <cstdint>
#include <string>

#include "protocol/enums/combat.pb.h"
#include "protocol/records/fight.pb.h"

namespace zt {

// One action of a fight report, bound to its acting entity and run once the
// frame clock has passed its hit time. Handlers are pooled by type: a reused
// handler is reset to a new one's state before it is bound again.
class ActionHandlerBase {
public:
    virtual ~ActionHandlerBase() = default;

    // One line of the handler's fields for the debug log.
    virtual std::string ToString() const = 0;
    virtual pb::EFightAction actionType() const = 0;
    // Drops per-use references before the handler goes back to its pool.
    virtual void Dispose() {}
    virtual void Init(const pb::PBFightAction& action) = 0;
    virtual void Handle() = 0;
    // Back to the state of a newly made handler of its class.
    virtual void Reset() = 0;
    // The handler will never run (dropped by the manager's limits): a
    // recorded server HP is released so the shown HP still settles.
    virtual void Abandon() {}

    void BindAction(const pb::PBFightAction& action);
    void DebugLog() const;
    void DebugLogByType() const;

    std::int32_t srcId = -1;
    float hitTime = 0;

protected:
    // Parameter k of the action, or `fallback` when the list is shorter.
    static std::int32_t Param(const pb::PBFightAction& action, int k, std::int32_t fallback = 0) {
        return action.param_size() > k ? action.param(k) : fallback;
    }
    static bool Has(const pb::PBFightAction& action, int k) { return action.param_size() > k; }
    std::string Describe(const char* name) const;
};

// The reset of every concrete handler: assignment from a new one.
template <class T, pb::EFightAction Type>
class ActionHandlerOf : public ActionHandlerBase {
public:
    static constexpr pb::EFightAction Kind = Type;
    pb::EFightAction actionType() const override { return Type; }
    void Reset() override { static_cast<T&>(*this) = T(); }
};

}  // namespace zt
