#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "login/flow/AccountInfo.h"

namespace zt {

// The accounts used on this device, in the order they were first saved, as
// one JSON list in PlayerPrefs (written whole after every change).
class AccountPrefs {
public:
    // An empty entry gives no list (true); unreadable JSON is logged and gives
    // no list (false: the store stays not loaded and refuses updates).
    bool Load();
    // The list as JSON (an empty text for no list), then the store saved.
    bool Save();
    bool Loaded() const { return loaded_; }

    // Updates the entry of that name (exact match) or appends a new one, then
    // saves; none for an empty name or a store that is not loaded.
    AccountInfo* UpdateAccountPrefs(const std::string& account, const std::string& password, int serverId, bool save);
    // The last account signed in: the list's entry of that name, else a new
    // record (not added); none without a last account name.
    std::shared_ptr<AccountInfo> GetCurrentAccountInfo();
    int GetAccountCount() const { return list_ ? static_cast<int>(list_->size()) : 0; }
    AccountInfo* GetAccountInfo(int index);
    AccountInfo* GetAccountInfo(const std::string& account);
    std::shared_ptr<AccountInfo> FlushCurrentAccount();
    // Makes the first saved account the remembered one (events 9, then 10
    // with its gateway when above 0); none when one is remembered and not forced.
    AccountInfo* SetDefaultAccount(bool force);
    std::shared_ptr<AccountInfo> FlushMyServer();

private:
    // Shared so that GetCurrentAccountInfo can hand out a list entry.
    std::optional<std::vector<std::shared_ptr<AccountInfo>>> list_;
    bool loaded_ = false;
};

}  // namespace zt
