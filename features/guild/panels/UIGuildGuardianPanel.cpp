/*
 * Fills the guild guardian window from the GuildGuardianMgr singleton. Awake finds the widgets and
 * copies the talent, feeding and skill rows from templates, so it must run before Flush, which
 * rewrites the texts and shows or hides sections by whether the guardian has hatched. A click on a
 * feeding row pushes an event with its kind; the window stores that as the selection and lets
 * TweenFeed fold or unfold the two rows. Each row records whether it is unfolded when its first
 * tween ends, and the next TweenFeed decides from that.
 */
#include "features/guild/panels/UIGuildGuardianPanel.h"

#include <string>

#include "core/ClientEventManager.h"
#include "core/ConfigTextFormat.h"
#include "features/guild/panels/GuildPanelCommon.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITable.h"
#include "platform/widgets/UITweener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIGuildGuardianPanel, UIPanelBase) {}
ZT_SCRIPT(UIGuardianFeed, engine::MonoBehaviour) {}
ZT_SCRIPT(UIGuardianTalentItem, engine::MonoBehaviour) {}
ZT_SCRIPT(UIGuardianSkillItem, engine::MonoBehaviour) {}

namespace {

using guildpanel::SetText;
using P = UIGuildGuardianPanel;
constexpr const char* Dash = UIGuildGuardianPanel::Placeholder;

GuildGuardianMgr* Guardian() { return Singleton<GuildGuardianMgr>::GetInstance(); }
std::string Text(const char* key) { return guildpanel::Text(0, key); }

// The whole object is switched, not just the text, so anything below the label disappears with it.
void ShowLabel(UILabel* label, bool show) {
    if (label) label->gameObject()->SetActive(show);
}
void ShowObject(engine::Component* component, bool show) {
    if (component) component->gameObject()->SetActive(show);
}

// A copy of the template under `parent`, kept beside the template's siblings.
engine::GameObject* Copy(engine::GameObject* templ, engine::Transform* parent) {
    engine::GameObject* copy = engine::Instantiate(templ, parent);
    // A copy takes over the template's active state, so it is switched on explicitly and does not
    // depend on whether the template was already hidden.
    copy->SetActive(true);
    return copy;
}

}  // namespace

// --- feeding row ------------------------------------------------------------------------------------

void UIGuardianFeed::Awake() {
    engine::GameObject* root = gameObject();
    title_ = ObjectCommon::GetChildUILabel(root, TitlePath);
    contribute_ = ObjectCommon::GetChildUILabel(root, ContributePath);
    // Labels and paths are matched by position, so the order of LinePaths decides which label
    // Flush fills at each index.
    for (std::size_t i = 0; i < lines_.size(); ++i) lines_[i] = ObjectCommon::GetChildUILabel(root, LinePaths[i]);
    feedLabel_ = ObjectCommon::GetChildUILabel(root, FeedLabelPath);
    background_ = ObjectCommon::GetChildUISprite(root, BackgroundPath);
    guildpanel::OnClick(ObjectCommon::GetChild(root, FeedButtonPath), [this] { OnBtnFeed(); });
    if (background_) guildpanel::OnClick(background_->gameObject(), [this] { OnSprBgClick(); });
    // Passing true also collects tweeners on inactive children. The first one found reports the
    // end of the movement for the whole row; without any tweener, IsUnfold is not updated by this
    // route.
    for (UITweener* tween : root->GetComponentsInChildren<UITweener>(true)) tweeners_.emplace_back(tween);
    if (!tweeners_.empty())
        tweeners_.front()->AddOnFinished(kit::EventDelegate::Callback([this] { OnFirstTweenFinished(); }));
}

void UIGuardianFeed::OnFirstTweenFinished() {
    // The state is read from the background's height once the tween has ended: a y scale of 1
    // means unfolded, 0.6 means folded. While a tween is running, IsUnfold still tells the state
    // before it.
    IsUnfold = background_ && background_->transform()->localScale().y >= 1.0f;
}

