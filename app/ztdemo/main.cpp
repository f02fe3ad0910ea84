// The demo's side of `scripts/run`:
//   ztdemo serve DATA_ROOT READY_FILE
// writes the demo's game configuration under DATA_ROOT, hosts the loopback
// HTTP server with the start-up data set, writes the packaged start-up files
// with the server's real port into DATA_ROOT's streaming folder, hosts the
// game's login and scene ports (LoginGameServer), then writes
// the service-address file's address into READY_FILE and serves until SIGINT
// or SIGTERM. Beside them run the native side's services (account, payment
// and statistics fakes); the native application package written under
// DATA_ROOT points at them and holds the demo account, saved for auto login.
// The voice service shares the start-up data set's loopback HTTP server.

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>

#include "app/ztdemo/DemoData.h"
#include "login/service/ServiceConstants.h"
#include "platform/engine/Application.h"
#include "shell/GameServices.h"
#include "testing/ChatFixture.h"
#include "testing/LoginDataSet.h"
#include "testing/LoginGameServer.h"
#include "testing/robot/RobotClient.h"
#include "testing/UpdateSiteBuilder.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/LoopbackVoiceService.h"
#include "login/flow/LoginConstants.h"
#include "native/account/core/UserLoginInfoDB.h"
#include "native/voice/IFVoiceHelper.h"
#include "native/sdk/common/NativeSettings.h"
#include "platform/ios/FileManager.h"
#include "platform/ios/StoreKit.h"
#include "platform/ios/UserDefaults.h"
#include "testing/native/AccountServiceFake.h"
#include "testing/native/BundleBuilder.h"
#include "testing/native/PaymentServiceFake.h"
#include "testing/native/StatisticsServiceFake.h"

