#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/ClientEventManager.h"
#include "features/equip/UIResonantPanel.h"
#include "features/pets/tests/MountTestSupport.h"
#include "features/social/PlayerInfoPanelManager.h"
#include "features/social/UIplayerinfo_panel.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/ids/social.pb.h"
#include "protocol/messages/player_view.pb.h"
#include "shell/GameScripts.h"
#include "testing/PlayerInfoWindowBuilder.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIManager.h"

namespace zt::playerinfotest {

using testing::RowMessage;

// A static-text group as its configuration object.
inline RowMessage Texts(const std::string& group, const std::vector<std::pair<std::string, std::string>>& entries) {
    RowMessage row;
    row.String(1, group);
    for (const auto& [key, value] : entries) row.Message(11, RowMessage().String(1, key).String(2, value));
    return row;
}

// A property-layout row: key, tip, and the two suffixes of a '|' key.
inline RowMessage PropPart(const std::string& key, const std::string& tip = {}, const std::string& postfix0 = {},
                           const std::string& postfix1 = {}) {
    return RowMessage().String(1, key).String(2, tip).String(4, postfix0).String(5, postfix1);
}

inline RowMessage PropGroup(const std::vector<RowMessage>& parts) {
    RowMessage group;
    for (const RowMessage& part : parts) group.Message(1, part);
    return group;
}

// The property layout: the brief group's rows, then the numeric groups.
inline RowMessage PropLayout(const std::vector<RowMessage>& brief, const std::vector<std::vector<RowMessage>>& groups) {
    RowMessage layout;
    layout.String(1, PlayerInfoPanelManager::ConfigName);
    layout.Message(11, PropGroup(brief));
    for (const auto& parts : groups) layout.Message(12, PropGroup(parts));
    return layout;
}

// Strengthen levels with their rolls, the full roll last.
inline RowMessage StrengthenLevels(const std::vector<std::pair<int, std::vector<int>>>& levels) {
    RowMessage config;
    config.String(1, "ConfEquipStrengthen");
    for (const auto& [level, ratios] : levels) {
        RowMessage entry;
        entry.Int32(1, level);
        for (int ratio : ratios) entry.Message(3, RowMessage().Int32(1, ratio));
        config.Message(12, entry);
    }
    return config;
}

// Counts event 9052, the mount panel's redraw.
struct SelectionEvents {
    SelectionEvents() {
        ClientEventManager::GetInstance()->RegisterEvent(PlayerInfoPanelManager::EventMountSelected,
                                                         EventDelegate([this](const ClientEvent&) { ++raised; }));
    }
    int raised = 0;
};

// The viewed player's answer: a role with a name, optionally a pet and mounts.
struct Viewed {
    pb::PBMsgS2CPlayerInfoResponse answer;

