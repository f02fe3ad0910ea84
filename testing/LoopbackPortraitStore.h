#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "testing/LoopbackHttpServer.h"

namespace zt::testing {

// The portrait photo store on a loopback server (127.0.0.1 only): PUT, GET
// and DELETE of "<kPath><file id>", the id checked against
// `[A-Za-z0-9_.]{1,54}-[0-9]{1,9}` (400 otherwise), kept in memory; bodies
// over 1 MiB are refused with 413.
//   LoopbackPortraitStore store;
//   ... PUT store.Url("me-1") ...; store.Photo("me-1") -> the bytes
class LoopbackPortraitStore {
public:
    static constexpr const char* kPath = "/heads/";
    static constexpr std::size_t kMaxBodyBytes = 1u << 20;

    LoopbackPortraitStore();
    // The address of one photo, or with an empty id the base the ids follow.
    std::string Url(const std::string& id = {}) const { return server_.Url(std::string(kPath) + id); }
    LoopbackHttpServer& server() { return server_; }

    std::optional<std::string> Photo(const std::string& id) const;
    std::size_t PhotoCount() const;
    static bool IsValidId(const std::string& id);

private:
    LoopbackHttpServer::Reply Serve(const LoopbackHttpServer::Request& request);

    LoopbackHttpServer server_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> photos_;
};

}  // namespace zt::testing