namespace {

std::atomic<bool> stopRequested{false};
void OnSignal(int) { stopRequested.store(true); }

// The demo's partner id at the payment service.
constexpr const char* DemoCpId = "7";
// The application id the demo's speech kit is created with.
constexpr const char* DemoSpeechAppId = "5f3a21c0";

// A fresh install of the native side: its stores emptied, then the package
// pointing at the services and the demo account saved for auto login.
void WriteNativePackage(zt::testing::AccountServiceFake& account, const zt::testing::PaymentServiceFake& payment,
                        const zt::testing::StatisticsServiceFake& statistics, const zt::testing::LoopbackVoiceService& voice) {
    zt::iOS::FileManager::SimulateReinstall();
    std::error_code error;
    std::filesystem::remove(zt::iOS::StoreKitTestControl::FilePath(), error);
    zt::testing::BundleBuilder()
        .AccountService(account.BaseUrl())
        .Setting(zt::NativeSettings::PaymentPublicKey, zt::testing::PaymentServiceFake::PublicKeySetting())
        .Setting(zt::NativeSettings::TrackingKey, zt::testing::StatisticsServiceFake::Key())
        .Setting(zt::NativeSettings::StatisticsBaseUrl, statistics.BaseUrl())
        .Setting(zt::IFVoiceHelper::kAppIdSetting, DemoSpeechAppId)
        .Setting(zt::IFVoiceHelper::kServiceUrlSetting, voice.Url())
        .UxConfigLine("isOnLine=1")
        .UxConfigLine(std::string("cpId=") + DemoCpId)
        .UxConfigLine("payPermissionUrl=" + payment.PreOrderUrl())
        .UxConfigLine("notifyUrl=" + payment.NotifyUrl())
        .Write();
    account.AddAccount(zt::LoginConstants::DemoAccount, zt::LoginConstants::DemoPassword);
    zt::UserLoginInfoEntity saved;
    saved.account = zt::LoginConstants::DemoAccount;
    saved.password = zt::LoginConstants::DemoPassword;
    saved.loginTime = "20260101000000000";
    saved.isFormalUser = true;
    if (!zt::UserLoginInfoDB().updateUserLoginInfoWithEntity(saved))
        throw std::runtime_error("cannot save the demo account for the native sign-in");
    auto& defaults = zt::iOS::UserDefaults::standard();
    defaults.setBool("accountIsAutoLogin", true);
    if (!defaults.synchronize()) throw std::runtime_error("cannot write the native user defaults");
}

// What the native side's services heard, one line each as it arrives.
struct ServiceLog {
    std::size_t uploads = 0;
    std::size_t verifications = 0;
    std::size_t voices = 0;
    void Print(const zt::testing::StatisticsServiceFake& statistics, const zt::testing::PaymentServiceFake& payment,
               const zt::testing::LoopbackVoiceService& voice) {
        auto all = statistics.Uploads();
        for (; uploads < all.size(); ++uploads) {
            const auto& body = all[uploads].body;
            std::string id = body && body->contains("eventId") ? (*body)["eventId"].dump() : "(unreadable)";
            std::printf("ztdemo: statistics event %s received\n", id.c_str());
        }
        auto posted = payment.Verifications();
        auto verified = payment.Verified();
        for (; verifications < posted.size(); ++verifications) {
            const std::string& id = posted[verifications].form.at("payMentId");
            std::printf("ztdemo: payment %s verification %s\n", id.c_str(),
                        verified.count(id) ? "accepted" : "refused");
        }
        auto names = voice.Names();
        for (; voices < names.size(); ++voices)
            std::printf("ztdemo: voice %s stored (%zu bytes of AMR)\n", names[voices].c_str(),
                        voice.Voice(names[voices]).value_or("").size());
        std::fflush(stdout);
    }
};

int Serve(const std::filesystem::path& dataRoot, const std::filesystem::path& readyFile) {
    // Every run starts from a fresh install: nothing of an earlier run is kept.
    engine::Application::SetDataRoot(dataRoot);
    std::filesystem::remove_all(engine::Application::persistentDataPath());
    zt::testing::LoopbackHttpServer server;
    zt::app::PrepareDemoData(dataRoot, server.port());
    zt::app::PrepareDemoUpdateSite(dataRoot);
    // The publisher's gift-code service takes any code.
    server.Answer(zt::app::DemoGiftCodePath, "1");
    // The game's login and scene ports; the roles created are kept beside the
    // data, so a second run finds them.
    zt::testing::LoginGameServer game(dataRoot / "demo-roles.bin");
    game.sceneId = zt::app::DemoSceneId;
    // A bag of a dozen items with a potion, sent after entering the world;
    // using a potion brings silver, so the use shows a currency change.
    game.bag.SetPacks({zt::testing::BagServerScript::DemoMainPack()});
    game.bag.SetSilver(zt::testing::BagServerScript::DemoSilver);
    game.bag.SetUseSilver(zt::testing::BagServerScript::DemoPotion, zt::testing::BagServerScript::DemoPotionSilver);
    // The potion's use also brings two mana potions, announced as awards
    // (reason 3 names the potion, whose row asks for normal award notices),
    // and the first NPC beside the player drops three items on the ground.
    game.bag.SetUseFollowUp(zt::testing::BagServerScript::DemoPotion, zt::app::DemoPotionFollowUp());
    // The player's guild, which he chairs, with four other members.
    game.guild.SetGuild(zt::app::DemoGuildId, zt::app::DemoGuildName,
                        zt::testing::FiveGuildMembers(zt::testing::LoginGameServer::FirstRoleId, 1));
    // The worn equipment comes with the bag; strengthening is answered.
    game.equip.SetStorage(zt::testing::EquipPromoteServerScript::DemoStorage());
    // One skill in slot 1 and a monster beside the player; a cast comes back as a fight report.
    game.demoFight = true;
    game.fight.SetUpDemo();
    // A small task chain taken and handed in at the trader, and one activity with the player's liveness.
    game.demoTasks = true;
    // One fight treasure whose skill fills with energy after entering, and two tianming branches.
    game.demoGrowth = true;
    // Chat lines are answered and relayed to every connection, as the demo role's.
    std::map<int, zt::pb::PBPlayerMainData> speakers;
    for (int connection = 1; connection <= 8; ++connection)
        speakers[connection] = zt::testing::Player(zt::testing::LoginGameServer::FirstRoleId, zt::LoginConstants::DemoRoleName);
    zt::testing::InstallChatRelay(game.scene(), std::move(speakers));
    // The second player is the demo role's friend; he greets the world after
    // the player entered and blows a horn; two unread mails of his wait in
    // the mailbox, the second with a gift.
    zt::pb::PBFriend partner;
    *partner.mutable_role_info() =
        zt::testing::Player(zt::LoginConstants::DemoPartnerRoleId, zt::LoginConstants::DemoPartnerName, 12);
    partner.set_is_online(1);
    partner.set_relationship(30);
    game.social.friends = {partner};
    game.social.greeting = zt::testing::ChatLine(zt::pb::CHANNEL_WORLD, zt::testing::SocialServerScript::DemoGreeting, &partner.role_info());
    zt::app::SetUpDemoMailbox(game.social, partner.role_info(), static_cast<std::int64_t>(std::time(nullptr)));
    // Robots (ztrobot) are let in with the robot password, when the setting gives one.
    if (const char* robots = std::getenv(zt::RobotClient::PasswordSetting); robots && *robots) game.robotPassword = robots;
    zt::testing::AccountServiceFake account;
    zt::testing::PaymentServiceFake payment;
    zt::testing::StatisticsServiceFake statistics;
    zt::testing::LoopbackVoiceService voice(server);
    WriteNativePackage(account, payment, statistics, voice);
    // The game signs in with the user id and token the account service issued.
    game.sdkToken = [&account](const std::string& user, const std::string& token) {
        return account.TokenValid(user, token);
    };
    zt::testing::LoginDataSet data(server.port(), static_cast<uint16_t>(game.login().port()));
    data.accountLogin = false;
    data.Serve(server);
    // The update site: the served document announces the next resource version.
    server.ServeFiles((dataRoot / zt::app::DemoSiteFolder).string());
    zt::testing::UpdateSiteBuilder::Control control;
    control.dataAddr = data.Address(zt::app::DemoSiteDataPath);
    control.platformKey = zt::testing::LoginDataSet::PlatformCode;
    control.dataVersion = zt::app::DemoSiteResVersion;
    control.newsAddr = data.Address(zt::testing::LoginDataSet::NoticePath);
    server.Answer(zt::testing::LoginDataSet::UpdateControlPath, zt::testing::UpdateSiteBuilder::UpdateControlXml(control));
    const std::filesystem::path streaming = engine::Application::streamingAssetsPath();
    data.WriteStreaming(streaming);
    {
        // Written whole under another name first, so a reader never sees half an address.
        const std::filesystem::path partial = readyFile.string() + ".partial";
        std::ofstream out(partial, std::ios::trunc);
        out << "file://" << (streaming / zt::ServiceConstants::SrvListSettingFile).string() << "\n";
        if (!out) throw std::runtime_error("cannot write " + partial.string());
        out.close();
        std::filesystem::rename(partial, readyFile);
    }
    std::printf("ztdemo: serving the start-up data set on %s, the game's login port %d and scene port %d\n",
                data.Address("/").c_str(), game.login().port(), game.scene().port());
    std::printf("ztdemo: account service %s, payment service %s, statistics service %s\n", account.BaseUrl().c_str(),
                payment.PreOrderUrl().c_str(), statistics.BaseUrl().c_str());
    std::printf("ztdemo: voice service %s\n", voice.Url().c_str());
    std::fflush(stdout);
    ServiceLog serviceLog;
    while (!stopRequested.load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        serviceLog.Print(statistics, payment, voice);
    }
    std::printf("ztdemo: stopped after %zu requests\n", server.RequestCount());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (!(mode == "serve" && argc == 4)) {
        std::fprintf(stderr, "usage: %s serve DATA_ROOT READY_FILE\n",
                     argc > 0 ? argv[0] : "ztdemo");
        return 2;
    }
    try {
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        // The configuration paths and the game's other services the demo's data and game reach.
        zt::InstallGameServices();
        return Serve(argv[2], argv[3]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ztdemo: %s\n", e.what());
        return 1;
    }
}
