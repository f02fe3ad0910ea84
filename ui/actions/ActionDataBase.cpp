/*
 * Builds, recycles and frees the nodes of action trees. Each kind of node has its own static ring
 * pool: Create takes a node from it, or a new one when it is empty, and fills in the fields, while
 * the kind's own Cache empties the node and gives it back. ActionDataCache::Cache walks a whole
 * tree and detaches children as it goes, so that they reach their own pools instead of being
 * deleted by their parent. Ownership travels as raw pointers between these calls, so a node must
 * be released only once.
 */
#include "ui/actions/ActionDataBase.h"

#include "platform/engine/StaticState.h"

namespace zt {

namespace {

// Runs during static initialisation, just to add the hook. The pools need not exist yet, because
// each pool() builds its ring on first use.
const bool registered = [] {
    engine::StaticState::AddResetHook([] { ActionDataCache::ClearPools(); });
    return true;
}();

// Deletes whole subtrees through the virtual destructor, then clears the list so that no dangling
// pointer stays in a node that goes on to be reused.
void DeleteAll(std::vector<ActionDataBase*>& nodes) {
    for (ActionDataBase* node : nodes) delete node;
    nodes.clear();
}

}  // namespace

ActionDataSequence::~ActionDataSequence() { DeleteAll(actions_); }

ActionNodePool<ActionDataSequence, 64>& ActionDataSequence::pool() {
    static ActionNodePool<ActionDataSequence, 64> pool;
    return pool;
}

ActionDataSequence* ActionDataSequence::Create(const std::vector<ActionDataBase*>& children) {
    ActionDataSequence* node = pool().Take().release();
    node->actions_.clear();
    // Only the pointers are copied. The caller's list still names the same nodes, which now belong
    // to this one.
    node->actions_.insert(node->actions_.end(), children.begin(), children.end());
    return node;
}

ActionDataSequence* ActionDataSequence::Create(std::vector<ActionDataBase*>&& children) {
    ActionDataSequence* node = pool().Take().release();
    node->actions_.clear();
    // Clearing before the swap makes sure the caller gets back an empty list, never pointers from
    // an earlier use.
    node->actions_.swap(children);
    return node;
}

void ActionDataSequence::Cache(ActionDataSequence* node) {
    if (!node) return;
    DeleteAll(node->actions_);
    // With 64 slots, Put keeps 63 nodes and deletes the next one. The list is empty by then, so
    // that deletion reaches no children.
    pool().Put(std::unique_ptr<ActionDataSequence>(node));
}

ActionDataSpawn::~ActionDataSpawn() { DeleteAll(actions_); }

ActionNodePool<ActionDataSpawn, 64>& ActionDataSpawn::pool() {
    static ActionNodePool<ActionDataSpawn, 64> pool;
    return pool;
}

ActionDataSpawn* ActionDataSpawn::Create(const std::vector<ActionDataBase*>& children) {
    ActionDataSpawn* node = pool().Take().release();
    node->actions_.clear();
    node->actions_.insert(node->actions_.end(), children.begin(), children.end());
    return node;
}

ActionDataSpawn* ActionDataSpawn::Create(std::vector<ActionDataBase*>&& children) {
    ActionDataSpawn* node = pool().Take().release();
    node->actions_.clear();
    node->actions_.swap(children);
    return node;
}

void ActionDataSpawn::Cache(ActionDataSpawn* node) {
    if (!node) return;
    // Children still held here are deleted, not pooled; ActionDataCache::Cache empties the list
    // first to avoid that.
    DeleteAll(node->actions_);
    pool().Put(std::unique_ptr<ActionDataSpawn>(node));
}

ActionDataRepeat::~ActionDataRepeat() { delete action_; }

ActionNodePool<ActionDataRepeat, 64>& ActionDataRepeat::pool() {
    static ActionNodePool<ActionDataRepeat, 64> pool;
    return pool;
}

ActionDataRepeat* ActionDataRepeat::Create(const std::string& times, ActionDataBase* child) {
    ActionDataRepeat* node = pool().Take().release();
    node->times_ = times;
    // Plain assignment loses nothing, since a pooled node comes back with a null child.
    node->action_ = child;
    return node;
}

void ActionDataRepeat::Cache(ActionDataRepeat* node) {
    if (!node) return;
    delete node->action_;
    // Without this the node's destructor would delete the child a second time when the pool drops
    // or clears the node.
    node->action_ = nullptr;
    node->times_.clear();
    pool().Put(std::unique_ptr<ActionDataRepeat>(node));
}

ActionNodePool<ActionDataCallFunc, 32>& ActionDataCallFunc::pool() {
    static ActionNodePool<ActionDataCallFunc, 32> pool;
    return pool;
}

ActionDataCallFunc* ActionDataCallFunc::Create(const std::string& funcName, const std::vector<std::string>& arguments) {
    ActionDataCallFunc* node = pool().Take().release();
    node->funcName_ = funcName;
    node->parameters_.clear();
    node->parameters_.insert(node->parameters_.end(), arguments.begin(), arguments.end());
    return node;
}

ActionDataCallFunc* ActionDataCallFunc::Create(const std::string& funcName, std::vector<std::string>&& arguments) {
    ActionDataCallFunc* node = pool().Take().release();
    node->funcName_ = funcName;
    node->parameters_.clear();
    node->parameters_.swap(arguments);
    return node;
}

void ActionDataCallFunc::Cache(ActionDataCallFunc* node) {
    if (!node) return;
    node->funcName_.clear();
    node->parameters_.clear();
    pool().Put(std::unique_ptr<ActionDataCallFunc>(node));
}

ActionNodePool<ActionDataGerenic, 128>& ActionDataGerenic::pool() {
    static ActionNodePool<ActionDataGerenic, 128> pool;
    return pool;
}

ActionDataGerenic* ActionDataGerenic::Create(const std::string& actionName, const std::vector<std::string>& parameters,
                                             Ease ease) {
    ActionDataGerenic* node = pool().Take().release();
    node->actionName_ = actionName;
    node->parameters_.clear();
    node->parameters_.insert(node->parameters_.end(), parameters.begin(), parameters.end());
    // Set on each reuse, since a pooled node does not pass through its constructor again.
    node->ease_ = ease;
    return node;
}

ActionDataGerenic* ActionDataGerenic::Create(const std::string& actionName, std::vector<std::string>&& parameters,
                                             Ease ease) {
    ActionDataGerenic* node = pool().Take().release();
    node->actionName_ = actionName;
    node->parameters_.clear();
    node->parameters_.swap(parameters);
    node->ease_ = ease;
    return node;
}

void ActionDataGerenic::Cache(ActionDataGerenic* node) {
    if (!node) return;
    node->actionName_.clear();
    node->parameters_.clear();
    node->ease_ = Ease::easeLinear;
    pool().Put(std::unique_ptr<ActionDataGerenic>(node));
}

// The kind is fixed at construction, which makes the casts below valid. Null children are skipped.
// For a sequence holding a call and a repeat of one generic step, the release order is call,
// generic, repeat, sequence.
void ActionDataCache::Cache(ActionDataBase* root) {
    if (!root) return;
    switch (root->actionType()) {
        case eActionType::Sequence: {
            auto* node = static_cast<ActionDataSequence*>(root);
            for (ActionDataBase* child : node->actions_) Cache(child);
            // The children now belong to their pools. Left in the list, they would be deleted by
            // the Cache call below while the pools still point to them.
            node->actions_.clear();
            ActionDataSequence::Cache(node);
            break;
        }
        case eActionType::Spawn: {
            auto* node = static_cast<ActionDataSpawn*>(root);
            for (ActionDataBase* child : node->actions_) Cache(child);
            node->actions_.clear();
            ActionDataSpawn::Cache(node);
            break;
        }
        case eActionType::Repeat: {
            auto* node = static_cast<ActionDataRepeat*>(root);
            Cache(node->action_);
            node->action_ = nullptr;
            ActionDataRepeat::Cache(node);
            break;
        }
        case eActionType::CallFunc:
            ActionDataCallFunc::Cache(static_cast<ActionDataCallFunc*>(root));
            break;
        case eActionType::Generic:
            ActionDataGerenic::Cache(static_cast<ActionDataGerenic*>(root));
            break;
    }
}

// Frees only nodes resting in the pools. Trees in use are untouched and can still be cached
// afterwards.
void ActionDataCache::ClearPools() {
    ActionDataSequence::pool().Clear();
    ActionDataSpawn::pool().Clear();
    ActionDataRepeat::pool().Clear();
    ActionDataCallFunc::pool().Clear();
    ActionDataGerenic::pool().Clear();
}

}  // namespace zt
