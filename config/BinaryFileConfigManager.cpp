/*
 * Loads the container into the shared XmlDatabase, while decoded objects come from a cache of its
 * own. Init opens the file and passes the stream to InitFromStream, which empties the database
 * before indexing.
 */
#include "config/BinaryFileConfigManager.h"

#include "config/XmlDatabase.h"
#include "core/services/ConfigPaths.h"

namespace zt {

void BinaryFileConfigManager::Init() {
    XmlDatabase::get_Instance()->Reset();
    open_ = false;
    InitFromStream(FileConfigStream::Open(services::ConfigPaths().ConfigFilePath(FileName)));
}

void BinaryFileConfigManager::InitFromStream(std::unique_ptr<ConfigStream> stream) {
    XmlDatabase::get_Instance()->Reset();
    open_ = false;
    XmlDatabase::get_Instance()->AddToDatabaseFromStream(std::move(stream));
    // Reached only if the indexing above did not throw, so a failed load leaves isOpen() false.
    open_ = true;
}

void BinaryFileConfigManager::Clear() {
    if (auto stream = XmlDatabase::get_Instance()->RemoveFromDatabase(FileName)) stream->Close();
    open_ = false;
}

const PBEntityXml* BinaryFileConfigManager::GetEntityXml(const std::string& name, const RecordClass& type) {
    return cache_.Get(name, type);
}

std::vector<std::string> BinaryFileConfigManager::GetAllXmls() {
    std::vector<std::string> names;
    XmlDatabase::get_Instance()->GetAllXmls(&names);
    return names;
}

}  // namespace zt
