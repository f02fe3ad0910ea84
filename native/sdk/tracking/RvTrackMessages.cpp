#include "native/sdk/tracking/RvTrackMessages.h"

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

#include "platform/engine/Debug.h"
#include "platform/ios/Bundle.h"
#include "platform/ios/FileManager.h"
#include "platform/ios/ProcessState.h"

namespace zt {

RvTrackUserMessage& RvTrackUserMessage::currentUser() { return iOS::ProcessState<RvTrackUserMessage>(); }
RvTrackRoleMessage& RvTrackRoleMessage::currentRole() { return iOS::ProcessState<RvTrackRoleMessage>(); }
RvTrackGameMessage& RvTrackGameMessage::currentGame() { return iOS::ProcessState<RvTrackGameMessage>(); }
RvTrackPackageMessage& RvTrackPackageMessage::currentPackage() { return iOS::ProcessState<RvTrackPackageMessage>(); }
RvTrackProductMessage& RvTrackProductMessage::currentProduct() { return iOS::ProcessState<RvTrackProductMessage>(); }
RvTrackLogoutUserMessage& RvTrackLogoutUserMessage::currentUser() {
    return iOS::ProcessState<RvTrackLogoutUserMessage>();
}
AdditionalMessage& AdditionalMessage::currentAdditional() { return iOS::ProcessState<AdditionalMessage>(); }

TextMap RvTrackUserMessage::dic() const {
    return {{"passportId", passportId},
            {"passportName", passportName},
            {"passportType", passportType},
            {"passportBalance", passportBalace}};
}

TextMap RvTrackRoleMessage::dic() const {
    return {{"serverId", serverId},       {"serverName", serverName},   {"roleId", roleId},
            {"roleLevel", roleLevel},     {"createRoleTime", createRoleTime}, {"roleUnion", roleUnion},
            {"roleName", roleName},       {"roleBalance", roleBalance}, {"roleCareer", roleCareer},
            {"roleGender", roleGender},   {"roleFaction", roleFaction}};
}

std::string RvTrackGameMessage::gameId() {
    if (gameId_.empty()) gameId_ = iOS::Bundle::mainBundle().objectForInfoDictionaryKey("UxGameID");
    return gameId_;
}

TextMap RvTrackGameMessage::dic() {
    return {{"gameId", gameId()}, {"channelId", channelId}, {"rvAdId", rvAdid}, {"appId", rvAppId}};
}

std::string RvTrackPackageMessage::packageName() const {
    return iOS::Bundle::mainBundle().objectForInfoDictionaryKey("CFBundleIdentifier");
}
std::string RvTrackPackageMessage::versionCode() const {
    return iOS::Bundle::mainBundle().objectForInfoDictionaryKey("CFBundleShortVersionString");
}
std::string RvTrackPackageMessage::versionName() const {
    return iOS::Bundle::mainBundle().objectForInfoDictionaryKey("CFBundleVersion");
}

std::string RvTrackPackageMessage::installTime() const {
    struct stat attributes {};
    if (::stat(iOS::FileManager::documentsDirectory().c_str(), &attributes) != 0) {
        engine::Debug::Log("无法获取到安装时间");
        return "";
    }
    double seconds = static_cast<double>(attributes.st_mtim.tv_sec) + attributes.st_mtim.tv_nsec / 1e9;
    char text[32];
    std::snprintf(text, sizeof text, "%0.f", seconds * 1000.0);
    return text;
}

TextMap RvTrackPackageMessage::dic() const {
    return {{"packageName", packageName()},
            {"versionCode", versionCode()},
            {"versionName", versionName()},
            {"installTime", installTime()}};
}

TextMap RvTrackProductMessage::dic() const {
    return {{"amount", amount}, {"productId", productId}, {"productName", productName}};
}

TextMap RvTrackLogoutUserMessage::dic() const {
    return {{"loginTime", loginTime}, {"logoutTime", logoutTime}, {"onlineTime", onlineTime},
            {"money1", money1},       {"money2", money2},         {"experience", experience}};
}

void RvTrackLogoutUserMessage::setLogoutTime(const std::string& time) {
    logoutTime = time;
    // strtod reads the leading number, and 0 when there is none.
    double online = std::strtod(logoutTime.c_str(), nullptr) - std::strtod(loginTime.c_str(), nullptr);
    char text[64];
    std::snprintf(text, sizeof text, "%.0lf", online);
    onlineTime = text;
}

}  // namespace zt
