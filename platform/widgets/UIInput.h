#pragma once

#include <string>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/UIWidgetContainer.h"

namespace zt {

class UILabel;

// A text field: its value is shown in its label (the default text while it
// is empty); typing is injected with Insert. Submitting runs onSubmit, every
// change of the value onChange.
class UIInput : public UIWidgetContainer {
public:
    enum InputType { Standard = 0, AutoCorrect = 1, Password = 2 };
    enum Validation { None = 0, Integer = 1, Float = 2, Alphanumeric = 3, Username = 4, Name = 5 };

    // The field whose handlers are running.
    static UIInput* current;

    UILabel* label = nullptr;
    InputType inputType = Standard;
    Validation validation = None;
    // In UTF-16 units; 0 for none.
    int characterLimit = 0;
    std::string defaultText;
    std::vector<kit::EventDelegate> onSubmit;
    std::vector<kit::EventDelegate> onChange;

    const std::string& value() const { return mValue; }
    void set_value(const std::string& value);
    bool isSelected() const { return selected_; }
    void set_isSelected(bool value) { OnSelect(value); }
    // Appends typed text, keeping only what the validation allows.
    void Insert(const std::string& text);
    void Submit();
    void RemoveFocus() { OnSelect(false); }

    void OnSelect(bool isSelected);
    void OnKey(engine::KeyCode key);
    // Moves the label's pivot to the left or right edge of the pivot it had
    // first, keeping its row; the label stays where it is.
    void SetPivotToLeft();
    void SetPivotToRight();

private:
    void UpdateLabel();
    void SetPivotColumn(float x);
    std::string mValue;
    bool selected_ = false;
    // The label's pivot as the input first saw it; -1 until then.
    int mPivot = -1;
};

}  // namespace zt
