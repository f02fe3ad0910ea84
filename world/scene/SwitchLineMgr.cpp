/*
 * Keeps the player's line and the server's last line list, and guards the switch from one line to
 * another. A request for the list goes out from ShowPanel after the scene and PvP checks; the
 * response is stored, cut into pages and shown in the panel. CurLine comes from SetCurrentLine,
 * while the list carries its own cur_line_id, so the two are separate sources. Fill bands, page
 * size and refused scenes come from one config that is looked up on first use.
 */
#include "world/scene/SwitchLineMgr.h"

#include "config/ConfJianHunConfig.h"
#include "config/XmlConfigManager.h"
#include "core/ClientEventManager.h"
#include "net/MsgCodeManager.h"
#include "net/NetManager.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

// The id is stored before the event goes out, so a listener that reads get_CurLine gets the new
// line.
void SwitchLineMgr::SetCurrentLine(int lineId) {
    CurLine = lineId;
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(LineChangedEvent, true, 0.0f);
}

const ConfSwitchLine* SwitchLineMgr::get_confSwitchLine() {
    if (!confSwitchLine) confSwitchLine = XmlConfigManager::GetInstance()->GetEntityXmlByName<ConfSwitchLine>(ConfigName);
    return confSwitchLine;
}

// The pointer leads into LineData, so it must not be kept past the next list response, which
// replaces that data.
const pb::PBLineInfo* SwitchLineMgr::GetLineInfo(int lineId) const {
    if (!LineData) return nullptr;
    for (const pb::PBLineInfo& line : LineData->line_info())
        if (line.line_id() == lineId) return &line;
    return nullptr;
}

double SwitchLineMgr::GetLineStateValue(int lineId) const {
    const pb::PBLineInfo* line = GetLineInfo(lineId);
    if (!line) return -1.0;
    // A full line of capacity 0 reads as +infinity (0/0 as NaN, which no band holds).
    return static_cast<double>(line->cur_player_count()) / static_cast<double>(line->max_player_count());
}

// Because a fill above a band's maximum also matches, bands must be listed from fullest to
// emptiest. With 0.8 to 1.0 before 0.5 to 0.8, a fill of 0.6 skips the first and takes the second;
// in the reverse order 0.9 would stop at the lower band. A fill of 1.2 takes the top band.
const ConfSwitchLineItem* SwitchLineMgr::GetConfSwitchLineItem(int lineId) {
    const ConfSwitchLine* conf = get_confSwitchLine();
    if (!conf || !conf->switchlinelist()) return nullptr;
    const double value = GetLineStateValue(lineId);
    for (const ConfSwitchLineItem& band : conf->switchlinelist()->switchlineitem())
        if ((band.minvalue() <= value && value <= band.maxvalue()) || value > band.maxvalue()) return &band;
    return nullptr;
}

int SwitchLineMgr::GetIndex() const {
    if (!LineData) return 0;
    for (size_t page = 0; page < LineDataList.size(); ++page)
        for (const pb::PBLineInfo& line : LineDataList[page])
            if (line.line_id() == LineData->cur_line_id()) return static_cast<int>(page);
    return 0;
}

// Cuts the list into pages in the server's order: seven lines with an item count of 3 give pages
// of 3, 3 and 1. An item count of 0 puts all lines on one page.
void SwitchLineMgr::DealWithData() {
    const ConfSwitchLine* conf = get_confSwitchLine();
    if (!conf || !conf->switchlinelist() || !LineData || LineData->line_info().empty()) return;
    const int pageSize = conf->switchlinelist()->itemcount();
    LineDataList.clear();
    std::vector<pb::PBLineInfo> page;
    for (const pb::PBLineInfo& line : LineData->line_info()) {
        page.push_back(line);
        if (pageSize != 0 && static_cast<int>(page.size()) % pageSize == 0) {
            LineDataList.push_back(std::move(page));
            // A moved-from vector has no guaranteed content, so it is cleared before it collects
            // the next page.
            page.clear();
        }
    }
    // A count that fills the last page exactly leaves no empty page behind:
    // the page row would have nothing to show.
    if (!page.empty()) LineDataList.push_back(std::move(page));
}

void SwitchLineMgr::ShowPanel() {
    if (CheckIsCanChangeScence()) SendLineDataRequest();
}

bool SwitchLineMgr::CheckIsCanChangeScence() {
    bool result = true;
    EntityManager* entities = Singleton<EntityManager>::GetInstance();
    if (entities->get_userEntity() && entities->IsPvPStatus(entities->get_userEntityId())) {
        result = false;
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(CodeInPvP);
    }
    // The scene list is checked even after a PvP refusal, so both messages can appear. Without the
    // config no change is allowed.
    const ConfSwitchLine* conf = get_confSwitchLine();
    if (!conf || !conf->cannotswitchlist()) return false;
    const int sceneId = Singleton<ZtSceneManager>::GetInstance()->get_scene_id();
    for (const ConfCanNotSwitchItem& refused : conf->cannotswitchlist()->cannotswitchitem()) {
        if (refused.sceneid() == sceneId) {
            SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(refused.codeid());
            return false;
        }
    }
    return result;
}

void SwitchLineMgr::SendLineDataRequest() { EntityMsgHandler::SendLineDataRequest(); }

void SwitchLineMgr::OnLineDataResponse(const pb::PBMsgS2CLineDataResponse& message) {
    LineData = message.line_data();
    // The pages must be cut before the panel is shown, since the panel builds its rows from them.
    DealWithData();
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, true);
}

void SwitchLineMgr::SendChangeLineRequest(int lineId) {
    if (lineId == CurLine) return;
    EntityMsgHandler::SendChangeLineRequest(lineId);
}

void SwitchLineMgr::OnChangeLineResponse(const pb::PBMsgS2CChangeLineResponse& message) {
    const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler;
    const bool success = handler ? handler(message.ret_code(), runtime::BoxArray()) : message.ret_code() == 0;
    // The line itself changes with the next change-scene message.
    if (success) SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(CodeLineChanged);
}

}  // namespace zt
