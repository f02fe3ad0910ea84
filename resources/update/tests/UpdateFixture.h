#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "core/services/ServiceConf.h"
#include "login/service/ServiceManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/HttpRequest.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UIProgressBar.h"
#include "resources/update/UpdateAppController.h"
#include "resources/loading/ResourcePath.h"
#include "resources/update/ClientVersion.h"
#include "resources/update/FileList.h"
#include "resources/update/UpdateController.h"
#include "resources/update/UpdateUIController.h"
#include "richtext/strings/SystemLangMrg.h"
#include "testing/FrameStepper.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "testing/LogRecorder.h"
#include "testing/LoginDataSet.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/PackagedContentBuilder.h"
#include "testing/TempDataRoot.h"
#include "testing/ThreadsAtRest.h"
#include "testing/UpdateSiteBuilder.h"
#include "world/scene/LoadingController.h"

namespace zt::testing {

// A client on a temporary data root with its loading screen and update
// dialog, a packaged folder and an update site on a loopback server.
class UpdateFixture : public DataRootTest {
protected:
    static constexpr int PackedResVersion = 10000000;  // 1.0.0.0

    void SetUp() override {
        server.ServeFiles(siteRoot().string());
        // System texts "textN", with the placeholder where the screens fill one in.
        std::string texts = "{";
        for (int id = 2; id <= 22; ++id)
            texts += (id == 2 ? "\"" : ",\"") + std::to_string(id) + "\":\"text" + std::to_string(id) +
                     (id == 5 || id == 6 || id == 14 || id == 22 ? " {0}" : "") + "\"";
        auto* lang = engine::GameObject::Create(SystemLangMrg::ObjectName);
        lang->SetActive(false);
        lang->AddComponent<SystemLangMrg>()->langText = std::make_shared<engine::TextAsset>("lang", texts + "}");
        lang->SetActive(true);
        auto* root = engine::GameObject::Create(LoadingController::LoadingObjectName);
        auto* display = engine::GameObject::Create(LoadingController::DisplayChildName);
        display->transform()->SetParent(root->transform());
        loading = display->AddComponent<LoadingController>();
        loading->progressBar = engine::GameObject::Create("Bar")->AddComponent<UIProgressBar>();
        loading->viceLabel = engine::GameObject::Create("Vice")->AddComponent<UILabel>();
        ui = UpdateUIController::BuildScreen(root->transform());
    }

    std::filesystem::path siteRoot() const { return dataRoot.path() / "site"; }
    std::string streaming() const { return engine::Application::streamingAssetsPath(); }

    // The packaged identity and version, and the update-control document.
    void LoadService(const PackagedContentBuilder& pack, const UpdateSiteBuilder::Control& control) {
        ServiceManager* service = ServiceManager::GetInstance();
        service->LoadADIDConfig(LoginDataSet::ADIDConfgXml());
        // The packaged version is read on a later frame, and the chain then stops (no addresses).
        const int before = log.Count(engine::LogType::Log, "the packaged files are read");
        ASSERT_TRUE(frames.StepUntil([&] { return log.Count(engine::LogType::Log, "the packaged files are read") > before; }, 20));
        frames.StepFrames(3);
        ASSERT_EQ(ServiceManager::PackResVersion().ResVersionTxt(), ParseVersionText(pack.resVersionXml()));
        ASSERT_TRUE(service->LoadUpdateControl(UpdateSiteBuilder::UpdateControlXml(control)));
    }
    static std::string ParseVersionText(const std::string& xml) {
        auto field = [&](const char* tag) {
            const std::string open = std::string("<") + tag + ">";
            const size_t at = xml.find(open) + open.size();
            return xml.substr(at, xml.find('<', at) - at);
        };
        return field("a") + "." + field("b") + "." + field("c") + "." + field("d");
    }
    UpdateSiteBuilder::Control Control(int dataVersion) const {
        UpdateSiteBuilder::Control control;
        control.dataAddr = server.Url("/");
        control.platformKey = LoginDataSet::PlatformCode;
        control.dataVersion = dataVersion;
        return control;
    }

    // Frames (1/30 s of game time each) until `done`, within ten seconds of
    // real time; as the server list's time-out is game time, the clock does
    // not move while the server works on an answer (a route that sleeps
    // before it answers does not hold it: its wait needs a bound of its own).
    bool PumpUntil(const std::function<bool()>& done, float frame = FrameStepper::DefaultFrame) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Frames that take no game time need no hold.
        FrameHold hold(frame > 0.0f);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            hold.BeforeFrame();
            frames.Step(frame);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    int Ended() const { return log.Count(engine::LogType::Log, "UpdateController: update ended"); }
    bool DialogShown() const { return ui->updateDialog->gameObject()->activeSelf(); }
    std::string DialogText() const { return ui->updateDialog->messageLabel->text(); }
    // Runs the update until it ends or a dialog asks.
    bool Run() {
        const int before = Ended();
        UpdateController::get_instance()->BeginUpdate();
        return PumpUntil([&] { return Ended() > before || DialogShown(); });
    }
    void Click(const char* button) {
        auto* go = ui->updateDialog->transform()->Find(button);
        ASSERT_NE(go, nullptr) << button;
        go->gameObject()->GetComponent<UIButton>()->OnClick();
    }
    std::unique_ptr<FileList> LocalList() const {
        std::ifstream in(UpdateController::get_localFileListPath());
        std::stringstream text;
        text << in.rdbuf();
        return FileList::FromJson(text.str());
    }
    static std::string LocalFileAt(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return in ? text.str() : "<missing>";
    }
    std::string LocalFile(const std::string& name) const {
        std::ifstream in(ResourcePath::persistentBundlePath() + "/" + name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return in ? text.str() : "<missing>";
    }
    // A part of the package left by an earlier launch: its bytes, their
    // position and the validator of the answer it began with, of this upgrade.
    static std::string PackagePath() { return ResourcePath::persistentDataPath() + "/app.pkg"; }
    static void StorePart(const std::string& bytes, const std::string& validator,
                          int upgradeVersion = services::ServiceConf().AppUpgradeVersion()) {
        WriteBytes(PackagePath(), bytes);
        engine::PlayerPrefs::SetInt(UpdateAppController::get_strUpdatepositionName(), static_cast<int>(bytes.size()));
        engine::PlayerPrefs::SetString(UpdateAppController::get_strValidatorName(), validator);
        engine::PlayerPrefs::SetInt(UpdateAppController::get_strPartVersionName(), upgradeVersion);
    }
    // Downloads "/app.pkg" of the site until the package is installed or the dialog shows.
    bool DownloadPackage() {
        UpdateAppController* app = UpdateAppController::get_instance();
        app->StartCoroutine(app->HttpDownLoad(server.Url("/app.pkg")));
        return PumpUntil([&] { return engine::Application::quitRequested() || DialogShown(); });
    }
    int StoredPosition() const { return engine::PlayerPrefs::GetInt(UpdateAppController::get_strUpdatepositionName()); }

    int StoredResVersion() const { return engine::PlayerPrefs::GetInt(ServiceManager::ResVersionKey(), -1); }
    int StoredAppVersion() const { return engine::PlayerPrefs::GetInt(ServiceManager::ClientVersionKey(), -1); }

    LoopbackHttpServer server;
    FrameStepper frames;
    LogRecorder log;
    UpdateUIController* ui = nullptr;
    LoadingController* loading = nullptr;
};

}  // namespace zt::testing