void UIGuardianFeed::Flush(GuildGuardianFeed kind) {
    // The kind is stored before the switch, because a later click on the background sends it to
    // the window.
    kind_ = kind;
    const GuildGuardianMgr* guardian = Guardian();
    int today = 0, max = 0, contribute = 0;
    const char* key = nullptr;
    switch (kind) {
        case GuildGuardianFeed::Normal:
            today = guardian->get_TodayNormalFeedTimes();
            max = guardian->get_DailyNormalFeedMaxTimes();
            contribute = guardian->get_TodayNormalFeedContribute();
            key = NormalKey;
            break;
        case GuildGuardianFeed::Money:
            today = guardian->get_TodayMoneyFeedTimes();
            max = guardian->get_DailyMoneyFeedMaxTimes();
            contribute = guardian->get_TodayMoneyFeedContribute();
            key = MoneyKey;
            break;
        default:
            // An unknown kind leaves the row's texts as they were.
            return;
    }
    const std::string name = Text(key) + NameSuffix;
    // The title takes the name, the feedings done today and the daily limit, so 2 of 5 feedings
    // pass 2 and 5 in that order.
    SetText(title_, FormatConfigText(Text(TitleKey), name, today, max));
    const std::string contribution = FormatConfigText(Text(ContributeKey), contribute);
    SetText(contribute_, contribution);
    SetText(lines_[1], contribution);
    for (std::size_t i : {0u, 2u, 3u, 4u}) SetText(lines_[i], FormatConfigText(Text(LineKey), Text(WordKey), Dash));
    SetText(feedLabel_, name);
}

void UIGuardianFeed::PlayTween(bool forward) {
    // The tweeners are held by Ref, and one that is gone is passed over. Forward unfolds the row
    // and backward folds it, which is what TweenFeed relies on.
    for (const auto& tween : tweeners_)
        if (UITweener* t = tween.get()) t->Play(forward);
}

void UIGuardianFeed::OnSprBgClick() {
    // The row does not move itself. It sends its kind to the window, because opening one row also
    // affects the other and possibly the hint.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(EventFeedClick, false, 0.0f, kind_);
}

// --- talent and skill rows --------------------------------------------------------------------------

void UIGuardianTalentItem::Awake() {
    slot_ = gameObject()->GetComponent<UIItemNormalScr>();
    if (slot_) slot_->SetScrButtonCallBack([this](std::int32_t) { OnClickTalent(); });
}

void UIGuardianTalentItem::Flush() {
    // Without an item slot on the same object the row stays as the template made it. The members
    // of the slot are addressed by number; skill rows write 10 and 1 as well, but not 13.
    if (!slot_) return;
    slot_->SetScrMemberInfo(10, true, "", false);
    slot_->SetScrMemberInfo(1, true, Dash, false);
    slot_->SetScrMemberInfo(13, true, Dash, false);
    transform()->SetLocalScale(engine::Vector3(1.1f, 1.1f, 1.1f));
}

// A prompt without a text shows nothing.
void UIGuardianTalentItem::OnClickTalent() {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(EventPrompt, true, 0.0f);
}

void UIGuardianSkillItem::Awake() { slot_ = gameObject()->GetComponent<UIItemNormalScr>(); }

void UIGuardianSkillItem::Flush() {
    if (!slot_) return;
    slot_->SetScrMemberInfo(10, true, "", false);
    slot_->SetScrMemberInfo(1, true, Dash, false);
}

// --- window -----------------------------------------------------------------------------------------

void UIGuildGuardianPanel::Awake() {
    // The base class goes first, then the window's own lookups. The three Build methods make the
    // rows once, and Flush only refills them.
    UIPanelBase::Awake();
    engine::GameObject* root = gameObject();
    notHatched_ = ObjectCommon::GetChildUILabel(root, NotHatchedPath);
    info_ = ObjectCommon::GetChildUILabel(root, InfoPath);
    hatched_ = ObjectCommon::GetChild(root, HatchedPath);
    guildpanel::OnClick(ObjectCommon::GetChild(root, CloseButtonPath), [this] { OnCloseBtnClick(); });
    BuildTalents();
    BuildGrowth();
    BuildSkills();
}

