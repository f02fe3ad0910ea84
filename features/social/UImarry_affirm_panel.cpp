/*
 * Supplies the marriage-specific parts of the shared confirmation window: the status it belongs
 * to, the request that carries the answer, the wedding cost and the ring. The cost and the ring
 * both come from the base section of the marriage config. Bag changes redraw the ring alone,
 * through the same method that FlushCost uses for the first drawing.
 */
#include "features/social/UImarry_affirm_panel.h"

#include "config/PBMarryConfig.h"
#include "core/ClientEventManager.h"
#include "features/items/ConsumeManager.h"
#include "features/items/PackDataManager.h"
#include "features/items/UIItemNormalScr.h"
#include "features/social/MarryConfig.h"
#include "features/social/MarryManager.h"
#include "features/social/MarryMsgHandler.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(UImarry_affirm_panel, UIPanelBase) {}

namespace {

MarryManager* Marry() { return Singleton<MarryManager>::GetInstance(); }

// Null while the config is not there, so callers test the result before reading a cost from it.
const ConfRuntime::PBMarryBaseConfig* Rules() {
    const auto* config = MarryConfig::get_instance()->get_marryConfig();
    return config ? config->marry_base() : nullptr;
}

}  // namespace

void UImarry_affirm_panel::OnStart() {
    // The base looks up the shared widgets that FlushCost later asks for through costGroup and
    // costText.
    MarryConfirmPanel::OnStart();
    ring_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(gameObject(), RingPath);
}

void UImarry_affirm_panel::OnRegisterEvent() {
    RegisterEvent(2, MarryManager::MarryAnswerEvent, ZT_DELEGATE(this, &UImarry_affirm_panel::AnswerNotify));
    RegisterEvent(2, PackDataManager::BagChangedEvent, ZT_DELEGATE(this, &UImarry_affirm_panel::OnFlushCostItem));
}

int UImarry_affirm_panel::Status() const { return MarryManager::StatusMarry; }

void UImarry_affirm_panel::SendAnswer(int affirm) const { MarryMsgHandler::SendMarryAffirmRequest(affirm); }

bool UImarry_affirm_panel::FlushCost() {
    const auto* rules = Rules();
    if (!costGroup() || !costText() || !ring_ || !rules) return false;
    ShowCaptainCost(rules->marry_consume());
    // The handler ignores its argument, so an empty event is enough to draw the ring.
    OnFlushCostItem(ClientEvent());
    return true;
}

void UImarry_affirm_panel::OnFlushCostItem(const ClientEvent&) {
    const auto* rules = Rules();
    if (!ring_ || !rules) return;
    const auto rings = ConsumeManager::GetConsumeInfoList(rules->ring_consume());
    // The slot has room for one item, so just the first entry of the ring cost is shown.
    if (rings && !rings->empty()) ConsumeManager::FlushItemConsumeInfo(ring_, &rings->front());
}

void UImarry_affirm_panel::FinishTS() {
    // Closes before opening the marriage window. A player who is not married at this point sees
    // the confirmation close and nothing else.
    CloseSelf();
    if (Marry()->IsMarried()) SingleBase<ZtUIManager>::GetInstance()->ShowPanel(MarryManager::MainPanelName, true);
}

void UImarry_affirm_panel::OnTimedOut() {
    SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(TimedOutCode, runtime::BoxArray());
}

}  // namespace zt
