#include "native/sdk/common/ConfigFileReader.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "native/sdk/common/TextValues.h"
#include "platform/engine/Debug.h"
#include "platform/ios/Bundle.h"

namespace zt {

namespace {

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(separator, start);
        parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

}  // namespace

std::map<std::string, std::string> ConfigFileReader::Parse(std::string_view text, ConfigLinePolicy policy,
                                                           const std::string& fileName) {
    std::map<std::string, std::string> values;
    for (std::string line : Split(text, '\n')) {
        if (policy != ConfigLinePolicy::Upload) std::erase_if(line, [](char c) { return c == ' ' || c == '\r' || c == '\n'; });
        if (policy == ConfigLinePolicy::Statis && line.empty()) continue;
        std::vector<std::string> parts = Split(line, '=');
        if (parts.size() < 2) continue;
        if (policy == ConfigLinePolicy::Ux && parts.size() != 2) {
            // The line is skipped as the format wants, but a silently missing
            // address is hard to trace, so say which key it was.
            engine::Debug::LogWarning(fileName + ": the line of key \"" + parts[0] +
                                      "\" holds more than one \"=\" and is skipped");
            continue;
        }
        values[parts[0]] = parts[1];
    }
    return values;
}

std::map<std::string, std::string> ConfigFileReader::ReadBundleFile(const std::string& name, ConfigLinePolicy policy) {
    std::string path = iOS::Bundle::mainBundle().pathForResource(name, "cfg");
    if (path.empty()) return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::string text(MaxFileBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > MaxFileBytes) {
        engine::Debug::LogWarning(name + ".cfg is larger than " + std::to_string(MaxFileBytes) + " bytes; ignored");
        return {};
    }
    if (!TextValues::isValidUtf8(text)) return {};
    return Parse(text, policy, name + ".cfg");
}

std::optional<std::string> ConfigFileReader::ValueForKey(const std::string& name, const std::string& key,
                                                         ConfigLinePolicy policy) {
    auto values = ReadBundleFile(name, policy);
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

}  // namespace zt