void UIGuildGuardianPanel::BuildTalents() {
    engine::GameObject* root = gameObject();
    talentLabel_ = ObjectCommon::GetChildUILabel(root, TalentLabelPath);
    talentTable_ = ObjectCommon::GetChildUITable(root, TalentTablePath);
    talentDes_ = ObjectCommon::GetChildUILabel(root, TalentDesPath);
    engine::GameObject* templ = ObjectCommon::GetChild(root, TalentTemplatePath);
    // Without the template or the table no rows are made, talents_ stays empty and FlushTalent has
    // nothing to loop over.
    if (!templ || !talentTable_) return;
    // The row script is added to the template before copying, so GetComponent finds it on each
    // copy. The template is hidden only after the last copy is made.
    ObjectCommon::GetComponentAddIfNotExist<UIGuardianTalentItem>(templ);
    for (int i = 0; i < GuildGuardianTalentCount; ++i)
        talents_[i] = Copy(templ, talentTable_->transform())->GetComponent<UIGuardianTalentItem>();
    templ->SetActive(false);
    // Asks the table to lay itself out again, as the new rows would otherwise keep the template's
    // position.
    talentTable_->repositionNow = true;
}

void UIGuildGuardianPanel::BuildGrowth() {
    engine::GameObject* root = gameObject();
    exp_ = ObjectCommon::GetChildUILabel(root, ExpPath);
    expNum_ = ObjectCommon::GetChildUILabel(root, ExpNumPath);
    expBar_ = ObjectCommon::GetChildComponent<UIProgressBar>(root, ExpBarPath);
    feedTable_ = ObjectCommon::GetChildUITable(root, FeedTablePath);
    hint_ = ObjectCommon::GetChild(root, HintPath);
    // This text does not depend on the guardian's state, so it is written once here and not in
    // Flush.
    SetText(ObjectCommon::GetChildUILabel(root, HintLabelPath), Text(HintKey));
    // A missing template or table skips only the feeding rows; the buttons and labels below still
    // have to be found and wired. Rows are stored under the number of their kind, the same key
    // feedRow looks up.
    if (engine::GameObject* templ = ObjectCommon::GetChild(root, FeedTemplatePath); templ && feedTable_) {
        ObjectCommon::GetComponentAddIfNotExist<UIGuardianFeed>(templ);
        for (GuildGuardianFeed kind : {GuildGuardianFeed::Normal, GuildGuardianFeed::Money})
            feeds_[static_cast<int>(kind)] = Copy(templ, feedTable_->transform())->GetComponent<UIGuardianFeed>();
        templ->SetActive(false);
        feedTable_->repositionNow = true;
    }
    for (std::size_t i = 0; i < daily_.size(); ++i) daily_[i] = ObjectCommon::GetChildUILabel(root, DailyPaths[i]);
    guildpanel::OnClick(ObjectCommon::GetChild(root, DailyButtonPath), [this] { OnBtnGetDailyAddtion(); });
    guildpanel::OnClick(ObjectCommon::GetChild(root, RecordButtonPath), [this] { OnBtnRecord(); });
    guildpanel::OnClick(ObjectCommon::GetChild(root, BgButtonPath), [this] { OnBtnBg(); });
    exchangeButton_ = ObjectCommon::GetChild(root, ExchangeButtonPath);
    guildpanel::OnClick(exchangeButton_.get(), [this] { OnBtnExchange(); });
    exchangeLabel_ = ObjectCommon::GetChildUILabel(root, ExchangeLabelPath);
    exchangeNote_ = ObjectCommon::GetChildUILabel(root, ExchangeNotePath);
}

