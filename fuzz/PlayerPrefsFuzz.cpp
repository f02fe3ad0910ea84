// The key-value store file as found on disk. Whatever it held, a store
// saved from what was read reads back to the same file.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"

namespace {

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

ZT_FUZZ_TARGET(PlayerPrefsFuzz) {
    (void)zt::fuzz::ScratchFolder();
    const std::filesystem::path store =
        std::filesystem::path(engine::Application::persistentDataPath()) / engine::PlayerPrefs::FileName;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(store.parent_path(), ignored))
        std::filesystem::remove_all(entry.path(), ignored);
    zt::fuzz::WriteFile(store, input);

    engine::PlayerPrefs::ResetForTest();
    (void)engine::PlayerPrefs::GetString("name");
    (void)engine::PlayerPrefs::GetInt("level");
    (void)engine::PlayerPrefs::GetFloat("volume");
    // Changed, so the store is written from what it read.
    engine::PlayerPrefs::SetString("fuzz\ttouched\n", "\\yes\r");
    engine::PlayerPrefs::Save();
    const auto saved = ReadAll(store);

    engine::PlayerPrefs::ResetForTest();
    engine::PlayerPrefs::DeleteKey("fuzz\ttouched\n");
    engine::PlayerPrefs::SetString("fuzz\ttouched\n", "\\yes\r");
    engine::PlayerPrefs::Save();
    ZT_FUZZ_CHECK(ReadAll(store) == saved);
    engine::PlayerPrefs::ResetForTest();
}
