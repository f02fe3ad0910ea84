/*
 * Builds the guild side windows as prefabs in code, for use by tests. Each builder keeps one
 * order: it names the prefab, puts a UIPanel on the root, makes the nodes below it through
 * PrefabNodePaths and adds the window's script to the root last. Nearly all node paths are
 * constants of the window classes, so a path changed there changes here too, while a newly
 * introduced path has to be added here by hand. Rows get a PrefabNodePaths of their own, which
 * makes the row class's paths relative to the row. The caller owns the returned builder, and
 * nothing is shared between calls.
 */
#include "testing/GuildSidePanelBuilder.h"

#include <string>
#include <vector>

#include "core/ConfigTextFormat.h"
#include "features/guild/panels/UICountdownPanel.h"
#include "features/growth/attributes/PropertyItem.h"
#include "features/guild/AddtionProItem.h"
#include "features/guild/panels/GuildApplyDetailPanel.h"
#include "features/guild/panels/UIGuildApplyLicencePanel.h"
#include "features/guild/panels/UIGuildBossPanel.h"
#include "features/guild/panels/UIGuildCardPanel.h"
#include "features/guild/panels/UIGuildCreatePanel.h"
#include "features/guild/panels/UIGuildInvitePanel.h"
#include "features/guild/panels/UIGuildGuardianPanel.h"
#include "features/guild/panels/UIGuildModifyDecalaraPanel.h"
#include "features/guild/panels/UIGuildTerritoryPanel.h"
#include "features/guild/panels/UIGuildTotemPanel.h"
#include "features/guild/panels/UIGuildJiJianTaiPanel.h"
#include "features/guild/panels/UIGuildJunTianDianPanel.h"
#include "features/guild/panels/UIflushtime_panel.h"
#include "testing/PrefabParts.h"