void UIGuildGuardianPanel::BuildSkills() {
    engine::GameObject* root = gameObject();
    firstSkills_ = ObjectCommon::GetChildComponent<UIGrid>(root, FirstSkillGridPath);
    secondSkills_ = ObjectCommon::GetChildComponent<UIGrid>(root, SecondSkillGridPath);
    engine::GameObject* templ = ObjectCommon::GetChild(root, SkillTemplatePath);
    if (!templ) return;
    ObjectCommon::GetComponentAddIfNotExist<UIGuardianSkillItem>(templ);
    for (std::size_t i = 0; i < GuildGuardianSkill.size(); ++i) {
        const std::string_view name = GuildGuardianSkill[i];
        // The prefix of the skill's name picks the grid. A name with neither prefix, or an empty
        // one, gets no row, so the keys in skills_ can have gaps: they are positions in
        // GuildGuardianSkill, not a running count.
        UIGrid* grid = nullptr;
        if (name.starts_with(GuardianSkillFirstPrefix)) grid = firstSkills_;
        else if (name.starts_with(GuardianSkillSecondPrefix)) grid = secondSkills_;
        if (!grid || name.empty()) continue;
        skills_[static_cast<int>(i)] = Copy(templ, grid->transform())->GetComponent<UIGuardianSkillItem>();
    }
    templ->SetActive(false);
    for (UIGrid* grid : {firstSkills_, secondSkills_})
        if (grid) grid->repositionNow = true;
}

void UIGuildGuardianPanel::OnRegisterEvent() {
    // Both feeding rows push the same event, and the kind inside it tells them apart.
    RegisterEvent(2, UIGuardianFeed::EventFeedClick, ZT_DELEGATE(this, &UIGuildGuardianPanel::OnFeedClickEvent));
}

UIGuardianFeed* UIGuildGuardianPanel::feedRow(GuildGuardianFeed kind) const {
    auto row = feeds_.find(static_cast<int>(kind));
    // Gives null for a kind without a row, and TweenFeed does nothing unless both rows exist.
    return row == feeds_.end() ? nullptr : row->second.get();
}

void UIGuildGuardianPanel::Flush() {
    // The parts read the manager separately and do not pass results to one another. FlushFeed also
    // starts the row tweens, so a refresh can move the rows.
    FlushGuardianInfo();
    FlushTalent();
    FlushExp();
    FlushFeed();
    FlushDailyAddtion();
    FlushExchange();
    FlushSkill();
}

void UIGuildGuardianPanel::FlushGuardianInfo() {
    // The unhatched label is refilled only when it is shown, while the info label is written in
    // both cases.
    const bool hatched = Guardian()->get_HasHatch();
    if (hatched) {
        ShowLabel(notHatched_, false);
        SetText(info_, Dash);
    } else {
        ShowLabel(notHatched_, true);
        SetText(notHatched_, Text(NotHatchedKey));
        SetText(info_, Text(NotHatchedInfoKey));
    }
    guildpanel::SetActive(hatched_.get(), hatched);
}

void UIGuildGuardianPanel::FlushTalent() {
    const bool hatched = Guardian()->get_HasHatch();
    // Visibility is set before the early return, so the section is hidden when the guardian has
    // not hatched; the rows are then left unfilled.
    ShowLabel(talentLabel_, hatched);
    ShowLabel(talentDes_, hatched);
    ShowObject(talentTable_, hatched);
    if (!hatched) return;
    SetText(talentLabel_, Dash);
    SetText(talentDes_, FormatConfigText(Text(TalentDesKey), Dash));
    for (const auto& [index, row] : talents_)
        if (row) row->Flush();
}

void UIGuildGuardianPanel::FlushExp() {
    const bool hatched = Guardian()->get_HasHatch();
    // The hatched text is a format that takes a value, while the other is used as it stands.
    SetText(exp_, hatched ? FormatConfigText(Text(ExpKey), Dash) : Text(ExpNotHatchedKey));
    if (expBar_) expBar_->set_value(hatched ? 1.0f / 3.0f : 0.2f);
    SetText(expNum_, FormatConfigText(Text(ExpNumKey), Dash, Dash));
}

void UIGuildGuardianPanel::FlushFeed() {
    // The map key is the number of the kind, so it is cast back for the row. TweenFeed follows
    // with the same toggling as after a click, using the current selection.
    for (const auto& [kind, row] : feeds_)
        if (row) row->Flush(static_cast<GuildGuardianFeed>(kind));
    TweenFeed();
}

void UIGuildGuardianPanel::FlushDailyAddtion() {
    // The first label takes the addition level from the manager, and the loop therefore starts at
    // 1. DailyKeys and daily_ go together by position.
    SetText(daily_[0], FormatConfigText(Text(DailyKeys[0]), Guardian()->get_DailyAdditionLv()));
    for (std::size_t i = 1; i < daily_.size(); ++i) SetText(daily_[i], FormatConfigText(Text(DailyKeys[i]), Dash));
}