    explicit Viewed(int roleId, const std::string& name = "Viewed") {
        answer.set_role_id(roleId);
        pb::PBPlayerMainData* main = answer.mutable_base_info()->mutable_main_data();
        main->set_role_id(roleId);
        main->set_name(name);
        main->set_guild_name("Guild of " + name);
        main->set_combat_power(4321);
        answer.mutable_prop_info();
    }
    Viewed& Prop(pb::PBEntityProp type, int value) {
        pb::PBEntityPropInfo* prop = answer.mutable_prop_info()->add_prop_list();
        prop->set_type(type);
        prop->set_state(value);
        return *this;
    }
    // A worn slot; level < 0 leaves it without strengthening.
    Viewed& Slot(int slotId, int level = -1, std::vector<int> ratios = {}, int itemTpl = 0, int power = 0) {
        pb::PBEquipSlot* slot = answer.mutable_equip_info()->mutable_equip_storage()->add_equip_list();
        slot->set_slot_id(slotId);
        slot->set_power(power);
        pb::PBSlotData* data = slot->mutable_slot_data();
        if (level >= 0) {
            data->mutable_strength()->set_strength_level(level);
            for (int ratio : ratios) data->mutable_strength()->add_addtion_ratio(ratio);
        }
        if (itemTpl) slot->mutable_equip()->mutable_item_base()->set_tpl_id(itemTpl);
        return *this;
    }
    Viewed& Mounts(std::vector<int> ids, int activated, int power = 0) {
        pb::PBMsgPlayerMountInfo* info = answer.mutable_mount_info();
        for (int id : ids) {
            pb::PBMount* mount = info->add_mount_list();
            mount->set_mount_id(id);
            mount->set_unlock(true);
        }
        info->set_activate_mount_id(activated);
        info->set_total_power(power);
        return *this;
    }
    Viewed& MountEquip(int equipId, bool unlocked, int level) {
        pb::PBMountEquipItem* item = answer.mutable_mount_info()->add_equip_list();
        item->set_equip_id(static_cast<pb::EMountEquipType>(equipId));
        item->set_is_unlock(unlocked);
        item->set_cur_level(level);
        return *this;
    }
    pb::PBMsgPetInfo& Pet(int entityId) {
        pb::PBMsgPetInfo* pet = answer.mutable_pet_info()->mutable_pet_info();
        pet->set_pet_entity_id(entityId);
        pet->set_name("Pup");
        return *pet;
    }
};

// A client on the loopback server with the mount configuration of the mount
// tests, strengthen levels 9, 12 and 15 (full rolls 8, 9 and 10) and 20 (no
// rolls configured), and the player info window, the mount panel and a bare
// resonance panel known to the UI manager.
class PlayerInfoTest : public mounttest::MountTest {
public:
    void SetUp() override {
        MountTest::SetUp();
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        Configure(Config());
        testing::PlayerInfoWindowBuilder::Install(ui);
        ui.Panel(UIResonantPanel::PanelName, 4);
        ui.Prefab(UIResonantPanel::PanelName, "UIPanelBase");
        ui.InitManager();
        frames.Step();
    }
    // The configuration beside the player info objects.
    virtual testing::CompanionConfigBuilder Config() const { return mounttest::MountConfig(); }
    // The property layout a test's window builds from.
    virtual RowMessage Layout() const { return PropLayout({PropPart("ePackAttributeType_Guild", "guild tip")}, {}); }
    // Installs the mount configuration with what every player info test needs.
    void Configure(testing::CompanionConfigBuilder config) {
        config.MountEquip(mounttest::EquipConfig())
            .Object("ConfEquipStrengthen", "ConfEquipStrengthen",
                    StrengthenLevels({{9, {2, 5, 8}}, {12, {3, 9}}, {15, {4, 10}}, {20, {}}}))
            .Object(PlayerInfoPanelManager::ConfigName, "ConfPackPropAttributes", Layout())
            .Object("Bag", "ConfStaticString", Texts("Bag", {{"ePackAttributeType_Guild", "guild"}}))
            .Object("Growth", "ConfStaticString",
                    Texts("Growth", {{"PROPERTY_MAX_HP", "hp"}, {"PROPERTY_PHYSICAL_ATTACK", "attack"},
                                     {"PROPERTY_VITALITY_FIXED", "vitality"}, {"PROPERTY_ENERGY_FIXED", "energy"},
                                     {"PROPERTY_VITALITY_PERCENTAGE", "vitality%"},
                                     {"PROPERTY_ENERGY_PERCENTAGE", "energy%"}}))
            .Object("MountEquip", "ConfStaticString",
                    Texts("MountEquip", {{"player_mount_power", "power {0}"},
                                         {"player_mount_count", "{0} of {1}"},
                                         {"player_mount_property_line", "{0}+{1};"},
                                         {"player_mount_speed", "speed {0}"},
                                         {"player_mount_layer_1", "ground"},
                                         {"player_mount_layer_2", "sky"}}))
            .Object("Common", "ConfStaticString", Texts("Common", {{"player_info_power", "Power"}}))
            .Object("Mount", "ConfStaticString",
                    Texts("Mount", {{"pet_info_power", "power {0}"}, {"pet_info_unlock_rank", "unlock at {0}"}}))
            .NoticeCode(-7, "no such player")
            .Install();
    }

    static PlayerInfoPanelManager* viewed() { return Singleton<PlayerInfoPanelManager>::GetInstance(); }
    static ZtUIManager* panels() { return SingleBase<ZtUIManager>::GetInstance(); }

    // Sends the answer and waits until the manager took it (or dropped it).
    void Answer(const Viewed& player) { Deliver(pb::ID_S2C_PLAYERINFO_RESPONSE, player.answer); }
    // Answers, then waits for the window to show and draw.
    UIplayerinfo_panel* Open(const Viewed& player) {
        Answer(player);
        EXPECT_TRUE(frames.frames.StepUntil([&] { return panels()->IsPanelVisible(UIplayerinfo_panel::PanelName); }));
        frames.Step();
        return dynamic_cast<UIplayerinfo_panel*>(panels()->GetPanel(UIplayerinfo_panel::PanelName));
    }

    testing::UiPanelFixture ui;
};

}  // namespace zt::playerinfotest
