#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "testing/LoopbackHttpServer.h"

namespace zt::testing {

// The portrait photo store on a loopback server (127.0.0.1 only), the
// cloud object store of the upload kit (iOS::TXYUploadManager): PUT, GET and
// DELETE of "/<bucket>/<file id>", the id checked against
// `[A-Za-z0-9_.]{1,54}-[0-9]{1,9}` (400 otherwise), kept in memory; PUT and
// DELETE need an Authorization header (401 otherwise); bodies over 1 MiB are
// refused with 413.
//   LoopbackPortraitStore store;
//   iOS::TXYUploadManager::SetStoreAddress(store.BaseUrl());
//   ... PUT store.Url("me-1") ...; store.Photo("me-1") -> the bytes
class LoopbackPortraitStore {
public:
    static constexpr const char* kBucket = "heads";
    static constexpr std::size_t kMaxBodyBytes = 1u << 20;

    explicit LoopbackPortraitStore(std::string bucket = kBucket);
    // Stops the server first: what is in flight is finished while the photos are there.
    ~LoopbackPortraitStore();
    LoopbackPortraitStore(const LoopbackPortraitStore&) = delete;
    LoopbackPortraitStore& operator=(const LoopbackPortraitStore&) = delete;
    // The address of one photo, or with an empty id the base the ids follow.
    std::string Url(const std::string& id = {}) const { return server_.Url(Path() + id); }
    // The address the upload kit puts "/<bucket>/<id>" after.
    std::string BaseUrl() const { return server_.Url(""); }
    const std::string& bucket() const { return bucket_; }
    LoopbackHttpServer& server() { return server_; }

    std::optional<std::string> Photo(const std::string& id) const;
    std::size_t PhotoCount() const;
    // Test side: puts a photo in place as if it had been uploaded before.
    void Put(const std::string& id, std::string bytes);
    static bool IsValidId(const std::string& id);

private:
    LoopbackHttpServer::Reply Serve(const LoopbackHttpServer::Request& request);
    std::string Path() const { return "/" + bucket_ + "/"; }

    std::string bucket_;
    LoopbackHttpServer server_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> photos_;
};

}  // namespace zt::testing
