/*
 * Drives the power notice through two phases in Update, counting and then lingering, after which
 * the object deactivates itself. OnPowerChange fills in the labels and starts the first phase, and
 * Hide breaks off either one. The object has to be active for the phases to advance, and a running
 * notice should be ended with Hide before OnPowerChange starts it again, as the flag of the second
 * phase is not cleared there.
 */
#include "ui/prompts/UIFightPowerUp.h"

#include <cstdlib>
#include <string>

#include "core/services/Sound.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/runtime/StringFormat.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

namespace {
void Show(UIWidget* widget, bool shown) { widget->gameObject()->SetActive(shown); }
}  // namespace

void UIFightPowerUp::Awake() {
    engine::GameObject* go = gameObject();
    powerLabel = ObjectCommon::GetChildComponent<UILabel>(go, PowerPath);
    upMark = ObjectCommon::GetChildComponent<UIWidget>(go, UpMarkPath);
    downMark = ObjectCommon::GetChildComponent<UIWidget>(go, DownMarkPath);
    upLabel = ObjectCommon::GetChildComponent<UILabel>(go, UpLabelPath);
    downLabel = ObjectCommon::GetChildComponent<UILabel>(go, DownLabelPath);
    animator = GetComponent<engine::Animator>();
}

void UIFightPowerUp::OnPowerChange(int newPower, int oldPower) {
    if (!powerLabel || !upMark || !downMark || !upLabel || !downLabel) return;
    fromPower = oldPower;
    toPower = newPower;
    countStart = engine::Time::time();
    // In 64 bits: the two powers may lie further apart than an int holds.
    const std::string difference = std::to_string(std::llabs(static_cast<long long>(newPower) - oldPower));
    // Going from 1000 to 900 shows the down pair with "-100", and from 900 to 1000 the up pair
    // with "+100". Equal powers match neither branch and leave the markers as they were, so the
    // caller filters them out.
    if (newPower < oldPower) {
        Show(upMark.get(), false);
        Show(upLabel.get(), false);
        Show(downMark.get(), true);
        Show(downLabel.get(), true);
        downLabel->set_text(runtime::Format(DecreaseFormat, difference));
        services::Sound().playSound(DecreaseSound);
    } else if (oldPower < newPower) {
        Show(upMark.get(), true);
        Show(upLabel.get(), true);
        Show(downMark.get(), false);
        Show(downLabel.get(), false);
        upLabel->set_text(runtime::Format(IncreaseFormat, difference));
        services::Sound().playSound(IncreaseSound);
    }
    isCounting = true;
    // Shows the old value at once, so the previous notice's final number isn't visible until the
    // next Update.
    powerLabel->set_text(std::to_string(oldPower));
    if (animator) {
        // Starts the state from its beginning even if it is already playing; the zero-length
        // update then applies the first pose immediately instead of a frame later.
        animator->Play(AnimationState, -1, 0.0f);
        animator->Update(0.0f);
    }
}

void UIFightPowerUp::Update() {
    if (isCounting && powerLabel) {
        const float t = (engine::Time::time() - countStart) / countDuration;
        if (t > 1.0f) {
            isCounting = false;
            isLingering = true;
            lingerElapsed = 0.0f;
            // Written from the integer, because a float can't hold every value above 16777216
            // exactly.
            powerLabel->set_text(std::to_string(toPower));
        } else {
            const float value = engine::Mathf::Lerp(static_cast<float>(fromPower), static_cast<float>(toPower), t);
            // The fraction is cut off: from 1000 to 1501 at t = 0.5 gives 1250. The 64-bit cast
            // matters near the top of the int range, where the float rounds up to 2147483648.
            powerLabel->set_text(std::to_string(static_cast<long long>(value)));
        }
    }
    // Not an else branch, so the frame that ends the count already adds its delta to the linger
    // time.
    if (isLingering) {
        lingerElapsed += engine::Time::deltaTime();
        if (lingerElapsed > lingerTime) {
            isLingering = false;
            gameObject()->SetActive(false);
        }
    }
}

// Clears both flags, since a leftover linger would switch the object off in the middle of the next
// count.
void UIFightPowerUp::Hide() {
    isCounting = false;
    isLingering = false;
    gameObject()->SetActive(false);
}

}  // namespace zt
