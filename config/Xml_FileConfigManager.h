#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/ConfigCaches.h"
#include "config/IFileConfigManager.h"
#include "config/ISheetConfigManager.h"
#include "config/RecordBases.h"

namespace zt {

// Configuration objects of the development layout: the object group named in
// the group settings file, answering the binary manager's look-ups.
class Xml_FileConfigManager : public IFileConfigManager {
public:
    static Xml_FileConfigManager* GetInstance();

    void Init() override;
    void Clear() override;
    bool isOpen() const override { return open_; }
    const PBEntityXml* GetEntityXml(const std::string& name, const RecordClass& type) override;
    std::vector<std::string> GetAllXmls() override;

private:
    ConfigObjectCache cache_;
    bool open_ = false;
};

// Sheet rows of the development layout. Unlike the binary manager, a failure
// while the rows of an id are read goes to the caller.
class Xml_SheetConfigManager : public ISheetConfigManager {
public:
    static Xml_SheetConfigManager* GetInstance();

    void Init() override;
    void Clear() override;
    bool isOpen() const override { return open_; }
    const PBIEntitySheet* GetSheetRow(std::int32_t id, const std::string& sheetName, const RecordClass& type) override;
    const PBIEntitySheet* GetSheetRow(std::int32_t id, const RecordClass& type) override;
    const PBSEntitySheet* GetSheetRow(const std::string& key, const RecordClass& type) override;

private:
    ConfigRowCache rows_;
    bool open_ = false;
};

}  // namespace zt
