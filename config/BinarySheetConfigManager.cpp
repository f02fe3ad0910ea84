/*
 * Loads the sheet container into the shared SheetDatabase and serves its rows by number or by text
 * key through one row cache. Init and InitFromStream both empty the database first, and open_
 * turns true only once the stream has been indexed.
 */
#include "config/BinarySheetConfigManager.h"

#include "config/SheetDatabase.h"
#include "core/services/ConfigPaths.h"
#include "platform/engine/Debug.h"

namespace zt {

namespace {


}  // namespace

void BinarySheetConfigManager::Init() {
    SheetDatabase::get_Instance()->Reset();
    open_ = false;
    InitFromStream(FileConfigStream::Open(services::ConfigPaths().ConfigFilePath(FileName)));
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
    // A row that fails to decode is logged and becomes nullptr, so callers by id must check the
    // result; the overload by text key lets the same exception through.
    try {
        return rows_.Get(id, sheetName, type);
    } catch (const std::exception& error) {
        engine::Debug::LogError("BinarySheetConfigManager: rows of id " + std::to_string(id) + " in sheet \"" +
                                sheetName + "\" could not be read: " + error.what());
        return nullptr;
    }
}

const PBSEntitySheet* BinarySheetConfigManager::GetSheetRow(const std::string& key, const RecordClass& type) {
    return rows_.Get(key, KeySheet, type);
}

}  // namespace zt
