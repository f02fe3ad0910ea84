#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace zt::testing {

class LoopbackHttpServer;

// The start-up data set of tests and the demo: the packaged files of the
// streaming-assets folder (service addresses, package identity, version and
// the packaged copies of update control and the server list) and the same
// documents served by a loopback HTTP server.
//   LoginDataSet data;
//   data.Serve(server);
//   data.WriteStreaming(engine::Application::streamingAssetsPath());
class LoginDataSet {
public:
    static constexpr const char* PlatformCode = "linux";
    static constexpr const char* GameId = "1001";
    static constexpr const char* AdId = "demo";
    static constexpr const char* SdkInitText = "init-text";
    static constexpr const char* UpdateControlPath = "/update_control.xml";
    static constexpr const char* ServerListPath = "/server_list.xml";
    static constexpr const char* NoticePath = "/notice_list.xml";
    static constexpr const char* PayPath = "/pay";

    // `httpPort`: the loopback HTTP server's; `loginPort`: the game server's login port.
    LoginDataSet(uint16_t httpPort, uint16_t loginPort);

    std::string UpdateControlXml() const;
    std::string ServerListXml() const;
    std::string SrvListSettingXml() const;
    static std::string SrvListSettingXml(const std::string& serverListUrl, const std::string& updateControlUrl);
    // `accountLogin` false: the game signs in through the native SDK.
    static std::string ADIDConfgXml(const std::string& gameId = GameId, bool accountLogin = true);
    static std::string ResVersionXml();
    // The notice document: two notices, their contents with colour markup only.
    static std::string NoticeListXml(const std::string& firstTitle = "Welcome");
    std::string Address(const std::string& path) const;

    // The written identity's m_AccountLogin.
    bool accountLogin = true;

    static constexpr const char* PackagedFile = "packaged.txt";

    // Writes the packaged files into `folder` (created when missing), the
    // packaged notice list among them, with
    // a packaged file list of one packaged file in its bundle folder.
    void WriteStreaming(const std::filesystem::path& folder) const;
    static void WritePackagedList(const std::filesystem::path& folder);
    // Writes the packaged files into `folder`, and the two documents beside
    // them under their served names, with service addresses naming those
    // (file://): start-up then needs no server.
    void WriteLocal(const std::filesystem::path& folder) const;
    // Serves both documents, the notice list and the payment sink.
    void Serve(LoopbackHttpServer& server) const;

private:
    uint16_t httpPort_;
    uint16_t loginPort_;
};

}  // namespace zt::testing
