#pragma once

#include <string>

#include "native/sdk/common/RvEncryptHelper.h"

namespace zt {

// The shared records of event tracking, one each per process (put back to
// their starting values when process state is reset). A property is a plain
// text member, "" being nothing; `dic` gives exactly the record's keys. The
// records keep no lock: every access runs on the tracking queue.

class RvTrackUserMessage {
public:
    static RvTrackUserMessage& currentUser();
    TextMap dic() const;
    std::string passportId, passportName, passportType, passportBalace;
};

class RvTrackRoleMessage {
public:
    static RvTrackRoleMessage& currentRole();
    TextMap dic() const;
    std::string serverId, serverName, roleId, roleName, roleLevel, createRoleTime, roleUnion, roleBalance, roleCareer,
        roleGender, roleFaction;
};

class RvTrackGameMessage {
public:
    static RvTrackGameMessage& currentGame();
    TextMap dic();
    // An empty id is taken from the bundle entry "UxGameID" and kept.
    std::string gameId();
    void setGameId(const std::string& id) { gameId_ = id; }
    void setRvAdid(const std::string& id) { rvAdid = id; }
    void setRvAppId(const std::string& id) { rvAppId = id; }
    std::string channelId, rvAdid, rvAppId;

private:
    std::string gameId_;
};

// Computed from the main bundle on every read.
class RvTrackPackageMessage {
public:
    static RvTrackPackageMessage& currentPackage();
    TextMap dic() const;
    std::string packageName() const;
    std::string versionCode() const;
    std::string versionName() const;
    // The documents folder's modification time in milliseconds, "" (logged) when unreadable.
    std::string installTime() const;
};

class RvTrackProductMessage {
public:
    static RvTrackProductMessage& currentProduct();
    TextMap dic() const;
    std::string amount, productId, productName;
};

class RvTrackLogoutUserMessage {
public:
    static RvTrackLogoutUserMessage& currentUser();
    TextMap dic() const;
    // Also sets the online time: logout less login, both read by their leading number.
    void setLogoutTime(const std::string& time);
    std::string loginTime = "0", logoutTime = "0", onlineTime = "0", money1, money2, experience;
};

class AdditionalMessage {
public:
    static AdditionalMessage& currentAdditional();
    std::string appId, enterTime, passId, key1, key2, key3, resultTime, resultId, eventGid, eventPid, eventDesc,
        activityTime, activityId, activityType1, activityType2, activityType3, operationType;
};

// Write side of the user and role records, made afresh per event; it keeps nothing.
class UserInfo {
public:
    void setPassportId(const std::string& v) { RvTrackUserMessage::currentUser().passportId = v; }
    void setPassportName(const std::string& v) { RvTrackUserMessage::currentUser().passportName = v; }
    void setPassportType(const std::string& v) { RvTrackUserMessage::currentUser().passportType = v; }
    void setPassportBalance(const std::string& v) { RvTrackUserMessage::currentUser().passportBalace = v; }
    void setRoleId(const std::string& v) { RvTrackRoleMessage::currentRole().roleId = v; }
    void setRoleName(const std::string& v) { RvTrackRoleMessage::currentRole().roleName = v; }
    void setRoleLevel(const std::string& v) { RvTrackRoleMessage::currentRole().roleLevel = v; }
    void setRoleUnion(const std::string& v) { RvTrackRoleMessage::currentRole().roleUnion = v; }
    void setRoleBanlance(const std::string& v) { RvTrackRoleMessage::currentRole().roleBalance = v; }
    void setRoleCareer(const std::string& v) { RvTrackRoleMessage::currentRole().roleCareer = v; }
    void setRoleGender(const std::string& v) { RvTrackRoleMessage::currentRole().roleGender = v; }
    void setRoleFaction(const std::string& v) { RvTrackRoleMessage::currentRole().roleFaction = v; }
    void setServerId(const std::string& v) { RvTrackRoleMessage::currentRole().serverId = v; }
    void setServerName(const std::string& v) { RvTrackRoleMessage::currentRole().serverName = v; }
    void setCreateRoleTime(const std::string& v) { RvTrackRoleMessage::currentRole().createRoleTime = v; }
};

// Write side of the product record; the other fields are plain and unused.
class PayInfo {
public:
    void setProductId(const std::string& v) { RvTrackProductMessage::currentProduct().productId = v; }
    void setProductName(const std::string& v) { RvTrackProductMessage::currentProduct().productName = v; }
    void setMoneyAmount(const std::string& v) { RvTrackProductMessage::currentProduct().amount = v; }
    std::string orderId, moneyType, vcAmount, payChannel;
};

// Write side of the game record's channel and ad ids.
class CPInfo {
public:
    void setChannelId(const std::string& v) { RvTrackGameMessage::currentGame().channelId = v; }
    void setRvAdId(const std::string& v) { RvTrackGameMessage::currentGame().setRvAdid(v); }
};

}  // namespace zt
