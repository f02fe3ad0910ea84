/*
 * Lists the answers of other guilds to challenge letters. Showing the window sends a request and
 * draws nothing itself; the rows appear once the answer event fires and ShowWarMsgList reads the
 * manager's letterList. Each letter is boxed into a row, which unboxes it in OnInitItem and picks
 * its text by whether the guild agreed.
 */
#include "features/guild/UIkickguild_warmsg_panel.h"

#include "core/ClientEventManager.h"
#include "core/ConfigTextFormat.h"
#include "features/guild/GuildChallengeManager.h"
#include "features/guild/GuildMsgHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/UIListView.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/WidgetOps.h"

namespace zt {

ZT_SCRIPT(UIWarBookEmailItem, UIListItem) {}
ZT_SCRIPT(UIkickguild_warmsg_panel, UIPanelBase) {}

void UIWarBookEmailItem::Awake() { text_ = ObjectCommon::GetChildUILabel(gameObject(), TextPath); }

void UIWarBookEmailItem::OnInitItem() {
    const auto* letter = get_data().Get<pb::PBGuildChallengeDateLetter>();
    // A row whose data is of another type, or whose label was not found, is left as it is.
    if (!letter || !text_) return;
    const std::string format =
        StaticStringMgr::GetInstance()->GetStaticString(TextType, letter->agree() ? AgreedKey : RefusedKey);
    widgets::SetText(text_, FormatConfigText(format, letter->guild_name()));
}

void UIkickguild_warmsg_panel::OnStart() {
    engine::GameObject* root = gameObject();
    list_ = ObjectCommon::GetChildComponent<UIListView>(root, ListPath);
    widgets::OnClick(root, ExitBtnPath,
                     [this] { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(gameObject()->name(), false); });
}

void UIkickguild_warmsg_panel::OnRegisterEvent() {
    // This event is what leads from the request in OnShow to a redraw, so without it the list
    // would stay unfilled.
    RegisterEvent(2, GuildChallengeManager::EventLetterAnswers,
                  EventDelegate(this, &UIkickguild_warmsg_panel::OnLetterDataChange));
}

void UIkickguild_warmsg_panel::OnShow() { GuildMsgHandler::SendGuildChallengeDateLetterRequest(); }

void UIkickguild_warmsg_panel::ShowWarMsgList() {
    UIListView* list = list_.get();
    if (!list) return;
    // Cleared before the letters are checked, so a missing letter list shows as an empty window
    // and not as old rows.
    list->Clear();
    const auto& letters = SingleBase<GuildChallengeManager>::GetInstance()->letterList;
    if (!letters) return;
    for (const pb::PBGuildChallengeDateLetter& letter : *letters)
        list->AddDataItem<UIWarBookEmailItem>(runtime::Box(letter));
}

}  // namespace zt
