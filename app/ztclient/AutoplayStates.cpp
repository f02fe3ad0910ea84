// The state steps of the demo: a watcher logs each change of the scene
// characters' live and movement states for the rest of the run (standing,
// moving, dying, dead, rebirth, alive again), and the demo waits for the
// character the server kills to lie dead and be reborn.
#include "app/ztclient/Autoplay.h"

#include <array>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "testing/LoginGameServer.h"
#include "testing/StatesServerScript.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"
#include "world/states/IStatesManager.h"
#include "world/states/StateConstants.h"

namespace zt::app {

namespace {

// Sets both the size of the watcher's record array and its loop, so the watched ids run from
// FirstCharacterId to FirstCharacterId + Characters - 1.
constexpr int Characters = testing::LoginGameServer::SceneCharacters;

// One switch serves the live and the movement layer, which works only while the ids of the two
// layers differ. Ids not listed here fall to the default text.
const char* StateName(int id) {
    switch (id) {
        case StateConstants::Alive: return "alive";
        case StateConstants::Dead: return "dead";
        case StateConstants::Dying: return "dying";
        case StateConstants::Rebirth: return "reborn";
        case StateConstants::Stand: return "standing";
        case StateConstants::Move: return "moving";
        default: return "without a state";
    }
}

// Whether the server's dying character has lain dead and come back alive.
bool rebornSeen = false;

// Compares each character's states with those of its last update, so a state that begins and ends
// between two updates is not logged. It is also the one place that sets rebornSeen, so the rebirth
// step depends on this object existing and staying alive.
class CharacterStateLog : public engine::MonoBehaviour {
public:
    void Update() override {
        for (int i = 0; i < Characters; ++i) {
            const int id = testing::LoginGameServer::FirstCharacterId + i;
            auto* character = Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(id);
            IStatesManager* machine = character ? character->get_StatesManager() : nullptr;
            Seen& seen = seen_[static_cast<std::size_t>(i)];
            // A character that is absent or has no states manager gets its record reset, so on its
            // return it is treated as newly seen. diedSeen_ lies outside the record and survives
            // this.
            if (!machine) {
                seen = Seen();
                continue;
            }
            const int live = machine->GetCurrentStateId(StateConstants::LiveLayer);
            const int movement = machine->GetCurrentStateId(StateConstants::MovementLayer);
            // A first sighting as alive is not logged, being the ordinary case: -1 to Alive is
            // silent, while -1 to Dead and Dead to Alive are both logged. The movement test below
            // has no such exception.
            if (live != seen.live && (seen.live != -1 || live != StateConstants::Alive))
                engine::Debug::Log("autoplay: character " + std::to_string(id) + " is " + StateName(live));
            if (movement != seen.movement)
                engine::Debug::Log("autoplay: character " + std::to_string(id) + " is " + StateName(movement));
            // Dead must have been seen before Alive counts, or the character's first Alive would
            // set the flag at once. In the order Alive, Dying, Dead, Rebirth, Alive it is set at
            // the last one, and nothing here clears it again.
            if (id == testing::StatesServerScript::DemoDyingCharacter) {
                if (live == StateConstants::Dead) diedSeen_ = true;
                if (diedSeen_ && live == StateConstants::Alive) rebornSeen = true;
            }
            // Stored only after both comparisons, which need the previous values.
            seen.live = live;
            seen.movement = movement;
        }
    }

private:
    // -1 stands for a layer not seen yet, and the live-state test in Update relies on that
    // meaning.
    struct Seen {
        int live = -1;
        int movement = -1;
    };
    std::array<Seen, Characters> seen_{};
    bool diedSeen_ = false;
};

}  // namespace

void Autoplay::AddStateSteps(std::vector<Step>& steps) {
    steps.push_back({"the scene characters' states are watched",
                     [] {
                         // Only the first character is waited for. The others may appear later,
                         // since the watcher passes over those it cannot find.
                         return Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(
                                    testing::LoginGameServer::FirstCharacterId) != nullptr;
                     },
                     [] {
                         auto* watcher = engine::GameObject::Create("AutoplayCharacterStates");
                         // Keeps the watcher through scene changes. Without this a scene load
                         // would destroy it, and rebornSeen could no longer be set.
                         engine::Object::DontDestroyOnLoad(watcher);
                         // The direct call logs the present states within this step. The next
                         // regular update then finds them unchanged and does not log them twice.
                         watcher->AddComponent<CharacterStateLog>()->Update();
                     },
                     15.0f});
}

// Needs the watcher from AddStateSteps to be running, since its update sets the flag. The flag
// stays set, so a rebirth that took place during earlier steps still satisfies the condition.
void Autoplay::AddRebirthSteps(std::vector<Step>& steps) {
    steps.push_back({"a scene character dies, lies dead and is reborn", [] { return rebornSeen; },
                     [] {
                         engine::Debug::Log("autoplay: character " +
                                            std::to_string(testing::StatesServerScript::DemoDyingCharacter) +
                                            " died, lay dead and was reborn");
                     },
                     30.0f});
}

}  // namespace zt::app
