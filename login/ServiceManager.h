#pragma once

#include <map>
#include <string>

#include "core/SingletonBase.h"
#include "platform/runtime/Delegate.h"

namespace zt {

// The packaged channel record; its first text fields carry the channel values.
struct ADIDConfg {
    std::string first;
    std::string second;
};

// Service configuration: where the servers are and what the client is.
// It is read from a file path or, once the downloader exists, an http address.
class ServiceManager : public SingletonBase<ServiceManager> {
public:
    using ServiceDelegate = runtime::Delegate<void(int code)>;

    // Completion codes other than 0.
    enum ErrorCode { ReadFailed = 2, Malformed = 3, AddressNotSupported = 4 };
    static constexpr const char* DefaultFileName = "service_conf.json";
    static constexpr size_t MaxBytes = 1u << 20;

    // Where the configuration comes from; empty: DefaultFileName in the streaming folder.
    static void SetServiceConfAddress(std::string address) { address_ = std::move(address); }
    static std::string ServiceConfAddress();

    // Starts loading; `onDone` gets 0 when the configuration loaded, else an error code.
    bool StartLoadServiceConf(ServiceDelegate onDone);

    static int TrueGameId() { return trueGameId_; }
    static const ADIDConfg& PackADIDConfg() { return packADIDConfg_; }
    // The configuration's top-level values as texts.
    const std::map<std::string, std::string>& values() const { return values_; }

private:
    int Load(const std::string& address);

    inline static std::string address_;
    inline static int trueGameId_ = 0;
    inline static ADIDConfg packADIDConfg_;
    std::map<std::string, std::string> values_;
};

}  // namespace zt
