/*
 * Keeps the remembered accounts in memory and mirrors them as one JSON text in PlayerPrefs. Load
 * fills the list and sets loaded_, without which UpdateAccountPrefs refuses; an update changes or
 * appends an entry and has Save write the whole list. The last account signed in is stored apart
 * under its own keys, and GetCurrentAccountInfo joins the two by name.
 */
#include "login/flow/AccountPrefs.h"

#include <nlohmann/json.hpp>

#include "core/ClientEventManager.h"
#include "login/flow/LoginConstants.h"
#include "login/flow/LoginManager.h"
#include "login/service/ServiceManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"

namespace zt {

namespace {
constexpr int ServerChosenEvent = 10;
}

bool AccountPrefs::Load() {
    const std::string text = engine::PlayerPrefs::GetString(LoginConstants::AccountListKey);
    list_.reset();
    if (text.empty()) {
        loaded_ = true;
        return true;
    }
    try {
        const nlohmann::json document = nlohmann::json::parse(text);
        if (!document.is_array()) throw std::runtime_error("the account list is not a JSON array");
        // Read aside and moved into list_ after the last item, so one bad item gives no list
        // rather than half of one.
        std::vector<std::shared_ptr<AccountInfo>> read;
        for (const auto& item : document) {
            auto info = std::make_shared<AccountInfo>();
            // A missing key gives the default, while a value of the wrong type, such as a text for
            // serverId, throws and ends in the catch below.
            info->account = item.value("account", std::string());
            info->password = item.value("password", std::string());
            info->serverId = item.value("serverId", 0);
            info->gatewayId = item.value("gatewayId", 0);
            info->local = item.value("local", true);
            info->save = item.value("save", true);
            read.push_back(std::move(info));
        }
        list_ = std::move(read);
        loaded_ = true;
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("AccountPrefs: the saved account list cannot be read: ") + e.what());
        list_.reset();
        return false;
    }
}

bool AccountPrefs::Save() {
    std::string text;
    // No list is written as an empty text, which Load reads back as no list; a list without
    // entries is written as [].
    if (list_) {
        nlohmann::json document = nlohmann::json::array();
        for (const auto& info : *list_) {
            document.push_back({{"account", info->account},
                                {"password", info->password},
                                {"serverId", info->serverId},
                                {"gatewayId", info->gatewayId},
                                {"local", info->local},
                                {"save", info->save}});
        }
        // dump throws on text that is not valid UTF-8; the entry stored earlier then stays
        // untouched.
        try {
            text = document.dump();
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("AccountPrefs: the account list cannot be written: ") + e.what());
            return true;
        }
    }
    engine::PlayerPrefs::SetString(LoginConstants::AccountListKey, text);
    engine::PlayerPrefs::Save();
    return true;
}

AccountInfo* AccountPrefs::UpdateAccountPrefs(const std::string& account, const std::string& password, int serverId,
                                              bool save) {
    if (account.empty() || !loaded_) return nullptr;
    if (AccountInfo* found = GetAccountInfo(account)) {
        // StoredForm sets the entry's flag through the pointer, so password and flag change
        // together. The entry keeps its gateway and its place in the list.
        found->password = AccountInfo::StoredForm(password, &found->local);
        found->serverId = serverId;
        found->save = save;
        Save();
        return found;
    }
    auto info = std::make_shared<AccountInfo>();
    // The caller's flag holds for a new account too.
    info->UpdateInfo(account, password, serverId, save);
    // After loading an empty entry there is no list yet; the first account creates it.
    if (!list_) list_.emplace();
    list_->push_back(info);
    Save();
    // The list shares ownership, so the raw pointer stays good after info goes, for as long as the
    // entry is listed.
    return info.get();
}

std::shared_ptr<AccountInfo> AccountPrefs::GetCurrentAccountInfo() {
    const std::string name = engine::PlayerPrefs::GetString(LoginConstants::LastAccountKey);
    if (name.empty()) return nullptr;
    if (list_) {
        for (const auto& info : *list_)
            if (info->account == name) return info;
    }
    // This record is not in the list, so a change made to it is not saved. It keeps the defaults
    // for the rest: gateway 0 and local true.
    auto info = std::make_shared<AccountInfo>();
    info->account = name;
    info->password = engine::PlayerPrefs::GetString(LoginConstants::LastPasswordKey);
    info->serverId = engine::PlayerPrefs::GetInt(LoginConstants::LastServerIdKey, 0);
    return info;
}

AccountInfo* AccountPrefs::GetAccountInfo(int index) {
    // The count is 0 without a list, so this range check also guards the dereference below.
    if (index < 0 || index >= GetAccountCount()) return nullptr;
    return (*list_)[static_cast<std::size_t>(index)].get();
}

AccountInfo* AccountPrefs::GetAccountInfo(const std::string& account) {
    if (account.empty() || !list_) return nullptr;
    for (const auto& info : *list_)
        if (info->account == account) return info.get();
    return nullptr;
}

std::shared_ptr<AccountInfo> AccountPrefs::FlushCurrentAccount() {
    auto current = GetCurrentAccountInfo();
    if (!current) return nullptr;
    // The plain password is needed because UpdateAccountPrefs puts it into stored form again;
    // handing over the obscured text would obscure it twice.
    const std::string name = current->account, plain = current->GetPwd();
    const int server = current->serverId;
    UpdateAccountPrefs(name, plain, server, true);
    // Looked up again, since an account that was known from the last-account keys alone may now
    // have a list entry.
    return GetCurrentAccountInfo();
}

AccountInfo* AccountPrefs::SetDefaultAccount(bool force) {
    if (!force && !engine::PlayerPrefs::GetString(LoginConstants::LastAccountKey).empty()) return nullptr;
    AccountInfo* first = GetAccountInfo(0);
    if (!first) return nullptr;
    // False lets an account without a password be remembered too.
    LoginManager::FillAccountInfo(first, false);
    // A gateway of 0 means none is known, so the active server is left as it is.
    if (first->gatewayId > 0) {
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(ServerChosenEvent, true, 0.0f,
                                                                         first->gatewayId);
        MonoBehaviourSingle<ServiceManager>::GetInstance()->set_ActiveServerID(first->gatewayId);
        engine::PlayerPrefs::SetInt(LoginConstants::DefaultServerIdKey, first->gatewayId);
    }
    return first;
}

std::shared_ptr<AccountInfo> AccountPrefs::FlushMyServer() {
    MonoBehaviourSingle<ServiceManager>::GetInstance()->LoadCharsData();
    return GetCurrentAccountInfo();
}

}  // namespace zt
