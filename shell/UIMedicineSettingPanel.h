#pragma once

#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/manager/SessionEndPanel.h"

namespace engine {
class GameObject;
}

namespace zt {

class UIMedicineSettingController;

// The window in which the player picks the potions for automatic use, one
// half for the player and one for the pet. Changes go straight into the
// medicine settings; closing sends them to the server when something changed.
class UIMedicineSettingPanel : public UIPanelBase, public SessionEndPanel {
public:
    static constexpr const char* PanelName = "UIMedicineSettingPanel";
    static constexpr const char* ClosePath = "Root/BtnClose";
    static constexpr const char* PlayerPath = "Root/Player";
    static constexpr const char* PetPath = "Root/Pet";

    void OnStart() override;
    void OnShow() override;
    void OnClose() override;
    // A change goes out now; the close then finds nothing changed.
    void OnSessionEnd() override { OnClose(); }
    void OnBtnCloseClick(engine::GameObject*);

    UIMedicineSettingController* player() const { return player_.get(); }
    UIMedicineSettingController* pet() const { return pet_.get(); }

private:
    engine::Ref<engine::GameObject> closeBtn_;
    engine::Ref<UIMedicineSettingController> player_;
    engine::Ref<UIMedicineSettingController> pet_;
};

}  // namespace zt
