#include "features/social/PortraitManager.h"

#include <charconv>

#include "config/XmlConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/GameSession.h"
#include "features/social/PortraitMsgHandler.h"
#include "features/social/PortraitToAdd.h"
#include "login/platform/PluginUtilManager.h"
#include "login/service/ServiceManager.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UITexture.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "resources/update/WWWPortraitLoader.h"
#include "ui/widgets/ObjectCommon.h"
#include "world/entities/EntityManager.h"

namespace zt {

namespace {

// The id's base and version; none unless it has exactly one '-'.
bool SplitId(const std::string& id, std::string& base, std::string& version) {
    const std::size_t dash = id.find('-');
    if (dash == std::string::npos || id.find('-', dash + 1) != std::string::npos) return false;
    base = id.substr(0, dash);
    version = id.substr(dash + 1);
    return true;
}

bool ParseVersion(const std::string& text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        engine::Debug::LogError("PortraitManager: the portrait version \"" + text + "\" is not a number");
        return false;
    }
    return true;
}

pb::PBPlayerMainData* OwnMainData() {
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    pb::PBEntity* record = user ? user->get_pbEntity() : nullptr;
    return record && record->has_player_main_data() ? record->mutable_player_main_data() : nullptr;
}

void ShowCode(int code) { SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(code, runtime::BoxArray()); }

void DeleteCachedOwnImage(const PortraitManager& portraits) {
    WWWPortraitLoader::DeleteImageFromLocal(WWWPortraitLoader::generateWWWUrl(portraits.GenerateFileID()));
}

}  // namespace

void PortraitManager::OnInit() {
    config_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfPortrait>(ConfigName, "PortraitManager");
}

bool PortraitManager::checkImgExist(const std::string& id) {
    std::string base, version;
    if (id.empty() || !SplitId(id, base, version)) return false;
    int value = 0;
    return ParseVersion(version, value) && (value & 1) != 0;
}

bool PortraitManager::IsWellFormedId(const std::string& id) {
    std::string base, version;
    if (!SplitId(id, base, version) || base.empty() || version.empty() || version.size() > 9) return false;
    for (unsigned char c : base)
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == '?' || c == '#') return false;
    for (unsigned char c : version)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string PortraitManager::GenerateFileID() const {
    const pb::PBPlayerMainData* data = OwnMainData();
    if (!data) return {};
    if (!data->portrait_id().empty()) return data->portrait_id();
    // The base must hold no '-': the one '-' comes before the version.
    std::string game = ServiceManager::TrueGameId();
    for (char& c : game)
        if (c == '-') c = '_';
    const ServiceManager* services = MonoBehaviourSingle<ServiceManager>::GetInstance();
    return game + "_" + std::to_string(services->ActiveGatewayID()) + "_" + std::to_string(data->role_id()) + "-0";
}

std::string PortraitManager::updateImgVersion(int delta) const {
    const std::string id = GenerateFileID();
    std::string base, version;
    int value = 0;
    if (id.empty() || !SplitId(id, base, version) || !ParseVersion(version, value)) return id;
    int next = value + delta;
    // Odd means a photo exists: an upload always lands on odd, a deletion on
    // even (never back below the version it came from when that was even).
    if (delta > 0) next |= 1;
    if (delta < 0 && (next & 1)) next += 1;
    return base + "-" + std::to_string(next);
}

void PortraitManager::PortraitIsinChecking(int operate) { PortraitMsgHandler::SendPortraitCheckRequest(operate); }

void PortraitManager::PortraitIsInCheckingResult(int operate) {
    if (!PluginUtilManager::HasInstance()) return;
    if (operate == OperateDelete) {
        // Stamped before the call: the signature's wait runs inside it.
        deletions_.push_back(Deletion{GameSession::Current(), engine::Time::runningRealtimeAsDouble()});
        DropUnanswerableDeletions();
        PluginUtilManager::SDKDeleteHeadImage(GenerateFileID());
    } else if (operate == OperateCamera || operate == OperatePhoto) {
        const std::string id = updateImgVersion(2);
        upload_ = Upload{GameSession::Current(), id};
        PluginUtilManager::SDKStartUploadHeadImage(operate != OperatePhoto, id);
    }
}

