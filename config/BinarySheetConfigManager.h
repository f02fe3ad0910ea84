#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/ConfigCaches.h"
#include "config/ConfigStream.h"
#include "config/ISheetConfigManager.h"
#include "core/SingletonBase.h"

namespace zt {

// Sheet rows of the sheet container, decoded on first request and kept for the
// whole run. The id cache is keyed by the id alone: the first sheet an id is
// asked in decides its rows for every later request, whatever sheet it names.
class BinarySheetConfigManager : public ISheetConfigManager, public SingletonBase<BinarySheetConfigManager> {
public:
    static constexpr const char* FileName = "ConfSheetGroup.bytes";
    // The sheets of the one-argument getters and of the start-up preload.
    static constexpr const char* DefaultSheet = "ConfItemBase";
    static constexpr const char* SecondSheet = "ConfSkill";
    static constexpr const char* KeySheet = "ConfStaticString";

    using SingletonBase<BinarySheetConfigManager>::GetInstance;

    void Init() override;
    void InitFromStream(std::unique_ptr<ConfigStream> stream);
    void Clear() override;
    bool isOpen() const override { return open_; }

    const PBIEntitySheet* GetSheetRow(std::int32_t id, const std::string& sheetName, const RecordClass& type) override;
    const PBIEntitySheet* GetSheetRow(std::int32_t id, const RecordClass& type) override {
        static const std::string defaultSheet = DefaultSheet;
        return GetSheetRow(id, defaultSheet, type);
    }
    const PBSEntitySheet* GetSheetRow(const std::string& key, const RecordClass& type) override;

    std::size_t cachedIdCount() const { return rows_.idCount(); }
    std::size_t cachedKeyCount() const { return rows_.keyCount(); }

private:
    ConfigRowCache rows_;
    bool open_ = false;
};

}  // namespace zt
