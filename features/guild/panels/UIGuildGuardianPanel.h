/*
 * Shows a guild's guardian in a window made of repeated rows, with one small component class for a
 * feeding kind, one for a talent and one for a skill. The window names its widgets by path
 * constants, keeps the rows in maps keyed by int and redraws through Flush each time it is shown.
 * A tap on a feeding row travels as a client event, so the row class needs no pointer to the
 * window. The window keeps the selected feeding row as one small number, while each row carries
 * its own unfold flag.
 */
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "features/guild/GuildController.h"
#include "features/guild/GuildGuardianMgr.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

// Forward declarations are enough here because the classes below hold these widgets only through
// pointers and Refs. A source file that calls their methods has to include the full headers.
class UIGrid;
class UIItemNormalScr;
class UILabel;
class UIProgressBar;
class UISprite;
class UITable;
class UITweener;

// One feeding kind of the guardian window: its title, contribution and
// lines, the feed button, and the background whose tap folds or unfolds
// the row (client event 8300, delivered on the next update).
class UIGuardianFeed : public engine::MonoBehaviour {
public:
    static constexpr const char* TitlePath = "Title";
    static constexpr const char* ContributePath = "Contribute";
    // Line i sits under "Line<i>", 0 to 4.
    static constexpr std::array<const char*, 5> LinePaths{"Line0", "Line1", "Line2", "Line3", "Line4"};
    static constexpr const char* FeedButtonPath = "FeedBtn";
    // The slash steps down one level in the object tree, so this label is a child of the feed
    // button. Renaming the button in the prefab breaks both paths.
    static constexpr const char* FeedLabelPath = "FeedBtn/Label";
    static constexpr const char* BackgroundPath = "Bg";
    static constexpr int EventFeedClick = 8300;
    // Static texts of group 0.
    static constexpr const char* NormalKey = "GuardianFeedNormal";
    static constexpr const char* MoneyKey = "GuardianFeedMoney";
    static constexpr const char* NameSuffix = "";
    static constexpr const char* TitleKey = "GuardianFeedTitle";
    static constexpr const char* ContributeKey = "GuardianFeedContribute";
    static constexpr const char* LineKey = "GuardianFeedLine";
    static constexpr const char* WordKey = "GuardianFeedWord";

    void Awake() override;
    // One row class serves the different feeding kinds, so the kind is passed in here, whereas the
    // talent and skill rows are flushed without an argument.
    void Flush(GuildGuardianFeed kind);
    void PlayTween(bool forward);
    void OnBtnFeed() {}
    void OnSprBgClick();

    // A new row counts as folded until this is set.
    bool IsUnfold = false;
    // Returns Normal on a row whose kind was never set, because that is the field's initial value.
    // The result alone therefore does not show that the row has been filled.
    GuildGuardianFeed kind() const { return kind_; }
    UILabel* titleLabel() const { return title_; }

private:
    void OnFirstTweenFinished();

    GuildGuardianFeed kind_ = GuildGuardianFeed::Normal;
    UILabel* title_ = nullptr;
    UILabel* contribute_ = nullptr;
    // The empty braces set the five pointers to null; without them the elements would start with
    // indeterminate values. The array has the same length as LinePaths, so one index can serve
    // both.
    std::array<UILabel*, 5> lines_{};
    UILabel* feedLabel_ = nullptr;
    UISprite* background_ = nullptr;
    std::vector<engine::Ref<UITweener>> tweeners_;
};

// One talent of the guardian window: its item slot.
class UIGuardianTalentItem : public engine::MonoBehaviour {
public:
    static constexpr int EventPrompt = 107;
    void Awake() override;
    void Flush();
    void OnClickTalent();

private:
    UIItemNormalScr* slot_ = nullptr;
};

// One skill of the guardian window: its item slot.
class UIGuardianSkillItem : public engine::MonoBehaviour {
public:
    void Awake() override;
    void Flush();

private:
    UIItemNormalScr* slot_ = nullptr;
};

