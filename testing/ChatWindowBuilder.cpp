/*
 * Builds the chat, mail and horn windows in two forms: live trees of game objects with their
 * components, and prefab descriptions that name the components as text. Both forms take their node
 * paths mostly from the constants of the panel classes, so the panels find their children where
 * they look for them. Small helpers make labels, inputs, lists and rows, the page functions
 * combine these, and the public functions assemble whole windows. The live windows are returned
 * inactive and have to be activated by the caller. A node that a panel newly needs usually has to
 * be added to both forms.
 */
#include "testing/ChatWindowBuilder.h"

#include "features/chat/CHudChatPanel.h"
#include "features/chat/CHudHornPanel.h"
#include "richtext/ExUIRichLabel.h"
#include "features/chat/MiniChatItem.h"
#include "features/chat/UIChatBottomPanel.h"
#include "features/chat/UImini_chat_setting_panel.h"
#include "features/chat/UIVoiceInputPanel.h"
#include "features/chat/UIChatBroadCastPanel.h"
#include "features/chat/UIChatContentPanel.h"
#include "features/chat/UIChatMemberItem.h"
#include "features/chat/UINewChatItem.h"
#include "features/chat/UINewChatPanel.h"
#include "features/items/UIItemNormalScr.h"
#include "features/social/CMailContentPanel.h"
#include "features/social/CMailPanel.h"
#include "features/social/CMessagePanel.h"
#include "shell/GameScripts.h"
#include "ui/controls/UITabGroup.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "ui/controls/UIListView.h"
#include "ui/controls/UITab.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIScrollView.h"
#include "ui/widgets/UIWidget.h"
#include "platform/engine/Collider.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "richtext/NewUIRichLabel.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/WidgetScripts.h"
#include "testing/FontBuilder.h"
#include "testing/ItemWindowFixture.h"
#include "testing/ObjectTree.h"
#include "ui/manager/EventOnClick.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UISpriteMirror.h"

