/*
 * Prepares the two things a HUD test needs: configuration tables and an object tree.
 * HudDataSet::Write encodes its rows field by field into messages, packs them into one container
 * file and then has XmlConfigManager initialise itself. HudBuilder creates the HUD root with its
 * named children, three button bars and the wiring between them. The two halves share no state; a
 * test that needs its own tables has to write them before anything reads the configuration.
 */
#include "testing/HudBuilder.h"

#include "combat/ui/UISkillbarView.h"
#include "config/BinaryFileConfigManager.h"
#include "config/XmlConfigManager.h"
#include "features/chat/CHudChatPanel.h"
#include "features/items/CMiniUseItempanel.h"
#include "features/tasks/CTaskTeamPanel.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISprite.h"
#include "resources/update/HotfixManager.h"
#include "testing/ConfigContainerWriter.h"
#include "ui/controls/UIHintTips.h"
#include "ui/hud/CHudButtonsPanel.h"
#include "ui/hud/CHudTopLeftPanel.h"
#include "ui/hud/ConfPanelHudDataEx.h"
#include "ui/hud/DemoUIPlayerInfo.h"
#include "testing/ChatWindowBuilder.h"
#include "ui/hud/HudButton.h"
#include "ui/hud/UIHudPanel.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "world/map/UIMainMapPanel.h"

