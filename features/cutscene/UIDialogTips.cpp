/*
 * Shows a speech tip and hides it when its time runs out. SetDialogInfo fills the widgets found in
 * Awake and starts remainTime; Update counts it down, then calls onFinished and switches the
 * object off.
 */
#include "features/cutscene/UIDialogTips.h"

#include "config/ConfCharacterSheet.h"
#include "config/XmlSheetConfigManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "richtext/NewUIRichLabel.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UITextureController.h"

namespace zt {

ZT_SCRIPT(UIDialogTips, engine::MonoBehaviour) {}

namespace {

const ConfCharacterSheet* Character(int id) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfCharacterSheet>(id, "ConfCharacterSheet", true);
}

}  // namespace

void UIDialogTips::Awake() {
    engine::GameObject* root = gameObject();
    portrait = ObjectCommon::AddChildComponent<UITextureController>(root, PortraitPath);
    nameLabel = ObjectCommon::GetChildComponent<UILabel>(root, NamePath);
    contentLabel = ObjectCommon::GetChildComponent<NewUIRichLabel>(root, ContentPath);
}

void UIDialogTips::SetDialogInfo(std::int32_t npcId, const std::string& portraitName, const std::string& content,
                                 float seconds) {
    remainTime = seconds;
    // Comes before the widgets are used: on an object that started inactive, Awake runs only now
    // and finds them.
    gameObject()->SetActive(true);
    if (NewUIRichLabel* label = contentLabel.get()) label->set_text(content);
    const ConfCharacterSheet* row = Character(npcId);
    // The text is already set, so an unknown character still shows it, with the name and portrait
    // left as they were.
    if (!row || !row->clientinfo()) return;
    if (UILabel* name = nameLabel.get()) name->set_text(row->clientinfo()->showName());
    if (UITextureController* picture = portrait.get()) picture->SetTextureRes(PortraitKey, portraitName);
}

void UIDialogTips::Update() {
    // Tested before the time is taken off: 1 second at 0.4 per frame leaves 0.6, 0.2, then -0.2,
    // and the fourth Update ends the tip.
    if (remainTime <= 0.0f) {
        if (onFinished) onFinished();
        gameObject()->SetActive(false);
        return;
    }
    remainTime -= engine::Time::deltaTime();
}

}  // namespace zt
