#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zt {

class ConfXingzuoConflict;
class IFileConfigManager;

// The star-sign conflict table: for each of the twelve signs its conflict
// values with the twelve signs and its texts, built from the configuration
// object ConfXingzuoConflict the first time either is asked for.
class XingzuoConflictTable {
public:
    static constexpr int SignCount = 12;
    static constexpr const char* ObjectName = "ConfXingzuoConflict";

    struct SignTexts {
        std::string name;
        std::string time;
        std::string shuxing;
    };

    // Reads from the given manager; null means the process-wide one.
    explicit XingzuoConflictTable(IFileConfigManager* manager = nullptr) : manager_(manager) {}

    // The conflict of sign `sign` with sign `other`, both 1 to 12; 0 for a
    // sign outside that range and for a value the data does not hold.
    std::int32_t GetConflict(int sign, int other);
    // Twelve entries, sign 1 first; a sign the data does not hold has empty texts.
    const std::vector<SignTexts>& GetSignTexts();

    // Builds from `data` (null: no rows) in place of the configuration object.
    void Build(const ConfXingzuoConflict* data);

private:
    void EnsureBuilt();

    IFileConfigManager* manager_;
    bool built_ = false;
    std::array<std::array<std::int32_t, SignCount>, SignCount> conflicts_{};
    std::vector<SignTexts> texts_;
};

}  // namespace zt
