/*
 * Checks a new pet name locally before sending the rename request. Each showing clears the input
 * and writes the price; confirming runs the checks in order and stops at the first failure with
 * that check's message code. The price is read from the common pet config both for display and for
 * the check. Sending doesn't close the window, so the typed text stays in place meanwhile.
 */
#include "features/pets/UIPetModifyNamePanel.h"

#include <string>

#include "config/ConfPetCommon.h"
#include "features/items/ConsumeManager.h"
#include "features/items/ItemUtils.h"
#include "features/pets/Pet.h"
#include "features/pets/PetMsgHandler.h"
#include "features/pets/UserPetMgr.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/Utf16.h"
#include "platform/widgets/UIInput.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIPetModifyNamePanel, UIPanelBase) {}

namespace {

std::string RenameConsume() {
    const ConfPetCommon* common = Singleton<UserPetMgr>::GetInstance()->get_petCommonConfig();
    return common ? common->rename_consume() : std::string();
}

void Prompt(int code) { SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(code, runtime::BoxArray{}); }

}  // namespace

void UIPetModifyNamePanel::Initialization() {
    engine::GameObject* go = gameObject();
    input = ObjectCommon::GetChildUIInput(go, InputPath);
    costLabel = ObjectCommon::GetChildUILabel(go, CostLabelPath);
    if (engine::GameObject* confirm = ObjectCommon::GetChild(go, ConfirmBtnPath))
        ZtUIEventListener::Get(confirm)->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnConfirmButtonClicked(); });
    if (engine::GameObject* cancel = ObjectCommon::GetChild(go, CancelBtnPath))
        ZtUIEventListener::Get(cancel)->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnCancelButtonClicked(); });
}

void UIPetModifyNamePanel::RefreshUI() {
    if (input) input->set_value(std::string());
    const auto costs = ConsumeManager::GetConsumeInfoList(RenameConsume());
    // Shows the count of the first cost entry only, while the confirm check below is given the
    // whole cost string. If the list is absent or empty, the label keeps its text.
    if (costLabel && costs && !costs->empty()) costLabel->set_text(std::to_string(costs->front().count));
}

void UIPetModifyNamePanel::OnConfirmButtonClicked() {
    const Pet* pet = Singleton<UserPetMgr>::GetInstance()->get_userPet();
    if (!input || !pet) return;
    const std::string text = input->value();
    if (text.empty()) return Prompt(EmptyNameCode);
    if (text == pet->get_name()) return Prompt(SameNameCode);
    // Counts UTF-16 units, not the bytes of the string: six Chinese characters count as 6 and
    // pass, a seventh is refused, and an emoji outside the basic plane counts as 2.
    if (runtime::Utf16::Length(text) > MaxNameLength) return Prompt(TooLongCode);
    if (!ItemUtils::IsConsumeEnough(RenameConsume(), false, false, false)) return Prompt(CostLackCode);
    PetMsgHandler::SendRenameRequest(pet->get_entityId(), text);
}

void UIPetModifyNamePanel::OnCancelButtonClicked() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

}  // namespace zt
