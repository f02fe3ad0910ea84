/*
 * Builds head-up bars and the panel that holds them as prefab nodes. Bar makes one child per
 * widget, keeps the component handles and hands them to the UIHeadInfo script in one chain of Set
 * calls, so the widgets have to exist before the script is added. The Panel that takes a node
 * calls Bar for each template and passes the returned handles on as a list, and the other Panel
 * wraps that in a prefab of its own.
 */
#include "testing/HeadBarBuilder.h"

#include <string>
#include <vector>


namespace zt::testing {

PrefabComponentHandle HeadBarBuilder::Bar(PrefabNode& bar) {
    auto label = [&](const char* name) {
        PrefabNode& node = bar.Child(name);
        return node.Add("UILabel").Set("mWidth", 200).Set("mHeight", 20);
    };
    // Marks and flags start hidden; the bar shows those its entity has.
    auto sprite = [&](const char* name) { return bar.Child(name).Active(false).Add("UISprite"); };
    const auto nameLabel = label("nameLabel");
    PrefabNode& campNode = bar.Child("campGuildLabel");
    campNode.Position(engine::Vector3(0, -20, 0));
    const auto campLabel = campNode.Add("UILabel").Set("mWidth", 200).Set("mHeight", 20);
    const auto hpBar = bar.Child("hpBar").Add("UIProgressBar");
    // Trail and back share TrailWidth, so a full trail covers its back exactly.
    const auto trail = bar.Child("hpTrail").Add("UIWidget").Set("mWidth", TrailWidth).Set("mHeight", 8);
    const auto trailBack = bar.Child("hpTrailBack").Add("UIWidget").Set("mWidth", TrailWidth).Set("mHeight", 8);
    const auto quality = sprite("qualityMark");
    const auto state = sprite("stateMark");
    const auto starSign = sprite("starSignIcon");
    const auto campFlag = sprite("campFlag");
    PrefabNode& titleNode = bar.Child("titleIcon");
    // The title sits 30 above the bar's origin, while the camp line sits 20 below it.
    titleNode.Position(engine::Vector3(0, 30, 0));
    const auto titleIcon = titleNode.Add("UISprite");
    const auto titleLabel = label("titleLabel");
    bar.Child("WildBossEffect").Add("UIParticleController");
    bar.Child("WildBossEffect2").Add("UIParticleController");
    return bar.Add("UIHeadInfo")
        .Set("hpBar", hpBar)
        .Set("nameLabel", nameLabel)
        .Set("campGuildLabel", campLabel)
        .Set("qualityMark", quality)
        .Set("stateMark", state)
        .Set("starSignIcon", starSign)
        .Set("campFlag", campFlag)
        .Set("titleIcon", titleIcon)
        .Set("titleLabel", titleLabel)
        .Set("hpTrail", trail)
        .Set("hpTrailBack", trailBack);
}

PrefabComponentHandle HeadBarBuilder::Panel(PrefabNode& panel, int templateCount) {
    PrefabNode& hidden = panel.Child("Hidden");
    std::vector<PrefabValue> templates;
    // Templates are named from 0, so a count of 3 gives HeadInfo0 to HeadInfo2 in list order. A
    // count of 0 leaves the list empty.
    for (int i = 0; i < templateCount; ++i) templates.emplace_back(Bar(hidden.Child("HeadInfo" + std::to_string(i))));
    return panel.Add("UIHeadPanel").Set("templates", PrefabValue::List(templates));
}

std::unique_ptr<PrefabBuilder> HeadBarBuilder::Panel(int templateCount) {
    auto panel = std::make_unique<PrefabBuilder>("UIHeadPanel");
    Panel(panel->root(), templateCount);
    return panel;
}

}  // namespace zt::testing
