/*
 * Maps each update message to a numbered system text and shows it either as the loading screen's
 * main label or in the update dialog. Arguments travel as a list of variants read by position, so
 * the caller's order must match the Show method for that kind. A missing or wrongly typed argument
 * becomes an empty action, a zero or an empty string. Dialog messages need an instance with a
 * dialog and are dropped without one, while the progress setters write straight to the loading
 * screen and need neither.
 */
#include "resources/update/UpdateUIController.h"

#include <algorithm>
#include <limits>

#include "core/CommonUtils.h"
#include "core/services/LoadingScreen.h"
#include "core/services/ServiceConf.h"
#include "platform/runtime/StringFormat.h"
#include "richtext/strings/SystemLangMrg.h"
#include "ui/widgets/UIButton.h"

namespace zt {

namespace {

std::string Text(int id) { return SystemLangMrg::GetSystemLang(id); }

// Only an action counts as one; anything else is none.
UpdateAction ActionAt(const UpdateArgs& args, size_t index) {
    if (index >= args.size()) return nullptr;
    if (const auto* action = std::get_if<UpdateAction>(&args[index])) return *action;
    return nullptr;
}

// The stored type must be exactly int64_t. Zero stands for "not given", so a caller that passes
// another type gets the text for zero and no error.
int64_t NumberAt(const UpdateArgs& args, size_t index) {
    if (index >= args.size()) return 0;
    if (const auto* number = std::get_if<int64_t>(&args[index])) return *number;
    return 0;
}

bool HasNumber(const UpdateArgs& args, size_t index) {
    return index < args.size() && std::holds_alternative<int64_t>(args[index]);
}

// Capped at the 32-bit maximum instead of cut to 32 bits: 5 GiB (5368709120 bytes) shows as
// 4294967295 bytes, where a plain cast would show 1073741824, just 1 GiB.
std::string Size(uint64_t bytes) {
    return CommonUtils::SizeConvertToString(
        static_cast<uint32_t>(std::min<uint64_t>(bytes, std::numeric_limits<uint32_t>::max())));
}

void SetMainLabel(int textId) {
    services::LoadingScreen().SetLabel(Text(textId));
}

}  // namespace

// The last controller to wake is the one that Show uses.
void UpdateUIController::Awake() { instance_ = this; }

namespace {

engine::GameObject* Child(engine::Transform* parent, const char* name) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent);
    return go;
}

// Returns the label and not the button, because the dialog changes only the caption later; the
// click is wired here for good.
UILabel* Button(engine::Transform* parent, const char* name, UpdateDialogController* dialog,
                void (UpdateDialogController::*handler)()) {
    engine::GameObject* go = Child(parent, name);
    auto* button = go->AddComponent<UIButton>();
    // Held as a Ref and tested at the click, so the button does nothing once its dialog is gone.
    engine::Ref<UpdateDialogController> target(dialog);
    button->onClick.emplace_back(kit::EventDelegate::Callback([target, handler] {
        if (target) (target.get()->*handler)();
    }));
    return Child(go->transform(), "Label")->AddComponent<UILabel>();
}

}  // namespace

// Builds the tree from the root down and fills in the dialog's fields as it goes. Both button
// groups hang under the dialog object, so hiding that one object hides them as well, while the
// root with the controller stays active.
UpdateUIController* UpdateUIController::BuildScreen(engine::Transform* parent) {
    engine::GameObject* root = Child(parent, "UpdateUI");
    engine::GameObject* dialogObject = Child(root->transform(), "UpdateDialog");
    auto* dialog = dialogObject->AddComponent<UpdateDialogController>();
    dialog->messageLabel = Child(dialogObject->transform(), "Message")->AddComponent<UILabel>();
    engine::GameObject* doubleGroup = Child(dialogObject->transform(), "DoubleButtons");
    engine::GameObject* singleGroup = Child(dialogObject->transform(), "SingleButtons");
    dialog->doubleButtonGroup = doubleGroup;
    dialog->singleButtonGroup = singleGroup;
    dialog->leftButtonLabel = Button(doubleGroup->transform(), "LeftButton", dialog, &UpdateDialogController::OnDouBtnLeftClick);
    dialog->rightButtonLabel =
        Button(doubleGroup->transform(), "RightButton", dialog, &UpdateDialogController::OnDouBtnRightClick);
    dialog->singleButtonLabel =
        Button(singleGroup->transform(), "SingleButton", dialog, &UpdateDialogController::OnSingleBtnClick);
    dialogObject->SetActive(false);
    auto* controller = root->AddComponent<UpdateUIController>();
    // Until this is set, the dialog messages return at their check of updateDialog; label messages
    // already work.
    controller->updateDialog = dialog;
    return controller;
}

void UpdateUIController::Show(UpdateMessageType kind, const UpdateArgs& args) {
    // Early callers need no check of their own: without an instance the message is lost, not kept
    // for later.
    if (UpdateUIController* ui = get_instance()) ui->ShowMessage(kind, args);
}

void UpdateUIController::ShowMessage(int32_t kind, const UpdateArgs& args) {
    // Takes a plain number so that values outside the enumeration can arrive; they fall through to
    // the default.
    switch (static_cast<UpdateMessageType>(kind)) {
        case UpdateMessageType::Install: return ShowInstallMessage();
        case UpdateMessageType::CheckRes: return ShowCheckRes(args);
        case UpdateMessageType::UpdatingRes: return ShowUpdateRes();
        case UpdateMessageType::ForceUpdate: return ShowForceUpdate(args);
        case UpdateMessageType::CanUpgrade: return ShowCanUpgrade(args);
        case UpdateMessageType::UpdateFailed: return ShowUpdateFailed(args);
        case UpdateMessageType::UpdateOverSize: return ShowUpdateOverSize(args);
        case UpdateMessageType::NotEnoughSpace: return ShowNotEnoughSpace(args);
        case UpdateMessageType::DownLoadApplication: return ShowDownLoadApplication();
        case UpdateMessageType::DownLoadApplicationFailed: return ShowDownLoadApplicationFailed(args);
        default: return;  // 8 and anything outside 3..13 show nothing
    }
}

