#include "app/ztdemo/DemoServices.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <set>
#include <stdexcept>
#include <system_error>

#include "app/ztdemo/DemoData.h"
#include "login/flow/LoginConstants.h"
#include "login/service/ServiceConstants.h"
#include "native/account/core/UserLoginInfoDB.h"
#include "native/sdk/common/NativeSettings.h"
#include "native/voice/IFVoiceHelper.h"
#include "platform/engine/Application.h"
#include "platform/ios/FileManager.h"
#include "platform/ios/StoreKit.h"
#include "platform/ios/UserDefaults.h"
#include "testing/ChatFixture.h"
#include "testing/UpdateSiteBuilder.h"
#include "testing/native/BundleBuilder.h"
#include "testing/robot/RobotClient.h"

namespace zt::app {

namespace {

// The demo's partner id at the payment service.
constexpr const char* DemoCpId = "7";
// The application id the demo's speech kit is created with.
constexpr const char* DemoSpeechAppId = "5f3a21c0";

// Every run starts from a fresh install: nothing of an earlier run is kept.
std::filesystem::path FreshDataRoot(const std::filesystem::path& dataRoot) {
    engine::Application::SetDataRoot(dataRoot);
    std::filesystem::remove_all(engine::Application::persistentDataPath());
    return dataRoot;
}

// A fresh install of the native side: its stores emptied, then the package
// pointing at the services and the demo account saved for auto login.
void WriteNativePackage(testing::AccountServiceFake& account, const testing::PaymentServiceFake& payment,
                        const testing::StatisticsServiceFake& statistics, const testing::LoopbackVoiceService& voice) {
    iOS::FileManager::SimulateReinstall();
    std::error_code error;
    std::filesystem::remove(iOS::StoreKitTestControl::FilePath(), error);
    testing::BundleBuilder()
        .AccountService(account.BaseUrl())
        .Setting(NativeSettings::PaymentPublicKey, testing::PaymentServiceFake::PublicKeySetting())
        .Setting(NativeSettings::TrackingKey, testing::StatisticsServiceFake::Key())
        .Setting(NativeSettings::StatisticsBaseUrl, statistics.BaseUrl())
        .Setting(IFVoiceHelper::kAppIdSetting, DemoSpeechAppId)
        .Setting(IFVoiceHelper::kServiceUrlSetting, voice.Url())
        .UxConfigLine("isOnLine=1")
        .UxConfigLine(std::string("cpId=") + DemoCpId)
        .UxConfigLine("payPermissionUrl=" + payment.PreOrderUrl())
        .UxConfigLine("notifyUrl=" + payment.NotifyUrl())
        .Write();
    account.AddAccount(LoginConstants::DemoAccount, LoginConstants::DemoPassword);
    UserLoginInfoEntity saved;
    saved.account = LoginConstants::DemoAccount;
    saved.password = LoginConstants::DemoPassword;
    saved.loginTime = "20260101000000000";
    saved.isFormalUser = true;
    if (!UserLoginInfoDB().updateUserLoginInfoWithEntity(saved))
        throw std::runtime_error("cannot save the demo account for the native sign-in");
    auto& defaults = iOS::UserDefaults::standard();
    defaults.setBool("accountIsAutoLogin", true);
    if (!defaults.synchronize()) throw std::runtime_error("cannot write the native user defaults");
}

// The game's script for the demo: the road the client's autoplay walks.
void ScriptDemoGame(testing::LoginGameServer& game) {
    // Nothing in the demo reads the frames, and it serves for as long as it is left running.
    game.SetRecordFrames(false);
    game.sceneId = DemoSceneId;
    // A bag of a dozen items with a potion, sent after entering the world;
    // using a potion brings silver, so the use shows a currency change.
    game.bag.SetPacks({testing::BagServerScript::DemoMainPack()});
    game.bag.SetSilver(testing::BagServerScript::DemoSilver);
    game.bag.SetUseSilver(testing::BagServerScript::DemoPotion, testing::BagServerScript::DemoPotionSilver);
    // The potion's use also brings two mana potions, announced as awards
    // (reason 3 names the potion, whose row asks for normal award notices),
    // and the first NPC beside the player drops three items on the ground.
    game.bag.SetUseFollowUp(testing::BagServerScript::DemoPotion, DemoPotionFollowUp());
    // The player's guild, which he chairs, with four other members.
    game.guild.SetGuild(DemoGuildId, DemoGuildName, testing::FiveGuildMembers(testing::LoginGameServer::FirstRoleId, 1));
    // The worn equipment comes with the bag; strengthening is answered.
    game.equip.SetStorage(testing::EquipPromoteServerScript::DemoStorage());
    // One skill in slot 1 and a monster beside the player; a cast comes back as a fight report.
    game.demoFight = true;
    game.fight.SetUpDemo();
    // A small task chain taken and handed in at the trader, and one activity with the player's liveness.
    game.demoTasks = true;
    // One fight treasure whose skill fills with energy after entering, and two tianming branches.
    game.demoGrowth = true;
    // Chat lines are answered and relayed to every connection, as the demo role's.
    std::map<int, pb::PBPlayerMainData> speakers;
    for (int connection = 1; connection <= 8; ++connection)
        speakers[connection] = testing::Player(testing::LoginGameServer::FirstRoleId, LoginConstants::DemoRoleName);
    testing::InstallChatRelay(game.scene(), std::move(speakers));
    // The second player is the demo role's friend; he greets the world after
    // the player entered and blows a horn; two unread mails of his wait in
    // the mailbox, the second with a gift.
    pb::PBFriend partner;
    *partner.mutable_role_info() = testing::Player(LoginConstants::DemoPartnerRoleId, LoginConstants::DemoPartnerName, 12);
    partner.set_is_online(1);
    partner.set_relationship(30);
    game.social.friends = {partner};
    game.social.greeting =
        testing::ChatLine(pb::CHANNEL_WORLD, testing::SocialServerScript::DemoGreeting, &partner.role_info());
    SetUpDemoMailbox(game.social, partner.role_info(), static_cast<std::int64_t>(std::time(nullptr)));
    // Robots (ztrobot) are let in with the robot password, when the setting gives one.
    if (const char* robots = std::getenv(RobotClient::PasswordSetting); robots && *robots) game.robotPassword = robots;
}

}  // namespace

DemoServices::DemoServices(const std::filesystem::path& dataRoot)
    : dataRoot_(FreshDataRoot(dataRoot)),
      // The roles created are kept beside the data, so a second run finds them.
      game_(dataRoot_ / "demo-roles.bin"),
      voice_(server_),
      data_(server_.port(), static_cast<uint16_t>(game_.login().port())) {
    // Whatever fails from here leaves every listener stopped before the
    // members go, in whichever order they are destroyed.
    try {
        // Counted, not kept: nothing in the demo reads the requests, and it
        // serves for as long as it is left running.
        server_.SetRecordRequests(false);
        account_.SetRecordRequests(false);
        payment_.SetRecordRequests(false);
        statistics_.SetRecordRequests(false);
        PrepareDemoData(dataRoot_, server_.port());
        PrepareDemoUpdateSite(dataRoot_);
        // The publisher's gift-code service takes any code.
        server_.Answer(DemoGiftCodePath, "1");
        ScriptDemoGame(game_);
        WriteNativePackage(account_, payment_, statistics_, voice_);
        // The game signs in with the user id and token the account service issued.
        game_.sdkToken = [this](const std::string& user, const std::string& token) {
            return account_.TokenValid(user, token);
        };
        data_.accountLogin = false;
        data_.Serve(server_);
        // The update site: the served document announces the next resource version.
        server_.ServeFiles((dataRoot_ / DemoSiteFolder).string());
        testing::UpdateSiteBuilder::Control control;
        control.dataAddr = data_.Address(DemoSiteDataPath);
        control.platformKey = testing::LoginDataSet::PlatformCode;
        control.dataVersion = DemoSiteResVersion;
        control.newsAddr = data_.Address(testing::LoginDataSet::NoticePath);
        server_.Answer(testing::LoginDataSet::UpdateControlPath, testing::UpdateSiteBuilder::UpdateControlXml(control));
        data_.WriteStreaming(engine::Application::streamingAssetsPath());
    } catch (...) {
        Stop();
        throw;
    }
}

DemoServices::~DemoServices() { Stop(); }

void DemoServices::Stop() {
    server_.Stop();
    game_.Stop();
}

std::string DemoServices::ServiceConfigAddress() const {
    const std::filesystem::path streaming = engine::Application::streamingAssetsPath();
    return "file://" + (streaming / ServiceConstants::SrvListSettingFile).string();
}

void DemoServices::PrintAddresses() {
    std::printf("ztdemo: serving the start-up data set on %s, the game's login port %d and scene port %d\n",
                data_.Address("/").c_str(), game_.login().port(), game_.scene().port());
    std::printf("ztdemo: account service %s, payment service %s, statistics service %s\n", account_.BaseUrl().c_str(),
                payment_.PreOrderUrl().c_str(), statistics_.BaseUrl().c_str());
    std::printf("ztdemo: voice service %s\n", voice_.Url().c_str());
    std::fflush(stdout);
}

void DemoServices::PrintNew() {
    // Taken, so the services keep nothing once it is printed.
    for (const auto& upload : statistics_.TakeUploads()) {
        const auto& body = upload.body;
        std::string id = body && body->contains("eventId") ? (*body)["eventId"].dump() : "(unreadable)";
        std::printf("ztdemo: statistics event %s received\n", id.c_str());
    }
    const auto posted = payment_.TakeVerifications();
    const auto verified = posted.empty() ? std::set<std::string>() : payment_.Verified();
    for (const auto& verification : posted) {
        // A client may leave the id out; the service refuses that form.
        const auto& form = verification.form;
        const auto id = form.find("payMentId");
        const bool accepted = id != form.end() && verified.count(id->second);
        std::printf("ztdemo: payment %s verification %s\n", id != form.end() ? id->second.c_str() : "(none)",
                    accepted ? "accepted" : "refused");
    }
    auto names = voice_.Names();
    for (; voicesPrinted_ < names.size(); ++voicesPrinted_)
        std::printf("ztdemo: voice %s stored (%zu bytes of AMR)\n", names[voicesPrinted_].c_str(),
                    voice_.Voice(names[voicesPrinted_]).value_or("").size());
    std::fflush(stdout);
}

}  // namespace zt::app
