#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/EaseFunctions.h"

namespace zt {

enum class eActionType { Sequence = 0, Spawn = 1, Repeat = 2, CallFunc = 3, Generic = 4 };

// A node of an action script's tree. A node belongs to one tree (its parent,
// or the caller for the root) or to its kind's pool; deleting a node deletes
// the children it holds.
class ActionDataBase {
public:
    virtual ~ActionDataBase() = default;
    eActionType actionType() const { return actionType_; }

protected:
    explicit ActionDataBase(eActionType type) : actionType_(type) {}

private:
    eActionType actionType_;
};

// A ring of released nodes of one kind; one slot always stays empty, so it
// holds at most Size - 1. Nodes come back in the order they were released.
template <class T, int Size>
class ActionNodePool {
public:
    std::unique_ptr<T> Take() {
        if (read_ != write_) {
            std::unique_ptr<T> node = std::move(slots_[read_]);
            read_ = (read_ + 1) % Size;
            if (node) return node;
        }
        return std::unique_ptr<T>(new T());
    }
    // Takes an emptied node; a full pool discards it.
    void Put(std::unique_ptr<T> node) {
        int count = write_ - read_;
        if (count < 0) count += Size;
        if (count + 1 >= Size) return;
        slots_[write_] = std::move(node);
        write_ = (write_ + 1) % Size;
    }
    int Count() const { return (write_ - read_ + Size) % Size; }
    void Clear() {
        for (auto& slot : slots_) slot.reset();
        read_ = write_ = 0;
    }

private:
    std::array<std::unique_ptr<T>, Size> slots_;
    int read_ = 0;
    int write_ = 0;
};

// Children run one after another.
class ActionDataSequence final : public ActionDataBase {
public:
    ~ActionDataSequence() override;
    const std::vector<ActionDataBase*>& actions() const { return actions_; }

    // Takes over the children. The moving form trades lists with the node,
    // so the caller gets the pooled node's room back for its next list.
    static ActionDataSequence* Create(const std::vector<ActionDataBase*>& children);
    static ActionDataSequence* Create(std::vector<ActionDataBase*>&& children);
    // Back to the pool, deleting any child still held.
    static void Cache(ActionDataSequence* node);
    static ActionNodePool<ActionDataSequence, 64>& pool();

private:
    friend class ActionNodePool<ActionDataSequence, 64>;
    friend class ActionDataCache;
    ActionDataSequence() : ActionDataBase(eActionType::Sequence) {}
    std::vector<ActionDataBase*> actions_;
};

// Children run side by side.
class ActionDataSpawn final : public ActionDataBase {
public:
    ~ActionDataSpawn() override;
    const std::vector<ActionDataBase*>& actions() const { return actions_; }

    static ActionDataSpawn* Create(const std::vector<ActionDataBase*>& children);
    static ActionDataSpawn* Create(std::vector<ActionDataBase*>&& children);
    static void Cache(ActionDataSpawn* node);
    static ActionNodePool<ActionDataSpawn, 64>& pool();

private:
    friend class ActionNodePool<ActionDataSpawn, 64>;
    friend class ActionDataCache;
    ActionDataSpawn() : ActionDataBase(eActionType::Spawn) {}
    std::vector<ActionDataBase*> actions_;
};

// One child run `times` times; the count is a formula evaluated at play time.
class ActionDataRepeat final : public ActionDataBase {
public:
    ~ActionDataRepeat() override;
    const std::string& times() const { return times_; }
    ActionDataBase* action() const { return action_; }

    static ActionDataRepeat* Create(const std::string& times, ActionDataBase* child);
    static void Cache(ActionDataRepeat* node);
    static ActionNodePool<ActionDataRepeat, 64>& pool();

private:
    friend class ActionNodePool<ActionDataRepeat, 64>;
    friend class ActionDataCache;
    ActionDataRepeat() : ActionDataBase(eActionType::Repeat) {}
    std::string times_;
    ActionDataBase* action_ = nullptr;
};

// A function the player's owner registered, with 0 to 5 text arguments.
class ActionDataCallFunc final : public ActionDataBase {
public:
    const std::string& funcName() const { return funcName_; }
    const std::vector<std::string>& parameters() const { return parameters_; }

    static ActionDataCallFunc* Create(const std::string& funcName, const std::vector<std::string>& arguments);
    static ActionDataCallFunc* Create(const std::string& funcName, std::vector<std::string>&& arguments);
    static void Cache(ActionDataCallFunc* node);
    static ActionNodePool<ActionDataCallFunc, 32>& pool();

private:
    friend class ActionNodePool<ActionDataCallFunc, 32>;
    ActionDataCallFunc() : ActionDataBase(eActionType::CallFunc) {}
    std::string funcName_;
    std::vector<std::string> parameters_;
};

// A step an executer starts by its action name.
class ActionDataGerenic final : public ActionDataBase {
public:
    const std::string& actionName() const { return actionName_; }
    const std::vector<std::string>& parameters() const { return parameters_; }
    Ease ease() const { return ease_; }

    static ActionDataGerenic* Create(const std::string& actionName, const std::vector<std::string>& parameters,
                                     Ease ease);
    static ActionDataGerenic* Create(const std::string& actionName, std::vector<std::string>&& parameters, Ease ease);
    static void Cache(ActionDataGerenic* node);
    static ActionNodePool<ActionDataGerenic, 128>& pool();

private:
    friend class ActionNodePool<ActionDataGerenic, 128>;
    ActionDataGerenic() : ActionDataBase(eActionType::Generic) {}
    std::string actionName_;
    std::vector<std::string> parameters_;
    Ease ease_ = Ease::easeLinear;
};

// Releases whole trees to the pools.
class ActionDataCache {
public:
    // Every node once, children before their parent.
    static void Cache(ActionDataBase* root);
    // Empties every pool (the process-wide reset between tests).
    static void ClearPools();
};

}  // namespace zt