namespace zt::testing {

namespace {

// A null parent is allowed and gives an object at the top level, which lets a row be built on its
// own.
engine::GameObject* Under(engine::GameObject* parent, const std::string& name) {
    auto* object = engine::GameObject::Create(name);
    if (parent) object->transform()->SetParent(parent->transform(), false);
    return object;
}

// Adds a component on each call, so two calls with the same path but different types put both on
// that node. Calling it twice with one type would ask for a second component of that type.
template <class T>
T* At(engine::GameObject* root, const std::string& path) {
    return EnsureChild(root, path)->AddComponent<T>();
}

// A clipped vertical list whose rows sit under "Items", from the template.
UIListView* List(engine::GameObject* root, const std::string& path, engine::GameObject* (*row)(engine::GameObject*, const std::string&, bool)) {
    engine::GameObject* object = EnsureChild(root, path);
    auto* clip = object->AddComponent<UIPanel>();
    clip->set_clipping(UIPanel::SoftClip);
    // The region is given as centre and size. With a height of 400 the centre lies at y -200 and
    // the region spans 0 down to -400, so the list's origin is its top left corner and the rows
    // run downwards.
    clip->set_baseClipRegion(engine::Vector4(300.0f, -ChatWindowBuilder::ClipHeight / 2.0f, 600.0f,
                                             static_cast<float>(ChatWindowBuilder::ClipHeight)));
    object->AddComponent<UIScrollView>()->movement = UIScrollView::Vertical;
    auto* list = object->AddComponent<UIListView>();
    engine::GameObject* items = EnsureChild(object, "Items");
    list->itemParent = items->transform();
    // The template is made through the passed row function and stays inactive, so it serves for
    // copying and does not show up as a row itself.
    list->itemTemplate = row(items, "Row", false);
    return list;
}

UIInput* Input(engine::GameObject* root, const std::string& path) {
    engine::GameObject* object = EnsureChild(root, path);
    auto* input = object->AddComponent<UIInput>();
    // The input shows its text through this label, so the label is made and linked here rather
    // than left to the caller.
    input->label = ChatWindowBuilder::AddLabel<UILabel>(EnsureChild(object, "Label"));
    return input;
}

// Row for the faces list: one rich label at the path the bottom panel's image item reads. The
// signature matches the function pointer that List takes.
engine::GameObject* LabelledRow(engine::GameObject* parent, const std::string& name, bool active) {
    engine::GameObject* row = Under(parent, name);
    ChatWindowBuilder::AddLabel<NewUIRichLabel>(EnsureChild(row, UIChatBottomImage::LabelPath));
    if (!active) row->SetActive(false);
    return row;
}

engine::GameObject* ItemRow(engine::GameObject* parent, const std::string& name, bool active) {
    engine::GameObject* row = Under(parent, name);
    // The mark is a bare node, enough for code that only switches it on and off.
    EnsureChild(row, UIChatBottomItem::WornMarkPath);
    if (!active) row->SetActive(false);
    return row;
}

// Fills the chat content: channel tabs, line list, member list, information texts and the input
// bar. Templates and popups are switched off once their parts are in place.
void ContentPanel(engine::GameObject* root) {
    using P = UIChatContentPanel;
    EnsureChild(root, P::TabGridPath)->AddComponent<UIGrid>();
    engine::GameObject* tab = EnsureChild(root, P::TabTemplatePath);
    tab->AddComponent<UITab>();
    ChatWindowBuilder::AddLabel<UILabel>(EnsureChild(tab, P::TabLabelPath));
    ChatWindowBuilder::AddLabel<UILabel>(EnsureChild(tab, P::TabBadgeLabelPath));
    // The tab is a template like the list rows, so it must not be visible itself.
    tab->SetActive(false);
    List(root, P::ContentListPath, &ChatWindowBuilder::ChatRow);
    ChatWindowBuilder::AddLabel<UILabel>(EnsureChild(root, P::NewLinesLabelPath));
    EnsureChild(root, P::NewLinesPath)->SetActive(false);
    EnsureChild(root, P::CopyPath)->SetActive(false);
    for (const char* path : {P::InfoTitlePath, P::InfoDescPath})
        ChatWindowBuilder::AddLabel<UILabel>(EnsureChild(root, path));
    EnsureChild(root, P::InfoButtonPath);
    List(root, P::MemberListPath, &ChatWindowBuilder::MemberRow);
    // The buttons are plain nodes in the live tree; the prefab form gives the same paths a
    // collider.
    for (const char* path : {P::FriendSwitchPath, P::PrivateSwitchPath, P::TextSwitchPath, P::HornPath,
                             P::TextAdditionPath, P::SendPath, P::VoiceSwitchPath, P::TalkPath, P::VoiceAdditionPath})
        EnsureChild(root, path);
    Input(root, P::InputFieldPath);
    ChatWindowBuilder::AddLabel<UILabel>(EnsureChild(root, P::NoInputLabelPath));
}

engine::GameObject* MailRow(engine::GameObject* parent, const std::string& name, bool active) {
    engine::GameObject* row = Under(parent, name);
    // The toggle sits on the row itself, while the state sprites and the texts are children.
    row->AddComponent<UIToggle>();
    for (const char* path : {CMailInfo::UnreadPath, CMailInfo::ReadPath, CMailInfo::AttachPath}) At<UISprite>(row, path);
    for (const char* path : {CMailInfo::TitlePath, CMailInfo::TimePath})
        ChatWindowBuilder::AddLabel<UILabel>(EnsureChild(row, path));
    if (!active) row->SetActive(false);
    return row;
}

// Takes the page node itself, so the paths of the mail panel are relative to it. The parts of an
// opened mail sit one level deeper, under ContentPath.
void MailPage(engine::GameObject* page) {
    List(page, CMailPanel::ListPath, &MailRow);
    engine::GameObject* view = EnsureChild(page, CMailPanel::ContentPath);
    using V = CMailContentPanel;
    for (const char* path : {V::TitlePath, V::SenderPath, V::TimePath, V::BodyPath, V::ActionLabelPath})
        ChatWindowBuilder::AddLabel<UILabel>(EnsureChild(view, path));
    At<UIGrid>(view, V::GridPath);
    // The live slot has only its script; the prefab form fills the slot through ItemWindowFixture
    // instead.
    At<UIItemNormalScr>(view, V::SlotPath);
    EnsureChild(view, V::ClosePath);
    EnsureChild(page, CMailPanel::DeleteReadPath);
    EnsureChild(page, CMailPanel::GetAllPath);
}

void HornPanel(engine::GameObject* root) {
    using P = UIChatBroadCastPanel;
    // The item toggle starts switched on and the currency toggle is left as created, so the panel
    // opens with the item choice selected.
    At<UIToggle>(root, P::ItemTogglePath)->set_value(true);
    At<UIToggle>(root, P::CurrencyTogglePath);
    ChatWindowBuilder::AddLabel<UILabel>(EnsureChild(root, P::ItemLabelPath));
    ChatWindowBuilder::AddLabel<UILabel>(EnsureChild(root, P::CurrencyLabelPath));
    Input(root, P::InputPath);
    for (const char* path : {P::ClosePath, P::SendPath, P::FacesPath}) EnsureChild(root, path);
    // The tween runs from rest to DrawerHeight upwards. It is disabled so that the panel does not
    // start sliding by itself.
    auto* slide = root->AddComponent<TweenPosition>();
    slide->from = engine::Vector3(0.0f, 0.0f, 0.0f);
    slide->to = engine::Vector3(0.0f, static_cast<float>(ChatWindowBuilder::DrawerHeight), 0.0f);
    slide->SetEnabled(false);
}

// Builds the drawer with its faces, items and coordinates pages. It is shared by the chat page and
// the horn panel's height: both rely on DrawerHeight.
void BottomPanel(engine::GameObject* root) {
    using P = UIChatBottomPanel;
    List(root, P::FacesListPath, &LabelledRow);
    List(root, P::ItemsListPath, &ItemRow);
    EnsureChild(root, P::CoordinatesPagePath);
    // The inner call makes the page button, the outer one its highlight below it.
    for (const char* page : P::PageButtonPaths) EnsureChild(EnsureChild(root, page), P::HighlightPath);
    At<UISprite>(root, P::BackgroundPath)->set_height(ChatWindowBuilder::DrawerHeight);
    EnsureChild(root, P::ClosePath);
    // Only the component is provided here; the end points are not set.
    root->AddComponent<TweenPosition>()->SetEnabled(false);
}

}  // namespace

engine::FontPtr ChatWindowBuilder::Font() {
    // Built on the first call and kept until the program ends, so the labels made through AddLabel
    // share one font instead of building their own.
    static engine::FontPtr font = FontBuilder::Dynamic(FontSize, "ChatFont");
    return font;
}

// Gives a label the font and size it needs to measure text. ResizeFreely lets its size follow the
// text, so a longer text gives a wider label and no fixed size has to be set.
template <class Label>
Label* ChatWindowBuilder::AddLabel(engine::GameObject* object) {
    Label* label = object->AddComponent<Label>();
    label->set_trueTypeFont(Font());
    label->set_fontSize(FontSize);
    label->set_overflowMethod(UILabel::ResizeFreely);
    return label;
}
// The template's body is visible in this source file only, so other sources can link just the
// types instantiated here. A further label type used elsewhere needs its own line.
template UILabel* ChatWindowBuilder::AddLabel<UILabel>(engine::GameObject*);
template NewUIRichLabel* ChatWindowBuilder::AddLabel<NewUIRichLabel>(engine::GameObject*);

// Builds both sides of a chat row, own and other, with the same set of nodes, so the item script
// can fill either one. All nodes of a side are looked up below that side's root.
engine::GameObject* ChatWindowBuilder::ChatRow(engine::GameObject* parent, const std::string& name, bool active) {
    using Row = UINewChatItem;
    engine::GameObject* row = Under(parent, name);
    for (const char* side : {Row::OwnPath, Row::OtherPath}) {
        engine::GameObject* root = EnsureChild(row, side);
        At<UIRenderTextureAtlasIcon>(root, Row::HeadPath);
        AddLabel<NewUIRichLabel>(EnsureChild(root, Row::NamePath));
        AddLabel<UILabel>(EnsureChild(root, Row::LevelPath));
        AddLabel<NewUIRichLabel>(EnsureChild(root, Row::TextPath));
        // The path names the node that already carries the text label, so the click handler lands
        // beside the label.
        EnsureChild(root, Row::TextPath)->AddComponent<EventOnClick>();
        At<UISprite>(root, Row::BubblePath);
        At<UISprite>(root, Row::StarPath);
        AddLabel<UILabel>(EnsureChild(root, Row::VoiceLengthPath));
        At<UIButton>(root, Row::VoicePlayPath);
        // The button and the mirrored sprite share one node. The sprite gets a known width, so a
        // test can compute sizes from PlayButtonWidth.
        At<UISpriteMirror>(root, Row::VoicePlayPath)->set_width(PlayButtonWidth);
        At<UISprite>(root, Row::VoiceBubblePath);
        AddLabel<NewUIRichLabel>(EnsureChild(root, Row::VoiceTextPath));
    }
    // System lines belong to neither side, so their label hangs directly under the row.
    AddLabel<NewUIRichLabel>(EnsureChild(row, Row::SystemTextPath));
    if (!active) row->SetActive(false);
    return row;
}

// Row of the member list. The marks for strangers and offline players are bare nodes, as is the
// click area, while the pictures and texts get their components.
engine::GameObject* ChatWindowBuilder::MemberRow(engine::GameObject* parent, const std::string& name, bool active) {
    using Row = UIChatMemberItem;
    engine::GameObject* row = Under(parent, name);
    At<UISprite>(row, Row::BackgroundPath);
    AddLabel<UILabel>(EnsureChild(row, Row::LevelPath));
    At<UIRenderTextureAtlasIcon>(row, Row::HeadPath);
    At<UIRenderTextureAtlasIcon>(row, Row::OccupationPath);
    AddLabel<UILabel>(EnsureChild(row, Row::NamePath));
    EnsureChild(row, Row::NotFriendPath);
    EnsureChild(row, Row::OfflinePath);
    AddLabel<UILabel>(EnsureChild(row, Row::BadgeLabelPath));
    EnsureChild(row, Row::ClickPath);
    if (!active) row->SetActive(false);
    return row;
}

// Copies of row templates take their widgets' settings (fonts, sizes) through the registry.
static void RegisterScripts() {
    // A registry that knows UILabel is taken as filled, which makes repeated calls harmless. A
    // test that registers the kit scripts by itself therefore has to register the game scripts
    // too.
    if (engine::ScriptRegistry::FindType("UILabel")) return;
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
}

// Assembles the whole message window. The chat page with its horn panel hangs under the sliding
// chat root, while the bottom drawer, the tabs and the mail page hang under the window.
engine::GameObject* ChatWindowBuilder::MessageWindow() {
    RegisterScripts();
    engine::GameObject* window = engine::GameObject::Create(CMessagePanel::PanelName);
    // Switched off before the components are added, so that the panel scripts do not wake while
    // their children are still missing.
    window->SetActive(false);
    window->AddComponent<CMessagePanel>();
    // The names "ChatRoot" and "ChatPage" are repeated as text in ChatPage below; change them
    // together.
    engine::GameObject* chatRoot = EnsureChild(window, "ChatRoot");
    auto* slide = chatRoot->AddComponent<TweenPosition>();
    slide->to = engine::Vector3(0.0f, static_cast<float>(SlideHeight), 0.0f);
    slide->SetEnabled(false);
    engine::GameObject* page = EnsureChild(chatRoot, "ChatPage");
    page->AddComponent<UINewChatPanel>();
    ContentPanel(EnsureChild(page, UINewChatPanel::ContentPath));
    engine::GameObject* horn = EnsureChild(page, UINewChatPanel::HornPath);
    HornPanel(horn);
    // The horn panel and, further down, the mail page start hidden, so the window opens on the
    // chat.
    horn->SetActive(false);
    BottomPanel(EnsureChild(window, UINewChatPanel::BottomPath));
    EnsureChild(window, CMessagePanel::TabGroupPath)->AddComponent<UITabGroup>();
    At<UITab>(window, CMessagePanel::ChatTabPath);
    At<UITab>(window, CMessagePanel::MailTabPath);
    engine::GameObject* mail = EnsureChild(window, CMessagePanel::MailPagePath);
    MailPage(mail);
    mail->SetActive(false);
    return window;
}

namespace {

// Prefab paths with the labels, lists and inputs the chat windows find there.
class PrefabPaths : public PrefabNodePaths {
public:
    using PrefabNodePaths::PrefabNodePaths;
    // Sets the fields by their serialized names and gives the label a fixed 340 by 20, without a
    // font. The node is returned so that further components can be chained on.
    PrefabNode& Label(const std::string& path, const char* type = "UILabel") {
        PrefabNode& node = At(path);
        node.Add(type).Set("mWidth", 340).Set("mHeight", 20);
        return node;
    }
    // A clipped vertical list whose rows are copies of the inactive "Row" below it.
    PrefabNode& List(const std::string& path) {
        PrefabNode& list = At(path);
        // The row node comes first because the list view's itemTemplate refers to it.
        PrefabNode& row = At(path + "/Row").Active(false);
        list.Add("UIPanel")
            .Set("mClipping", static_cast<int>(UIPanel::SoftClip))
            .Set("mClipRange", engine::Vector4(300.0f, -ChatWindowBuilder::ClipHeight / 2.0f, 600.0f,
                                               static_cast<float>(ChatWindowBuilder::ClipHeight)));
        list.Add("UIScrollView").Set("movement", static_cast<int>(UIScrollView::Vertical));
        list.Add("UIListView").Set("itemTemplate", row).Set("variableItemSize", true);
        // Returns the row and not the list, so the caller can go on to fill the template.
        return row;
    }
    void Input(const std::string& path) {
        // The label component is added first, since the input's field is set to a reference to it.
        auto label = At(path + "/Label").Add("UILabel");
        At(path).Add("UIInput").Set("label", label);
    }
    static void Slide(PrefabNode& node, const engine::Vector3& to) {
        // Prefab counterpart of the live tweens: it starts from the node's zero position and is
        // not meant to run until a panel starts it.
        node.Add("TweenPosition", false).Set("from", engine::Vector3(0.0f, 0.0f, 0.0f)).Set("to", to);
    }
};

void ChatRowPrefab(PrefabPaths& row) {
    using Row = UINewChatItem;
    // The side is held as a std::string so that "/" and the next part can be appended; two plain
    // character pointers could not be joined this way.
    for (const std::string side : {Row::OwnPath, Row::OtherPath}) {
        row.At(side + "/" + Row::HeadPath).Add("UIRenderTextureAtlasIcon");
        row.Label(side + "/" + Row::NamePath, "NewUIRichLabel");
        row.Label(side + "/" + Row::LevelPath);
        row.Label(side + "/" + Row::TextPath, "NewUIRichLabel").Add("EventOnClick");
        for (const char* sprite : {Row::BubblePath, Row::StarPath, Row::VoiceBubblePath})
            row.At(side + "/" + sprite).Add("UISprite");
        row.Label(side + "/" + Row::VoiceLengthPath);
        // Only the button is described here; the live row also puts a mirrored sprite with a set
        // width on this node.
        row.At(side + "/" + Row::VoicePlayPath).Add("UIButton");
        row.Label(side + "/" + Row::VoiceTextPath, "NewUIRichLabel");
    }
    row.Label(Row::SystemTextPath, "NewUIRichLabel");
}

void MemberRowPrefab(PrefabPaths& row) {
    using Row = UIChatMemberItem;
    row.At(Row::BackgroundPath).Add("UISprite");
    row.Label(Row::LevelPath);
    row.At(Row::HeadPath).Add("UIRenderTextureAtlasIcon");
    row.At(Row::OccupationPath).Add("UIRenderTextureAtlasIcon");
    row.Label(Row::NamePath);
    row.At(Row::NotFriendPath);
    row.At(Row::OfflinePath);
    row.Label(Row::BadgeLabelPath);
    row.At(Row::ClickPath);
}

// Prefab twin of ContentPanel. It receives the chat page, so the paths are prefixed with
// ContentPath here, whereas the live version is handed the content node itself.
void ContentPanelPrefab(PrefabPaths& page) {
    using P = UIChatContentPanel;
    const std::string c = std::string(UINewChatPanel::ContentPath) + "/";
    page.At(c + P::TabGridPath).Add("UIGrid");
    PrefabNode& tab = page.At(c + P::TabTemplatePath);
    tab.Add("UITab");
    page.Label(c + P::TabTemplatePath + "/" + P::TabLabelPath);
    page.Label(c + P::TabTemplatePath + "/" + P::TabBadgeLabelPath);
    tab.Active(false);
    // A new PrefabPaths rooted at the returned template makes the row's paths relative to the row,
    // so the row functions need not know where the list sits.
    PrefabPaths chatRow(page.List(c + P::ContentListPath));
    ChatRowPrefab(chatRow);
    page.Label(c + P::NewLinesLabelPath);
    page.At(c + P::NewLinesPath).Active(false);
    page.At(c + P::CopyPath).Active(false);
    page.Label(c + P::InfoTitlePath);
    page.Label(c + P::InfoDescPath);
    page.At(c + P::InfoButtonPath);
    PrefabPaths memberRow(page.List(c + P::MemberListPath));
    MemberRowPrefab(memberRow);
    // Buttons catch touches through their colliders.
    for (const char* path : {P::FriendSwitchPath, P::PrivateSwitchPath, P::TextSwitchPath, P::HornPath,
                             P::TextAdditionPath, P::SendPath, P::VoiceSwitchPath, P::TalkPath, P::VoiceAdditionPath})
        page.At(c + path).Add("BoxCollider");
    page.Input(c + P::InputFieldPath);
    page.Label(c + P::NoInputLabelPath);
}

void HornPanelPrefab(PrefabPaths& page) {
    using P = UIChatBroadCastPanel;
    const std::string h = std::string(UINewChatPanel::HornPath) + "/";
    // The prefab stores the starting state of the toggle, where the live panel sets its value
    // directly.
    page.At(h + P::ItemTogglePath).Add("UIToggle").Set("startsActive", true);
    page.At(h + P::CurrencyTogglePath).Add("UIToggle");
    page.Label(h + P::ItemLabelPath);
    page.Label(h + P::CurrencyLabelPath);
    page.Input(h + P::InputPath);
    for (const char* path : {P::ClosePath, P::SendPath, P::FacesPath}) page.At(h + path);
    // The path of the horn panel itself, without the trailing slash of the prefix, leads to the
    // node that slides and starts hidden.
    PrefabNode& horn = page.At(UINewChatPanel::HornPath);
    PrefabPaths::Slide(horn, engine::Vector3(0.0f, static_cast<float>(ChatWindowBuilder::DrawerHeight), 0.0f));
    horn.Active(false);
}

// Takes the window rather than the chat page, because the drawer is a child of the window.
void BottomPanelPrefab(PrefabPaths& window) {
    using P = UIChatBottomPanel;
    const std::string b = std::string(UINewChatPanel::BottomPath) + "/";
    // List returns the template row, and the temporary PrefabPaths around it adds the row's
    // content relative to that row.
    PrefabPaths(window.List(b + P::FacesListPath)).Label(UIChatBottomImage::LabelPath, "NewUIRichLabel");
    PrefabPaths(window.List(b + P::ItemsListPath)).At(UIChatBottomItem::WornMarkPath);
    window.At(b + P::CoordinatesPagePath);
    // Naming only the highlight is enough, as the button node above it is created on the way.
    for (const char* page : P::PageButtonPaths) window.At(b + page + "/" + P::HighlightPath);
    window.At(b + P::BackgroundPath).Add("UISprite").Set("mHeight", ChatWindowBuilder::DrawerHeight);
    window.At(b + P::ClosePath);
    window.At(UINewChatPanel::BottomPath).Add("TweenPosition", false);
}

// Prefab twin of MailPage, with the mail page's path put in front since it works from the window.
void MailPagePrefab(PrefabPaths& window) {
    const std::string m = std::string(CMessagePanel::MailPagePath) + "/";
    PrefabPaths row(window.List(m + CMailPanel::ListPath));
    // An empty path stands for the node that the PrefabPaths is rooted at, here the row.
    row.At("").Add("UIToggle");
    for (const char* path : {CMailInfo::UnreadPath, CMailInfo::ReadPath, CMailInfo::AttachPath}) row.At(path).Add("UISprite");
    row.Label(CMailInfo::TitlePath);
    row.Label(CMailInfo::TimePath);
    using V = CMailContentPanel;
    const std::string v = m + CMailPanel::ContentPath + "/";
    for (const char* path : {V::TitlePath, V::SenderPath, V::TimePath, V::BodyPath, V::ActionLabelPath})
        window.Label(v + path);
    window.At(v + V::GridPath).Add("UIGrid");
    // Fills the slot with the shared item slot layout, so the attachment slot matches those in
    // other item windows.
    ItemWindowFixture::ItemSlot(window.At(v + V::SlotPath), false);
    window.At(v + V::ClosePath);
    window.At(m + CMailPanel::DeleteReadPath);
    window.At(m + CMailPanel::GetAllPath);
    window.At(CMessagePanel::MailPagePath).Active(false);
}

}  // namespace

// Describes the chat strip of the main screen. The caller owns the returned builder and may change
// it before use.
std::unique_ptr<PrefabBuilder> ChatWindowBuilder::HudChatStripPrefab() {
    using P = CHudChatPanel;
    RegisterScripts();
    auto prefab = std::make_unique<PrefabBuilder>("CHudChatPanel");
    PrefabPaths strip(prefab->root());
    strip.Label(P::ChatLabelPath, "ExUIRichLabel");
    // The box starts at CollapsedHeight, so the strip begins in its collapsed state.
    strip.At(P::BoxPath).Add("UIWidget").Set("mHeight", P::CollapsedHeight);
    for (const char* path : P::AnchorPaths) strip.At(path).Add("UIWidget");
    strip.At(P::ClipPath).Add("UIPanel");
    PrefabPaths row(strip.At(P::RowPrefabPath).Active(false));
    // The collider sits on the label's own node, as in MiniChatRow, so that touches can hit the
    // text.
    row.Label(MiniChatItem::ContentPath, "NewUIRichLabel").Add("BoxCollider");
    row.At(MiniChatItem::ClickPath).Add("EventOnClick");
    for (const char* path : {P::ArrowPath, P::LinesPath, P::PrivatePath, P::FriendInvitePath, P::MailPath,
                             P::GuildVoicePath, P::TeamVoicePath, P::GuildChatPath, P::TeamChatPath, P::SettingsPath,
                             P::FriendApplyPath, P::PortraitPath})
        strip.At(path);
    strip.At("").Add("CHudChatPanel");
    return prefab;
}

// Writes into a node supplied by the caller instead of returning a prefab, so the marquee can be
// part of a larger one.
void ChatWindowBuilder::HornMarqueePrefab(PrefabNode& node) {
    RegisterScripts();
    PrefabPaths marquee(node);
    marquee.At(CHudHornPanel::ClipPath).Add("UIWidget").Set("mWidth", HornWidth);
    marquee.Label(CHudHornPanel::LabelPath, "NewUIRichLabel");
    marquee.At("").Add("CHudHornPanel");
}

// Prefab twin of MessageWindow. The order of the calls only decides the order of the nodes and
// components; the paths tie the parts together.
std::unique_ptr<PrefabBuilder> ChatWindowBuilder::MessageWindowPrefab() {
    RegisterScripts();
    auto prefab = std::make_unique<PrefabBuilder>(CMessagePanel::PanelName);
    PrefabPaths window(prefab->root());
    window.At("").Add("CMessagePanel");
    PrefabPaths::Slide(window.At(CMessagePanel::TweenPath), engine::Vector3(0.0f, static_cast<float>(SlideHeight), 0.0f));
    PrefabNode& page = window.At(CMessagePanel::ChatPagePath);
    page.Add("UINewChatPanel");
    // Two roots are in use from here: the content and horn parts are relative to the chat page,
    // the drawer and the mail page to the window.
    PrefabPaths chat(page);
    ContentPanelPrefab(chat);
    HornPanelPrefab(chat);
    BottomPanelPrefab(window);
    window.At(CMessagePanel::TabGroupPath).Add("UITabGroup");
    window.At(CMessagePanel::ChatTabPath).Add("UITab");
    window.At(CMessagePanel::MailTabPath).Add("UITab");
    MailPagePrefab(window);
    return prefab;
}

// Row of the chat strip, also usable alone with a null parent. The strip itself passes false for
// its template.
engine::GameObject* ChatWindowBuilder::MiniChatRow(engine::GameObject* parent, const std::string& name, bool active) {
    engine::GameObject* row = Under(parent, name);
    auto* label = AddLabel<NewUIRichLabel>(EnsureChild(row, MiniChatItem::ContentPath));
    label->gameObject()->AddComponent<engine::BoxCollider>();
    EnsureChild(row, MiniChatItem::ClickPath)->AddComponent<EventOnClick>();
    if (!active) row->SetActive(false);
    return row;
}

// Settings panel with one row template and two grids, one for the text channels and one for the
// voice channels.
engine::GameObject* ChatWindowBuilder::MiniChatSettings() {
    using P = UImini_chat_setting_panel;
    engine::GameObject* panel = engine::GameObject::Create(P::PanelName);
    panel->SetActive(false);
    EnsureChild(panel, P::ClosePath);
    engine::GameObject* row = EnsureChild(panel, P::RowTemplatePath);
    row->AddComponent<UIToggle>();
    AddLabel<UILabel>(EnsureChild(row, UIMiniChatItem::LabelPath));
    // The item script follows the toggle and the label it works with, and the row is then hidden
    // as a template.
    row->AddComponent<UIMiniChatItem>();
    row->SetActive(false);
    At<UIGrid>(panel, P::ContentGridPath);
    At<UIGrid>(panel, P::VoiceGridPath);
    // The panel script goes on last, when the template and both grids are present.
    panel->AddComponent<P>();
    return panel;
}

engine::GameObject* ChatWindowBuilder::VoiceInputPanel() {
    using P = UIVoiceInputPanel;
    engine::GameObject* panel = engine::GameObject::Create(P::PanelName);
    panel->SetActive(false);
    EnsureChild(panel, P::RecordingPath);
    // The cancel hint starts hidden, so the panel opens showing the recording state.
    EnsureChild(panel, P::CancelPath)->SetActive(false);
    panel->AddComponent<P>();
    return panel;
}

std::unique_ptr<PrefabBuilder> ChatWindowBuilder::VoiceInputPanelPrefab() {
    using P = UIVoiceInputPanel;
    auto prefab = std::make_unique<PrefabBuilder>(P::PanelName);
    // One constant serves as both the prefab's name and the script's type name, so the two must
    // stay equal for the script to be found.
    prefab->root().Add(P::PanelName);
    prefab->root().Child(P::RecordingPath);
    prefab->root().Child(P::CancelPath).Active(false);
    return prefab;
}

engine::GameObject* ChatWindowBuilder::HornMarquee() {
    engine::GameObject* panel = engine::GameObject::Create("CHudHornPanel");
    panel->SetActive(false);
    // The clip width bounds the visible part of the marquee; the label has no fixed width, so a
    // long text can run past it.
    At<UIWidget>(panel, CHudHornPanel::ClipPath)->set_width(HornWidth);
    AddLabel<NewUIRichLabel>(EnsureChild(panel, CHudHornPanel::LabelPath));
    panel->AddComponent<CHudHornPanel>();
    return panel;
}

// Live twin of HudChatStripPrefab, with the same paths and the same collapsed height.
engine::GameObject* ChatWindowBuilder::HudChatStrip() {
    using P = CHudChatPanel;
    RegisterScripts();
    engine::GameObject* panel = engine::GameObject::Create("CHudChatPanel");
    panel->SetActive(false);
    // Added without AddLabel, so this label gets neither the shared font nor its size here.
    At<ExUIRichLabel>(panel, P::ChatLabelPath);
    At<UIWidget>(panel, P::BoxPath)->set_height(P::CollapsedHeight);
    for (const char* path : P::AnchorPaths) At<UIWidget>(panel, path);
    At<UIPanel>(panel, P::ClipPath);
    engine::GameObject* rows = EnsureChild(panel, P::RowParentPath);
    // The template must carry the name the panel looks for below the row parent, here given as
    // plain text.
    MiniChatRow(rows, "Row", false);
    for (const char* path : {P::ArrowPath, P::LinesPath, P::PrivatePath, P::FriendInvitePath, P::MailPath,
                             P::GuildVoicePath, P::TeamVoicePath, P::GuildChatPath, P::TeamChatPath, P::SettingsPath,
                             P::FriendApplyPath, P::PortraitPath})
        EnsureChild(panel, path);
    panel->AddComponent<P>();
    return panel;
}

// Works for a window made by MessageWindow, which names the two nodes on this path. Find also
// reaches inactive children in the way this is used, so the window need not be active yet.
engine::GameObject* ChatWindowBuilder::ChatPage(engine::GameObject* window) {
    return window->transform()->Find("ChatRoot/ChatPage")->gameObject();
}

}  // namespace zt::testing
