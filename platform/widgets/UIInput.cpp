/*
 * Keeps a text field's value and mirrors it in a label. Typed text passes through Insert, which
 * filters it, and then through set_value, the one place that stores a value, refreshes the label
 * and runs onChange. Selection decides whether keys are handled and whether an empty field shows
 * its default text. Handlers run with the static current field set to this input.
 */
#include "platform/widgets/UIInput.h"

#include "platform/engine/StaticState.h"
#include "platform/runtime/Utf16.h"
#include "ui/widgets/UILabel.h"

namespace zt {

UIInput* UIInput::current = nullptr;

namespace {
void RunAs(UIInput* input, std::vector<kit::EventDelegate>& handlers) {
    // The static initialiser registers the reset hook once, on the first handler run.
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { UIInput::current = nullptr; });
        return true;
    }();
    (void)hooked;
    kit::EventDelegate::ExecuteAs(UIInput::current, input, handlers);
}

// A minus sign is accepted only as the first character and a decimal point only once. Validations
// without their own case accept everything from the space character up, which drops control
// characters.
bool Allowed(UIInput::Validation validation, char32_t ch, const std::u16string& sofar) {
    switch (validation) {
        case UIInput::Integer: return (ch >= U'0' && ch <= U'9') || (ch == U'-' && sofar.empty());
        case UIInput::Float:
            return (ch >= U'0' && ch <= U'9') || (ch == U'-' && sofar.empty()) ||
                   (ch == U'.' && sofar.find(u'.') == std::u16string::npos);
        case UIInput::Alphanumeric:
            return (ch >= U'0' && ch <= U'9') || (ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z');
        case UIInput::Username:
            return (ch >= U'0' && ch <= U'9') || (ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z') ||
                   ch == U'_';
        default: return ch >= U' ';
    }
}
}  // namespace

void UIInput::set_value(const std::string& value) {
    std::string next = value;
    if (characterLimit > 0 && runtime::Utf16::Length(next) > characterLimit)
        next = runtime::Utf16::Substring(next, 0, characterLimit);
    // Compared after the cut, so with a limit of 3 and the value "abc", setting "abcd" changes
    // nothing and runs no handlers. Validation is not applied here, only in Insert.
    if (next == mValue) return;
    mValue = next;
    UpdateLabel();
    RunAs(this, onChange);
}

void UIInput::Insert(const std::string& text) {
    std::u16string sofar = runtime::Utf16::ToUtf16(mValue);
    for (char16_t unit : runtime::Utf16::ToUtf16(text)) {
        // A refused character is skipped and the rest still goes in: "1-2" typed into an empty
        // Integer field gives "12". Reaching the limit ends the loop instead. All accepted text
        // arrives as one change, so onChange runs at most once per call.
        if (!Allowed(validation, unit, sofar)) continue;
        if (characterLimit > 0 && static_cast<int>(sofar.size()) >= characterLimit) break;
        sofar.push_back(unit);
    }
    set_value(runtime::Utf16::ToUtf8(sofar));
}

void UIInput::Submit() { RunAs(this, onSubmit); }

void UIInput::OnSelect(bool isSelected) {
    if (selected_ == isSelected) return;
    selected_ = isSelected;
    UpdateLabel();
}

void UIInput::OnKey(engine::KeyCode key) {
    if (!selected_) return;
    if (key == engine::KeyCode::Backspace && !mValue.empty()) {
        const int length = runtime::Utf16::Length(mValue);
        set_value(runtime::Utf16::Substring(mValue, 0, length - 1));
    } else if (key == engine::KeyCode::Return) {
        Submit();
    }
}

void UIInput::UpdateLabel() {
    if (!label) return;
    // Tested before the password case, so the default text is shown unmasked. An empty but
    // selected field shows an empty label.
    if (mValue.empty() && !selected_) {
        label->set_text(defaultText);
        return;
    }
    if (inputType == Password) {
        label->set_text(std::string(static_cast<size_t>(runtime::Utf16::Length(mValue)), '*'));
        return;
    }
    label->set_text(mValue);
}

void UIInput::SetPivotColumn(float x) {
    if (!label) return;
    // The first pivot is remembered because later calls change the label's own. Only the column is
    // replaced, so the row always comes from that first pivot.
    if (mPivot < 0) mPivot = static_cast<int>(label->pivot());
    engine::Vector2 offset = UIWidget::GetPivotOffset(static_cast<UIWidget::Pivot>(mPivot));
    offset.x = x;
    label->set_pivot(UIWidget::GetPivot(offset));
}

void UIInput::SetPivotToLeft() { SetPivotColumn(0.0f); }

void UIInput::SetPivotToRight() { SetPivotColumn(1.0f); }

}  // namespace zt
