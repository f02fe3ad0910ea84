/*
 * Generates the documents a client needs to start up and delivers them as files or through a
 * loopback HTTP server. The XML functions render text from the two ports and the shared constants.
 * WriteStreaming stores the packaged set, WriteLocal extends it with file addresses, and Serve
 * answers the same documents over HTTP. The paths used in Serve are the ones Address puts into the
 * documents, so the two must change together.
 */
#include "testing/LoginDataSet.h"

#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "login/service/NoticeManager.h"
#include "login/service/ServiceConstants.h"
#include "resources/UpdateControl.h"
#include "platform/engine/bundle/AssetBundle.h"
#include "platform/engine/bundle/asset_bundle.pb.h"
#include "resources/loading/ResourceConst.h"
#include "resources/update/FileList.h"
#include "resources/update/FileToCRC32.h"
#include "resources/update/UpdateConst.h"
#include "testing/LoopbackHttpServer.h"

namespace zt::testing {

namespace k = ServiceConstants;

LoginDataSet::LoginDataSet(uint16_t httpPort, uint16_t loginPort) : httpPort_(httpPort), loginPort_(loginPort) {}

std::string LoginDataSet::Address(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(httpPort_) + path;
}

std::string LoginDataSet::UpdateControlXml() const {
    return fmt::format(R"(<update_control version="1">
  <public_info control_code="0" data_addr="{0}"/>
  <version_control>
    <available client_top="10000" check_version="0">
      <version_info client_version="10000" data_version="10000000"/>
    </available>
    <special_server/>
  </version_control>
  <client_download>
    <client_type key="{3}">
      <platform key="{1}" news_addr="{2}" client_version="10000" ignore="0"/>
    </client_type>
  </client_download>
</update_control>
)",
                       Address("/res/"), PlatformCode, Address(NoticePath), UpdateControl::ClientTypeKey);
}

// Lists three servers in two of the four zones; "Recommended" and "Mine" stay empty. The root
// element and its attributes take their names from ServiceConstants, while the zone and server
// names are literal. The login port goes into the root's login attribute, not into the servers.
std::string LoginDataSet::ServerListXml() const {
    return fmt::format(R"(<{0} {1}="1" {2}="1" {3}="127.0.0.1:{4}">
  <zone id="1" name="Normal" type="0">
    <server srv_id="1001" gw_id="11" shard_id="1" state="3" name="Server 1001"/>
    <server srv_id="1002" gw_id="12" shard_id="1" state="1" name="Server 1002"/>
  </zone>
  <zone id="2" name="Recommended" type="2"/>
  <zone id="3" name="Check" type="1">
    <server srv_id="1003" gw_id="13" shard_id="1" state="1" name="Server 1003"/>
  </zone>
  <zone id="4" name="Mine" type="3"/>
</{0}>
)",
                       k::ServerListElement, k::ListVersionAttr, k::RandomCountAttr, k::LoginAttr, loginPort_);
}

std::string LoginDataSet::SrvListSettingXml() const {
    return SrvListSettingXml(Address(ServerListPath), Address(UpdateControlPath));
}

// The addresses are inserted without XML escaping, so they must not contain characters such as &
// or <.
std::string LoginDataSet::SrvListSettingXml(const std::string& serverListUrl, const std::string& updateControlUrl) {
    return fmt::format("<{0}><{1}>{2}</{1}><{3}>{4}</{3}></{0}>\n", k::SrvListSettingElement, k::SrvListUrlElement,
                       serverListUrl, k::UpdateControlUrlElement, updateControlUrl);
}

// Argument 0 is the root element; after it come pairs of element name and value. An argument added
// in the middle therefore shifts the numbers of all later placeholders.
std::string LoginDataSet::ADIDConfgXml(const std::string& gameId, bool accountLogin) {
    return fmt::format("<{0}><{1}>{2}</{1}><{3}>{4}</{3}><{5}>{6}</{5}><{7}>{8}</{7}><{9}>{10}</{9}></{0}>\n",
                       k::ADIDConfgElement, k::AdIdElement, AdId, k::PlatformCodeElement, PlatformCode,
                       k::GameIdElement, gameId, k::SdkInitParamElement, SdkInitText, k::AccountLoginElement,
                       accountLogin ? "true" : "false");
}

