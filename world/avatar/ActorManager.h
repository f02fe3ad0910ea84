#pragma once

#include "core/Singleton.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace zt {

class ActorElementData;
class ActorInstance;
class ActorResData;
class CharacterInstance;
class ItemInstance;
class SimpleActorElementData;

// The only maker of actor instances: they come from the component pool,
// hang under one root kept across scene loads while unattached, and go back
// to the pool through RemoveInstance.
class ActorManager : public Singleton<ActorManager> {
public:
    static constexpr const char* RootName = "[ActorRoot]";

    engine::Transform* get_rootTran();
    CharacterInstance* GetCharacterInstance(const ActorResData& data, bool hide);
    CharacterInstance* GetCharacterInstance(const SimpleActorElementData& data, bool hide);
    ItemInstance* GetItemInstance(const ActorElementData& data);
    void AddToRoot(ActorInstance* instance);
    // False while the game quits or for no instance.
    bool RemoveInstance(ActorInstance* instance);
    // Asks the five part caches, skeletons first and whole prefabs last, to
    // drop the parts no owner uses any more.
    static void ClearAllUseless();

private:
    template <class T>
    T* TakeInstance();

    engine::Ref<engine::Transform> rootTran;
};

}  // namespace zt
