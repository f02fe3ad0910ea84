#pragma once

#include <array>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Animator.h"
#include "platform/engine/Color.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Renderer.h"
#include "platform/runtime/Delegate.h"
#include "world/avatar/ActorResData.h"

namespace zt {

class MecanimControl;
class RendererData;

using InstanceLoadedCallBack = runtime::Delegate<void()>;

// One part to load: its resource name and its kind (0 skeleton, 1 material,
// 2 part mesh, 3 animation, 4 whole prefab; 5 none).
struct ActorElement {
    std::string name;
    bool loaded = false;
    int kind = 5;
};

// One avatar being put together for its owner from parts shared through the
// part caches. Create lists the parts and starts their loads; the assembly
// manager calls the owner's callback once every part is in (never inside
// the request, even when every part was cached), and the owner then takes
// the model with Generate.
class ActorAssemble {
public:
    static constexpr int SlotCount = 6;
    static constexpr const char* MainColorProperty = "_Color";
    static constexpr const char* SecondColorProperty = "_SecondColor";

    ActorAssemble();
    ActorAssemble(const ActorAssemble&) = delete;
    ActorAssemble& operator=(const ActorAssemble&) = delete;
    virtual ~ActorAssemble();

    // The instance kind the caches get with each load: 1 characters, 0 items.
    virtual int GetInstanceType() const { return 2; }
    virtual bool OnResouceComplete();
    virtual engine::GameObject* Generate(engine::GameObject* /*owner*/) { return nullptr; }
    // Every renderer of the model's slots onto the layer (none before a model is built).
    virtual void SetRendersLayer(int layer);
    virtual void Clear();
    virtual bool Create(const ActorResData& /*data*/, engine::GameObject* /*owner*/,
                        const InstanceLoadedCallBack& /*callBack*/) {
        return true;
    }
    virtual bool Create(const SimpleActorElementData& /*data*/, engine::GameObject* /*owner*/,
                        const InstanceLoadedCallBack& /*callBack*/) {
        return true;
    }
    virtual void SetMaterialInt(const std::string& name, int value);
    virtual void SetMaterialFloat(const std::string& name, float value);
    virtual void SetMaterialColor(const std::string& name, const engine::Color& value);
    virtual void DynamicLoadAnimation(engine::Animator* animator, engine::GameObject* owner);
    void ChangeMonsterShader() {}

    bool AddResData(const std::string& name, int kind);
    bool CreateForActorElementData(const ActorElementData* data);
    bool CreateCallBackForList(engine::GameObject* owner);
    void OnActorLoaded(const std::string& name);
    bool isDone() const;

    const std::vector<RendererData*>* get_ObjRenders() const { return objRenders.empty() ? nullptr : &objRendersView; }
    MecanimControl* get_MecanimatorControl() const;
    void set_MecanimatorControl(MecanimControl* control);
    engine::GameObject* get_actorObj() const { return actorObj.get(); }
    engine::GameObject* get_owner() const { return owner.get(); }
    const std::vector<ActorElement>& get_elements() const { return elements; }
    bool get_useDynamicAnimation() const { return useDynamicAnimation; }

    // The kind the manager made it for (1 full character, 2 one prefab, 3 item).
    int get_kind() const { return kind_; }
    // Whether it still waits in the assembly manager's queue.
    bool IsWaitLoading() const;

    const std::array<std::string, 2> colorPropertyNames{MainColorProperty, SecondColorProperty};

protected:
    void StopLoaders();
    // The clip's resource name, worked out (and a refused name logged) once
    // per assembly, however often its loads, plays and releases ask.
    const std::string& ClipKey(const std::string& animContrName, const std::string& clipName);
    // The owner's use of a clip ends; a refused name never became a part.
    void ReleaseClip(const std::string& key);
    // The same for each named clip of the controller.
    void ReleaseClips(const std::string& animContrName, const std::vector<std::string>& clips);
    // The control bound to the controller's clips, each from the cache, playing the first.
    void BindClips(MecanimControl& control, const std::string& animContrName, const std::vector<std::string>& clips,
                   engine::GameObject* owner);
    // The caches count uses by the owner's address, which stays the key even
    // once the owner is gone, so its parts can still be given back.
    void SetOwner(engine::GameObject* object) {
        owner = object;
        if (object) ownerKey = object;
    }
    // Six empty renderer slots for a new model.
    void ResetObjRenders();
    void SetObjRender(int slot, std::vector<engine::Renderer*> renders);
    RendererData* GetObjRender(int slot) const;

    std::vector<ActorElement> elements;
    std::vector<engine::Coroutine> loaders;
    engine::Ref<engine::GameObject> owner;
    const void* ownerKey = nullptr;
    InstanceLoadedCallBack loadedCallBack;
    engine::Ref<engine::GameObject> actorObj;
    bool useDynamicAnimation = true;

private:
    friend class ActorAssembleMgr;

    std::vector<std::unique_ptr<RendererData>> objRenders;
    std::vector<RendererData*> objRendersView;
    engine::Ref<MecanimControl> mecanimatorControl;
    std::unordered_map<std::string, std::string> clipKeys_;
    int kind_ = 0;
    // The manager's bookkeeping: the place in its list of assemblies, and
    // whether it waits in the queue.
    std::size_t ownedSlot_ = static_cast<std::size_t>(-1);
    bool waiting_ = false;
    std::list<ActorAssemble*>::iterator queued_;
};

// An empty record of the animation data an assembly may carry.
struct ActorAnimationData {
    ActorAnimationData() = default;
};

}  // namespace zt
