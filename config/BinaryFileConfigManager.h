#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "config/ConfigCaches.h"
#include "config/ConfigStream.h"
#include "config/IFileConfigManager.h"
#include "core/SingletonBase.h"

namespace zt {

// Configuration objects of the object container, decoded on first request and
// kept for the whole run (Clear closes the file but keeps what was handed out).
class BinaryFileConfigManager : public IFileConfigManager, public SingletonBase<BinaryFileConfigManager> {
public:
    // File name of the object container, also its group name.
    static constexpr const char* FileName = "ConfXmlGroup.bytes";

    using SingletonBase<BinaryFileConfigManager>::GetInstance;

    // Opens HotfixManager::GetConfigPath(FileName) and indexes it; throws when
    // the file is missing or malformed.
    void Init() override;
    // Indexes an already opened container (tests, tools).
    void InitFromStream(std::unique_ptr<ConfigStream> stream);
    void Clear() override;
    bool isOpen() const override { return open_; }

    const PBEntityXml* GetEntityXml(const std::string& name, const RecordClass& type) override;
    std::vector<std::string> GetAllXmls() override;

    std::size_t cachedCount() const { return cache_.size(); }

private:
    ConfigObjectCache cache_;
    bool open_ = false;
};

}  // namespace zt
