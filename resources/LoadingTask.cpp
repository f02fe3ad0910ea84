/*
 * Keeps the loader's shared state and takes requests from pending to finished. ApplyResource files
 * a task under its path; whoever drives the loader then calls CompleteLoad, FailLoad or
 * ReportUnloaded, which go through Finish to store the outcome and run the task's callbacks. A
 * path with no pending task makes Finish return false and store nothing.
 */
#include "resources/LoadingTask.h"

#include <map>

#include "platform/engine/StaticState.h"
#include "resources/ResourceExplorer.h"

namespace zt {

namespace {

struct LoaderState {
    std::map<std::string, std::unique_ptr<BaseResource>> resources;
    std::map<std::string, LoadingTaskPtr> pending;
    int applied = 0;
};

LoaderState& State() {
    static LoaderState state;
    static const bool hooked = [] {
        // Registered once, on first use. The reset assigns into the same static object, so
        // references to it stay valid.
        engine::StaticState::AddResetHook([] { state = LoaderState{}; });
        return true;
    }();
    (void)hooked;
    return state;
}

bool Finish(const std::string& path, bool loaded, bool invalid, engine::AudioClipPtr asset) {
    LoaderState& state = State();
    auto it = state.pending.find(path);
    if (it == state.pending.end()) return false;
    // This copy keeps the task alive after the erase. Erasing before the report lets a callback
    // request the same path again without losing the new entry.
    LoadingTaskPtr task = it->second;
    state.pending.erase(it);
    auto& resource = state.resources[path];
    // An existing entry is refilled in place, so a pointer from GetResource survives a repeated
    // load.
    if (!resource) resource = std::make_unique<BaseResource>();
    resource->name = task->name();
    resource->loaded = loaded;
    resource->invalid = invalid;
    resource->asset = std::move(asset);
    if (!task->disposed()) task->Report();
    return true;
}

}  // namespace

void LoadingTask::Dispose(bool, bool) {
    disposed_ = true;
    notifies_.clear();
    auto& pending = State().pending;
    auto it = pending.find(key_);
    // The path may belong to a newer task by now, so the entry goes only if it is this one. The
    // erase may drop the last reference to this task, so it comes last.
    if (it != pending.end() && it->second.get() == this) pending.erase(it);
}

void LoadingTask::Report() {
    // Iterates over a copy, because a callback may append to the list or clear it through Dispose.
    auto notifies = notifies_;
    for (auto& notify : notifies)
        if (notify) notify(key_);
}

std::string ResourceExplorer::GetPath(const std::string& name, int resourceType, int) {
    return "res/" + std::to_string(resourceType) + "/" + name;
}

LoadingTaskPtr ResourceExplorer::ApplyResource(const std::string& path, const std::string& name,
                                               const LoadingTask::MainResourceNotify& onLoaded, int, int, int,
                                               const runtime::BoxArray&) {
    LoaderState& state = State();
    ++state.applied;
    auto task = std::make_shared<LoadingTask>(path, name);
    task->AppendMainResourceNotify(onLoaded);
    state.pending[path] = task;
    return task;
}

BaseResource* ResourceExplorer::GetResource(const std::string& key) {
    auto& resources = State().resources;
    auto it = resources.find(key);
    return it == resources.end() ? nullptr : it->second.get();
}

bool ResourceExplorer::CompleteLoad(const std::string& path, engine::AudioClipPtr asset) {
    return Finish(path, true, false, std::move(asset));
}
// A failed load counts as loaded and invalid at once, so loaded alone does not mean there is an
// asset.
bool ResourceExplorer::FailLoad(const std::string& path) { return Finish(path, true, true, nullptr); }
bool ResourceExplorer::ReportUnloaded(const std::string& path) { return Finish(path, false, false, nullptr); }
int ResourceExplorer::ApplyCount() { return State().applied; }
int ResourceExplorer::PendingCount() { return static_cast<int>(State().pending.size()); }

}  // namespace zt
