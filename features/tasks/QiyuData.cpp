/*
 * Keeps one encounter's server record beside its configuration row and decides what the player
 * sees when that record changes. UpdateData compares the old record with the new one to open
 * panels, then pushes the changed event so that views read the getters again. Getters fall back to
 * zero, empty or null when the row or the record is absent.
 */
#include "features/tasks/QiyuData.h"

#include "config/ConfPresentGiftsRoot.h"
#include "core/ClientEventManager.h"
#include "features/tasks/QiyuManager.h"
#include "net/MsgCodeManager.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {

namespace {
void ShowWithId(const char* panel, std::int32_t id) {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(panel, true, {}, runtime::MakeBoxArray(id));
}
}  // namespace

void QiyuData::UpdateData(const pb::PBQiyu& record) {
    newQiyu = !record.complete();
    // The flag is cleared after one announcement, so later updates stay quiet until ClearData sets
    // it again.
    if (isFirstNotify) {
        ShowWithId(TriggerPanelName, id());
        if (noticeId() != 0) SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(noticeId(), runtime::BoxArray());
        isFirstNotify = false;
    }
    // Read before the record is replaced, because complete() looks at serverData. A first notice
    // that is already complete opens both the start panel and the share panel.
    const bool wasComplete = complete();
    serverData = record;
    if (!wasComplete && record.complete()) ShowWithId(SharePanelName, id());
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(QiyuManager::QiyuChangedEvent, true, 0.0f);
}

void QiyuData::SetAwardState() {
    if (serverData) serverData->set_award(true);
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(QiyuManager::QiyuChangedEvent, true, 0.0f);
}

void QiyuData::ClearData() {
    serverData.reset();
    newQiyu = false;
    isFirstNotify = true;
}

std::int32_t QiyuData::id() const { return config ? config->id() : 0; }
std::string QiyuData::title() const { return config ? config->title() : std::string(); }
std::string QiyuData::desc() const { return config ? config->desc() : std::string(); }
std::string QiyuData::desc2() const { return config ? config->desc2() : std::string(); }
std::string QiyuData::tagImage() const { return config ? config->tag_img() : std::string(); }
std::string QiyuData::shareImage() const { return config ? config->share_img() : std::string(); }
std::int32_t QiyuData::noticeId() const { return config ? config->notice_id() : 0; }

// The pointer reaches into serverData, so it must not be kept across ClearData or a new record.
const google::protobuf::RepeatedPtrField<pb::PBQiyuHistory>* QiyuData::stageList() const {
    return serverData ? &serverData->history() : nullptr;
}

std::vector<ConsumeInfo> QiyuData::awards() const {
    if (!config) return {};
    return ConsumeManager::GetConsumeInfoList(config->award()).value_or(std::vector<ConsumeInfo>());
}

bool QiyuData::redState() const {
    // Once the award is taken, completion no longer counts and only newQiyu can light the mark.
    if (!serverData || awardState()) return newQiyu;
    return complete() || newQiyu;
}

}  // namespace zt
