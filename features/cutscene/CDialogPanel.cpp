/*
 * Plays one dialogue at a time from DialogMgr, line by line, and returns the chosen task id
 * through the callback taken from the manager. OnShow loads the dialogue, ShowDialog presents a
 * line, and taps or branch clicks move nextIndex until no line is left. Every ending passes
 * through Finish, which clears the panel's state, runs the callback and then tells the manager
 * that the dialogue is closed. closing_ keeps the panel's own hiding from ending the dialogue a
 * second time in OnClose. Branch buttons are recycled between usedButtons and freeButtons.
 */
#include "features/cutscene/CDialogPanel.h"

#include <charconv>
#include <exception>

#include "combat/effects/SpecialEffectManager.h"
#include "config/ConfCharacterSheet.h"
#include "config/ConfStoryConfig.h"
#include "config/XmlSheetConfigManager.h"
#include "core/services/GameHost.h"
#include "core/services/Sound.h"
#include "features/cutscene/UINPCFuncItem.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIGrid.h"
#include "richtext/NewUIRichLabel.h"
#include "richtext/strings/StringEnricherMgr.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UITextureController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/hud/ZtUIAvatar.h"

namespace zt {

ZT_SCRIPT(CDialogPanel, UIPanelBase) {}

namespace {

// The variable exists for its initializer, which registers the hook during static initialization.
// The hook is needed because dialogOpen is static and outlives any single panel.
[[maybe_unused]] const bool registered = [] {
    engine::StaticState::AddResetHook([] { CDialogPanel::dialogOpen = false; });
    return true;
}();

// The whole text as a decimal number, else false.
bool ReadNumber(const std::string& text, int& value) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    // Reaching the end is checked as well as the error code, since from_chars accepts a numeric
    // prefix. "12" passes, "12a" fails although value already holds 12, and a number too large for
    // int fails with an error. Use value only after a true result.
    auto [last, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && last == end;
}

const ConfCharacterSheet* Character(int id) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfCharacterSheet>(id, "ConfCharacterSheet", true);
}

void Click(engine::GameObject* root, const char* path, void (CDialogPanel::*handler)(), CDialogPanel* panel) {
    engine::GameObject* child = ObjectCommon::GetChild(root, path);
    if (!child) return;
    // The handler keeps a checked reference instead of the bare pointer, so a click delivered
    // after the panel is gone does nothing.
    engine::Ref<CDialogPanel> owner(panel);
    ZtUIEventListener::Get(child)->onClick = ZtUIEventListener::VoidDelegate([owner, handler](engine::GameObject*) {
        if (CDialogPanel* self = owner.get()) (self->*handler)();
    });
}

}  // namespace

CDialogPanel* CDialogPanel::Shown() {
    ZtUIManager* ui = SingleBase<ZtUIManager>::GetInstance();
    if (!ui->IsPanelVisible(PanelName)) return nullptr;
    UIPanelBase* panel = ui->GetPanel(PanelName);
    return panel ? dynamic_cast<CDialogPanel*>(panel) : nullptr;
}

void CDialogPanel::OnStart() {
    engine::GameObject* root = gameObject();
    contentLabel = ObjectCommon::GetChildComponent<NewUIRichLabel>(root, ContentPath);
    avatar = ObjectCommon::GetChildComponent<ZtUIAvatar>(root, AvatarPath);
    nameLabel = ObjectCommon::GetChildComponent<UILabel>(root, NamePath);
    branchGrid = ObjectCommon::GetChildComponent<UIGrid>(root, GridPath);
    branchTemplate = ObjectCommon::GetChildComponent<UIBranchItem>(root, TemplatePath);
    skipButton = ObjectCommon::GetChild(root, SkipPath);
    freeButtons.clear();
    usedButtons.clear();
    Click(root, NextPath, &CDialogPanel::OnNextBtnClick, this);
    Click(root, SkipPath, &CDialogPanel::OnSkipBtnClick, this);
}

