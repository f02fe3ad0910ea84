/*
 * Takes the loader's place in a test: the constructor holds requests back, and the static calls
 * then set a resource's outcome and run the task manager's update by hand.
 */
#include "testing/ManualResourceLoads.h"

#include "resources/loading/LoadPriority.h"
#include "resources/loading/LoadingTaskManager.h"
#include "resources/loading/ResourceExplorer.h"

namespace zt::testing {

namespace {

BaseResource* Held(const std::string& path) {
    BaseResource* resource = ResourceExplorer::GetInstance()->GetResource(path);
    // A resource that is known but has no references left is treated like an unknown path.
    return resource && resource->refCount > 0 ? resource : nullptr;
}

}  // namespace

// Only a type nothing requests is allowed, so every request waits.
ManualResourceLoads::ManualResourceLoads() { ResourceExplorer::GetInstance()->EnableLimitAndRegisterAllow(18); }
ManualResourceLoads::~ManualResourceLoads() = default;

bool ManualResourceLoads::Complete(const std::string& path, std::shared_ptr<engine::Object> asset) {
    BaseResource* resource = Held(path);
    if (!resource) return false;
    // The content must be attached before the update, which is what passes the outcome on to the
    // requester.
    resource->AttachContent(std::move(asset));
    LoadingTaskManager::GetInstance()->Update();
    return true;
}

// A failed load is a completion with null content.
bool ManualResourceLoads::Fail(const std::string& path) { return Complete(path, nullptr); }

bool ManualResourceLoads::ReportUnloaded(const std::string& path) {
    BaseResource* resource = Held(path);
    if (!resource) return false;
    // Changes only the state and attaches no content, unlike Complete.
    resource->set_State(BaseResource::StateArrived);
    LoadingTaskManager::GetInstance()->Update();
    return true;
}

int ManualResourceLoads::ApplyCount() { return ResourceExplorer::GetInstance()->applyCount(); }

}  // namespace zt::testing
