/*
 * Shows a banner with an area's name and owner in one of two layouts and hides it when its time is
 * up. SetName fills one layout and sets the time; Update runs it down.
 */
#include "features/pvp/UICampAreaTips.h"

#include "features/pvp/CampBattleWidgets.h"
#include "platform/engine/Time.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

using namespace campbattle;

void UICampAreaTips::Awake() {
    engine::GameObject* root = gameObject();
    camp1Node = ObjectCommon::GetChild(root, Camp1NodePath);
    camp2Node = ObjectCommon::GetChild(root, Camp2NodePath);
    sceneLabel1 = ObjectCommon::GetChildUILabel(root, SceneLabel1Path);
    ownerLabel1 = ObjectCommon::GetChildUILabel(root, OwnerLabel1Path);
    sceneLabel2 = ObjectCommon::GetChildUILabel(root, SceneLabel2Path);
    ownerLabel2 = ObjectCommon::GetChildUILabel(root, OwnerLabel2Path);
    SetActive(camp1Node, false);
    SetActive(camp2Node, false);
    for (const auto* label : {&sceneLabel1, &ownerLabel1, &sceneLabel2, &ownerLabel2}) SetText(*label, "");
}

void UICampAreaTips::SetName(const std::string& sceneName, std::string ownerText, int campId, float seconds) {
    showTime = seconds;
    // Update switched the object off after the last banner, and an inactive object gets no Update,
    // so it has to be activated again here.
    gameObject()->SetActive(true);
    // Every id but 1 takes the second layout, so 0 and 2 look the same.
    const bool campOne = campId == 1;
    SetActive(camp1Node, campOne);
    SetActive(camp2Node, !campOne);
    if (ownerText.empty())
        ownerText = StaticStringMgr::GetInstance()->GetStaticString(0, campOne ? DefaultOwnerKey1 : DefaultOwnerKey2);
    // Only the visible layout is written; the hidden one may keep older texts.
    SetText(campOne ? ownerLabel1 : ownerLabel2, ownerText);
    SetText(campOne ? sceneLabel1 : sceneLabel2, sceneName);
}

void UICampAreaTips::Update() {
    // Tested before subtracting, so the banner goes one frame after the time reaches zero.
    if (showTime <= 0.0f) {
        gameObject()->SetActive(false);
        return;
    }
    showTime -= engine::Time::deltaTime();
}

void UICampAreaTips::OnDestroy() {
    camp1Node = camp2Node = nullptr;
    sceneLabel1 = ownerLabel1 = sceneLabel2 = ownerLabel2 = nullptr;
}

}  // namespace zt
