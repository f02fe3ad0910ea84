#pragma once

#include <cstdint>
#include <memory>

#include "config/ConfGuides.h"

namespace zt {

class ClientEvent;
class Guide;

// A guide's trigger: one test of the tracked client events, built from the
// guide's trigger type and value. Type 6 matches a text argument equal to
// the value.
class BaseCondition {
public:
    // Events the conditions read.
    static constexpr int EventTaskChanged = 1009;
    static constexpr int EventTaskRemoved = 1007;
    static constexpr int EventLevelChanged = 8001;
    static constexpr int EventBagItems = 41;
    static constexpr int EventSceneLoaded = 37;
    static constexpr int EventCutsceneEnded = 17;
    static constexpr int EventHudTrigger = 7024;
    static constexpr int EventHpLost = 8004;

    BaseCondition(Guide* owner, std::int32_t type) : guide(owner), triggerType(type) {}
    virtual ~BaseCondition() = default;

    // None for a missing guide or configuration or a type outside 1 to 10.
    static std::unique_ptr<BaseCondition> FactoryCondition(Guide* guide);
    virtual bool IfConditionMatch(const ClientEvent& event);

    Guide* guide = nullptr;
    std::int32_t triggerType = 0;

protected:
    const ConfGuide* conf() const;
};

// A task reaching the status the type names: accepted, completed, committed.
class ConditionTask : public BaseCondition {
public:
    using BaseCondition::BaseCondition;
    bool IfConditionMatch(const ClientEvent& event) override;
};

// The player's level equal to the value (a jump over it does not count).
class ConditionLevel : public BaseCondition {
public:
    using BaseCondition::BaseCondition;
    bool IfConditionMatch(const ClientEvent& event) override;
};

// At least one item of the value's template in the bag after a bag change.
class ConditionItem : public BaseCondition {
public:
    using BaseCondition::BaseCondition;
    bool IfConditionMatch(const ClientEvent& event) override;
};

// The scene of the value finished loading.
class ConditionFirstCopy : public BaseCondition {
public:
    using BaseCondition::BaseCondition;
    bool IfConditionMatch(const ClientEvent& event) override;
};

// The cutscene of the value ended.
class ConditionCinema : public BaseCondition {
public:
    using BaseCondition::BaseCondition;
    bool IfConditionMatch(const ClientEvent& event) override;
};

// The HUD trigger of the value fired its reveal.
class ConditionHudTrigger : public BaseCondition {
public:
    using BaseCondition::BaseCondition;
    bool IfConditionMatch(const ClientEvent& event) override;
};

// The player's health fraction strictly below value / 100.
class ConditionHP : public BaseCondition {
public:
    using BaseCondition::BaseCondition;
    bool IfConditionMatch(const ClientEvent& event) override;
};

}  // namespace zt
