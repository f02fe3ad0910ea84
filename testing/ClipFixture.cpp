/*
 * Supplies animation clips described by a ClipSpec in two ways: as live objects, which can be
 * placed straight into the animation part cache, or as serialized data in bundles that go through
 * loading. Cache entries, bundles and load paths all take their name from
 * MecanimControl::ClipResourceName, which keeps them in agreement. The base controller is written
 * separately, as a file under the data root.
 */
#include "testing/ClipFixture.h"

#include <filesystem>
#include <fstream>

#include "platform/engine/Application.h"
#include "platform/engine/bundle/asset_bundle.pb.h"
#include "platform/engine/bundle/engine_assets.pb.h"
#include "resources/loading/ResourceExplorer.h"
#include "world/avatar/ActorResStores.h"
#include "world/avatar/MecanimControl.h"

namespace zt::testing {

namespace {

// Animation part bundles are read from this folder kind.
constexpr int ClipFolderKind = 10;

// Serialized counterpart of MakeClip. The message gets no name here, so AddClipBundles passes
// spec.name beside it.
engine::pb::AnimationClipData ClipData(const ClipSpec& spec) {
    engine::pb::AnimationClipData data;
    data.set_length(spec.length);
    data.set_framerate(30.0f);
    data.set_loop(spec.loop);
    for (const engine::AnimationEvent& e : spec.events) {
        auto* event = data.add_events();
        event->set_time(e.time);
        event->set_functionname(e.functionName);
        event->set_stringparameter(e.stringParameter);
    }
    return data;
}

}  // namespace

engine::AnimationClipPtr MakeClip(const ClipSpec& spec) {
    auto clip = std::make_shared<engine::AnimationClip>(spec.name, spec.length, spec.loop);
    clip->SetEvents(spec.events);
    return clip;
}

void WriteActorBaseController() {
    engine::pb::AnimatorControllerData controller;
    // State numbers start at 1 and include State::Count, so index 0 gets no entry.
    for (int index = 1; index <= State::Count; ++index) controller.add_states()->set_name(State(index).name);
    engine::pb::Asset asset;
    asset.set_kind("AnimatorController");
    asset.set_name("ActorBaseController");
    asset.set_data(controller.SerializeAsString());
    // The data path is read at the time of the call, so the data root has to be set before.
    const std::filesystem::path file = std::filesystem::path(engine::Application::dataPath()) / "Resources" /
                                       (std::string(MecanimControl::BaseControllerPath) + ".asset");
    // An ofstream does not create missing folders, so they must exist before the file is opened.
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary and closes at the end of this statement, so the file can be read
    // once the function returns.
    std::ofstream(file, std::ios::binary) << asset.SerializeAsString();
}

std::string ClipLoadPath(const std::string& animContrName, const std::string& clipName) {
    return ResourceExplorer::GetInstance()->GetPath(MecanimControl::ClipResourceName(animContrName, clipName),
                                                    ClipFolderKind);
}

engine::AnimationClipPtr HoldClip(const std::string& animContrName, const ClipSpec& spec) {
    engine::AnimationClipPtr clip = MakeClip(spec);
    // The cache is given the same pointer that the caller receives, under the resource name rather
    // than the bare clip name.
    ActorAnimRes::GetInstance()->AddTemplete(MecanimControl::ClipResourceName(animContrName, spec.name), clip);
    return clip;
}

void AddClipBundles(BundleSetBuilder& set, const std::string& animContrName, const std::vector<ClipSpec>& clips) {
    for (const ClipSpec& spec : clips) {
        const std::string name = MecanimControl::ClipResourceName(animContrName, spec.name);
        // The folder kind and name match those in ClipLoadPath; an empty clip list adds no bundle.
        set.Bundle(ClipFolderKind, name).Add("assets/anim/" + name + ".anim", "AnimationClip", ClipData(spec), spec.name);
    }
}

}  // namespace zt::testing
