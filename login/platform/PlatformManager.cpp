/*
 * Carries sign-in, logout, account switch, role reports and payment between the game and the
 * platform SDK. Outgoing calls put their data into a JSON record and hand it to state_, and those
 * that expect an answer add this object's name. Answers come back as text messages, which OnInit
 * has bound to methods by name. Init comes before the rest, since onInitFinish sets sdkInited_ and
 * the flags that later calls read. signedIn_, the pending account switch and the last payment's
 * texts link a request to its later answer.
 */
#include "login/platform/PlatformManager.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>

#include "core/IntText.h"
#include "core/LoggerHelper.h"
#include "features/shop/ChargeManager.h"
#include "login/platform/BIManager.h"
#include "login/platform/PlatformJson.h"
#include "login/platform/PlatformStateIOS.h"
#include "login/service/ServiceManager.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace zt {

namespace c = PlatformConstants;

namespace {

// A sign-in or account-switch answer; none (logged) when it is no record or does not read.
std::optional<LoginFinishParam> ReadLoginAnswer(const std::string& text, const std::string& what,
                                                const std::string& unreadable) {
    try {
        const auto json = PlatformJson::Read(text);
        if (json.is_null()) {
            PlatformManager::AddLog("PlatformManager: " + what + " without a record");
            return std::nullopt;
        }
        LoginFinishParam answer;
        answer.Read(json);
        return answer;
    } catch (const std::exception& error) {
        PlatformManager::AddLog("PlatformManager: " + unreadable + error.what());
        return std::nullopt;
    }
}

// Call it with std::current_exception() inside a catch block: rethrowing a null pointer is
// undefined. Rethrowing is what gives catch (...) callers access to the message.
std::string What(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

// Text of nothing but these four characters returns early, before a length is worked out. For "
// 594 " begin is 2 and the last kept position is 4, so 4 - 2 + 1 = 3 characters are copied.
std::string Trim(const std::string& text) {
    const auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return {};
    return text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
}

}  // namespace

// InitState runs first, so state_ exists before a message can arrive. A new answer method needs a
// row in the table below, or its message name leads nowhere.
void PlatformManager::OnInit() {
    InitState();
    // The native side answers by method name.
    using Receiver = void (PlatformManager::*)(const std::string&);
    const std::pair<const char*, Receiver> receivers[] = {
        {"onInitFinish", &PlatformManager::onInitFinish},
        {"onSdkInitFinish", &PlatformManager::onSdkInitFinish},
        {"onLoginFinish", &PlatformManager::onLoginFinish},
        {"onLoginCancel", &PlatformManager::onLoginCancel},
        {"onSwitchAccountFinish", &PlatformManager::onSwitchAccountFinish},
        {"onLogoutFinish", &PlatformManager::onLogoutFinish},
        {"onPayFinish", &PlatformManager::onPayFinish},
        {"onBluepayStatus", &PlatformManager::onBluepayStatus},
        {"onExitFinish", &PlatformManager::onExitFinish},
        {"onUserCenter", &PlatformManager::onUserCenter},
        {"onPrePayFinish", &PlatformManager::onPrePayFinish},
        {"doBuyResultNotification", &PlatformManager::doBuyResultNotification},
        {"onMotionBegan", &PlatformManager::onMotionBegan},
        {"onMotionEnded", &PlatformManager::onMotionEnded},
        {"onCheckFinish", &PlatformManager::onCheckFinish},
    };
    // A plain copy: clang 14 cannot capture a structured binding.
    for (const auto& entry : receivers) {
        const auto receiver = entry.second;
        RegisterMessage(entry.first, [this, receiver](const runtime::Box& text) { (this->*receiver)(text.As<std::string>()); });
    }
}

void PlatformManager::InitState() { state_ = std::make_unique<PlatformStateIOS>(); }

std::string PlatformManager::Receiver() const { return gameObject()->name(); }

// Static, so the helper functions above can log too; without an instance the text is dropped.
// Masking comes before both outputs because callers pass raw text: onLoginFinish logs the whole
// answer, token included.
void PlatformManager::AddLog(const std::string& text) {
    if (!HasInstance()) return;
    const std::string masked = LogWriter::MaskSecrets(text);
    LoggerHelper::Instance()->Info(runtime::Box(masked), true);
    engine::Debug::Log(masked);
}

// sdkInited_ goes back to false before the request, so after a repeated Init the SDK counts as
// uninitialised until onInitFinish has its answer.
void PlatformManager::Init() {
    try {
        BIManager::GetInstance()->EventTrack(14, 0, "");
        sdkInited_ = false;
        if (!state_) InitState();
        if (!state_) return;
        state_->setMessageObjName(Receiver());
        JsonInit record;
        record.gameId = ServiceManager::TrueGameId();
        record.sdkInitKey = ServiceManager::PackADIDConfg().m_SdkInitParam;
        record.platformName = record.osName;
        const std::string text = record.ToJson();
        AddLog("PlatformManager: init " + text);
        state_->UxSDKInit(Receiver(), text);
    } catch (...) {
        AddLog("PlatformManager: init failed: " + What(std::current_exception()));
    }
}

// Null or a code other than 1 returns early and leaves sdkInited_ as it is. Text that does not
// read is logged by the inner catch and control then goes on below it, so the SDK counts as
// initialised and the flags keep their former values.
void PlatformManager::onInitFinish(const std::string& text) {
    try {
        try {
            const auto json = PlatformJson::Read(text);
            if (json.is_null()) {
                AddLog("PlatformManager: init answer without a record");
                return;
            }
            SDKInitFinishPlatfom answer;
            answer.Read(json);
            if (answer.code != 1) {
                AddLog("PlatformManager: init answer with code " + std::to_string(answer.code));
                return;
            }
            reloginSuppressed_ = answer.reloginSuppressed;
            sdkHasExit_ = answer.hasExit;
            hasUserCenter_ = answer.hasUserCenter;
            sdkHasBBS_ = answer.hasBBS;
        } catch (const std::exception& error) {
            AddLog(std::string("PlatformManager: init answer does not read: ") + error.what());
        }
        BIManager::GetInstance()->EventTrack(15, 0, "");
        sdkInited_ = true;
        AddLog(std::string("PlatformManager: SDK initialised: ") + (sdkInited_ ? "true" : "false"));
    } catch (...) {
        AddLog("PlatformManager: init answer failed: " + What(std::current_exception()));
    }
}

// An uninitialised SDK is noted in the log but does not stop the request. The result comes later
// through onLoginFinish, which sets signedIn_.
void PlatformManager::SDKLogin(const std::string& loginType) {
    try {
        if (!sdkInited_) AddLog("PlatformManager: sign-in while the SDK is initialised: false");
        if (!state_) return;
        LoginType record;
        record.loginType = loginType;
        const std::string text = record.ToJson();
        AddLog("PlatformManager: sign-in " + text);
        state_->UxSDKLogin(Receiver(), text);
    } catch (...) {
        AddLog("PlatformManager: sign-in failed: " + What(std::current_exception()));
    }
}

// signedIn_ is set before the callback, so a call the callback makes, such as SDKChangeAccount,
// already sees the signed-in state. It stays set when no one waits.
void PlatformManager::onLoginFinish(const std::string& text) {
    try {
        AddLog("PlatformManager: sign-in answer " + text);
        // Signing in with no id and no token would only fail later, and be taken for a sign-in meanwhile.
        const std::optional<LoginFinishParam> read =
            ReadLoginAnswer(text, "sign-in answer", "sign-in answer does not read, not signed in: ");
        if (!read) return;
        const LoginFinishParam& answer = *read;
        if (answer.code != 1) {
            AddLog("PlatformManager: sign-in refused: " + text);
            return;
        }
        signedIn_ = true;
        if (loginFinished_) {
            // Moved out and cleared before the call, so the callback serves one answer and may
            // install a successor that is not wiped afterwards. The explicit nullptr is needed
            // because a moved-from function object need not be empty.
            LoginFinished callback = std::move(loginFinished_);
            loginFinished_ = nullptr;
            callback(answer.userId, answer.token, std::string(), std::string());
        } else {
            AddLog("PlatformManager: signed in, but no one waits for the sign-in");
        }
    } catch (...) {
        AddLog("PlatformManager: sign-in answer failed: " + What(std::current_exception()));
    }
}

// With code 1 there are two cases. A waiting sign-in callback gets the new id and token, as in
// onLoginFinish; otherwise logout_ runs and the new id and token are not handed on. logout_ is not
// cleared, so it can serve again.
void PlatformManager::onSwitchAccountFinish(const std::string& text) {
    try {
        const std::optional<LoginFinishParam> read =
            ReadLoginAnswer(text, "account switch answer", "account switch answer does not read: ");
        if (!read) return;
        const LoginFinishParam& answer = *read;
        if (answer.code != 1) {
            AddLog("PlatformManager: account switch answer with code " + std::to_string(answer.code));
            return;
        }
        if (loginFinished_) {
            AddLog("PlatformManager: switched to " + answer.userId);
            LoginFinished callback = std::move(loginFinished_);
            loginFinished_ = nullptr;
            callback(answer.userId, answer.token, std::string(), std::string());
        } else if (logout_) {
            logout_();
        }
    } catch (...) {
        AddLog("PlatformManager: account switch answer failed: " + What(std::current_exception()));
    }
}

void PlatformManager::onLoginCancel(const std::string& text) { BIManager::GetInstance()->TrackLoginCancel(text); }

// Only sends the request: signedIn_ does not change until onLogoutFinish receives code 1.
void PlatformManager::SDKLogout() {
    try {
        if (!sdkInited_) AddLog("PlatformManager: logout while the SDK is initialised: false");
        if (!state_) return;
        state_->UxSDKLogout(Receiver(), std::string());
    } catch (...) {
        AddLog("PlatformManager: logout failed: " + What(std::current_exception()));
    }
}

// logout_ runs before a new sign-in starts, so the game hears of the logout first. When an account
// switch is waiting, this answer is its second half.
void PlatformManager::onLogoutFinish(const std::string& text) {
    try {
        const auto json = PlatformJson::Read(text);
        if (json.is_null()) return;
        SdkCallbackParam answer;
        answer.Read(json);
        if (answer.code != 1) return;
        if (logout_) logout_();
        signedIn_ = false;
        // An SDK with its own logout screens signs in again itself, so a request from here would
        // be a second one. Otherwise the flag is cleared before SDKLogin, so that a later plain
        // logout does not sign in again.
        if (accountSwitchPending_ && !reloginSuppressed_) {
            accountSwitchPending_ = false;
            SDKLogin(pendingLoginType_);
        }
    } catch (...) {
        AddLog("PlatformManager: logout answer failed: " + What(std::current_exception()));
    }
}

void PlatformManager::SDKChangeAccount(const std::string& loginType) {
    try {
        // Both values are stored before SDKLogout because onLogoutFinish reads them. Signed in and
        // asked for "qq": the flag is set, the logout goes out, and its answer with code 1 clears
        // the flag and calls SDKLogin("qq").
        accountSwitchPending_ = true;
        pendingLoginType_ = loginType;
        if (signedIn_) {
            SDKLogout();
        } else {
            // Nothing to log out of: sign in at once with the type asked for, and nothing stays pending.
            accountSwitchPending_ = false;
            SDKLogin(loginType);
        }
    } catch (...) {
        AddLog("PlatformManager: account switch failed: " + What(std::current_exception()));
    }
}

void PlatformManager::SDKCreateRole(const std::string& serverId, const std::string& serverName,
                                    const std::string& account, const std::string& roleId,
                                    const std::string& roleName, const std::string& createTime) {
    try {
        if (!state_) return;
        AddLog("PlatformManager: new role " + serverId + " " + serverName + " " + account + " " + roleId + " " +
               roleName);
        CreateRoleJsonObj record;
        record.userName = account;
        record.roleId = roleId;
        record.roleName = roleName;
        record.serverId = serverId;
        record.serverName = serverName;
        record.createTime = createTime;
        state_->UxSDKCreateRole(record.ToJson());
    } catch (...) {
        AddLog("PlatformManager: role report failed: " + What(std::current_exception()));
    }
}

void PlatformManager::SDKEnterGame(const std::string& serverId, const std::string& serverName,
                                   const std::string& account, const std::string& roleId, const std::string& roleName,
                                   const std::string& roleLevel, const std::string& createTime,
                                   const std::string& extra) {
    try {
        if (!state_) return;
        // The inner try covers the log line alone: if logging fails, the report to the SDK still
        // goes out.
        try {
            AddLog("PlatformManager: entering the game " + serverId + " " + serverName + " " + account);
        } catch (...) {
            AddLog("PlatformManager: " + What(std::current_exception()));
        }
        EnterGameJsonObj record;
        record.userName = account;
        record.roleId = roleId;
        record.roleName = roleName;
        record.roleLevel = roleLevel;
        record.serverId = serverId;
        record.serverName = serverName;
        record.extra = extra;
        record.createTime = createTime;
        state_->UxSDKEnterGame(record.ToJson());
        AddLog("PlatformManager: entered the game " + serverId + " " + serverName + " " + account);
    } catch (...) {
        AddLog("PlatformManager: enter-game report failed: " + What(std::current_exception()));
    }
}

// An exception from the record or the SDK call reaches the caller. extra and balance keep their
// "0" and vipLevel stays empty, as no argument supplies them.
void PlatformManager::SDKUpdateRoleLevel(const std::string& serverId, const std::string& serverName,
                                         const std::string& account, const std::string& roleId,
                                         const std::string& roleName, const std::string& level,
                                         const std::string& createTime) {
    if (!state_) return;
    RoleLevelUpJsonObj record;
    record.userName = account;
    record.roleId = roleId;
    record.roleName = roleName;
    record.roleLevel = level;
    record.serverId = serverId;
    record.serverName = serverName;
    record.createTime = createTime;
    state_->UxSDKUpdateRoleLevel(record.ToJson());
}

// Takes one of three ways. With payment closed, PayClosedCode goes to the message manager and
// nothing is sent; with game id "0" the request goes to the internal service over HTTP; otherwise
// the SDK gets it and answers through onPayFinish.
void PlatformManager::payment(const std::string& serverId, const std::string& account, const std::string& roleLevel,
                              const std::string& productId, const std::string& productName,
                              const std::string& description, const std::string& price, const std::string& amount,
                              const std::string& chargeId) {
    try {
        if (!ChargeManager::GetInstance()->IsOpenPay()) {
            SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(c::PayClosedCode);
            return;
        }
        // The account and the product texts stay out of the log.
        AddLog("PlatformManager: payment of product " + productId + ", charge " + chargeId);
        if (ServiceManager::TrueGameId() == c::Placeholder) {
            NewHttpRequstThroughWWW(serverId, account, amount, chargeId);
            return;
        }
        if (!state_) return;
        BIManager::GetInstance()->EventTrack(50001, 50000, c::PaymentStartText);
        PaymentParam record;
        record.userName = account;
        record.productId = productId;
        record.goodsId = productId;
        record.amount = amount;
        record.productDesc = description;
        record.roleLevel = roleLevel;
        // Stored before UxSDKPay because onPayFinish reads no more than a code from the answer.
        // One set is kept, so a later payment replaces it.
        lastPrice_ = price;
        lastProductId_ = productId;
        lastProductName_ = productName;
        state_->UxSDKPay(Receiver(), price, chargeId, productName, productId, record.ToJson());
    } catch (...) {
        AddLog("PlatformManager: payment failed: " + What(std::current_exception()));
    }
}

// A server id or amount that ParseIntText cannot read goes out as 0 instead of stopping the
// request. payments_ owns the request object, which has to live on after this method returns.
void PlatformManager::NewHttpRequstThroughWWW(const std::string& serverId, const std::string& account,
                                              const std::string& amount, const std::string& chargeId) {
    InternalPaymentParam record;
    record.product = c::InternalPaymentProduct;
    record.account = account;
    record.serverId = ParseIntText(serverId).value_or(0);
    record.amount = ParseIntText(amount).value_or(0);
    record.chargeId = chargeId;
    payments_.push_back(std::make_unique<engine::WWW>(internalPaymentAddress_, engine::WWW::PostBody{record.ToJson()}));
}

// Destroys finished requests so that payments_ does not grow with each payment. The response is
// not looked at.
void PlatformManager::OnUpdate(float) {
    std::erase_if(payments_, [](const std::unique_ptr<engine::WWW>& request) { return request->isDone(); });
}

void PlatformManager::onPayFinish(const std::string& text) {
    // Caught like every other answer: an exception must not leave the message delivery.
    try {
        BIManager* bi = BIManager::GetInstance();
        bi->EventTrack(50002, 50000, c::PaymentAnswerText);
        const auto json = PlatformJson::Read(text);
        if (json.is_null()) return;
        PayResult answer;
        answer.Read(json);
        // Price and product come from the values payment stored. A missing code stays 0 and, like
        // other values outside 1 to 3, reports no result.
        switch (answer.code) {
            case 1: bi->TrackPaySuccess(lastPrice_, lastProductName_, lastProductId_); break;
            case 2: bi->TrackPayFail(lastPrice_, lastProductName_, lastProductId_); break;
            case 3: bi->TrackPayCancel(lastPrice_, lastProductName_, lastProductId_); break;
            default: break;
        }
    } catch (...) {
        AddLog("PlatformManager: payment answer failed: " + What(std::current_exception()));
    }
}

// Text that does not read leaves the old value, but a valid record without isShow sets false,
// because a fresh record starts that way.
void PlatformManager::onBluepayStatus(const std::string& text) {
    try {
        const auto json = PlatformJson::Read(text);
        if (json.is_null()) return;
        BluePayJson answer;
        answer.Read(json);
        isShowBluePay_ = answer.isShow;
    } catch (...) {
        AddLog("PlatformManager: BluePay status does not read: " + What(std::current_exception()));
    }
}

void PlatformManager::onExitFinish(const std::string& text) {
    try {
        // Empty text counts as no answer; parsing it would throw and log a failure.
        if (text.empty()) return;
        const auto json = PlatformJson::Read(text);
        if (json.is_null()) return;
        SdkCallbackParam answer;
        answer.Read(json);
        if (answer.code != 1) return;
        if (engine::GameObject* target = engine::GameObject::Find(c::ExitTarget))
            target->SendMessage(c::ExitMessage, runtime::Box(std::string()));
    } catch (...) {
        AddLog("PlatformManager: exit answer failed: " + What(std::current_exception()));
    }
}

void PlatformManager::onMotionBegan(const std::string&) { engine::Debug::LogWarning("PlatformManager: motion began"); }

void PlatformManager::SDKUserCenter() {
    try {
        if (hasUserCenter_ && state_) state_->UxSDKUserCenter(std::string());
    } catch (...) {
        AddLog("PlatformManager: user centre failed: " + What(std::current_exception()));
    }
}

void PlatformManager::EnterBBS() {
    try {
        if (sdkInited_ && state_) state_->UxSDKEnterBBS(std::string());
    } catch (...) {
        AddLog("PlatformManager: forum failed: " + What(std::current_exception()));
    }
}

void PlatformManager::SDKShare(const std::string& text) {
    if (!state_) return;
    InviteInfoJson record;
    record.text = text;
    state_->SDKShare(Receiver(), record.ToJson());
}

void PlatformManager::SDKService(const std::string& text) {
    if (state_) state_->SDKService(Receiver(), text);
}

void PlatformManager::SDKOpenURL(const std::string& address, const std::string& extra) {
    if (state_) state_->onOpenUrl(address, extra);
}

void PlatformManager::SDKExit() {
    try {
        if (sdkHasExit_ && state_) state_->UxSDKExit(Receiver());
    } catch (...) {
        AddLog("PlatformManager: exit failed: " + What(std::current_exception()));
    }
}

// The list is positional: 0 and 1 are the account and password inputs, 2 the standard entry, 3 the
// special entry, 4 an object that is always shown. A shorter list is ignored. A null entry is
// skipped, while one of the wrong kind throws to the caller.
void PlatformManager::OnLoginPanelShow(const std::vector<runtime::Box>& objects) {
    if (objects.size() < 5) return;
    auto object = [&](size_t index) -> engine::GameObject* {
        if (objects[index].IsNull()) return nullptr;
        if (auto* const* go = objects[index].Get<engine::GameObject*>()) return *go;
        throw runtime::InvalidCastException("PlatformManager: login panel entry " + std::to_string(index) +
                                            " is not a game object");
    };
    auto input = [&](size_t index) -> UIInput* {
        if (objects[index].IsNull()) return nullptr;
        if (auto* const* in = objects[index].Get<UIInput*>()) return *in;
        throw runtime::InvalidCastException("PlatformManager: login panel entry " + std::to_string(index) +
                                            " is not a text input");
    };
    const bool accountLogin = ServiceManager::PackADIDConfg().m_AccountLogin;
    accountInput_ = input(0);
    passwordInput_ = input(1);
    // The parent is switched instead of the input, so whatever else hangs under it shows and hides
    // with the field. An input without a parent is left alone.
    for (UIInput* field : {accountInput_.get(), passwordInput_.get()}) {
        if (!field) continue;
        if (engine::Transform* parent = field->transform()->parent()) parent->gameObject()->SetActive(accountLogin);
    }
    std::string code = ServiceManager::PackADIDConfg().m_PlatformCode;
    // Lower case makes "Special" match "special". The parameter is unsigned char because
    // std::tolower is undefined for negative values other than EOF.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char ch) { return std::tolower(ch); });
    const bool special = code == c::SpecialPlatformCode;
    standardEntry_ = object(2);
    specialEntry_ = object(3);
    if (standardEntry_) standardEntry_->SetActive(!special);
    if (specialEntry_) specialEntry_->SetActive(special);
    if (engine::GameObject* last = object(4)) last->SetActive(true);
}

// Keeps the segments meant for this game id. With game id "594", "Hi |#594#A|#595#B" splits into
// three: the first has no tag and is kept, the second matches and gives "A", the third is dropped,
// so the result is "Hi A". Separators are not put back.
std::string PlatformManager::TranslatePlatformText(const std::string& text) {
    if (text.empty()) return {};
    // One line break anywhere makes the line break the separator, and "|" is then ordinary text
    // that stays in the result.
    const std::string separator =
        text.find(c::AlternativeSeparator) != std::string::npos ? c::AlternativeSeparator : c::PrimarySeparator;
    std::vector<std::string> segments;
    // Ends after the piece with no separator behind it. Empty pieces are left out, so "a||b" gives
    // two segments and a trailing separator adds none.
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        std::string segment = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!segment.empty()) segments.push_back(std::move(segment));
        if (end == std::string::npos) break;
        start = end + separator.size();
    }
    const std::string delimiter = c::IdDelimiter;
    const std::string gameId = Trim(ServiceManager::TrueGameId());
    std::string result;
    for (const std::string& segment : segments) {
        const size_t first = segment.find(delimiter);
        const size_t second = first == std::string::npos ? first : segment.find(delimiter, first + delimiter.size());
        // Tagged: two delimiters, each with text after it.
        if (first != std::string::npos && second != std::string::npos && first + delimiter.size() < segment.size() &&
            second + delimiter.size() < segment.size()) {
            // For "#594#A" first is 0 and second is 4, so the id is the 4 - 0 - 1 = 3 characters
            // from position 1, and the text starts at 5.
            const std::string id = Trim(segment.substr(first + delimiter.size(), second - first - delimiter.size()));
            // A tag that is not a number is no game id: the segment falls through and is kept
            // whole, delimiters included.
            if (ParseIntText(id)) {
                if (gameId.empty() || gameId != id) continue;
                // Text before the first delimiter is dropped as well: "x#594#A" adds just "A".
                result += segment.substr(second + delimiter.size());
                continue;
            }
        }
        result += segment;
    }
    return result;
}

}  // namespace zt
