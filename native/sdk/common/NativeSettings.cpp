#include "native/sdk/common/NativeSettings.h"

#include <fstream>
#include <map>

#include "platform/engine/Debug.h"
#include "platform/ios/Bundle.h"

namespace zt {

namespace {

std::string Trim(const std::string& text) {
    std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::map<std::string, std::string> ReadSettings() {
    std::map<std::string, std::string> values;
    std::string path = iOS::Bundle::mainBundle().pathForResource(NativeSettings::FileName, "cfg");
    if (path.empty()) return values;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    std::size_t total = 0;
    while (std::getline(in, line)) {
        total += line.size();
        if (total > (1u << 20)) break;
        std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed[0] == '#') continue;
        std::size_t equals = trimmed.find('=');
        if (equals == std::string::npos) continue;
        values[Trim(trimmed.substr(0, equals))] = Trim(trimmed.substr(equals + 1));
    }
    return values;
}

}  // namespace

std::optional<std::string> NativeSettings::Get(const std::string& key) {
    auto values = ReadSettings();
    auto it = values.find(key);
    if (it == values.end() || it->second.empty()) return std::nullopt;
    return it->second;
}

std::optional<std::string> NativeSettings::Require(const std::string& key) {
    auto value = Get(key);
    if (!value) engine::Debug::LogError(std::string("native setting \"") + key + "\" is missing from " + FileName + ".cfg");
    return value;
}

}  // namespace zt
