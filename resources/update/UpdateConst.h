#pragma once

namespace zt {

// The fixed names and formats of the start-up update, in one place so the
// builders of test and demo data write exactly what the client reads.
struct UpdateConst {
    static constexpr const char* ControllerObjectName = "UpdateController";
    // The local list, in the writable bundle folder.
    static constexpr const char* LocalFileListName = "filelist.json";
    // The server list: a bundle whose one text asset holds the list.
    static constexpr const char* ServerFileListBundle = "filelist.bundle";
    static constexpr const char* FileListAssetName = "filelist";
    // The packaged list, beside the packaged bundles.
    static constexpr const char* PackFileListBundle = "packfilelist.bundle";
    static constexpr const char* PackFileListAssetName = "packfilelist";
    // {data address}/{platform folder}/{name}
    static constexpr const char* DownloadAddressFormat = "{0}/{1}/{2}";
    // Packaged entries with this suffix are copied out (configuration), not read in place.
    static constexpr const char* CopiedOutSuffix = ".bytes";
    // Download slots' temporary files, under the persistent data folder.
    static constexpr const char* CacheFolderName = "updatecache";
    static constexpr const char* CacheFileFormat = "{0}/slot{1}.tmp";
    static constexpr const char* UpdateLogFormat = "[update] {0} (frame {1}, {2})";
};

}  // namespace zt
