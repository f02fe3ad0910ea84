#include "config/ConfigCaches.h"

#include "config/SheetDatabase.h"
#include "config/XmlDatabase.h"

namespace zt {

namespace {

template <class Row>
const Row* FirstOf(const std::vector<std::unique_ptr<Row>>& rows, const RecordClass& type) {
    for (const auto& row : rows)
        if (row->IsA(type)) return row.get();
    return nullptr;
}

}  // namespace

const PBEntityXml* ConfigObjectCache::Get(const std::string& name, const RecordClass& type) {
    auto it = objects_.find(name);
    if (it == objects_.end()) {
        std::unique_ptr<PBEntityXml> object = XmlDatabase::get_Instance()->Get<PBEntityXml>(name);
        if (!object) return nullptr;
        object->set_name(name);
        it = objects_.emplace(name, std::move(object)).first;
    }
    return it->second->IsA(type) ? it->second.get() : nullptr;
}

const PBIEntitySheet* ConfigRowCache::Get(std::int32_t id, const std::string& sheetName, const RecordClass& type) {
    auto it = ids_.find(id);
    if (it == ids_.end()) {
        auto rows = SheetDatabase::get_Instance()->GetSheetItems<PBIEntitySheet>(sheetName, id);
        if (rows.empty()) return nullptr;
        it = ids_.emplace(id, std::move(rows)).first;
    }
    return FirstOf(it->second, type);
}

const PBSEntitySheet* ConfigRowCache::Get(const std::string& key, const std::string& sheetName, const RecordClass& type) {
    auto it = keys_.find(key);
    if (it == keys_.end()) {
        auto rows = SheetDatabase::get_Instance()->GetSheetItems<PBSEntitySheet>(sheetName, key);
        if (rows.empty()) return nullptr;
        it = keys_.emplace(key, std::move(rows)).first;
    }
    return FirstOf(it->second, type);
}

}  // namespace zt
