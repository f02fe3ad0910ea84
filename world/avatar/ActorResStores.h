#pragma once

#include "world/avatar/ActorRes.h"

namespace zt {

// The five avatar part caches, by part kind.

// Kind 0: skeletons, kept as the prefab's copy.
class ActorBoneRes : public ActorRes<ActorBoneRes> {
public:
    int GetResType() const override { return 0; }
    engine::Coroutine LoadRes(const std::string& name, Owner owner, int instanceType,
                              const ActorComplete& callback) override {
        return ActorRes<ActorBoneRes>::LoadRes(name, owner, instanceType, callback);
    }
    void OnActorResComplete(BaseResource* resource) override;
};

// Kind 1: materials, shared.
class ActorMatRes : public ActorRes<ActorMatRes> {
public:
    int GetResType() const override { return 1; }
    void OnActorResComplete(BaseResource* resource) override;
};

// Kind 2: part meshes, kept as a named copy of the prefab.
class ActorMeshRes : public ActorRes<ActorMeshRes> {
public:
    int GetResType() const override { return 2; }
    void OnActorResComplete(BaseResource* resource) override;
};

// Kind 3: animation controllers (named by the template format), or a lone
// clip under its own name.
class ActorAnimRes : public ActorRes<ActorAnimRes> {
public:
    int GetResType() const override { return 3; }
    void OnActorResComplete(BaseResource* resource) override;
};

// Kind 4: whole prefabs, kept as a copy.
class ActorGameObjectRes : public ActorRes<ActorGameObjectRes> {
public:
    int GetResType() const override { return 4; }
    void OnActorResComplete(BaseResource* resource) override;
};

}  // namespace zt