namespace zt::testing {

namespace {

// Gives the rich label an explicit size of 400 by 40, so the node has an area before any text is
// set.
void RichLabel(PrefabNode& node) { node.Add("NewUIRichLabel").Set("mWidth", 400).Set("mHeight", 40); }

// A list view whose row template carries `row`'s script.
PrefabNode& List(PrefabNodePaths& paths, const char* listPath, const char* rowPath, const char* row) {
    // This reference is used again after a further At call and is then handed to the caller, so
    // nodes have to keep their place in memory while the tree grows. Callers wrap the result in
    // PrefabNodePaths to add the row's own children.
    PrefabNode& templ = paths.At(rowPath);
    prefabparts::Button(templ);
    templ.Add(row);
    // The template is passed as the node itself and not as a path, so the list view does not
    // depend on where rowPath lies. One entry per line makes the list a single column.
    paths.At(listPath).Add("UIListView").Set("itemTemplate", templ).Set("maxInstance", 10).Set("maxPerLine", 1);
    return templ;
}

}  // namespace

// Some paths are asked for more than once, such as the name picture and the call button, to put a
// further component on the same node. That counts on At returning the node it made before.
std::unique_ptr<PrefabBuilder> GuildBossPanelPrefab() {
    using P = UIGuildBossPanel;
    using R = UIGuildBossItem;
    auto prefab = std::make_unique<PrefabBuilder>(P::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths paths(root);
    paths.At(P::AvatarPath).Add("ZtUIAvatar");
    paths.At(P::NamePicturePath).Add("UITexture");
    paths.At(P::NamePicturePath).Add("UITextureController");
    for (const char* label : {P::DescriptionPath, P::CallNumPath, P::AwardDescriptionPath})
        prefabparts::Label(paths.At(label));
    // The result is dropped because the call is made for the node alone: the path has to exist in
    // the prefab, but this builder puts no component on it. The other bare At calls in these
    // builders work the same way.
    paths.At(P::CostGroupPath);
    RichLabel(paths.At(P::CostLabelPath));
    // The slot paths come from one format string with the index filled in, counted from 0, so four
    // slots get the indices 0 to 3. Count and format both belong to the panel class, which keeps
    // the slots built here in step with it.
    for (int i = 0; i < P::AwardSlots; ++i) paths.At(FormatConfigText(P::AwardSlotFormat, i)).Add("UIItemNormalScr");
    PrefabNode& row = List(paths, P::ListPath, P::RowPath, "UIGuildBossItem");
    // From here on the row class's paths are resolved from the template and not from the window
    // root.
    PrefabNodePaths rowPaths(row);
    prefabparts::Label(rowPaths.At(R::NamePath));
    rowPaths.At(R::HighlightPath);
    for (const char* button : {P::CallButtonPath, P::GoButtonPath, P::ExitButtonPath, P::RulesButtonPath})
        prefabparts::Button(paths.At(button));
    // Goes onto a node that the shared helper has already dressed as a button; the other three
    // buttons get just what the helper gives.
    paths.At(P::CallButtonPath).Add("UIButton");
    paths.At(P::CurrencyPath);
    for (const char* extra : P::ExtraPaths) paths.At(extra);
    root.Add(P::PanelName);
    return prefab;
}

std::unique_ptr<PrefabBuilder> GuildCountdownPanelPrefab() {
    using P = UICountdownPanel;
    // The name is written out here and again where the script is added, not taken from a constant
    // of the panel class, so a rename has to touch both lines.
    auto prefab = std::make_unique<PrefabBuilder>("UICountdownPanel");
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths paths(root);
    prefabparts::Label(paths.At(P::DescribePath));
    prefabparts::Label(paths.At(P::TimePath));
    root.Add("UICountdownPanel");
    return prefab;
}

std::unique_ptr<PrefabBuilder> GuildFlushTimePanelPrefab() {
    using P = UIflushtime_panel;
    // As in the countdown strip, prefab and script names are two separate literals that have to
    // agree.
    auto prefab = std::make_unique<PrefabBuilder>("UIflushtime_panel");
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths paths(root);
    paths.At(P::RootPath);
    prefabparts::Label(paths.At(P::DescribePath));
    prefabparts::Label(paths.At(P::TimePath));
    root.Add("UIflushtime_panel");
    return prefab;
}

std::unique_ptr<PrefabBuilder> GuildJunTianDianPanelPrefab() {
    using P = UIGuildJunTianDianPanel;
    auto prefab = std::make_unique<PrefabBuilder>(P::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths paths(root);
    // Button parts and UITab sit on the same node. The loop follows the panel class's own array,
    // so the number of tabs is decided there and not here.
    for (const char* tab : P::TabPaths) {
        prefabparts::Button(paths.At(tab));
        paths.At(tab).Add("UITab");
    }
    paths.At(P::IconPath).Add("UISprite");
    for (const char* label : {P::NamePath, P::LevelPath, P::DescriptionPath, P::CurFunctionPath, P::NextFunctionPath,
                              P::ExpLabelPath, P::NeedLabelPath, P::CostLabelPath})
        prefabparts::Label(paths.At(label));
    paths.At(P::ExpBarPath).Add("UIProgressBar");
    paths.At(P::NeedGroupPath);
    for (const char* button : {P::CloseButtonPath, P::UpgradeButtonPath}) prefabparts::Button(paths.At(button));
    paths.At(P::TopLevelPath);
    paths.At(P::CurrencyPath);
    root.Add(P::PanelName);
    return prefab;
}

// Three classes supply the paths: the window for its own nodes, PropertyItem for the base row and
// AddtionProItem for the stage row. The row height is left to the caller, so a test can pick it
// and work out positions from a known number.
std::unique_ptr<PrefabBuilder> GuildJiJianTaiPanelPrefab(int rowHeight) {
    using P = UIGuildJiJianTaiPanel;
    using S = AddtionProItem;
    using R = PropertyItem;
    auto prefab = std::make_unique<PrefabBuilder>(P::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths paths(root);
    for (const char* button : {P::CloseButtonPath, P::DonateButtonPath}) prefabparts::Button(paths.At(button));
    paths.At(P::DonateSpritePath).Add("UISprite");
    paths.At(P::CurrencyPath);
    prefabparts::Label(paths.At(P::TitlePath));
    prefabparts::Label(paths.At(P::ContributionPath));
    // Two entries per line: five property rows, for example, would take three lines of 2, 2 and 1.
    paths.At(P::BaseGridPath).Add("UIGrid").Set("maxPerLine", 2);
    // Unlike the rows made through List, this one gets labels but neither button parts nor a row
    // script here.
    PrefabNodePaths row(paths.At(P::BaseRowPath));
    for (const char* label : {R::NamePath, R::LevelPath, R::ValuePath, R::NextValuePath, R::CapPath, R::CostPath})
        prefabparts::Label(row.At(label));
    // The height is carried by a sprite at a path of its own, not by the row template: a rowHeight
    // of 30 ends up as mHeight 30 on this node.
    paths.At(P::RowHeightPath).Add("UISprite").Set("mHeight", rowHeight);
    paths.At(P::StagesTablePath).Add("UITable");
    // The stage row holds a grid and an item template of its own, so one stage can repeat items
    // inside the outer table. Its paths start at the stage row.
    PrefabNodePaths stage(paths.At(P::StageRowPath));
    prefabparts::Label(stage.At(S::LabelPath));
    stage.At(S::GridPath).Add("UIGrid");
    stage.At(S::TemplatePath);
    root.Add(P::PanelName);
    return prefab;
}

std::unique_ptr<PrefabBuilder> GuildInvitePanelPrefab() {
    using P = UIGuildInvitePanel;
    using R = GuildInviteTemplate;
    auto prefab = std::make_unique<PrefabBuilder>(P::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths paths(root);
    // List has already put the button parts and the row script on the template, so what remains
    // for the builder is the row's children.
    PrefabNode& row = List(paths, P::ListPath, P::RowPath, "GuildInviteTemplate");
    PrefabNodePaths rowPaths(row);
    prefabparts::Label(rowPaths.At(R::NamePath));
    rowPaths.At(R::SelectPath);
    // A bare node in this window, whereas the licence window puts a label on its EmptyPath.
    paths.At(P::EmptyPath);
    for (const char* label : {P::NamePath, P::LevelPath, P::CountPath, P::ChairmanPath, P::PowerPath, P::NotePath})
        prefabparts::Label(paths.At(label));
    for (const char* button : {P::ChatButtonPath, P::AgreeButtonPath, P::IgnoreButtonPath, P::IgnoreAllButtonPath,
                               P::CloseButtonPath})
        prefabparts::Button(paths.At(button));
    root.Add(P::PanelName);
    return prefab;
}

std::unique_ptr<PrefabBuilder> GuildLicencePanelPrefab() {
    using P = UIGuildApplyLicencePanel;
    using R = UIGuildLicenceTemplate;
    auto prefab = std::make_unique<PrefabBuilder>(P::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths paths(root);
    PrefabNode& row = List(paths, P::ListPath, P::RowPath, "UIGuildLicenceTemplate");
    PrefabNodePaths rowPaths(row);
    // Icon and collider share the portrait node. The collider lets the picture take clicks of its
    // own, apart from the row around it.
    rowPaths.At(R::PortraitPath).Add("UIRenderTextureAtlasIcon");
    rowPaths.At(R::PortraitPath).Add("BoxCollider");
    for (const char* label : {R::NamePath, R::LevelPath, R::PowerPath}) prefabparts::Label(rowPaths.At(label));
    rowPaths.At(R::SelectPath);
    for (const char* button : {R::RefuseButtonPath, R::AgreeButtonPath}) prefabparts::Button(rowPaths.At(button));
    prefabparts::Label(paths.At(P::EmptyPath));
    for (const char* button : {P::CloseButtonPath, P::RefuseAllButtonPath}) prefabparts::Button(paths.At(button));
    root.Add(P::PanelName);
    return prefab;
}

// One builder serves six dialogs, chosen by comparing the name with each panel's PanelName. The
// branches make the inputs, labels and sprites at once but just collect button paths, which are
// turned into nodes together at the end. For the rename dialog, for instance, the list ends as the
// close button and RenameButtonPath, beside one input and one cost label.
std::unique_ptr<PrefabBuilder> GuildSmallDialogPrefab(const std::string& name) {
    auto prefab = std::make_unique<PrefabBuilder>(name);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths paths(root);
    // Makes a text field whose label and input sit on the same node: the label goes on first, and
    // the input's label field then points back at that node.
    auto input = [&](const char* path) {
        PrefabNode& node = paths.At(path);
        prefabparts::Label(node);
        node.Add("UIInput").Set("label", node);
    };
    const std::string create = UIGuildCreatePanel::PanelName, rename = UIGuildRenamePanel::PanelName,
                      declare = UIGuildModifyDecalaraPanel::PanelName, notice = UIGuildPublishAdPanel::PanelName;
    // The close button is common to all these dialogs, so the list starts with it under a literal
    // path.
    std::vector<const char*> buttons{"CloseBtn"};
    if (name == create) {
        buttons.push_back(UIGuildCreatePanel::CreateButtonPath);
        input(UIGuildCreatePanel::NameInputPath);
        prefabparts::Label(paths.At(UIGuildCreatePanel::CostLabelPath));
    } else if (name == rename) {
        buttons.push_back(UIGuildRenamePanel::RenameButtonPath);
        input(UIGuildRenamePanel::NameInputPath);
        prefabparts::Label(paths.At(UIGuildRenamePanel::CostLabelPath));
    } else if (name == declare) {
        buttons.push_back(UIGuildModifyDecalaraPanel::ConfirmButtonPath);
        input(UIGuildModifyDecalaraPanel::TextInputPath);
    } else if (name == notice) {
        buttons.push_back(UIGuildPublishAdPanel::ConfirmButtonPath);
        input(UIGuildPublishAdPanel::TextInputPath);
        paths.At(UIGuildPublishAdPanel::CostIconPath).Add("UISprite");
        prefabparts::Label(paths.At(UIGuildPublishAdPanel::CostLabelPath));
        prefabparts::Label(paths.At(UIGuildPublishAdPanel::NoteLabelPath));
    } else if (name == UIGuildCardPanel::PanelName) {
        // The card has no input and no cost label here, so two further buttons are its whole
        // branch.
        buttons.insert(buttons.end(), {UIGuildCardPanel::ChatButtonPath, UIGuildCardPanel::JoinButtonPath});
    } else {
        // The last branch takes every name not matched above, not the upload dialog's alone. A new
        // dialog therefore needs its own branch before this one, or it gets the upload buttons.
        buttons.insert(buttons.end(), {UIGuildUploadImagePanel::UploadButtonPath, UIGuildUploadImagePanel::ConfirmButtonPath});
    }
    for (const char* button : buttons) prefabparts::Button(paths.At(button));
    // The same string names the prefab and selects the script, so the name passed in has to be
    // that of a registered script.
    root.Add(name);
    return prefab;
}

std::unique_ptr<PrefabBuilder> GuildTerritoryPanelPrefab() {
    using P = UIGuildTerritoryPanel;
    using R = UIGuildTerritoryTemplate;
    auto prefab = std::make_unique<PrefabBuilder>(P::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths paths(root);
    // The search field is built like the inputs of the small dialogs, with label and input on one
    // node and the input pointing at itself for its label.
    PrefabNode& input = paths.At(P::KeywordPath);
    prefabparts::Label(input);
    input.Add("UIInput").Set("label", input);
    prefabparts::Label(paths.At(P::NoResultPath));
    for (const char* button : {P::CloseButtonPath, P::SearchButtonPath, P::ClearButtonPath, P::CreateButtonPath})
        prefabparts::Button(paths.At(button));
    PrefabNode& row = List(paths, P::ListPath, P::RowPath, "UIGuildTerritoryTemplate");
    PrefabNodePaths rowPaths(row);
    rowPaths.At(R::IconPath).Add("UISprite");
    for (const char* label : {R::NamePath, R::LevelPath, R::CountPath, R::MinLevelPath, R::ExtraPath})
        prefabparts::Label(rowPaths.At(label));
    prefabparts::Button(rowPaths.At(R::EnterButtonPath));
    root.Add(P::PanelName);
    return prefab;
}

std::unique_ptr<PrefabBuilder> GuildTotemPanelPrefab() {
    using P = UIGuildTotemPanel;
    auto prefab = std::make_unique<PrefabBuilder>(P::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths paths(root);
    paths.At(P::IconPath).Add("UISprite");
    // The list is left as a bare node, with neither a list view nor a row template.
    paths.At(P::ListPath);
    prefabparts::Label(paths.At(P::LabelPath));
    for (const char* button : {P::CloseButtonPath, P::CustomizeButtonPath, P::ConfirmButtonPath})
        prefabparts::Button(paths.At(button));
    root.Add(P::PanelName);
    return prefab;
}

// The value feedSeconds sets the length of both tweens below, so a test can shorten the opening of
// the feeding row and of the hint together.
std::unique_ptr<PrefabBuilder> GuildGuardianPanelPrefab(float feedSeconds) {
    using P = UIGuildGuardianPanel;
    using F = UIGuardianFeed;
    auto prefab = std::make_unique<PrefabBuilder>(P::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths paths(root);
    for (const char* label : {P::NotHatchedPath, P::InfoPath, P::TalentLabelPath, P::TalentDesPath, P::ExpPath,
                              P::ExpNumPath, P::HintLabelPath, P::ExchangeLabelPath, P::ExchangeNotePath})
        prefabparts::Label(paths.At(label));
    for (const char* label : P::DailyPaths) prefabparts::Label(paths.At(label));
    paths.At(P::HatchedPath);
    for (const char* button : {P::CloseButtonPath, P::DailyButtonPath, P::RecordButtonPath, P::BgButtonPath,
                               P::ExchangeButtonPath})
        prefabparts::Button(paths.At(button));
    paths.At(P::TalentTablePath).Add("UITable");
    paths.At(P::TalentTemplatePath).Add("UIItemNormalScr");
    paths.At(P::ExpBarPath).Add("UIProgressBar");
    paths.At(P::FeedTablePath).Add("UITable");
    // The feeding row is a template with paths of its own, resolved from the row by this second
    // PrefabNodePaths.
    PrefabNodePaths feed(paths.At(P::FeedTemplatePath));
    for (const char* label : {F::TitlePath, F::ContributePath, F::FeedLabelPath}) prefabparts::Label(feed.At(label));
    for (const char* label : F::LinePaths) prefabparts::Label(feed.At(label));
    prefabparts::Button(feed.At(F::FeedButtonPath));
    PrefabNode& bg = feed.At(F::BackgroundPath);
    // Starts the background flat, with a height scale of 0, equal to the tween's starting value.
    // The row therefore looks shut at first and does not jump when the tween begins.
    bg.Scale(engine::Vector3(1.0f, 0.0f, 1.0f));
    prefabparts::Button(bg);
    // Only y changes, from 0 to 1 over feedSeconds, so the background opens vertically at full
    // width. With ignoreTimeScale false the tween follows the game's time scale and slows or stops
    // with it.
    bg.Add("TweenScale", false)
        .Set("from", engine::Vector3(1.0f, 0.0f, 1.0f))
        .Set("to", engine::Vector3::one())
        .Set("duration", feedSeconds)
        .Set("ignoreTimeScale", false);
    // Uses the same start, end and duration as the feeding row, so the two open at the same pace.
    // The node's own scale is not set here, unlike the background's.
    paths.At(P::HintPath)
        .Add("TweenScale", false)
        .Set("from", engine::Vector3(1.0f, 0.0f, 1.0f))
        .Set("to", engine::Vector3::one())
        .Set("duration", feedSeconds)
        .Set("ignoreTimeScale", false);
    for (const char* grid : {P::FirstSkillGridPath, P::SecondSkillGridPath}) paths.At(grid).Add("UIGrid");
    paths.At(P::SkillTemplatePath).Add("UIItemNormalScr");
    root.Add(P::PanelName);
    return prefab;
}

}  // namespace zt::testing
