#include "config/BinarySheetConfigManager.h"

#include "config/SheetDatabase.h"
#include "platform/engine/Debug.h"
#include "resources/HotfixManager.h"

namespace zt {

namespace {

template <class Row>
const Row* FirstOf(const std::vector<std::unique_ptr<Row>>& rows, const RecordClass& type) {
    for (const auto& row : rows)
        if (row->IsA(type)) return row.get();
    return nullptr;
}

}  // namespace

void BinarySheetConfigManager::Init() {
    SheetDatabase::get_Instance()->Reset();
    open_ = false;
    InitFromStream(FileConfigStream::Open(HotfixManager::GetConfigPath(FileName)));
}

void BinarySheetConfigManager::InitFromStream(std::unique_ptr<ConfigStream> stream) {
    SheetDatabase::get_Instance()->Reset();
    open_ = false;
    SheetDatabase::get_Instance()->AddToDatabaseFromStream(std::move(stream));
    open_ = true;
}

void BinarySheetConfigManager::Clear() {
    if (auto stream = SheetDatabase::get_Instance()->RemoveFromDatabase(FileName)) stream->Close();
    open_ = false;
}

const PBIEntitySheet* BinarySheetConfigManager::GetSheetRow(std::int32_t id, const std::string& sheetName,
                                                            const RecordClass& type) {
    auto it = idCache_.find(id);
    if (it == idCache_.end()) {
        std::vector<std::unique_ptr<PBIEntitySheet>> rows;
        try {
            rows = SheetDatabase::get_Instance()->GetSheetItems<PBIEntitySheet>(sheetName, id);
        } catch (const std::exception& error) {
            engine::Debug::LogError("BinarySheetConfigManager: rows of id " + std::to_string(id) + " in sheet \"" +
                                    sheetName + "\" could not be read: " + error.what());
            return nullptr;
        }
        if (rows.empty()) return nullptr;
        it = idCache_.emplace(id, std::move(rows)).first;
    }
    return FirstOf(it->second, type);
}

const PBSEntitySheet* BinarySheetConfigManager::GetSheetRow(const std::string& key, const RecordClass& type) {
    auto it = keyCache_.find(key);
    if (it == keyCache_.end()) {
        auto rows = SheetDatabase::get_Instance()->GetSheetItems<PBSEntitySheet>(KeySheet, key);
        if (rows.empty()) return nullptr;
        it = keyCache_.emplace(key, std::move(rows)).first;
    }
    return FirstOf(it->second, type);
}

}  // namespace zt
