/*
 * Builds bodies from parts registered in memory and checks how they are attached, coloured, shared
 * and given back. ActorAssembleMgr supplies an assembly by kind number, Create asks the resource
 * stores for the parts, and Generate turns the loaded parts into a model. The parts return to the
 * stores through RemoveActorCreator or through the Generate that follows a further Create. Stores
 * and manager are reached as singletons, so the tests read use counts and cached copies straight
 * from them. Create must come before Generate, and a built appearance outlives a new Create until
 * the next Generate.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"
#include "world/SimpleMipmapHelper.h"
#include "testing/AvatarPartBuilder.h"
#include "testing/LogRecorder.h"
#include "world/ActorAssembleMgr.h"
#include "world/avatar/ActorResStores.h"
#include "world/avatar/CharacterAssemble.h"
#include "world/avatar/ItemAssemble.h"
#include "world/avatar/RendererData.h"
#include "world/avatar/SimpleCharacterAssemble.h"

namespace zt::testing {
namespace {

// Assemblies over registered parts only: what is not registered fails as a
// missing resource does.
class CharacterAssembleTest : public ::testing::Test {
protected:
    // The number given to Register is the kind of part: 0 for a skeleton, 2 for a mesh part and,
    // further down, 4 for a whole one-prefab body. A store finds a part only under the kind it was
    // registered with.
    void SetUp() override {
        AvatarParts::InstallRegisteredOnly();
        // root(0) Bip001(1) Spine(2) Bip001(3) Hand(4): five transforms, two named like the root bone.
        SkeletonBuilder skeleton("skel");
        PrefabNode& hip = skeleton.Bone(CharacterAssemble::RootBoneName);
        PrefabNode& spine = skeleton.Bone("Spine", &hip);
        skeleton.Bone(CharacterAssemble::RootBoneName, &spine);
        PrefabNode& hand = skeleton.Bone("Hand");
        // The hand is moved and turned so that a part hung on it without proper alignment would
        // end up visibly off.
        hand.Position(engine::Vector3(1, 2, 3)).Rotation(engine::Quaternion::Euler(0, 90, 0));
        // The bone table is a numbering of its own, apart from the order of the transforms. Entry
        // 0 of the table is Hand, while index 0 of all bones is the skeleton's root and Hand is
        // index 4 there.
        skeleton.BoneTable({&hand});
        AvatarParts::Register(0, skeleton);
        // The string lists bone indices into the skeleton's five transforms. 0 and 3 exist, and 7
        // is deliberately past the end.
        AvatarParts::Register(2, PartBuilder("body", {"0;3;7"}));
        AvatarParts::Register(2, PartBuilder("legs", {"1;2"}));
        PartBuilder sword("sword");
        // The sword brings a bone of its own called grip and so hangs on the skeleton's bone zero.
        // The shield below has none and hangs on the root.
        sword.OwnBoneZero("grip");
        sword.root().Child("blade");
        AvatarParts::Register(2, sword);
        AvatarParts::Register(2, PartBuilder("shield"));
        owner = engine::GameObject::Create("owner");
    }

    // Stops after Create, so a test can look at the assembly, colour it or change it before the
    // model exists.
    CharacterAssemble* Assemble(const ActorResData& data) {
        // The number and the cast must agree, because the manager's result is cast without a
        // check: 1 is a CharacterAssemble, 2 a SimpleCharacterAssemble and 3 an ItemAssemble.
        auto* assemble = static_cast<CharacterAssemble*>(assembler()->GetIncRes(1));
        assemble->Create(data, owner, {});
        return assemble;
    }
    // Takes pairs of slot and mesh name, each added without colours, over the skeleton registered
    // in SetUp.
    static ActorResData Body(std::vector<std::pair<int, std::string>> parts) {
        ActorResData data;
        data.SetActorBone("skel");
        for (auto& [slot, mesh] : parts) data.AddData(slot, mesh, nullptr);
        return data;
    }
    static ActorAssembleMgr* assembler() { return SingleBase<ActorAssembleMgr>::GetInstance(); }
    // A missing bone becomes the word "null", so it shows up as a difference in the compared list
    // instead of a crash.
    static std::vector<std::string> BoneNames(const engine::SkinnedMeshRenderer* renderer) {
        std::vector<std::string> names;
        for (const auto& bone : renderer->bones) names.push_back(bone ? bone->gameObject()->name() : "null");
        return names;
    }

    engine::GameObject* owner = nullptr;
};

TEST_F(CharacterAssembleTest, PartsBindTheirBonesByIndexAndAnIndexPastTheSkeletonIsSkippedWithAWarning) {
    LogRecorder log;
    CharacterAssemble* assemble = Assemble(Body({{0, "body"}, {1, "legs"}}));
    EXPECT_TRUE(assemble->isDone()) << "every part was at hand";
    engine::GameObject* model = assemble->Generate(owner);
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->activeSelf());
    ASSERT_EQ(assemble->get_allBones().size(), 5u);

    engine::GameObject* body = assemble->GetPartObj(0);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->name(), CharacterAssemble::PartNames[0]);
    EXPECT_EQ(body->transform()->parent(), model->transform());
    auto* skin = body->GetComponentInChildren<engine::SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr);
    // Index 0 is the model's own transform and index 3 the second Bip001. Index 7 leaves no null
    // entry behind: the list simply has two bones instead of three.
    EXPECT_EQ(BoneNames(skin), (std::vector<std::string>{model->name(), CharacterAssemble::RootBoneName}));
    EXPECT_EQ(skin->bones[1].get(), assemble->get_allBones()[3]) << "bone 3 is the deeper Bip001";
    EXPECT_EQ(skin->rootBone.get(), assemble->get_allBones()[3]) << "the later of two root-named bones";
    // The warning carries the index and the number of bones, 7 of 5. The total of one below shows
    // that the legs, with indices 1 and 2, bind without a warning.
    EXPECT_EQ(log.Warnings("7/5"), 1);
    EXPECT_EQ(log.Warnings(), 1);

    auto* legs = assemble->GetPartObj(1)->GetComponentInChildren<engine::SkinnedMeshRenderer>();
    EXPECT_EQ(BoneNames(legs), (std::vector<std::string>{CharacterAssemble::RootBoneName, "Spine"}));
    EXPECT_EQ(assemble->GetPartObj(2), nullptr);
    ASSERT_NE(assemble->get_ObjRenders(), nullptr);
    EXPECT_EQ((*assemble->get_ObjRenders())[2], nullptr) << "an empty slot has no renderers";
}

TEST_F(CharacterAssembleTest, ARigidPartWithItsOwnBoneHangsOnBoneZeroAndOneWithoutOnTheRootAtTheOrigin) {
    CharacterAssemble* assemble = Assemble(Body({{5, "sword"}}));
    engine::GameObject* model = assemble->Generate(owner);
    ASSERT_NE(model, nullptr);
    // Moving the model away from the origin makes the check on the sword depend on it following
    // the hand; a part left behind would be ten units off.
    model->transform()->SetPosition(engine::Vector3(10, 0, 0));
    engine::Transform* hand = assemble->GetBoneByIndex(0);
    ASSERT_EQ(hand->gameObject()->name(), "Hand");
    engine::GameObject* sword = assemble->GetPartObj(5);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->transform()->parent(), hand);
    // The grip is compared, not the sword's root. The root is what gets parented to the hand, but
    // it is placed so that the grip lands on the bone.
    engine::Transform* grip = sword->transform()->Find("grip");
    const engine::Vector3 offset = grip->position() - hand->position();
    EXPECT_NEAR(offset.magnitude(), 0.0f, 1e-4f) << "the part's own bone sits on the skeleton's bone";

    CharacterAssemble* plain = Assemble(Body({{5, "shield"}}));
    engine::GameObject* second = plain->Generate(owner);
    ASSERT_NE(second, nullptr);
    engine::GameObject* shield = plain->GetPartObj(5);
    ASSERT_NE(shield, nullptr) << "found again where it hangs, so it can go back to its cache";
    EXPECT_EQ(shield->transform()->parent(), second->transform());
    EXPECT_NEAR(shield->transform()->position().magnitude(), 0.0f, 1e-5f);
}

TEST_F(CharacterAssembleTest, ColoursGivenBeforeTheModelAreKeptAndAfterAreSetOnTheSlotsMaterials) {
    auto shader = engine::Shader::Register({"Zt/AvatarTest", true, {ActorAssemble::MainColorProperty}});
    CharacterAssemble* assemble = Assemble(Body({{0, "body"}}));
    const auto red = std::make_shared<std::vector<engine::Color>>(std::vector<engine::Color>{engine::Color::red()});
    // False only says that no material was changed. The colour is still written to the wanted
    // appearance, as the next line shows, which is how it can reach a model built later.
    EXPECT_FALSE(assemble->ChangePartColor(0, red));
    EXPECT_TRUE(assemble->get_curResData()->GetElementData(0)->IsEqual("body", red));
    EXPECT_FALSE(assemble->ChangePartColor(6, red));
    EXPECT_FALSE(assemble->ChangePartColor(0, nullptr));

    ASSERT_NE(assemble->Generate(owner), nullptr);
    auto* skin = assemble->GetPartObj(0)->GetComponentInChildren<engine::SkinnedMeshRenderer>();
    // Gives the built part a material whose shader has the main colour property, so there is
    // something for the next change to set and for the test to read back.
    skin->SetSharedMaterial(std::make_shared<engine::Material>(shader));
    const auto blue = std::make_shared<std::vector<engine::Color>>(std::vector<engine::Color>{engine::Color::blue()});
    EXPECT_TRUE(assemble->ChangePartColor(0, blue));
    EXPECT_EQ(skin->material()->GetColor(ActorAssemble::MainColorProperty), engine::Color::blue());
    EXPECT_FALSE(assemble->ChangePartColor(1, blue)) << "an empty slot";
    // This form sets one colour by its index within the slot: index 0 is the main colour, and
    // index 2 fails below.
    EXPECT_TRUE(assemble->ChangePartColor(0, 0, engine::Color::green()));
    EXPECT_EQ(skin->material()->GetColor(ActorAssemble::MainColorProperty), engine::Color::green());
    EXPECT_FALSE(assemble->ChangePartColor(0, 2, engine::Color::green())) << "no third colour property";
}

// Parts go back to their caches and the owner's uses end; a later body takes
// the cached copies instead of making new ones.
TEST_F(CharacterAssembleTest, ReleaseGivesThePartsBackAndAnotherBodyReusesThem) {
    CharacterAssemble* assemble = Assemble(Body({{0, "body"}, {5, "sword"}}));
    engine::Ref<engine::GameObject> model = assemble->Generate(owner);
    engine::Ref<engine::GameObject> body = assemble->GetPartObj(0);
    // Taken once the first body stands, so an equal number at the end means the second body made
    // no part of its own.
    const int made = AvatarParts::MadeCount();
    EXPECT_TRUE(assembler()->RemoveActorCreator(assemble));
    EXPECT_EQ(ActorBoneRes::GetInstance()->CachedCount("skel"), 1);
    EXPECT_EQ(ActorMeshRes::GetInstance()->CachedCount("body"), 1);
    EXPECT_EQ(ActorMeshRes::GetInstance()->CachedCount("sword"), 1);
    // Useless means that no user is left. The cached copies are still there, so a part can be both
    // useless and ready to be taken again.
    for (const char* name : {"body", "sword"}) EXPECT_TRUE(ActorMeshRes::GetInstance()->IsUseless(name)) << name;
    EXPECT_TRUE(ActorBoneRes::GetInstance()->IsUseless("skel"));
    EXPECT_FALSE(model->activeSelf());

    CharacterAssemble* again = Assemble(Body({{0, "body"}}));
    // The use is counted at Create, not at Generate, so the part is already claimed while the body
    // is still unbuilt.
    EXPECT_FALSE(ActorMeshRes::GetInstance()->IsUseless("body")) << "asked for again before the clean-up";
    // The skeleton's copy is the model itself, so taking it from the bone store's cache gives back
    // the same object.
    EXPECT_EQ(again->Generate(owner), model.get());
    EXPECT_EQ(again->GetPartObj(0), body.get());
    EXPECT_EQ(AvatarParts::MadeCount(), made) << "nothing made again";
}

// A changed appearance loads while the old one stays built; the next
// Generate gives the old one back. A Create in between that was never built
// only gives its uses back, and never files the built parts under its names.
TEST_F(CharacterAssembleTest, AChangeKeepsTheBuiltAppearanceUntilTheNextGenerate) {
    CharacterAssemble* assemble = Assemble(Body({{0, "body"}}));
    engine::GameObject* model = assemble->Generate(owner);
    engine::Ref<engine::GameObject> oldBody = assemble->GetPartObj(0);
    // Two changes follow each other without a Generate. The first puts legs in slot 0 and is
    // replaced by the second, which puts it in slot 1, so legs is asked for twice and must be
    // given back once.
    assemble->Create(Body({{0, "legs"}}), owner, {});
    assemble->Create(Body({{1, "legs"}}), owner, {});
    EXPECT_EQ(assemble->get_actorObj(), model);
    EXPECT_EQ(assemble->GetPartObj(0), oldBody.get()) << "still shown while the change loads";
    // The last data describes what is built, not what was asked for last. It must still say body
    // here, or the built part would be filed under the name legs.
    EXPECT_EQ(assemble->get_lastResData()->GetElementData(0)->get_mesh(), "body");
    EXPECT_EQ(ActorMeshRes::GetInstance()->GetTypeValue("legs")->size(), 1u) << "the skipped change gave its use back";

    ASSERT_NE(assemble->Generate(owner), nullptr);
    // Only now does the old part go back, under its own name. Legs has no cached copy, because its
    // one copy is worn in slot 1.
    EXPECT_EQ(ActorMeshRes::GetInstance()->CachedCount("body"), 1);
    EXPECT_EQ(ActorMeshRes::GetInstance()->CachedCount("legs"), 0) << "no copy filed under another name";
    EXPECT_TRUE(ActorMeshRes::GetInstance()->IsUseless("body"));
    EXPECT_NE(assemble->GetPartObj(1), nullptr);
    EXPECT_EQ(assemble->GetPartObj(0), nullptr);
}

TEST_F(CharacterAssembleTest, AMissingSkeletonOrPrefabGivesNoModel) {
    ActorResData noSkeleton = Body({{0, "body"}});
    // Overwrites the skeleton name Body has set, while the mesh part stays valid, so just one of
    // the two loads fails.
    noSkeleton.ActorBone = "unknown";
    CharacterAssemble* assemble = Assemble(noSkeleton);
    EXPECT_TRUE(assemble->isDone()) << "a failed part still counts in";
    EXPECT_EQ(assemble->Generate(owner), nullptr);
    // The body mesh did load, but without a skeleton there is nothing to hang it on, so the failed
    // Generate must also end its use.
    EXPECT_TRUE(ActorMeshRes::GetInstance()->IsUseless("body")) << "cleared: its parts given back";

    auto* simple = static_cast<SimpleCharacterAssemble*>(assembler()->GetIncRes(2));
    simple->Create(SimpleActorElementData("unknown"), owner, {});
    EXPECT_EQ(simple->Generate(owner), nullptr);
    simple->Create(SimpleActorElementData(""), owner, {});
    EXPECT_TRUE(simple->isDone());
    EXPECT_EQ(simple->Generate(owner), nullptr);

    auto* item = static_cast<ItemAssemble*>(assembler()->GetIncRes(3));
    item->Create(ActorElementData("unknown"), owner, {});
    EXPECT_EQ(item->Generate(owner), nullptr);
}

// Fifty bodies of one appearance share one skeleton and six meshes: each
// part is made once and every body counts as a user.
TEST_F(CharacterAssembleTest, FiftyBodiesShareOneCopyOfEachPartsTemplate) {
    for (const char* mesh : {"m0", "m1", "m2", "m3", "m4"}) AvatarParts::Register(2, PartBuilder(mesh, {"0;1"}));
    ActorResData data = Body({{0, "body"}, {1, "m0"}, {2, "m1"}, {3, "m2"}, {4, "m3"}, {5, "m4"}});
    std::vector<engine::GameObject*> owners;
    for (int i = 0; i < 50; ++i) {
        owners.push_back(engine::GameObject::Create("owner" + std::to_string(i)));
        auto* assemble = static_cast<CharacterAssemble*>(assembler()->GetIncRes(1));
        // Each body gets an owner of its own, which is what makes the user list of a mesh grow to
        // fifty below.
        assemble->Create(data, owners.back(), {});
        ASSERT_NE(assemble->Generate(owners.back()), nullptr);
    }
    // One skeleton and six meshes make seven. Fifty models do not raise the number, so it counts
    // the shared templates and not the copies taken from them.
    EXPECT_EQ(AvatarParts::MadeCount(), 7);
    EXPECT_EQ(ActorBoneRes::GetInstance()->GetTempResTypes().size(), 1u);
    EXPECT_EQ(ActorMeshRes::GetInstance()->GetTempResTypes().size(), 6u);
    EXPECT_EQ(ActorMeshRes::GetInstance()->GetTypeValue("m3")->size(), 50u);
}

// One prefab: its renderers form slot 0; asked for again under the same
// name it still goes back to its cache and is taken out again.
TEST_F(CharacterAssembleTest, AOnePrefabBodyIsTakenFromItsCacheAgainOnEveryChange) {
    // Two renderers on one prefab, both bound to bone 0, which is why slot 0 is expected to hold
    // two.
    PartBuilder wolf("wolf", {"0", "0"});
    AvatarParts::Register(4, wolf);
    auto* simple = static_cast<SimpleCharacterAssemble*>(assembler()->GetIncRes(2));
    simple->Create(SimpleActorElementData("wolf"), owner, {});
    engine::Ref<engine::GameObject> model = simple->Generate(owner);
    ASSERT_TRUE(model);
    ASSERT_NE(simple->get_ObjRenders(), nullptr);
    ASSERT_NE((*simple->get_ObjRenders())[0], nullptr);
    EXPECT_EQ((*simple->get_ObjRenders())[0]->get_renders().size(), 2u);
    EXPECT_EQ(simple->get_MecanimatorControl(), nullptr) << "no animator, no clips";
    EXPECT_EQ(simple->Generate(owner), model.get()) << "nothing released: the same model";

    simple->Create(SimpleActorElementData("wolf"), owner, {});
    // The old model must be put back before the new one is taken out. In the other order the cache
    // would be empty and a second copy would be needed.
    EXPECT_EQ(simple->Generate(owner), model.get()) << "given back and taken out again";
    EXPECT_EQ(ActorGameObjectRes::GetInstance()->GetTypeValue("wolf")->size(), 1u) << "one use per Create, one given back";
    EXPECT_EQ(AvatarParts::MadeCount(), 1);
    EXPECT_FALSE(simple->ChangePartColor(nullptr));
}

// While the role screens set the actor mip-map bias, textures of parts built
// take it, and get theirs back when it is cleared.
TEST_F(CharacterAssembleTest, PartTexturesTakeTheRoleScreensMipmapBiasUntilItIsCleared) {
    auto shader = engine::Shader::Register({"Zt/AvatarTest", true, {}});
    CharacterAssemble* assemble = Assemble(Body({{0, "body"}}));
    // Fetches the shared template before any copy is taken, so the material set on it below is
    // carried by the part Generate builds.
    auto* templete = dynamic_cast<engine::GameObject*>(ActorMeshRes::GetInstance()->GetActorElement("body", owner, false));
    ASSERT_NE(templete, nullptr);
    auto material = std::make_shared<engine::Material>(shader);
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    material->set_mainTexture(texture);
    // The true includes inactive objects in the search, so the renderer is found even if the
    // template is switched off.
    templete->GetComponentInChildren<engine::SkinnedMeshRenderer>(true)->SetSharedMaterial(material);

    // Set before Generate, because a texture takes the bias while its part is being built.
    SimpleMipmapHelper::SetActorMipmapBias(-4.0f);
    ASSERT_NE(assemble->Generate(owner), nullptr);
    EXPECT_EQ(texture->mipMapBias, -4.0f);
    SimpleMipmapHelper::ClearMipmapSetting();
    EXPECT_EQ(texture->mipMapBias, 0.0f);
}

// Clip names come from configuration: one that would leave the clip folder
// loads nothing and is logged once, though the load, the play set-up and the
// release all ask for it.
TEST_F(CharacterAssembleTest, ARefusedClipNameLoadsNothingAndIsLoggedOnce) {
    // Starts recording before the load, so the first refusal is counted too.
    LogRecorder log;
    ActorResData data = Body({});
    data.AnimContr = "anim";
    data.Animations = {"../../secret", "idle"};
    CharacterAssemble* assemble = Assemble(data);
    std::vector<std::string> clips;
    // Kind 3 marks the clips among the requested elements. Their names join controller and clip,
    // so "idle" under "anim" becomes "anim/idle", and the refused name has no element at all.
    for (const ActorElement& element : assemble->get_elements())
        if (element.kind == 3) clips.push_back(element.name);
    EXPECT_EQ(clips, std::vector<std::string>{"anim/idle"});
    // The refused clip does not stop the model from being built.
    ASSERT_NE(assemble->Generate(owner), nullptr);
    EXPECT_TRUE(assembler()->RemoveActorCreator(assemble));
    EXPECT_EQ(log.Errors("secret"), 1);
    EXPECT_EQ(ActorAnimRes::GetInstance()->GetTypeValue("anim/idle"), nullptr) << "its use given back";
}

}  // namespace
}  // namespace zt::testing
