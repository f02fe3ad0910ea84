#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/services/ServiceSlot.h"
#include "platform/engine/Object.h"

namespace zt {

class ActorInstance;
class ConfCharacterSheet;

// What preloading asks of the game above the resources: the effects, the
// player's level, the NPC models, the task list, the cutscenes and the
// scene's own lists. The shell installs the game's answers
// (shell/SceneWiring.cpp); the default loads nothing, knows no player and
// no task.
class IPreloadSources {
public:
    virtual ~IPreloadSources() = default;
    virtual void PreloadEffect(const std::string&, int) {}
    virtual void UnloadPreloadedEffects() {}
    // The player's role level; none without a player.
    virtual std::optional<std::int32_t> UserRoleLevel() { return std::nullopt; }
    // A hidden model of the NPC row, named `name`; none when none is made.
    virtual std::optional<engine::Ref<ActorInstance>> CreateNpcModel(const ConfCharacterSheet*, const std::string&) {
        return std::nullopt;
    }
    // Detaches a model made above and hands it back to the actors (a gone one is skipped).
    virtual void ReleaseNpcModel(const engine::Ref<ActorInstance>&) {}
    // Every task as (id, status), a copy taken now.
    virtual std::vector<std::pair<std::int32_t, std::int32_t>> TaskStatuses() { return {}; }
    // The status of the task `id`; none when there is no such task.
    virtual std::optional<std::int32_t> TaskStatus(std::int32_t) { return std::nullopt; }
    virtual void PreloadCutscene(std::int32_t) {}
    // The current scene's lists; null when it has none.
    virtual const std::vector<std::string>* ScenePreloadEffects() { return nullptr; }
    virtual const std::vector<int>* ScenePreloadCinemas() { return nullptr; }
};

inline IPreloadSources& PreloadSources() {
    static IPreloadSources fallback;
    return services::Slot<IPreloadSources>::Get(fallback);
}

}  // namespace zt
