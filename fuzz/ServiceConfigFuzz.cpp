// The start-up documents: the first byte picks the reader (server list, update
// control, the three packaged records, the stored my-server list). Whatever
// the text, it reads or is refused, and every look-up over what was read
// answers without failing.
#include "fuzz/FuzzInput.h"
#include "config/XmlConfigManager.h"
#include "login/service/ServiceManager.h"
#include "platform/runtime/Exceptions.h"

ZT_FUZZ_TARGET(ServiceConfigFuzz) {
    if (input.empty()) return;
    // The selector byte is cut off, so a one-byte input hands its reader an empty text; the check
    // above keeps both begin() + 1 and input[0] valid.
    const std::string text(input.begin() + 1, input.end());
    auto* reader = zt::XmlConfigManager::GetInstance();
    // The remainder maps every byte value to a branch: 6 gives 2, the packaged records, and 7
    // gives 3, the default.
    switch (static_cast<unsigned char>(input[0]) % 4) {
        case 0: {
            auto* manager = zt::ServiceManager::GetInstance();
            if (!manager->LoadServerList(text)) break;
            const zt::ServerZoneList* list = manager->serverList();
            ZT_FUZZ_CHECK(list != nullptr);
            // A FormatException from the version is an accepted outcome and the look-ups below
            // still run; any other exception type leaves the target.
            try {
                (void)list->ListVersion();
            } catch (const runtime::FormatException&) {
            }
            for (int id : {0, 1, 7, 1001}) {
                (void)manager->GetServerInfoByServerId(id);
                (void)manager->GetServerInfoByGatewayId(id);
                (void)list->GetServerNameByGWID(id);
                (void)list->GetZoneTypeByZoneId(id);
            }
            (void)manager->ActiveLoginAddr();
            (void)manager->GetRecommondIndex();
            // The manager comes from GetInstance instead of being built here, so its active server
            // id is set to 0 before the case ends.
            manager->set_ActiveServerID(0);
            break;
        }
        case 1:
            // A refused document makes the condition false, which skips the look-ups.
            if (auto control = zt::UpdateControl::Load(text)) {
                for (int gateway : {0, 11}) (void)control->GetDataAddr(10000, gateway);
                (void)control->GetAppControl("linux", 10000);
                (void)control->GetNewsAddr("linux");
                (void)control->HideZoneTypeByCV("linux", 10000);
                (void)control->GetCopyResCode("linux");
            }
            break;
        case 2:
            // The same text goes to each record type in turn, whether or not the previous one
            // accepted it.
            if (auto version = reader->GetXmlByStringText<zt::ResVersion>(text)) (void)version->ResVersionTxt();
            (void)reader->GetXmlByStringText<zt::ADIDConfg>(text);
            (void)reader->GetXmlByStringText<zt::SrvListSetting>(text);
            break;
        default:
            if (auto record = zt::CharSrvs::FromJson(text)) (void)record->ToJson();
            break;
    }
}