void UIGuildGuardianPanel::FlushExchange() {
    const bool hatched = Guardian()->get_HasHatch();
    guildpanel::SetActive(exchangeButton_.get(), hatched);
    if (hatched) SetText(exchangeLabel_, Dash);
    // The note is hidden in both states; only the button and its label depend on hatching.
    ShowLabel(exchangeNote_, false);
}

void UIGuildGuardianPanel::FlushSkill() {
    const bool hatched = Guardian()->get_HasHatch();
    // Both grids are switched before the return, so neither stays visible for an unhatched
    // guardian.
    ShowObject(firstSkills_, hatched);
    ShowObject(secondSkills_, hatched);
    if (!hatched) return;
    for (const auto& [index, row] : skills_)
        if (row) row->Flush();
}

void UIGuildGuardianPanel::TweenFeed() {
    UIGuardianFeed* f0 = feedRow(GuildGuardianFeed::Normal);
    UIGuardianFeed* f1 = feedRow(GuildGuardianFeed::Money);
    // Moving one row involves the other, so nothing moves unless both are there.
    if (!f0 || !f1) return;
    // Both states are read before any tween starts, so the decisions below rest on the same
    // moment.
    const bool unfold0 = f0->IsUnfold, unfold1 = f1->IsUnfold;
    // With full experience and no hatching yet, both rows may be folded at once and the hint takes
    // the free place. The selected row toggles, the other folds, and the hint moves against the
    // selected one. If row 0 is folded, a click unfolds it and plays the hint backward; the next
    // click folds it and plays the hint forward.
    if (Guardian()->IsGuardianExpFull() && !Guardian()->get_HasHatch()) {
        guildpanel::SetActive(hint_.get(), true);
        switch (selectedFeed_) {
            case 0:
                f0->PlayTween(!unfold0);
                f1->PlayTween(false);
                TweenFeedHint(unfold0);
                break;
            case 1:
                f0->PlayTween(false);
                f1->PlayTween(!unfold1);
                TweenFeedHint(unfold1);
                break;
            case NoneSelected:
                f0->PlayTween(false);
                f1->PlayTween(false);
                TweenFeedHint(true);
                break;
            default:
                // An unexpected selection is logged and the rows keep their present state.
                engine::Debug::LogError("UIGuildGuardianPanel: unknown feeding kind " + std::to_string(selectedFeed_));
        }
        return;
    }
    // Otherwise there is no hint, and the two rows move in opposite directions. If row 0 is
    // folded, it unfolds and row 1 folds; if row 0 is unfolded, it folds and row 1 opens. No
    // selection is handled like row 0.
    guildpanel::SetActive(hint_.get(), false);
    switch (selectedFeed_) {
        case NoneSelected:
        case 0:
            f0->PlayTween(!unfold0);
            f1->PlayTween(unfold0);
            break;
        case 1:
            f1->PlayTween(!unfold1);
            f0->PlayTween(unfold1);
            break;
        default:
            engine::Debug::LogError("UIGuildGuardianPanel: unknown feeding kind " + std::to_string(selectedFeed_));
    }
}

void UIGuildGuardianPanel::TweenFeedHint(bool forward) {
    engine::GameObject* hint = hint_.get();
    if (!hint) return;
    // Passing true reaches tweeners on inactive children too, so parts of the hint that are
    // switched off are also played.
    for (UITweener* tween : hint->GetComponentsInChildren<UITweener>(true)) tween->Play(forward);
}

void UIGuildGuardianPanel::OnFeedClickEvent(const ClientEvent& e) {
    GuildGuardianFeed kind = GuildGuardianFeed::Normal;
    // An event without a readable kind keeps the earlier selection, but the rows are still toggled
    // by it.
    if (e.GetParameter(0, kind)) selectedFeed_ = static_cast<std::uint8_t>(kind);
    TweenFeed();
}

void UIGuildGuardianPanel::OnCloseBtnClick() { guildpanel::ShowPanel(PanelName, false); }

}  // namespace zt
