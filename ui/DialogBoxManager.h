#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/runtime/Box.h"
#include "platform/runtime/Delegate.h"

namespace zt {

// Confirmation dialogs (least form: the dialog is kept until the test or
// tool confirms or cancels it).
class DialogBoxManager : public Singleton<DialogBoxManager> {
public:
    using Action = runtime::Delegate<void(const runtime::BoxArray& args)>;
    struct Dialog {
        int kind = 0;
        std::string text, secondText;
        Action onCancel, onOk;
        runtime::BoxArray args;
    };

    void ShowCancelAndOK(int kind, const std::string& text, const std::string& secondText, const Action& onCancel,
                         const Action& onOk, const runtime::BoxArray& args) {
        dialogs_.push_back({kind, text, secondText, onCancel, onOk, args});
    }
    const std::vector<Dialog>& dialogs() const { return dialogs_; }
    // The player confirms the latest dialog.
    void ConfirmLast() {
        if (dialogs_.empty()) return;
        Dialog d = dialogs_.back();
        dialogs_.pop_back();
        if (d.onOk) d.onOk(d.args);
    }

private:
    std::vector<Dialog> dialogs_;
};

}  // namespace zt