// The packaged resource version in four parts. Changing it also calls for a matching data_version
// in UpdateControlXml.
std::string LoginDataSet::ResVersionXml() {
    return fmt::format("<{0}><a>1</a><b>0</b><c>0</c><d>0</d></{0}>\n", k::ResVersionElement);
}

void LoginDataSet::WriteStreaming(const std::filesystem::path& folder) const {
    std::filesystem::create_directories(folder);
    // A file that could not be opened leaves the stream in a failed state, so the one check after
    // the output reports that case too.
    auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) throw std::runtime_error("cannot write " + (folder / name).string());
    };
    write(k::SrvListSettingFile, SrvListSettingXml());
    write(k::ADIDConfgFile, ADIDConfgXml(GameId, accountLogin));
    write(k::ResVersionFile, ResVersionXml());
    // The names the client derives from the two addresses' last parts.
    write(k::DefaultPackedUpdateControl, UpdateControlXml());
    write(k::DefaultPackedServerList, ServerListXml());
    // The title "Packaged" differs from the served notice's default "Welcome", so a test can tell
    // which copy the client shows.
    write(NoticeManager::PackedNoticeName, NoticeListXml("Packaged"));
    WritePackagedList(folder);
}

std::string LoginDataSet::NoticeListXml(const std::string& firstTitle) {
    return fmt::format(R"(<notice_list>
  <content id="1" type="1" title="{0}" content="[F=#ffcc00]Welcome[/F] to the demo world."/>
  <content id="2" type="2" title="Maintenance" content="No maintenance is [F=#ff0000]planned[/F]."/>
</notice_list>
)",
                       firstTitle);
}

void LoginDataSet::WritePackagedList(const std::filesystem::path& folder) {
    // One packaged file, listed: the install ends as a full client at the
    // packaged resource version, which the update-control document announces.
    const auto bundles = folder / ResourceConst::get_BundleFolder();
    std::filesystem::create_directories(bundles);
    const std::string content = "packaged content";
    std::ofstream(bundles / PackagedFile, std::ios::binary | std::ios::trunc) << content;
    FileList list;
    // Checksum and size come from the same string that was written, here 16 bytes, so the list
    // agrees with the file on disk.
    list.AddBundleInfo(PackagedFile, FileToCRC32::Compute(content.data(), content.size()),
                       static_cast<int32_t>(content.size()));
    // The list is wrapped in layers: its JSON becomes the bytes of a text asset, the serialized
    // text asset becomes the asset's data, and the bundle around it is encoded last.
    engine::pb::BundleFile file;
    file.set_name("packfilelist");
    engine::pb::TextAssetData text;
    text.set_bytes(list.ToJson());
    auto* asset = file.add_assets();
    asset->set_path(std::string("assets/") + UpdateConst::PackFileListAssetName + ".txt");
    asset->set_name(UpdateConst::PackFileListAssetName);
    asset->set_kind("TextAsset");
    asset->set_data(text.SerializeAsString());
    std::ofstream(bundles / UpdateConst::PackFileListBundle, std::ios::binary | std::ios::trunc)
        << engine::AssetBundle::Encode(file);
}

// WriteStreaming must run first: it writes a settings file with HTTP addresses, which the last
// write here replaces with file addresses.
void LoginDataSet::WriteLocal(const std::filesystem::path& folder) const {
    WriteStreaming(folder);
    // The "remote" documents beside the packaged copies, named like the served ones.
    const auto serverList = folder / std::string(ServerListPath).substr(1);
    // substr(1) drops the leading slash. With it the name would count as an absolute path, and
    // joining it would discard the folder.
    const auto updateControl = folder / std::string(UpdateControlPath).substr(1);
    std::ofstream(serverList, std::ios::binary | std::ios::trunc) << ServerListXml();
    std::ofstream(updateControl, std::ios::binary | std::ios::trunc) << UpdateControlXml();
    std::ofstream out(folder / k::SrvListSettingFile, std::ios::binary | std::ios::trunc);
    out << SrvListSettingXml("file://" + serverList.string(), "file://" + updateControl.string());
    if (!out) throw std::runtime_error("cannot write " + (folder / k::SrvListSettingFile).string());
}

void LoginDataSet::Serve(LoopbackHttpServer& server) const {
    server.Answer(UpdateControlPath, UpdateControlXml());
    server.Answer(ServerListPath, ServerListXml());
    server.Answer(NoticePath, NoticeListXml());
    // The payment path gets an empty body.
    server.Answer(PayPath, "");
}

}  // namespace zt::testing
