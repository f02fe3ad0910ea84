/*
 * Holds the table of network message handlers the game runs with and passes it to
 * NetHandlerRegister. Each entry pairs a name with a pointer to a factory function, so the table
 * describes how to build the handlers without building one itself. Make supplies those factories,
 * one instantiation per handler type, and InstallGameHandlers is the single entry point seen from
 * outside. It has to be called before start-up reaches NetHandlerRegister::RegisterAllHandler,
 * which GameInitController calls in its last manager stage. The array's order is significant, so a
 * new handler's place in it is a decision, not a formality.
 */
#include "shell/GameServices.h"

#include <array>
#include <memory>

#include "combat/skills/BattleMsgHandler.h"
#include "features/activities/AchievementMsgHandler.h"
#include "features/activities/ActivityMsgHandler.h"
#include "features/activities/AwardMsgHandler.h"
#include "features/activities/CountMsgHandler.h"
#include "features/activities/LevelAwardHandler.h"
#include "features/activities/NewServerMsgHandler.h"
#include "features/activities/OnLineTurnTableHandler.h"
#include "features/chat/ChatMsgHandler.h"
#include "features/cutscene/GatherEntityMsgHandler.h"
#include "features/equip/EquipPromoteMsgHandler.h"
#include "features/equip/FurnaceMgrHandler.h"
#include "features/equip/GemMsgHandler.h"
#include "features/fashion/FashionMsgResponse.h"
#include "features/fashion/RoleMsgHandler.h"
#include "features/growth/awaken/AwakenHandler.h"
#include "features/growth/soulstar/SoulStarMsgHandler.h"
#include "features/growth/starsign/ConstellationMsgHandler.h"
#include "features/growth/tianming/TianMingMsgHandler.h"
#include "features/growth/treasure/TreasureMsgHandler.h"
#include "features/growth/worldlevel/WorldLevelHandler.h"
#include "features/guild/GuildChuanGongMsgHandler.h"
#include "features/guild/GuildHotpotMsgHandler.h"
#include "features/guild/GuildMsgHandler.h"
#include "features/items/PackMsgHandler.h"
#include "features/items/PropsMsgHandler.h"
#include "features/pets/MountMsgHandler.h"
#include "features/pets/PetMsgHandler.h"
#include "features/pvp/CampBattleMsgHandler.h"
#include "features/pvp/CampMsgHandler.h"
#include "features/pvp/PlayerPKMsgHandler.h"
#include "features/pvp/RankMsgHandler.h"
#include "features/shop/ChargeHandler.h"
#include "features/shop/MonthCardHandler.h"
#include "features/shop/PersonalShopMsgHandler.h"
#include "features/shop/RechargeMsgHandler.h"
#include "features/shop/ShopMsgHandler.h"
#include "features/social/FriendMgrHandler.h"
#include "features/social/HoldMsgHandler.h"
#include "features/social/MailMsgHandler.h"
#include "features/social/MarryMsgHandler.h"
#include "features/social/PlayerInfoMsgHandler.h"
#include "features/social/PortraitMsgHandler.h"
#include "features/social/PresentGiftMsgHandler.h"
#include "features/tasks/TaskMsgHandler.h"
#include "features/team/TeamMsgHandler.h"
#include "login/flow/LoginMsgHandler.h"
#include "net/MsgHandlerBase.h"
#include "net/MsgPingMgrHandler.h"
#include "net/NetHandlerRegister.h"
#include "shell/SysSettingMsgHandler.h"
#include "world/entities/EntityMsgHandler.h"

