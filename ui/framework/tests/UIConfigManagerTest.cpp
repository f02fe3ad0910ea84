/*
 * Checks how panel and layer records are looked up in the UI config, down to the fallback values
 * when records are absent. The tests build the entity as raw message fields, and Write stores it
 * in a container file and initialises XmlConfigManager, so that later look-ups read it. The data
 * holds duplicate names, duplicate ids and a nameless record, because panels and layers settle
 * duplicates differently.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/BinaryFileConfigManager.h"
#include "config/XmlConfigManager.h"
#include "resources/update/HotfixManager.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/TempDataRoot.h"
#include "ui/framework/UIConfigManager.h"

namespace zt {
namespace {

using testing::ObjectContainerBuilder;
using testing::RowMessage;

RowMessage Panel(const std::string& name, int layer) { return RowMessage().String(1, name).Int32(2, layer); }
RowMessage Layer(int id, int depth) { return RowMessage().Int32(1, id).Int32(2, depth); }

class UIConfigManagerTest : public testing::DataRootTest {
protected:
    void Write(const RowMessage& info) {
        ObjectContainerBuilder b(BinaryFileConfigManager::FileName);
        b.Add(UIConfigManager::EntityName, "ConfUIInfo", info.bytes());
        b.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
        XmlConfigManager::GetInstance()->Init();
    }
    UIConfigManager* ui() { return UIConfigManager::GetInstance(); }
};

TEST_F(UIConfigManagerTest, PanelAndLayerLookUps) {
    RowMessage panels;
    // The nameless record must not be found: asking for an empty name gives null, not this record
    // and not the default.
    panels.Message(1, Panel("LoginPanel", 1))
        .Message(1, Panel("BagPanel", 2))
        .Message(1, Panel("", 7))
        .Message(1, Panel("BagPanel", 3).Float(5, 4.0f));
    RowMessage layers;
    layers.Message(1, Layer(1, 10)).Message(1, Layer(2, 20)).Message(1, Layer(2, 99));
    RowMessage info;
    // Field 20 is the default panel for unknown names, 21 the panel list and 30 the layer list.
    info.Message(20, Panel("Default", 5)).Message(21, panels).Message(30, layers);
    Write(info);

    struct Case {
        const char* name;
        std::string expected;  // "" for none
        int layer;
        float deleteTime;
    } cases[] = {
        {"LoginPanel", "LoginPanel", 1, 10.0f},  // the first look-up gives the own record
        {"BagPanel", "BagPanel", 3, 4.0f},       // the later of two records wins
        {"Unknown", "Default", 5, 10.0f},
        {"loginpanel", "Default", 5, 10.0f},     // names match in their case
        {"", "", 0, 0.0f},
    };
    for (const auto& c : cases) {
        const ConfUIPanelInfo* panel = ui()->GetPanelInfo(c.name);
        // An empty expected name stands for a null result, so the field checks are skipped.
        if (c.expected.empty()) {
            EXPECT_EQ(panel, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(panel, nullptr) << c.name;
        EXPECT_EQ(panel->name(), c.expected) << c.name;
        EXPECT_EQ(panel->layer(), c.layer) << c.name;
        EXPECT_EQ(panel->delete_time(), c.deleteTime) << c.name;
    }
    ASSERT_NE(ui()->GetLayerInfo(2), nullptr);
    EXPECT_EQ(ui()->GetLayerInfo(2)->panel_depth(), 20);  // the first of two records
    EXPECT_EQ(ui()->GetLayerInfo(3), nullptr);
    // Field 11 is not written here, so the frequency is the default of 10.
    EXPECT_EQ(ui()->inspection_frequency(), 10.0f);
}

TEST_F(UIConfigManagerTest, MissingPartsGiveNothing) {
    // No entity yet: nothing, and the default frequency; a later use reads it.
    EXPECT_EQ(ui()->GetPanelInfo("LoginPanel"), nullptr);
    EXPECT_EQ(ui()->GetLayerInfo(1), nullptr);
    EXPECT_EQ(ui()->inspection_frequency(), 10.0f);

    // Field 11 is the sole content, so the frequency changes to 2.5 while panels and layers still
    // give null.
    Write(RowMessage().Float(11, 2.5f));
    EXPECT_EQ(ui()->inspection_frequency(), 2.5f);
    EXPECT_EQ(ui()->GetPanelInfo("LoginPanel"), nullptr);  // no list and no default
    EXPECT_EQ(ui()->GetLayerInfo(1), nullptr);
}

}  // namespace
}  // namespace zt
