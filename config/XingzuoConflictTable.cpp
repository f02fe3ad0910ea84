/*
 * Builds the table on the first query and answers from memory afterwards. Faulty data does not
 * stop the build: the faults are gathered into one log line and the cells concerned stay 0.
 * Callers count signs from 1, the arrays from 0.
 */
#include "config/XingzuoConflictTable.h"

#include "config/ConfOpenFunctionConfig.h"
#include "config/XmlConfigManager.h"
#include "platform/engine/Debug.h"
#include "platform/runtime/Number.h"

namespace zt {

void XingzuoConflictTable::Build(const ConfXingzuoConflict* data) {
    // Set before any data is looked at, so absent data is reported once and not fetched again on
    // each query. A further call to Build replaces the whole table.
    built_ = true;
    conflicts_ = {};
    texts_.assign(SignCount, SignTexts{});
    std::string faults;
    const std::size_t rows = data ? data->xingzuoconflictdetail().size() : 0;
    if (rows < SignCount) faults.append(" ").append(std::to_string(rows)).append(" rows of ").append(std::to_string(SignCount)).append(";");
    for (std::size_t s = 0; s < rows && s < SignCount; ++s) {
        const XingzuoConflct& row = data->xingzuoconflictdetail()[s];
        texts_[s] = {row.name(), row.time(), row.shuxing()};
        const std::string& des = row.des();
        std::size_t start = 0;
        int j = 0;
        // Values after the twelfth are ignored. With "1,2" the second value ends at size 3, start
        // becomes 4 and the loop stops with j = 2, leaving ten cells at 0. A trailing comma leaves
        // start equal to the size, so one more, empty value is tried and reported.
        for (; j < SignCount && start <= des.size(); ++j) {
            std::size_t comma = des.find(',', start);
            if (comma == std::string::npos) comma = des.size();
            std::int32_t value = 0;
            if (runtime::Int32::TryParse(std::string_view(des).substr(start, comma - start), value))
                conflicts_[s][static_cast<std::size_t>(j)] = value;
            else
                faults += " row " + std::to_string(s + 1) + " value " + std::to_string(j + 1) + " is not an integer;";
            start = comma + 1;
        }
        if (j < SignCount) faults += " row " + std::to_string(s + 1) + " has " + std::to_string(j) + " values;";
    }
    if (!faults.empty()) engine::Debug::LogError("XingzuoConflictTable: " + std::string(ObjectName) + ":" + faults + " those read as 0");
}

void XingzuoConflictTable::EnsureBuilt() {
    // After a direct call to Build the configuration object is no longer consulted.
    if (built_) return;
    IFileConfigManager* manager = manager_ ? manager_ : XmlConfigManager::GetInstance();
    Build(manager->GetEntityXmlByName<ConfXingzuoConflict>(ObjectName));
}

std::int32_t XingzuoConflictTable::GetConflict(int sign, int other) {
    EnsureBuilt();
    // Sign 3 with sign 12 reads conflicts_[2][11].
    if (sign < 1 || sign > SignCount || other < 1 || other > SignCount) return 0;
    return conflicts_[static_cast<std::size_t>(sign - 1)][static_cast<std::size_t>(other - 1)];
}

const std::vector<XingzuoConflictTable::SignTexts>& XingzuoConflictTable::GetSignTexts() {
    EnsureBuilt();
    return texts_;
}

}  // namespace zt