void CDialogPanel::OnShow() {
    // Must be cleared before a new dialogue starts: Finish left it set, and OnClose would
    // otherwise not end this dialogue when something else hides the panel.
    closing_ = false;
    if (UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity())
        if (const auto& ai = user->get_AIController()) ai->OnStartDialog();
    ShowDialogPanel();
}

// When Finish itself hides the panel, closing_ is already set and the first step is skipped.
// Finish(false) is used here because the panel is already being hidden.
void CDialogPanel::OnClose() {
    // Hidden from outside (a scene change): the dialogue still ends for its caller.
    if (!closing_ && lines) Finish(false);
    if (services::GameHost().running()) dialogOpen = false;
}

void CDialogPanel::ShowDialogPanel() {
    DialogMgr* mgr = SingleBase<DialogMgr>::GetInstance();
    nextIndex = 0;
    result = 0;
    // Taken before the configuration is looked up, so the callback belongs to this panel from here
    // on.
    finished = mgr->TakeFinished();
    const ConfStoryConfig* config = mgr->get_CurrentDialogConfig();
    if (!config) return;
    lines = &config->items();
    if (lines->empty()) return;
    ShowDialog(&(*lines)[0]);
    SetSkipBtn(config->ban_skip());
    dialogOpen = true;
}

void CDialogPanel::SetSkipBtn(bool banSkip) {
    // Both sides must agree: the manager's skippable flag and a configuration that does not ban
    // skipping.
    if (engine::GameObject* skip = skipButton.get())
        skip->SetActive(SingleBase<DialogMgr>::GetInstance()->skippable && !banSkip);
}

void CDialogPanel::ShowDialog(const ConfStoryItem* line) {
    if (!line) return;
    SetShake(line->shake_id());
    ShowSpeaker(line->speaker());
    SetSpeakerNameAndContent(*line);
    int sound = 0;
    if (ReadNumber(line->audio(), sound)) services::Sound().playSound(sound);
    if (!ShowBranch(&line->branchs())) ++nextIndex;
}

void CDialogPanel::SetShake(std::int32_t shakeId) {
    if (shakeId != 0) Singleton<SpecialEffectManager>::GetInstance()->Play(0, shakeId);
}

void CDialogPanel::ShowSpeaker(const std::string& speaker) {
    ZtUIAvatar* view = avatar.get();
    UILabel* name = nameLabel.get();
    if (speaker == PlayerSpeaker) {
        if (view) view->ShowAvatarByUser(OnLoadUIEntity{});
        UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
        if (user && name) name->set_text(user->entityName);
        return;
    }
    try {
        int id = 0;
        // Thrown only to reach the handler below, so a malformed speaker gets the same warning and
        // message as any other standard exception raised here. The dialogue goes on with its text.
        if (!ReadNumber(speaker, id)) throw std::invalid_argument(std::string("speaker is not a character id: ") + speaker);
        const ConfCharacterSheet* row = Character(id);
        if (row && row->clientinfo() && name) name->set_text(row->clientinfo()->showName());
        if (view) view->ShowAvatarByNpcId(id);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("CDialogPanel: ") + e.what());
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(SpeakerFailedCode);
    }
}

void CDialogPanel::SetSpeakerNameAndContent(const ConfStoryItem& line) {
    NewUIRichLabel* label = contentLabel.get();
    if (!label) return;
    label->set_text(StringEnricherMgr::EnrichString(line.content()));
    // Its enable handling lays the new text out.
    label->SetEnabled(false);
    label->SetEnabled(true);
}

bool CDialogPanel::ShowBranch(const std::vector<ConfStoryBranch>* branches) {
    // Buttons of the previous line go back to the pool first, so that AddBranchItem can use them
    // again and no old choice stays visible.
    ResetFuncBtn();
    if (!branches) return false;
    for (const ConfStoryBranch& branch : *branches) AddBranchItem(branch);
    if (UIGrid* grid = branchGrid.get()) {
        grid->repositionNow = true;
        grid->Reposition();
    }
    // Judged by the buttons made, not by the configured branches. If no button could be made, the
    // line counts as a plain one and Next still leads onward.
    return !usedButtons.empty();
}