void PortraitManager::DropUnanswerableDeletions() {
    // One answer lost (none is sent before the receiver is named) would
    // otherwise shift every later answer onto the deletion before it. Ages
    // count only the time the application ran: the native side's answers
    // come after a resume, however long the pause. The newest deletion is
    // never dropped, only one that a newer deletion waits behind.
    const double now = engine::Time::runningRealtimeAsDouble();
    while (deletions_.size() > 1 && now - deletions_.front().began > DeletionAnswerSeconds) {
        engine::Debug::LogWarning("PortraitManager: a deletion was never answered and is no longer awaited");
        deletions_.pop_front();
    }
}

bool PortraitManager::EndsInItsSession(int began, const char* what) {
    if (began == GameSession::Current()) return true;
    engine::Debug::LogWarning(std::string("PortraitManager: the ") + what +
                              " began before the way back to login and is dropped");
    return false;
}

void PortraitManager::SelectPhotoFinish(const std::string& address) {
    if (!upload_) {
        engine::Debug::LogWarning("PortraitManager: an upload ended that none was waiting for: " + address);
        return;
    }
    if (!EndsInItsSession(upload_->session, "upload")) return;
    if (address.empty()) {
        // A failure names no photo, so it may be an earlier start's: the
        // upload stays awaited and its own address still counts.
        ShowCode(CodeUploadFailed);
        return;
    }
    // The store's address ends with the id it was asked for; another id is
    // an earlier start's, perhaps the last role's photo.
    const std::size_t slash = address.rfind('/');
    const std::string id = slash == std::string::npos ? address : address.substr(slash + 1);
    if (id.empty() || id != upload_->id) {
        engine::Debug::LogWarning("PortraitManager: the upload of " + id + " is not the one asked for (" +
                                  upload_->id + ") and is dropped");
        return;
    }
    upload_.reset();
    DeleteCachedOwnImage(*this);
    PortraitMsgHandler::SendPortraitChangeRequest(id, true);
}

void PortraitManager::DeletePhotoFinish(const std::string& result) {
    // A deletion's answer names nothing: taken as the oldest deletion's, as
    // the store answers each once and in the order asked.
    DropUnanswerableDeletions();
    if (deletions_.empty()) {
        engine::Debug::LogWarning("PortraitManager: a deletion ended that none was waiting for: " + result);
        return;
    }
    const int began = deletions_.front().session;
    deletions_.pop_front();
    if (!EndsInItsSession(began, "deletion")) return;
    if (result.empty() || result == "fail") {
        ShowCode(CodeDeleteFailed);
        return;
    }
    if (result != "success") return;
    DeleteCachedOwnImage(*this);
    PortraitMsgHandler::SendPortraitChangeRequest(updateImgVersion(-1), false);
}

void PortraitManager::ChangePortraitResultCode(const std::string& id) {
    pb::PBPlayerMainData* data = OwnMainData();
    if (!data) return;
    data->set_portrait_id(id);
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(FlushUserPortraitEvent, true, 0.0f);
    ShowCode(checkImgExist(id) ? CodePhotoSet : CodePhotoRemoved);
}

std::string PortraitManager::GetPortraitString(int faceId, const std::string& id) const {
    // Another player's id goes into an address: one that is not plainly an
    // id draws the face instead.
    if (config_ && IsWellFormedId(id) && checkImgExist(id)) {
        const std::string address = WWWPortraitLoader::generateWWWUrl(ServiceManager::UrlEscape(id));
        if (!address.empty()) return address;
    }
    return std::to_string(faceId);
}

std::map<const UIRenderTextureAtlasIcon*, PortraitManager::HeadDraw>& PortraitManager::drawnHeads() {
    static std::map<const UIRenderTextureAtlasIcon*, HeadDraw> drawn;
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { drawn.clear(); });
        return true;
    }();
    (void)hooked;
    return drawn;
}

PortraitToAdd* PortraitManager::GetPortraitToAdd(UIRenderTextureAtlasIcon* icon) {
    if (!icon) return nullptr;
    auto* portrait = ObjectCommon::GetComponentAddIfNotExist<PortraitToAdd>(icon->gameObject());
    portrait->Init(icon->GetDepth(), icon->GetWidth());
    return portrait;
}

void PortraitManager::SetIcon(UIRenderTextureAtlasIcon* icon, int faceId, const std::string& id, bool grey) {
    PortraitToAdd* portrait = GetPortraitToAdd(icon);
    if (!portrait) return;
    if (faceId != 0 || !id.empty()) drawnHeads()[icon] = HeadDraw{faceId, id, grey};
    portrait->FlushIcon(faceId, id, grey);
    // The template draws the head from now on.
    if (UITexture* texture = icon->texture()) texture->SetEnabled(false);
}

}  // namespace zt