namespace zt {

namespace {

// Gives every handler type a factory with one and the same signature, which is what lets their
// addresses sit side by side in one array. T must be constructible without arguments and convert
// to MsgHandlerBase, or its entry does not compile. The full class definition is needed as well,
// which is why each handler's header is included above. The name string in an entry is typed by
// hand next to the type, and the compiler does not compare the two, so a renamed handler needs
// both changed.
template <class T>
std::unique_ptr<MsgHandlerBase> Make() {
    // The unique_ptr to T turns into one to the base on return, and ownership goes to the caller.
    // The handler is later deleted through MsgHandlerBase, so that class must keep a virtual
    // destructor. Each call makes a fresh object; nothing is cached here, so calling a factory
    // twice gives two independent handlers.
    return std::make_unique<T>();
}

// The order of creation is the game's: the login handler first, the ping's
// seventh. Handlers of features not built yet are missing from the list.
constexpr std::array kHandlers{
    NetHandlerRegister::Entry{"LoginMsgHandler", &Make<LoginMsgHandler>},
    NetHandlerRegister::Entry{"EntityMsgHandler", &Make<EntityMsgHandler>},
    NetHandlerRegister::Entry{"MsgPingMgrHandler", &Make<MsgPingMgrHandler>},
    NetHandlerRegister::Entry{"SysSettingMsgHandler", &Make<SysSettingMsgHandler>},
    NetHandlerRegister::Entry{"PackMsgHandler", &Make<PackMsgHandler>},
    NetHandlerRegister::Entry{"BattleMsgHandler", &Make<BattleMsgHandler>},
    NetHandlerRegister::Entry{"GatherEntityMsgHandler", &Make<GatherEntityMsgHandler>},
    NetHandlerRegister::Entry{"TaskMsgHandler", &Make<TaskMsgHandler>},
    NetHandlerRegister::Entry{"ChatMsgHandler", &Make<ChatMsgHandler>},
    NetHandlerRegister::Entry{"FriendMgrHandler", &Make<FriendMgrHandler>},
    NetHandlerRegister::Entry{"MailMsgHandler", &Make<MailMsgHandler>},
    NetHandlerRegister::Entry{"MarryMsgHandler", &Make<MarryMsgHandler>},
    NetHandlerRegister::Entry{"GuildChuanGongMsgHandler", &Make<GuildChuanGongMsgHandler>},
    NetHandlerRegister::Entry{"PresentGiftMsgHandler", &Make<PresentGiftMsgHandler>},
    NetHandlerRegister::Entry{"HoldMsgHandler", &Make<HoldMsgHandler>},
    NetHandlerRegister::Entry{"PortraitMsgHandler", &Make<PortraitMsgHandler>},
    NetHandlerRegister::Entry{"PlayerInfoMsgHandler", &Make<PlayerInfoMsgHandler>},
    NetHandlerRegister::Entry{"TeamMsgHandler", &Make<TeamMsgHandler>},
    NetHandlerRegister::Entry{"ShopMsgHandler", &Make<ShopMsgHandler>},
    NetHandlerRegister::Entry{"EquipPromoteMsgHandler", &Make<EquipPromoteMsgHandler>},
    NetHandlerRegister::Entry{"GemMsgHandler", &Make<GemMsgHandler>},
    NetHandlerRegister::Entry{"TreasureMsgHandler", &Make<TreasureMsgHandler>},
    NetHandlerRegister::Entry{"TianMingMsgHandler", &Make<TianMingMsgHandler>},
    NetHandlerRegister::Entry{"AwakenHandler", &Make<AwakenHandler>},
    NetHandlerRegister::Entry{"ConstellationMsgHandler", &Make<ConstellationMsgHandler>},
    NetHandlerRegister::Entry{"SoulStarMsgHandler", &Make<SoulStarMsgHandler>},
    NetHandlerRegister::Entry{"FurnaceMgrHandler", &Make<FurnaceMgrHandler>},
    NetHandlerRegister::Entry{"ChargeHandler", &Make<ChargeHandler>},
    NetHandlerRegister::Entry{"WorldLevelHandler", &Make<WorldLevelHandler>},
    NetHandlerRegister::Entry{"GuildHotpotMsgHandler", &Make<GuildHotpotMsgHandler>},
    NetHandlerRegister::Entry{"MountMsgHandler", &Make<MountMsgHandler>},
    NetHandlerRegister::Entry{"PetMsgHandler", &Make<PetMsgHandler>},
    NetHandlerRegister::Entry{"RankMsgHandler", &Make<RankMsgHandler>},
    NetHandlerRegister::Entry{"ActivityMsgHandler", &Make<ActivityMsgHandler>},
    NetHandlerRegister::Entry{"NewServerMsgHandler", &Make<NewServerMsgHandler>},
    NetHandlerRegister::Entry{"PropsMsgHandler", &Make<PropsMsgHandler>},
    NetHandlerRegister::Entry{"FashionMsgResponse", &Make<FashionMsgResponse>},
    NetHandlerRegister::Entry{"GuildMsgHandler", &Make<GuildMsgHandler>},
    NetHandlerRegister::Entry{"RoleMsgHandler", &Make<RoleMsgHandler>},
    NetHandlerRegister::Entry{"PersonalShopMsgHandler", &Make<PersonalShopMsgHandler>},
    NetHandlerRegister::Entry{"AwardMsgHandler", &Make<AwardMsgHandler>},
    NetHandlerRegister::Entry{"MonthCardHandler", &Make<MonthCardHandler>},
    NetHandlerRegister::Entry{"LevelAwardHandler", &Make<LevelAwardHandler>},
    NetHandlerRegister::Entry{"OnLineTurnTableHandler", &Make<OnLineTurnTableHandler>},
    NetHandlerRegister::Entry{"AchievementMsgHandler", &Make<AchievementMsgHandler>},
    NetHandlerRegister::Entry{"RechargeMsgHandler", &Make<RechargeMsgHandler>},
    NetHandlerRegister::Entry{"CampMsgHandler", &Make<CampMsgHandler>},
    NetHandlerRegister::Entry{"CountMsgHandler", &Make<CountMsgHandler>},
    NetHandlerRegister::Entry{"CampBattleMsgHandler", &Make<CampBattleMsgHandler>},
    NetHandlerRegister::Entry{"PlayerPKMsgHandler", &Make<PlayerPKMsgHandler>},
};

}  // namespace

// The table is a constexpr array at namespace scope, so it lives as long as the program and the
// register may refer to it without a copy. Its length is deduced from the entries, so adding or
// removing one needs no count changed elsewhere. Handing it over constructs no handler in this
// function; the factories are passed on uncalled. This keeps the feature headers out of the net
// layer, which sees just names and function pointers.
void InstallGameHandlers() { NetHandlerRegister::Install(kHandlers); }

}  // namespace zt
