/*
 * Builds the marriage windows as prefab trees for tests, taking node paths from the panel classes'
 * own constants so that a changed path carries over to the test prefab. Each public function
 * creates a PrefabBuilder, puts UIPanel on the root, fills in nodes through PrefabNodePaths, adds
 * the panel script to the root last and hands ownership to the caller. The marriage and divorce
 * confirmations share ConfirmPanelPrefab and differ in the callback they pass. Windows with a list
 * build one template row and reach its parts through a second PrefabNodePaths rooted at that row.
 */
#include "testing/MarryPanelBuilder.h"

#include <functional>
#include <string>

#include "features/social/CMarryHeadInfo.h"
#include "features/social/UIbreak_marry_panel.h"
#include "features/social/UIforce_break_panel.h"
#include "features/social/UImarry_affirm_panel.h"
#include "features/social/UImarry_award_panel.h"
#include "features/social/UImarry_buy_candy.h"
#include "features/social/UImarry_march.h"
#include "features/social/UImarry_panel.h"
#include "testing/PrefabParts.h"

namespace zt::testing {

namespace {

// Fills in one partner's head under a node the caller has already placed. The CMarryHeadInfo paths
// are relative to that node, which lets the same function serve both heads of a panel.
void Head(PrefabNode& head) {
    prefabparts::Label(head.Child(CMarryHeadInfo::NamePath));
    head.Child(CMarryHeadInfo::IconPath).Add("UIRenderTextureAtlasIcon");
    // The agreed mark gets no component; asking for the child is what brings the node into the
    // prefab.
    head.Child(CMarryHeadInfo::AgreedPath);
}

// Both confirmations and the forced-divorce panel pass their cost text through here, so a change
// to the 400 by 40 box reaches three prefabs.
void RichLabel(PrefabNode& node) { node.Add("NewUIRichLabel").Set("mWidth", 400).Set("mHeight", 40); }

}  // namespace

// The parts both confirmations share, with `extra` for the panel's own,
// and the panel script `script`.
static std::unique_ptr<PrefabBuilder> ConfirmPanelPrefab(const char* name, const char* script,
                                                         const std::function<void(PrefabNodePaths&)>& extra) {
    using P = MarryConfirmPanel;
    auto prefab = std::make_unique<PrefabBuilder>(name);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths paths(root);
    paths.At(P::MainPath).Add("TweenScale").Set("duration", 0.3f);
    // The heads are numbered from zero: HeadPrefix followed by 0, then by 1. The panel class has
    // to look them up with the same numbering.
    for (int i = 0; i < 2; ++i) Head(paths.At(std::string(P::HeadPrefix) + std::to_string(i)));
    prefabparts::Button(paths.At(P::AgreeButtonPath));
    prefabparts::Label(paths.At(P::ButtonLabelPath));
    paths.At(P::CostPath);
    RichLabel(paths.At(P::CostTextPath));
    prefabparts::Button(paths.At(P::ClosePath));
    // Runs when the shared nodes exist and the script does not yet, so a callback can add nodes of
    // its own or extend the shared ones. It is called within this function and not kept, so its
    // captures need not outlive the call.
    extra(paths);
    root.Add(script);
    return prefab;
}

std::unique_ptr<PrefabBuilder> MarryAffirmPanelPrefab() {
    return ConfirmPanelPrefab(UImarry_affirm_panel::PanelName, "UImarry_affirm_panel", [](PrefabNodePaths& paths) {
        paths.At(UImarry_affirm_panel::RingPath).Add("UIItemNormalScr");
    });
}

std::unique_ptr<PrefabBuilder> BreakMarryPanelPrefab() {
    return ConfirmPanelPrefab(UIbreak_marry_panel::PanelName, "UIbreak_marry_panel", [](PrefabNodePaths& paths) {
        prefabparts::Label(paths.At(UIbreak_marry_panel::TipPath));
    });
}

// Stands apart from ConfirmPanelPrefab because the tree differs: the main group has no TweenScale,
// no CostPath node is requested, and an item slot and a tip are added. A change to the parts the
// confirmations share has to be repeated here by hand.
std::unique_ptr<PrefabBuilder> ForceBreakPanelPrefab() {
    using P = UIforce_break_panel;
    auto prefab = std::make_unique<PrefabBuilder>(P::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths paths(root);
    paths.At(P::MainPath);
    for (int i = 0; i < 2; ++i) Head(paths.At(std::string(P::HeadPrefix) + std::to_string(i)));
    prefabparts::Button(paths.At(P::AgreeButtonPath));
    prefabparts::Label(paths.At(P::ButtonLabelPath));
    RichLabel(paths.At(P::CostTextPath));
    paths.At(P::ItemPath).Add("UIItemNormalScr");
    prefabparts::Label(paths.At(P::TipPath));
    prefabparts::Button(paths.At(P::ClosePath));
    // PanelName serves twice in this function, as the prefab's name above and as the script
    // component here, so the constant has to match the script's component name as well.
    root.Add(P::PanelName);
    return prefab;
}

std::unique_ptr<PrefabBuilder> MarryMarchPanelPrefab() {
    using P = UImarry_march;
    auto prefab = std::make_unique<PrefabBuilder>(P::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths paths(root);
    prefabparts::Label(paths.At(P::TimePath));
    prefabparts::Button(paths.At(P::CandyPath));
    // Both components belong on one node. The second At with the same path therefore has to give
    // back the node the first one made.
    paths.At(P::PicturePath).Add("UITexture");
    paths.At(P::PicturePath).Add("UITextureController");
    paths.At(P::EmptyPath);
    prefabparts::Label(paths.At(P::CountPath));
    root.Add(P::PanelName);
    return prefab;
}

std::unique_ptr<PrefabBuilder> MarryCandyShopPrefab() {
    using P = UImarry_buy_candy;
    using R = UICandyItem;
    auto prefab = std::make_unique<PrefabBuilder>(P::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths paths(root);
    // The row comes before the list component because itemTemplate needs an existing node to point
    // at. The reference is used again after more nodes have been added, so it relies on the
    // builder keeping nodes in place while the tree grows.
    PrefabNode& row = paths.At(P::RowPath);
    paths.At(P::ListPath).Add("UIListView").Set("itemTemplate", row).Set("maxInstance", 10).Set("maxPerLine", 1);
    // The row node is itself the button here, while the gift and activity rows get theirs at a
    // separate ButtonPath.
    prefabparts::Button(row);
    PrefabNodePaths rowPaths(row);
    rowPaths.At(R::PicturePath).Add("UITexture");
    rowPaths.At(R::PicturePath).Add("UITextureController");
    prefabparts::Label(rowPaths.At(R::NamePath));
    rowPaths.At(R::SelectedPath);
    rowPaths.At(R::CurrencyPath).Add("UISprite");
    prefabparts::Label(rowPaths.At(R::PricePath));
    prefabparts::Label(paths.At(P::CountPath));
    // The tween shares the node with the count label, so it scales that text and leaves the rest
    // of the window alone.
    paths.At(P::CountPath).Add("TweenScale").Set("duration", 0.2f);
    prefabparts::Label(paths.At(P::TotalPath));
    paths.At(P::CurrencyPath).Add("UISprite");
    for (const char* button : {P::AddPath, P::ReducePath, P::LeftPath, P::RightPath, P::BuyPath, P::ClosePath})
        prefabparts::Button(paths.At(button));
    root.Add(P::PanelName);
    return prefab;
}

std::unique_ptr<PrefabBuilder> MarryAwardPanelPrefab() {
    using P = UImarry_award_panel;
    using R = UIMarryGiftItem;
    auto prefab = std::make_unique<PrefabBuilder>(P::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths paths(root);
    for (const char* label : {P::TitlePath, P::DaysLabelPath, P::IntimacyLabelPath}) prefabparts::Label(paths.At(label));
    paths.At(P::LeftIconPath).Add("UIRenderTextureAtlasIcon");
    paths.At(P::RightIconPath).Add("UIRenderTextureAtlasIcon");
    paths.At(P::ProgressPath).Add("UIProgressBar");
    PrefabNode& row = paths.At(P::RowPath);
    // The list refers to the row while the row is still bare. Its parts are added to the same node
    // afterwards, so the template is complete once the function returns.
    paths.At(P::ListPath).Add("UIListView").Set("itemTemplate", row).Set("maxInstance", 10).Set("maxPerLine", 1);
    PrefabNodePaths rowPaths(row);
    rowPaths.At(R::SlotPath).Add("UIItemNormalScr");
    for (const char* label : {R::RewardPath, R::DesPath, R::ButtonLabelPath, R::StatusLabelPath})
        prefabparts::Label(rowPaths.At(label));
    rowPaths.At(R::RedPath);
    prefabparts::Button(rowPaths.At(R::ButtonPath));
    rowPaths.At(R::StatusPath);
    prefabparts::Button(paths.At(P::ClosePath));
    root.Add(P::PanelName);
    return prefab;
}

std::unique_ptr<PrefabBuilder> MarryMainPanelPrefab() {
    using P = UImarry_panel;
    using R = UIMarryActivityItem;
    auto prefab = std::make_unique<PrefabBuilder>(P::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths paths(root);
    // The single view and the couple's two views are built together, so one prefab serves both
    // states and a test can move between them without another build.
    for (const char* view : {P::SingleAvatarPath, P::LeftAvatarPath, P::RightAvatarPath}) paths.At(view).Add("ZtUIAvatar");
    for (const char* label : {P::SingleNamePath, P::LeftNamePath, P::RightNamePath, P::DatePath, P::TogetherPath,
                              P::IntimacyPath})
        prefabparts::Label(paths.At(label));
    paths.At(P::LeftTypePath).Add("UISprite");
    paths.At(P::RightTypePath).Add("UISprite");
    for (const char* button : {P::MatchmakerButtonPath, P::ClosePath, P::RulePath}) prefabparts::Button(paths.At(button));
    PrefabNode& row = paths.At(P::RowPath);
    paths.At(P::ListPath).Add("UIListView").Set("itemTemplate", row).Set("maxInstance", 10).Set("maxPerLine", 1);
    PrefabNodePaths rowPaths(row);
    rowPaths.At(R::IconPath).Add("UISprite");
    for (const char* label : {R::NamePath, R::DesPath, R::ButtonLabelPath}) prefabparts::Label(rowPaths.At(label));
    prefabparts::Button(rowPaths.At(R::ButtonPath));
    rowPaths.At(R::RedPath);
    root.Add("UImarry_panel");
    return prefab;
}

}  // namespace zt::testing
