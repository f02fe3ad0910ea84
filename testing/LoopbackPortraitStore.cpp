/*
 * Keeps uploaded photos in a map that both the server's handler and the test's own calls reach, so
 * each access holds the mutex. A request has its id, then its Authorization header, then for PUT
 * its size checked before the map is touched; Put from the test skips these checks.
 */
#include "testing/LoopbackPortraitStore.h"

#include <regex>

namespace zt::testing {

LoopbackPortraitStore::LoopbackPortraitStore(std::string bucket) : bucket_(std::move(bucket)) {
    server_.Handle(Path(), [this](const LoopbackHttpServer::Request& request) { return Serve(request); });
}

// server_ is declared before mutex_ and photos_, so those two would be destroyed first; without
// this Stop a late request could still reach them.
LoopbackPortraitStore::~LoopbackPortraitStore() { server_.Stop(); }

bool LoopbackPortraitStore::IsValidId(const std::string& id) {
    // The part before the dash cannot itself hold a dash: "me-1" passes, "a-b-1" does not.
    static const std::regex rule("[A-Za-z0-9_.]{1,54}-[0-9]{1,9}");
    return std::regex_match(id, rule);
}

LoopbackHttpServer::Reply LoopbackPortraitStore::Serve(const LoopbackHttpServer::Request& request) {
    const std::string id = request.path.substr(Path().size());
    if (!IsValidId(id)) return {400, "bad id"};
    if (request.method != "GET" && request.Header("Authorization").empty()) return {401, "no signature"};
    std::lock_guard lock(mutex_);
    if (request.method == "PUT") {
        if (request.body.size() > kMaxBodyBytes) return {413, "too large"};
        photos_[id] = request.body;
        return {200, "ok"};
    }
    const auto it = photos_.find(id);
    if (it == photos_.end()) return {404, "not found"};
    if (request.method == "GET") return {200, it->second};
    if (request.method == "DELETE") {
        photos_.erase(it);
        return {200, "ok"};
    }
    // Reached only for a stored id; an unknown one has already been answered with 404.
    return {405, "method"};
}

std::optional<std::string> LoopbackPortraitStore::Photo(const std::string& id) const {
    std::lock_guard lock(mutex_);
    const auto it = photos_.find(id);
    return it == photos_.end() ? std::nullopt : std::optional<std::string>(it->second);
}

void LoopbackPortraitStore::Put(const std::string& id, std::string bytes) {
    std::lock_guard lock(mutex_);
    photos_[id] = std::move(bytes);
}

std::size_t LoopbackPortraitStore::PhotoCount() const {
    std::lock_guard lock(mutex_);
    return photos_.size();
}

}  // namespace zt::testing
