/*
 * Links a toggle and a slider to the shared auto-battle settings for the side chosen by isUser.
 * Awake finds the widgets and sets their handlers; SetIsUser picks the side and redraws both
 * controls. User input is written to the settings, and the Show methods read it back from there,
 * so isUser is the one piece of setting state kept here.
 */
#include "features/items/UseMedicineController.h"

#include <algorithm>

#include "core/ConfigTextFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UISlider.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "world/ai/AutoBattleDataManager.h"

namespace zt {

ZT_SCRIPT(UseMedicineController, engine::MonoBehaviour) {}

namespace {
AutoBattleDataManager* Settings() { return Singleton<AutoBattleDataManager>::GetInstance(); }
}  // namespace

void UseMedicineController::Awake() {
    button = ObjectCommon::GetChildComponent<UIButton>(gameObject(), ButtonPath);
    // Check mark and label are looked up below the button, so without it they stay null and the
    // methods that use them skip their work.
    if (button) {
        checkMark = ObjectCommon::GetChild(button->gameObject(), CheckPath);
        percentLabel = ObjectCommon::GetChildUILabel(button->gameObject(), PercentPath);
        kit::EventDelegate::Set(button->onClick, kit::EventDelegate::Callback([this] { OnBtnUseMedicineClick(); }));
    }
    slider = ObjectCommon::GetChildComponent<UISlider>(gameObject(), SliderPath);
    if (slider) kit::EventDelegate::Set(slider->onChange, kit::EventDelegate::Callback([this] { OnUseMedicineHpChange(); }));
}

void UseMedicineController::SetIsUser(bool value) {
    isUser = value;
    ShowUseMedicine();
    ShowHpPercent();
}

void UseMedicineController::ShowUseMedicine() {
    if (checkMark) checkMark->SetActive(Settings()->IsAutoUseMedicine(isUser));
}

void UseMedicineController::ShowHpPercent() {
    // A stored 30 puts the slider at 0.3. This method leaves the label alone;
    // OnUseMedicineHpChange writes it when the slider changes.
    if (slider) slider->set_value(static_cast<float>(Settings()->GetAutoUseMedicinePercent(isUser)) / 100.0f);
}

void UseMedicineController::OnBtnUseMedicineClick() {
    pb::PBAutoBattleData* data = Settings()->GetAutoBattleData();
    if (!data) return;
    if (isUser)
        data->set_isusemedicine(!data->isusemedicine());
    else
        data->set_isusemedicinepet(!data->isusemedicinepet());
    ShowUseMedicine();
    // The flag was written straight into the data object, so the change has to be marked here.
    Settings()->SetDirty();
}

void UseMedicineController::OnUseMedicineHpChange() {
    if (!slider || !percentLabel) return;
    const float value = std::clamp(slider->value(), MinValue, MaxValue);
    // Writing back runs this handler again with the clamped value, which
    // then changes nothing.
    if (value != slider->value()) slider->set_value(value);
    // The cast drops the fraction, so 0.456 gives 45. The clamp above keeps the result between 1
    // and 99.
    const int percent = static_cast<int>(value * 100.0f);
    percentLabel->set_text(FormatConfigText(PercentFormat, percent));
    Settings()->SetAutoUseMedicinePercent(percent, isUser);
}

void UseMedicineController::Reset() {
    AutoBattleDataManager* settings = Settings();
    // The defaults are stored first, since the two Show calls read the settings back.
    settings->SetAutoUseMedicine(settings->GetDefaultUseMedicine(isUser), isUser);
    settings->SetAutoUseMedicinePercent(settings->GetDefaultUseMedicinePercent(isUser), isUser);
    ShowUseMedicine();
    ShowHpPercent();
}

}  // namespace zt
