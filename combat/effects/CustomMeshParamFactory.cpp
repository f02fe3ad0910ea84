/*
 * Hands out shape descriptions and takes them back for reuse. Ownership moves out with Get and
 * returns with Release, so a description in use is never in the pool.
 */
#include "combat/effects/CustomMeshParamFactory.h"

#include <utility>

#include "combat/effects/CCircleMeshParam.h"
#include "platform/engine/StaticState.h"

namespace zt {

namespace {
std::unique_ptr<CustomMeshParamFactory>& Slot() {
    static std::unique_ptr<CustomMeshParamFactory> factory;
    return factory;
}
}  // namespace

CustomMeshParamFactory* CustomMeshParamFactory::instance() {
    std::unique_ptr<CustomMeshParamFactory>& factory = Slot();
    if (!factory) {
        // Each test starts with an empty pool.
        static const bool hooked = [] {
            // The hook is added once and empties the slot at each reset; the next instance() call
            // then makes a new factory, so pointers kept across a reset dangle.
            engine::StaticState::AddResetHook([] { Slot().reset(); });
            return true;
        }();
        (void)hooked;
        factory = std::make_unique<CustomMeshParamFactory>();
    }
    return factory.get();
}

std::unique_ptr<CCustomMeshParam> CustomMeshParamFactory::Get(std::int32_t type) {
    std::unique_ptr<CCustomMeshParam> param;
    for (auto it = pool.begin(); it != pool.end(); ++it) {
        if ((*it)->type != type) continue;
        param = std::move(*it);
        pool.erase(it);
        break;
    }
    if (!param) {
        if (type != CCircleMeshParam::CircleType) return nullptr;
        param = std::make_unique<CCircleMeshParam>();
    }
    // Runs for pooled and new descriptions alike. A reused one still carries its last colour and
    // sizes, which the caller must set.
    param->Init();
    return param;
}

std::unique_ptr<CCustomMeshParam> CustomMeshParamFactory::Get(std::int32_t type, float r, float g, float b, float a) {
    std::unique_ptr<CCustomMeshParam> param = Get(type);
    if (param) param->color = engine::Color(r, g, b, a);
    return param;
}

void CustomMeshParamFactory::Release(std::unique_ptr<CCustomMeshParam> param) {
    // Null is ignored, so an owner that never got a description may release anyway.
    if (param) pool.push_back(std::move(param));
}

}  // namespace zt