// The guild guardian window: whether it has hatched, its talents, growth,
// feeding rows, daily addition, exchange and skills. No data source fills
// the guardian yet, so it shows the not-hatched state, with "--" wherever a
// value would stand; tapping a feeding row folds or unfolds it.
class UIGuildGuardianPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = GuildController::GuardianPanelName;
    // The largest value a std::uint8_t can hold, kept apart from the feeding kinds. A kind must
    // therefore stay below 255, and a stored selection has to be compared with this before it is
    // treated as a kind.
    static constexpr std::uint8_t NoneSelected = 255;
    static constexpr const char* Placeholder = "--";
    static constexpr const char* NotHatchedPath = "Info/NotHatched";
    static constexpr const char* InfoPath = "Info/Info";
    static constexpr const char* HatchedPath = "Info/Hatched";
    static constexpr const char* CloseButtonPath = "CloseBtn";
    static constexpr const char* TalentLabelPath = "Talent/Label";
    static constexpr const char* TalentTablePath = "Talent/Table";
    // The template is itself a child of the table it is copied into, so code that clears or counts
    // the table's children has to leave it out. The feeding rows are arranged in the same way.
    static constexpr const char* TalentTemplatePath = "Talent/Table/Item";
    static constexpr const char* TalentDesPath = "Talent/Des";
    static constexpr const char* ExpPath = "Growth/Exp";
    static constexpr const char* ExpNumPath = "Growth/ExpNum";
    static constexpr const char* ExpBarPath = "Growth/ExpBar";
    static constexpr const char* FeedTablePath = "Growth/FeedTable";
    static constexpr const char* FeedTemplatePath = "Growth/FeedTable/Item";
    static constexpr const char* HintPath = "Growth/Hint";
    static constexpr const char* HintLabelPath = "Growth/Hint/Label";
    static constexpr std::array<const char*, 4> DailyPaths{"Growth/Daily0", "Growth/Daily1", "Growth/Daily2",
                                                           "Growth/Daily3"};
    static constexpr const char* DailyButtonPath = "Growth/DailyBtn";
    static constexpr const char* RecordButtonPath = "Growth/RecordBtn";
    static constexpr const char* BgButtonPath = "Growth/BgBtn";
    static constexpr const char* ExchangeButtonPath = "Growth/ExchangeBtn";
    static constexpr const char* ExchangeLabelPath = "Growth/ExchangeBtn/Label";
    static constexpr const char* ExchangeNotePath = "Growth/ExchangeNote";
    static constexpr const char* FirstSkillGridPath = "Growth/Skills1";
    static constexpr const char* SecondSkillGridPath = "Growth/Skills2";
    // Unlike the talent and feeding templates, this one lies outside both skill grids, so a single
    // template can serve the two of them.
    static constexpr const char* SkillTemplatePath = "Growth/SkillItem";
    // Static texts of group 0.
    static constexpr const char* NotHatchedKey = "GuardianNotHatched";
    static constexpr const char* NotHatchedInfoKey = "GuardianNotHatchedInfo";
    static constexpr const char* TalentDesKey = "GuardianTalentDes";
    static constexpr const char* ExpKey = "GuardianExp";
    static constexpr const char* ExpNotHatchedKey = "GuardianExpNotHatched";
    static constexpr const char* ExpNumKey = "GuardianExpNum";
    static constexpr const char* HintKey = "GuardianFeedHint";
    // Runs parallel to DailyPaths and daily_: index 2, for example, pairs GuardianDaily2 with
    // Growth/Daily2. Adding a line means extending the three arrays together.
    static constexpr std::array<const char*, 4> DailyKeys{"GuardianDailyLv", "GuardianDaily1", "GuardianDaily2",
                                                          "GuardianDaily3"};

    void Awake() override;
    // Redrawing on each show picks up whatever changed while the window was hidden.
    void OnShow() override { Flush(); }
    void OnRegisterEvent() override;

    void Flush();
    void FlushGuardianInfo();
    void FlushTalent();
    void FlushExp();
    void FlushFeed();
    void FlushDailyAddtion();
    void FlushExchange();
    void FlushSkill();
    void TweenFeed();
    void TweenFeedHint(bool forward);
    void OnFeedClickEvent(const ClientEvent& e);
    void OnCloseBtnClick();
    void OnBtnGetDailyAddtion() {}
    void OnBtnRecord() {}
    void OnBtnBg() {}
    void OnBtnExchange() {}

    std::uint8_t selectedFeed() const { return selectedFeed_; }
    // The rows are keyed by int, so the kind has to be converted for the lookup. As a const method
    // it cannot use operator[] on the map, which would insert an empty entry for an absent kind.
    UIGuardianFeed* feedRow(GuildGuardianFeed kind) const;
    // Counts the entries of the map, not the objects their Refs point to.
    int talentRows() const { return static_cast<int>(talents_.size()); }
    int skillRows() const { return static_cast<int>(skills_.size()); }

private:
    void BuildTalents();
    void BuildGrowth();
    void BuildSkills();

    // Holds either a feeding kind or NoneSelected, and starts with no row selected.
    std::uint8_t selectedFeed_ = NoneSelected;
    // A std::map iterates in ascending key order, so walking the rows does not depend on the order
    // in which they were added.
    std::map<int, engine::Ref<UIGuardianTalentItem>> talents_;
    std::map<int, engine::Ref<UIGuardianFeed>> feeds_;
    std::map<int, engine::Ref<UIGuardianSkillItem>> skills_;
    UILabel *notHatched_ = nullptr, *info_ = nullptr, *talentLabel_ = nullptr, *talentDes_ = nullptr, *exp_ = nullptr,
            *expNum_ = nullptr, *exchangeLabel_ = nullptr, *exchangeNote_ = nullptr;
    std::array<UILabel*, 4> daily_{};
    engine::Ref<engine::GameObject> hatched_, hint_, exchangeButton_;
    UITable* talentTable_ = nullptr;
    UITable* feedTable_ = nullptr;
    UIProgressBar* expBar_ = nullptr;
    UIGrid* firstSkills_ = nullptr;
    UIGrid* secondSkills_ = nullptr;
};

}  // namespace zt