void UpdateUIController::ShowInstallMessage() { SetMainLabel(9); }
void UpdateUIController::ShowUpdateRes() { SetMainLabel(10); }
void UpdateUIController::ShowDownLoadApplication() { SetMainLabel(21); }

void UpdateUIController::ShowCheckRes(const UpdateArgs& args) {
    if (!HasNumber(args, 0)) return;
    const int64_t which = NumberAt(args, 0);
    // 2 shows text 11 and 1 shows text 12; any other number leaves the label as it was.
    if (which == 2) SetMainLabel(11);
    else if (which == 1) SetMainLabel(12);
}

// Expects the action at 0, the size at 1 and the version at 2. There is a single action, so this
// dialog offers no second choice.
void UpdateUIController::ShowForceUpdate(const UpdateArgs& args) {
    if (!updateDialog) return;
    updateDialog->ShowDialog(GetUpdateMessage(NumberAt(args, 1), static_cast<int32_t>(NumberAt(args, 2))), Text(2),
                             ActionAt(args, 0));
}

// Expects two actions at 0 and 1, which moves size and version to 2 and 3, one place further than
// in ShowForceUpdate.
void UpdateUIController::ShowCanUpgrade(const UpdateArgs& args) {
    if (!updateDialog) return;
    updateDialog->ShowDialog(GetUpdateMessage(NumberAt(args, 2), static_cast<int32_t>(NumberAt(args, 3))), Text(4),
                             Text(2), ActionAt(args, 0), ActionAt(args, 1));
}

// Each code with a text of its own is listed; a new code shows the general text 15 until it gets a
// case here.
int UpdateUIController::FailedTextId(int32_t code) {
    switch (code) {
        case -22514: return 18;
        case -22513: return 16;
        case -22509: return 17;
        case -22508: return 19;
        default: return 15;  // -22512 to -22510 and anything else
    }
}

void UpdateUIController::ShowUpdateFailed(const UpdateArgs& args) {
    if (!updateDialog) return;
    // The code is at index 2, after the two actions. Without one, NumberAt gives 0 and the general
    // text 15 appears.
    updateDialog->ShowDialog(Text(FailedTextId(static_cast<int32_t>(NumberAt(args, 2)))), Text(3), Text(4),
                             ActionAt(args, 0), ActionAt(args, 1));
}

void UpdateUIController::ShowUpdateOverSize(const UpdateArgs& args) {
    if (!updateDialog) return;
    const uint64_t bytes = static_cast<uint64_t>(NumberAt(args, 2));
    // The shift turns bytes into whole MiB, rounded down: 5120001 bytes, the smallest size
    // UpdateRes asks about, shows as 4.
    updateDialog->ShowDialog(runtime::Format(Text(14), bytes >> 20), Text(3), Text(2), ActionAt(args, 0),
                             ActionAt(args, 1));
}

void UpdateUIController::ShowNotEnoughSpace(const UpdateArgs& args) {
    if (!updateDialog) return;
    updateDialog->ShowDialog(Text(20), Text(3), Text(2), ActionAt(args, 0), ActionAt(args, 1));
}

void UpdateUIController::ShowDownLoadApplicationFailed(const UpdateArgs& args) {
    if (!updateDialog) return;
    // Stays empty when index 1 is missing or holds no string; the dialog still appears, with
    // nothing in the address's place.
    std::string address;
    if (args.size() > 1)
        if (const auto* text = std::get_if<std::string>(&args[1])) address = *text;
    updateDialog->ShowDialog(runtime::Format(Text(22), address), Text(3), ActionAt(args, 0));
}

void UpdateUIController::SetProgress(float value) {
    services::LoadingScreen().setProgress(value);
}

void UpdateUIController::SetDownLoadInfo(uint32_t finishedFiles, int32_t files, uint64_t finishedBytes,
                                         uint64_t totalBytes) {
    // `files` must not be 0. UpdateRes keeps to this by reporting only after it has counted a
    // queue that is not empty. 3 of 12 files set the bar to 0.25, whatever their sizes.
    SetProgress(static_cast<float>(finishedFiles) / static_cast<float>(files));
    services::LoadingScreen().SetViceLabel(
        runtime::Format(DownloadInfoFormat, finishedFiles, files, Size(finishedBytes), Size(totalBytes)));
}

void UpdateUIController::SetAppDownLoadInfo(uint32_t finishedBytes, uint32_t totalBytes) {
    // A length that only the body's end tells: the bar stays, the bytes show alone.
    if (totalBytes == 0) {
        services::LoadingScreen().SetViceLabel(Size(finishedBytes));
        return;
    }
    // Unlike the resource pass, this bar follows bytes: 512 of 2048 give 0.25.
    SetProgress(static_cast<float>(finishedBytes) / static_cast<float>(totalBytes));
    services::LoadingScreen().SetViceLabel(runtime::Format(TwoPartFormat, Size(finishedBytes), Size(totalBytes)));
}

// The version line is always there; the size line is added below it only for a size above 0. An
// argument left out arrives as 0 and so simply drops that line.
std::string UpdateUIController::GetUpdateMessage(int64_t size, int32_t version) {
    std::string message = runtime::Format(Text(5), services::ServiceConf().AppVersionInt2String(version));
    if (size > 0) message = runtime::Format(TwoLineFormat, message, runtime::Format(Text(6), size));
    return message;
}

}  // namespace zt