void CDialogPanel::ResetFuncBtn() {
    for (engine::Ref<UIBranchItem>& used : usedButtons) CacheFuncBtn(used.get());
    usedButtons.clear();
}

void CDialogPanel::CacheFuncBtn(UIBranchItem* item) {
    if (!item) return;
    // Clear comes before pooling, so that a waiting button does not keep the branch and click
    // handler of its last use.
    item->Clear();
    item->gameObject()->SetActive(false);
    freeButtons.emplace_back(item);
}

UIBranchItem* CDialogPanel::CreateFuncBtn() {
    return TakeGridButton(branchGrid.get(), branchTemplate.get(), freeButtons);
}

void CDialogPanel::AddBranchItem(const ConfStoryBranch& branch) {
    UIBranchItem* button = CreateFuncBtn();
    if (!button) return;
    usedButtons.emplace_back(button);
    engine::Ref<CDialogPanel> owner(this);
    button->SetFuncInfo(&branch, UIBranchItem::Click([owner](std::int32_t target, std::int32_t task) {
                            if (CDialogPanel* self = owner.get()) self->OnBranchClick(target, task);
                        }));
}

const ConfStoryItem* CDialogPanel::GetTargetStoryItem(std::int32_t index) const {
    // The negative check has to precede the cast, because -1 converted to size_t becomes a huge
    // positive index.
    if (!lines || index < 0 || static_cast<std::size_t>(index) >= lines->size()) return nullptr;
    return &(*lines)[static_cast<std::size_t>(index)];
}

void CDialogPanel::OnNextBtnClick() {
    if (!lines) return;
    if (nextIndex < 0) {
        engine::Debug::LogWarning("CDialogPanel: the next line index is negative");
        return;
    }
    // Past the last line the tap ends the dialogue. With two plain lines nextIndex is 2 after the
    // second, so the third tap position is the end.
    if (static_cast<std::size_t>(nextIndex) >= lines->size()) {
        CloseDialogPanel();
        return;
    }
    ShowDialog(&(*lines)[static_cast<std::size_t>(nextIndex)]);
}

void CDialogPanel::OnSkipBtnClick() { CloseDialogPanel(); }

void CDialogPanel::OnBranchClick(std::int32_t targetIndex, std::int32_t taskId) {
    // Only a nonzero task replaces the result, so a task chosen earlier survives later branches
    // without one and is what a skip hands over too.
    if (taskId != 0) result = taskId;
    if (targetIndex != nextIndex) {
        nextIndex = targetIndex;
        if (const ConfStoryItem* line = GetTargetStoryItem(targetIndex)) {
            ShowDialog(line);
            return;
        }
    }
    CloseDialogPanel();
}

void CDialogPanel::CloseDialogPanel() { Finish(true); }

void CDialogPanel::Finish(bool hide) {
    // Set before ShowPanel, since hiding can lead to OnClose, which would start a second Finish
    // while lines is still set.
    closing_ = true;
    if (hide) SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false, {}, {});
    lines = nullptr;
    nextIndex = 0;
    if (UILabel* name = nameLabel.get()) name->set_text("");
    if (NewUIRichLabel* label = contentLabel.get()) label->set_text("");
    // Callback and result are moved to locals and the members reset first, so whatever the
    // callback does to this panel cannot run it twice or meet the old result.
    DialogMgr::DialogFinished done = std::move(finished);
    finished = nullptr;
    const std::int32_t chosen = result;
    result = 0;
    // The manager still counts this dialogue as shown during the callback, so
    // a dialogue the callback starts waits behind those already waiting.
    if (done) done(chosen);
    SingleBase<DialogMgr>::GetInstance()->OnDialogClosed();
}

}  // namespace zt