namespace zt::testing {

namespace {

// Encodes one panel row; Write uses it for the normal rows and for the rows listed by type, so
// both have the same layout.
RowMessage PanelRow(const HudDataSet::Panel& p) {
    return RowMessage().String(1, p.name).Int32(2, p.group).Bool(3, p.start);
}

// Passing false keeps the child's local transform as it is when the parent is set, instead of
// recalculating it to hold its world position.
engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

UIHudButton* MakeButtonTemplate(engine::GameObject* parent) {
    engine::GameObject* go = Child(parent, "ButtonTemplate");
    auto* button = go->AddComponent<UIHudButton>();
    button->button = go->AddComponent<UIButton>();
    button->nameLabel = Child(go, "Name")->AddComponent<UILabel>();
    button->freshLabel = Child(go, "Fresh")->AddComponent<UILabel>();
    engine::GameObject* iconRoot = Child(go, "IconRoot");
    button->iconRoot = iconRoot;
    button->iconSprite = Child(iconRoot, "Icon")->AddComponent<UISprite>();
    button->redPoint = Child(go, "RedPoint");
    // Switched off once it is wired, so the template itself is not shown as a button.
    go->SetActive(false);
    return button;
}

}  // namespace

void HudDataSet::Write() const {
    RowMessage panels;
    panels.String(1, ConfPanelHudDataEx::EntityName);
    for (const Panel& p : normal) panels.Message(11, PanelRow(p));
    for (const auto& [type, rows] : types) {
        RowMessage info;
        info.Int32(1, type);
        for (const Panel& p : rows) info.Message(2, PanelRow(p));
        panels.Message(12, info);
    }

    RowMessage orders;
    orders.String(1, ConfHudButtonsOrdersEx::EntityName);
    // Groups the bars by HUD type and then by bar number, both in ascending order whatever the
    // order of the input. If two bars share type and number, the later one replaces the earlier.
    // The pointers refer into the bars member, which this const method leaves unchanged.
    std::map<int, std::map<int, const Bar*>> byType;
    for (const Bar& b : bars) byType[b.hudType][b.bar] = &b;
    for (const auto& [type, perBar] : byType) {
        RowMessage info;
        info.Int32(1, type);
        // The inner map has at least one entry, because a type enters byType only together with a
        // bar, so rbegin is valid.
        const int last = perBar.rbegin()->first;
        // The panel message carries no bar number, so its position in the list has to stand for
        // it. Gaps are therefore filled with empty panels: bars 0 and 2 give last = 2 and three
        // messages, the middle one empty.
        for (int i = 0; i <= last; ++i) {
            RowMessage panel;
            if (auto it = perBar.find(i); it != perBar.end()) {
                for (const Button& b : it->second->buttons)
                    panel.Message(1, RowMessage()
                                         .Int32(1, b.type)
                                         .String(4, b.click)
                                         .String(5, b.check)
                                         .String(6, b.fresh)
                                         .String(7, b.open)
                                         .String(8, b.sortKey));
                for (int c : it->second->counts) panel.Int32(2, c);
            }
            info.Message(2, panel);
        }
        orders.Message(11, info);
    }
    // Without role buttons the field is left out altogether instead of being written as an empty
    // message. Role buttons carry just their type and click values.
    if (!roleButtons.empty()) {
        RowMessage role;
        for (const Button& b : roleButtons) role.Message(1, RowMessage().Int32(1, b.type).String(4, b.click));
        orders.Message(12, role);
    }

    RowMessage triggerData;
    triggerData.String(1, "ConfHudTriggerData");
    for (const Trigger& t : triggers)
        triggerData.Message(11, RowMessage()
                                    .Int32(1, t.id)
                                    .String(3, t.ui)
                                    .Int32(4, t.show)
                                    .Int32(5, t.type)
                                    .String(6, t.value)
                                    .String(10, t.title)
                                    .String(11, t.icon)
                                    .String(12, t.functionDes)
                                    .String(13, t.iconDes)
                                    .Int32(14, t.showType)
                                    .Bool(15, t.targetShow)
                                    .String(16, t.bg)
                                    .Int32(17, t.autoLevel));

    // Each table goes in under an entity name and a type name, which differ for the first two. The
    // caller's extra objects follow with their own names and message content.
    ObjectContainerBuilder b(BinaryFileConfigManager::FileName);
    b.Add(ConfPanelHudDataEx::EntityName, "ConfPanelHudData", panels.bytes());
    b.Add(ConfHudButtonsOrdersEx::EntityName, "ConfHudButtonOrders", orders.bytes());
    b.Add("ConfHudTriggerData", "ConfHudTriggerData", triggerData.bytes());
    for (const Object& o : objects) b.Add(o.name, o.typeName, o.message);
    b.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
    // Runs after the file has been written, so that initialisation comes when the new tables are
    // in place.
    XmlConfigManager::GetInstance()->Init();
}

HudBuilder::HudBuilder(std::vector<int> gridsPerBar) {
    root_ = engine::GameObject::Create("UIHudPanel");
    // The root is inactive while the tree is built, and the constructor leaves it so. Whoever uses
    // the HUD activates it after the fields below have been wired.
    root_->SetActive(false);
    using P = UIHudPanel::Paths;
    // These children get no component here; they exist so that their names can be found under the
    // root.
    for (const char* path : {P::Joystick, P::Interaction, P::KickGuild, P::Dungeon, P::Pvp, P::DialogTips,
                             P::Countdown, P::Hug, P::Ride, P::Behaviour, P::DamageState, P::Evolution,
                             P::TangledFight, P::GuildBattle, P::FlushTime, P::CampBattle})
        Child(root_, path);
    // The children whose scripts the binder attaches.
    Child(root_, P::PlayerInfo)->AddComponent<DemoUIPlayerInfo>();
    Child(root_, P::TaskTeam)->AddComponent<CTaskTeamPanel>();
    Child(root_, P::MainMap)->AddComponent<UIMainMapPanel>();
    Child(root_, P::Chat)->AddComponent<CHudChatPanel>();
    engine::GameObject* horn = ChatWindowBuilder::HornMarquee();
    // The marquee comes ready-made from the chat builder, so it is renamed to the HUD's name for
    // it before it is hung under the root. Its own active flag is set, but it stays out of view
    // while the root is inactive.
    horn->SetName(P::Horn);
    horn->transform()->SetParent(root_->transform(), false);
    horn->SetActive(true);
    Child(root_, P::TopLeft)->AddComponent<CHudTopLeftPanel>();
    Child(root_, P::SkillBar)->AddComponent<UISkillbarView>();
    Child(root_, P::MiniUseItem)->AddComponent<CMiniUseItempanel>();
    Child(root_, P::HintTips)->AddComponent<UIHintTips>();

    // Added before the bars because each bar stores a pointer to it.
    panel_ = root_->AddComponent<UIHudPanel>();
    const char* barNames[] = {P::Buttons0, P::Buttons1, P::Buttons2};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* go = Child(root_, barNames[i]);
        auto* bar = go->AddComponent<CHudButtonsPanel>();
        bar->hudPanel = panel_;
        // A bar without an entry in gridsPerBar gets one grid, and entries past the third are
        // ignored. For example, {2} gives the three bars 2, 1 and 1 grids, while an entry of 0
        // gives a bar with none.
        const int grids = i < static_cast<int>(gridsPerBar.size()) ? gridsPerBar[static_cast<size_t>(i)] : 1;
        for (int g = 0; g < grids; ++g)
            bar->grids.emplace_back(Child(go, "Grid" + std::to_string(g))->AddComponent<UIGrid>());
        bar->buttonTemplate = MakeButtonTemplate(go);
        bar->arrowSprite = Child(go, "Arrow")->AddComponent<UISprite>();
        bar->summaryRedPoint = Child(go, "SummaryRedPoint");
        for (const char* tween : {"BottomTween", "RightTween"}) {
            auto* t = Child(go, tween)->AddComponent<TweenPosition>();
            // Disabled so that the tween does not start moving the bar by itself.
            t->SetEnabled(false);
            bar->tweens.emplace_back(t);
        }
        bars_.push_back(bar);
    }
    // The bars were pushed in the order of barNames, so index 0 is the bar at Buttons0, and so on.
    // Changing that order would swap the panel's fields.
    panel_->buttonsPanel0 = bars_[0];
    panel_->buttonsPanel1 = bars_[1];
    panel_->buttonsPanel2 = bars_[2];
}

}  // namespace zt::testing
