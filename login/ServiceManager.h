#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/SingletonBase.h"
#include "platform/engine/WWW.h"
#include "platform/runtime/Delegate.h"

namespace zt {

// The packaged channel record; its first text fields carry the channel values.
struct ADIDConfg {
    std::string first;
    std::string second;
};

// Service configuration: where the servers are and what the client is.
// It is read from a file path at once, or downloaded from an http(s) address
// over the following frames.
class ServiceManager : public SingletonBase<ServiceManager> {
public:
    using ServiceDelegate = runtime::Delegate<void(int code)>;

    // Completion codes other than 0.
    enum ErrorCode { ReadFailed = 2, Malformed = 3, DownloadFailed = 5 };
    // A completion code in words, for the people reading the log.
    static const char* CodeMeaning(int code);
    static constexpr double DownloadTimeoutSeconds = 30.0;
    static constexpr const char* DefaultFileName = "service_conf.json";
    static constexpr size_t MaxBytes = 1u << 20;
    // More levels of arrays and objects than this (the top-level object is one) make the file malformed.
    static constexpr int MaxDepth = 64;

    // Where the configuration comes from; empty: DefaultFileName in the streaming folder.
    static void SetServiceConfAddress(std::string address) { address_ = std::move(address); }
    static std::string ServiceConfAddress();

    // Starts loading; `onDone` gets 0 when the configuration loaded, else an error code.
    bool StartLoadServiceConf(ServiceDelegate onDone);

    static int TrueGameId() { return trueGameId_; }
    static const ADIDConfg& PackADIDConfg() { return packADIDConfg_; }
    // The configuration's top-level values as texts.
    const std::map<std::string, std::string>& values() const { return values_; }

    ~ServiceManager();

private:
    int LoadFile(const std::string& address);
    int Parse(const std::string& text);
    void Finish(const std::string& address, int code);
    void PollDownload();

    ServiceDelegate onDone_;
    std::string loadingAddress_;
    std::unique_ptr<engine::WWW> download_;
    int pollerId_ = 0;

    inline static std::string address_;
    inline static int trueGameId_ = 0;
    inline static ADIDConfg packADIDConfg_;
    std::map<std::string, std::string> values_;
};

}  // namespace zt
