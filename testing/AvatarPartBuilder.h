#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Prefab.h"
#include "testing/PrefabBuilder.h"

namespace zt::testing {

class BundleSetBuilder;

// A skeleton prefab: a tree of named bones under the root, the bone table
// (CharacterBoneInfo, avatar bone index i = the i-th bone given to
// BoneTable) and, unless left out, an Animator.
//   SkeletonBuilder skeleton("skel_male");
//   auto& hip = skeleton.Bone("Bip001");
//   skeleton.Bone("Spine", &hip);
//   skeleton.BoneTable({&hip});
class SkeletonBuilder : public PrefabBuilder {
public:
    explicit SkeletonBuilder(std::string name, bool animator = true);
    // A bone under `parent` (the root when null).
    PrefabNode& Bone(std::string name, PrefabNode* parent = nullptr);
    SkeletonBuilder& BoneTable(const std::vector<PrefabNode*>& bones);
    // `count` bones "<prefix>0".. under the root, in that order, all in the
    // bone table: with the root the skeleton has count + 1 transforms.
    SkeletonBuilder& FlatBones(int count, const std::string& prefix = "bone");
};

// A part prefab: the root with one skinned mesh child per entry of
// `boneIndexes` (the BoneIndex text of that mesh), named "mesh0"...
class PartBuilder : public PrefabBuilder {
public:
    explicit PartBuilder(std::string name, const std::vector<std::string>& boneIndexes = {});
    // Gives the part its own bone table (a rigid attachment aligned by bone 0).
    PartBuilder& OwnBoneZero(const std::string& boneName);
};

// Avatar parts as loadable resources. In bundles: under the folder kind the
// part caches ask for a character (skeletons 7, meshes 9, prefabs 11). Or
// without any loader: registered here and made by the part caches' maker on
// request, each made part counted.
class AvatarParts {
public:
    static void AddSkeleton(BundleSetBuilder& set, const PrefabBuilder& skeleton);
    static void AddMesh(BundleSetBuilder& set, const PrefabBuilder& part);
    static void AddPrefab(BundleSetBuilder& set, const PrefabBuilder& prefab);

    // Kind as the caches number them: 0 skeleton, 2 mesh, 4 whole prefab.
    static void Register(int kind, const PrefabBuilder& prefab);
    // A clip (or controller) the animation cache gets under its resource name.
    static void RegisterClip(const std::string& resourceName, std::shared_ptr<engine::Object> clip);
    // The maker the test process starts with: registered parts first, then
    // for any other skeleton, mesh or prefab name the stock model (36 bones
    // "bone0".."bone35", bone i at height 0.05 i, a "hug_point", and the bone
    // paths of RegisterModelBones), so any character gets a body.
    static void InstallStockMaker();
    // Registered parts only: a name not registered fails as a missing
    // resource would.
    static void InstallRegisteredOnly();
    // Parts made by the maker so far (each one a load).
    static int MadeCount();
    static void RegisterModelBones(const std::string& prefab, std::vector<std::string> paths);
    static constexpr const char* StockHugBone = "hug_point";
};

}  // namespace zt::testing
