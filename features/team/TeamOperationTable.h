#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Debug.h"

namespace zt {

// The operations of one class that the team interface's configuration may
// name (the check and click names of ConfTeamHudFuncList's entries). Names
// resolve only through this fixed table, exactly and case-sensitively, so
// configuration data can reach no other code; an empty name or one the table
// lacks resolves to nothing and is logged with the configured field.
template <class Owner>
class TeamOperationTable {
public:
    using CheckOperation = bool (Owner::*)() const;
    using ClickOperation = void (Owner::*)();

    TeamOperationTable(std::string owner, std::initializer_list<std::pair<std::string_view, CheckOperation>> checks,
                       std::initializer_list<std::pair<std::string_view, ClickOperation>> clicks)
        : owner_(std::move(owner)), checks_(checks.begin(), checks.end()), clicks_(clicks.begin(), clicks.end()) {}

    // The check's answer, none when `name` names no check operation.
    std::optional<bool> Check(const Owner& owner, std::string_view name, std::string_view field) const {
        const CheckOperation op = Find(checks_, name, field);
        if (!op) return std::nullopt;
        return (owner.*op)();
    }
    // Runs the click operation; false when `name` names none.
    bool Click(Owner& owner, std::string_view name, std::string_view field) const {
        const ClickOperation op = Find(clicks_, name, field);
        if (!op) return false;
        (owner.*op)();
        return true;
    }
    bool HasCheck(std::string_view name) const { return Lookup(checks_, name) != nullptr; }
    bool HasClick(std::string_view name) const { return Lookup(clicks_, name) != nullptr; }
    // Logs the names of one configured entry of `list` that resolve to
    // nothing (an empty name is no name); how many did not resolve.
    int LogUnresolved(std::string_view list, std::string_view checkName, std::string_view clickName) const {
        int unresolved = 0;
        auto report = [&](std::string_view field, std::string_view name) {
            ++unresolved;
            std::string line = "TeamOperationTable: ";
            line.append(list).append(" names ").append(field).append(" \"").append(name);
            line.append("\", which is no operation of ").append(owner_);
            engine::Debug::LogWarning(line);
        };
        if (!checkName.empty() && !HasCheck(checkName)) report("check_show_func_name", checkName);
        if (!clickName.empty() && !HasClick(clickName)) report("click_func_name", clickName);
        return unresolved;
    }

private:
    template <class Op>
    static Op Lookup(const std::vector<std::pair<std::string_view, Op>>& table, std::string_view name) {
        for (const auto& [known, op] : table)
            if (known == name) return op;
        return nullptr;
    }
    template <class Op>
    Op Find(const std::vector<std::pair<std::string_view, Op>>& table, std::string_view name,
            std::string_view field) const {
        if (name.empty()) {
            engine::Debug::Log("TeamOperationTable: an empty " + std::string(field) + " of " + owner_ + " is skipped");
            return nullptr;
        }
        const Op op = Lookup(table, name);
        if (!op)
            engine::Debug::LogWarning("TeamOperationTable: " + std::string(field) + " \"" + std::string(name) +
                                      "\" names no operation of " + owner_ + "; skipped");
        return op;
    }

    std::string owner_;
    std::vector<std::pair<std::string_view, CheckOperation>> checks_;
    std::vector<std::pair<std::string_view, ClickOperation>> clicks_;
};

// The start-up check of the team interface's configuration: logs every check
// and click name of the function list the team settings name that its
// class's table cannot resolve, since such an entry would silently stay
// hidden or dead; how many there were.
int LogUnresolvedTeamOperationNames();

}  // namespace zt
