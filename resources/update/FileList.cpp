#include "resources/update/FileList.h"

#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "core/SafePath.h"
#include "resources/loading/ResourcePath.h"
#include "resources/update/UpdateConst.h"
#include "resources/update/UpdateController.h"

namespace zt {

namespace {

constexpr const char* ListKey = "bundleList";

bool IsFile(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

}  // namespace

BundleInfo* FileList::GetBundleInfo(const std::string& name) const {
    if (name.empty()) return nullptr;
    return GetBundleInfo(name, &bundleList);
}

BundleInfo* FileList::GetBundleInfo(const std::string& name, const BundleInfoList* list) {
    if (!list) return nullptr;
    for (const auto& entry : *list)
        if (entry && entry->name == name) return entry.get();
    return nullptr;
}

BundleInfo* FileList::AddBundleInfo(const std::string& name, uint32_t crc, int32_t size) {
    BundleInfo* entry = GetBundleInfo(name);
    if (!entry) {
        bundleList.push_back(std::make_shared<BundleInfo>());
        entry = bundleList.back().get();
        entry->name = name;
    }
    entry->crc = crc;
    entry->size = size;
    return entry;
}

void FileList::GetDiff(BundleInfoList* download, BundleInfoList* removed, const FileList* local,
                       const FileList* server) {
    if (!download || !removed || !local || !server) return;
    download->clear();
    removed->clear();
    // First match per name, as the linear look-up would find it.
    std::unordered_map<std::string_view, const BundleInfo*> localByName;
    localByName.reserve(local->bundleList.size());
    for (const auto& entry : local->bundleList)
        if (entry) localByName.emplace(entry->name, entry.get());
    std::unordered_map<std::string_view, bool> serverNames;
    serverNames.reserve(server->bundleList.size());
    for (const auto& entry : server->bundleList) {
        if (!entry) continue;
        serverNames.emplace(entry->name, true);
        auto found = localByName.find(entry->name);
        if (found != localByName.end() && found->second->crc == entry->crc &&
            (found->second->isStream ? FindStreamFile(entry->name) : FindLocalFile(entry->name)))
            continue;
        download->push_back(entry);
    }
    for (const auto& entry : local->bundleList)
        if (entry && !serverNames.contains(entry->name)) removed->push_back(entry);
}

bool FileList::FindStreamFile(const std::string& name) {
    return IsFile(SafePath::Join(ResourcePath::streamingBundlePath(), name, "FileList"));
}

bool FileList::FindLocalFile(const std::string& name) {
    return IsFile(SafePath::Join(UpdateController::get_localFolder(), name, "FileList"));
}

bool FileList::CheckAllRes(const FileList* list, const std::string& folder) {
    if (!list || folder.empty()) return false;
    for (const auto& entry : list->bundleList) {
        if (!entry || entry->isStream) continue;
        if (!IsFile(SafePath::Join(folder, entry->name, "FileList"))) return false;
    }
    return true;
}

bool FileList::GetStreamingAssetsDiff(BundleInfoList* out, std::unique_ptr<FileList>& local, const FileList* pack) {
    if (!pack || !out) return true;
    if (!local) local = std::make_unique<FileList>();
    out->clear();
    bool missed = false;
    for (const auto& entry : pack->bundleList) {
        if (!entry) continue;
        if (!entry->name.ends_with(UpdateConst::CopiedOutSuffix)) entry->isStream = true;
        if (FindStreamFile(entry->name)) {
            out->push_back(entry);
        } else {
            if (BundleInfo* twin = local->GetBundleInfo(entry->name)) twin->isStream = false;
            missed = true;
        }
    }
    return missed;
}

FileListCompareData FileList::Compare(const FileList* first, const FileList* second, bool firstOnly) {
    FileListCompareData result;
    if (!first) return result;
    if (!second) {
        result.addList = first->bundleList;
        return result;
    }
    for (const auto& entry : first->bundleList) {
        if (!entry || entry->name.empty()) continue;
        const BundleInfo* other = second->GetBundleInfo(entry->name);
        if (!other) result.addList.push_back(entry);
        else if (other->crc != entry->crc) result.modifyList.push_back(entry);
    }
    if (!firstOnly)
        for (const auto& entry : second->bundleList)
            if (entry && !entry->name.empty() && !first->GetBundleInfo(entry->name)) result.deleteList.push_back(entry);
    return result;
}

std::unique_ptr<FileList> FileList::FromJson(const std::string& text) {
    if (text.size() > MaxTextBytes) throw std::runtime_error("the file list is larger than 64 MiB");
    const nlohmann::json root = nlohmann::json::parse(text);  // throws on bad JSON
    if (!root.is_object()) throw std::runtime_error("the file list is not an object");
    auto list = std::make_unique<FileList>();
    auto entries = root.find(ListKey);
    if (entries == root.end() || entries->is_null()) return list;
    if (!entries->is_array()) throw std::runtime_error("the file list's entries are not an array");
    list->bundleList.reserve(entries->size());
    for (const auto& item : *entries) {
        if (item.is_null()) {
            list->bundleList.push_back(nullptr);
            continue;
        }
        if (!item.is_object()) throw std::runtime_error("a file-list entry is not an object");
        auto entry = std::make_shared<BundleInfo>();
        if (auto name = item.find("name"); name != item.end() && !name->is_null()) {
            if (!name->is_string()) throw std::runtime_error("a file-list name is not a text");
            entry->name = name->get<std::string>();
        }
        if (auto crc = item.find("crc"); crc != item.end()) {
            if (!crc->is_number_integer() || crc->get<int64_t>() < 0 || crc->get<int64_t>() > 0xFFFFFFFFll)
                throw std::runtime_error("a file-list crc is not an unsigned 32-bit number");
            entry->crc = static_cast<uint32_t>(crc->get<int64_t>());
        }
        if (auto size = item.find("size"); size != item.end()) {
            if (!size->is_number_integer() || size->get<int64_t>() < INT32_MIN || size->get<int64_t>() > INT32_MAX)
                throw std::runtime_error("a file-list size is not a 32-bit number");
            entry->size = static_cast<int32_t>(size->get<int64_t>());
        }
        if (auto stream = item.find("isStream"); stream != item.end()) {
            if (!stream->is_boolean()) throw std::runtime_error("a file-list flag is not a boolean");
            entry->isStream = stream->get<bool>();
        }
        list->bundleList.push_back(std::move(entry));
    }
    return list;
}

std::string FileList::ToJson() const {
    nlohmann::json entries = nlohmann::json::array();
    for (const auto& entry : bundleList) {
        if (!entry) continue;
        entries.push_back({{"name", entry->name}, {"crc", entry->crc}, {"size", entry->size}, {"isStream", entry->isStream}});
    }
    nlohmann::json root;
    root[ListKey] = std::move(entries);
    return root.dump();
}

}  // namespace zt
