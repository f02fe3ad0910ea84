/*
 * Routes the message codes that MsgCodeManager presents to the screen: a broadcast opens a panel,
 * chat text goes out as system content and an item id opens its tips, with the presenter reached
 * only through the slot of its interface.
 */
#include <cstdint>
#include <string>

#include "core/Singleton.h"
#include "core/SingleManager.h"
#include "features/chat/NewChatManager.h"
#include "features/items/ItemTipsManager.h"
#include "net/MsgCodeManager.h"
#include "net/MsgCodePresenter.h"
#include "platform/runtime/Box.h"
#include "shell/GameServices.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {
namespace {

// The game's panels, chat and item tips for the codes MsgCodeManager presents.
class GameMsgCodePresenter final : public IMsgCodePresenter {
public:
    void ShowBroadcast(const std::string& text) override {
        // The panel receives its text as an argument array of exactly one boxed string, so a
        // change to this shape has to be made in the panel too.
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(MsgCodeManager::BroadcastPanelName, true, {},
                                                          runtime::BoxArray{runtime::Box(text)});
    }
    void ShowChat(int chatType, const std::string& text, bool showHud) override {
        Singleton<NewChatManager>::GetInstance()->SendSystemContent(chatType, text, showHud);
    }
    void ShowItemTips(std::int32_t itemId) override {
        Singleton<ItemTipsManager>::GetInstance()->ShowItemTipsPanel(itemId);
    }
};

}  // namespace

void InstallMsgCodePresenter() { services::Slot<IMsgCodePresenter>::InstallAdapter<GameMsgCodePresenter>(); }

}  // namespace zt
