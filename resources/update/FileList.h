#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zt {

// One file of a list: its path below the resource folder, the checksum the
// server publishes, its size, and whether it is read from the packaged copy.
struct BundleInfo {
    std::string name;
    uint32_t crc = 0;
    int32_t size = 0;
    bool isStream = false;
};

using BundleInfoList = std::vector<std::shared_ptr<BundleInfo>>;

struct FileListCompareData {
    BundleInfoList addList;
    BundleInfoList deleteList;
    BundleInfoList modifyList;
};

// A list of resource files in its JSON form:
//   {"bundleList":[{"name":"ui/a.bundle","crc":123,"size":456,"isStream":false}]}
// Names are unique only as far as AddBundleInfo keeps them so; look-ups take
// the first match. Entries are shared so a diff can hand them on.
class FileList {
public:
    // Texts longer than this are refused: lists arrive by download.
    static constexpr size_t MaxTextBytes = 64u << 20;

    BundleInfoList bundleList;

    BundleInfo* GetBundleInfo(const std::string& name) const;
    static BundleInfo* GetBundleInfo(const std::string& name, const BundleInfoList* list);
    BundleInfo* AddBundleInfo(const std::string& name, uint32_t crc, int32_t size);
    void Clear() { bundleList.clear(); }
    bool ResetAllFileFlag() { return true; }

    // Server entries to fetch into `download`, local entries the server no
    // longer lists into `removed`; an entry is current when the local list has
    // it with the same crc and its file is where the local entry says.
    static void GetDiff(BundleInfoList* download, BundleInfoList* removed, const FileList* local,
                        const FileList* server);
    static bool FindStreamFile(const std::string& name);
    static bool FindLocalFile(const std::string& name);
    static bool CheckAllRes(const FileList* list, const std::string& folder);
    // Packaged entries whose packaged copy exists into `out`; true when one is missing.
    static bool GetStreamingAssetsDiff(BundleInfoList* out, std::unique_ptr<FileList>& local, const FileList* pack);
    static FileListCompareData Compare(const FileList* first, const FileList* second, bool firstOnly);

    // Throws std::runtime_error for a text that is not a file list.
    static std::unique_ptr<FileList> FromJson(const std::string& text);
    std::string ToJson() const;
};

}  // namespace zt
