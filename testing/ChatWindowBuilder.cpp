#include "testing/ChatWindowBuilder.h"

#include "features/chat/UIChatMemberItem.h"
#include "features/chat/UINewChatItem.h"
#include "platform/widgets/UISprite.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "richtext/NewUIRichLabel.h"
#include "testing/FontBuilder.h"
#include "testing/ObjectTree.h"
#include "ui/manager/EventOnClick.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UISpriteMirror.h"

namespace zt::testing {

namespace {

engine::GameObject* Under(engine::GameObject* parent, const std::string& name) {
    auto* object = engine::GameObject::Create(name);
    if (parent) object->transform()->SetParent(parent->transform(), false);
    return object;
}

template <class T>
T* At(engine::GameObject* root, const std::string& path) {
    return EnsureChild(root, path)->AddComponent<T>();
}

}  // namespace

engine::FontPtr ChatWindowBuilder::Font() {
    static engine::FontPtr font = FontBuilder::Dynamic(FontSize, "ChatFont");
    return font;
}

template <class Label>
Label* ChatWindowBuilder::AddLabel(engine::GameObject* object) {
    Label* label = object->AddComponent<Label>();
    label->set_trueTypeFont(Font());
    label->set_fontSize(FontSize);
    label->set_overflowMethod(UILabel::ResizeFreely);
    return label;
}
template UILabel* ChatWindowBuilder::AddLabel<UILabel>(engine::GameObject*);
template NewUIRichLabel* ChatWindowBuilder::AddLabel<NewUIRichLabel>(engine::GameObject*);

engine::GameObject* ChatWindowBuilder::ChatRow(engine::GameObject* parent, const std::string& name, bool active) {
    using Row = UINewChatItem;
    engine::GameObject* row = Under(parent, name);
    for (const char* side : {Row::OwnPath, Row::OtherPath}) {
        engine::GameObject* root = EnsureChild(row, side);
        At<UIRenderTextureAtlasIcon>(root, Row::HeadPath);
        AddLabel<NewUIRichLabel>(EnsureChild(root, Row::NamePath));
        AddLabel<UILabel>(EnsureChild(root, Row::LevelPath));
        AddLabel<NewUIRichLabel>(EnsureChild(root, Row::TextPath));
        EnsureChild(root, Row::TextPath)->AddComponent<EventOnClick>();
        At<UISprite>(root, Row::BubblePath);
        At<UISprite>(root, Row::StarPath);
        AddLabel<UILabel>(EnsureChild(root, Row::VoiceLengthPath));
        At<UIButton>(root, Row::VoicePlayPath);
        At<UISpriteMirror>(root, Row::VoicePlayPath)->set_width(PlayButtonWidth);
        At<UISprite>(root, Row::VoiceBubblePath);
        AddLabel<NewUIRichLabel>(EnsureChild(root, Row::VoiceTextPath));
    }
    AddLabel<NewUIRichLabel>(EnsureChild(row, Row::SystemTextPath));
    if (!active) row->SetActive(false);
    return row;
}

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

}  // namespace zt::testing
