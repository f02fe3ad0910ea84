#pragma once

#include <gtest/gtest.h>

#include <string>

#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "combat/skills/tests/SkillTestSupport.h"
#include "core/ClientEventManager.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/WidgetScripts.h"
#include "resources/runtime/RenderTextureAtlas.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "shell/GameScripts.h"
#include "testing/CombatConfigBuilder.h"
#include "testing/FrameStepper.h"
#include "testing/PrefabBuilder.h"
#include "testing/SkillScreensPrefab.h"
#include "testing/TempDataRoot.h"

namespace zt::skillscreens {

// The player with four ordinary skills in slots 1 to 4 (server ids 300 to
// 303): Blade (marks a to d, runes Frost and Spark), Guard (one mark, rune
// Stone), Dash (no marks, no runes) and Leap. Frost is a three-level rune,
// Frost asks for level 10 to activate; Spark and Stone need nothing.
class SkillScreensTest : public testing::DataRootTest {
protected:
    static constexpr int Frost = 60, Spark = 61, Stone = 62;

    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        testing::CombatConfigBuilder tables;
        const char* names[] = {"Blade", "Guard", "Dash", "Leap"};
        const char* marks[] = {("a,b\xEF\xBC\x8C" "c,d"), "solo", "", ""};
        const std::vector<std::int32_t> runes[] = {{Frost, Spark}, {Stone}, {}, {}};
        for (int i = 0; i < 4; ++i) {
            tables.SkillId({.groupId = 5000 + i, .skillId = 1100 + i, .minLvl = 0, .maxLvl = 9});
            tables.Skill({.id = 5000 + i, .serverSkillId = 300 + i, .uiId = 6000 + i, .stages = {8001},
                          .runes = runes[i]});
            tables.UI({.id = 6000 + i, .name = names[i], .mark = marks[i], .icon = std::string(names[i]) + "_icon"});
        }
        // Blade keeps its row whichever of its runes it wears at any level.
        for (auto [rune, levels] : {std::pair{Frost, 3}, std::pair{Spark, 1}})
            for (int level = 1; level <= levels; ++level)
                tables.SkillId({.groupId = 5000, .skillId = 1100, .minLvl = 0, .maxLvl = 9, .runeId = rune,
                                .runeLevel = level});
        tables.Logic({.id = 8001});
        tables.Rune({.id = Frost, .serverSkillId = 300, .maxLevel = 3, .name = "Frost", .condition = "1,10,0,0,0",
                     .levels = {{.des = "F1"}, {.des = "F2"}, {.des = "F3"}}, .element = "ice", .icon = "frost",
                     .iconUnequiped = "frost_off"});
        tables.Rune({.id = Spark, .serverSkillId = 300, .maxLevel = 1, .name = "Spark", .levels = {{.des = "S1"}},
                     .icon = "spark", .iconUnequiped = "spark_off"});
        tables.Rune({.id = Stone, .serverSkillId = 301, .maxLevel = 1, .name = "Stone", .levels = {{.des = "T1"}},
                     .icon = "stone", .iconUnequiped = "stone_off"});
        Tables(tables);
        tables.Install();
        user = skilltest::AddUser();
        atlas = std::make_unique<RenderTextureAtlas>(512, 512, engine::RenderTextureFormat::ARGB32, 64, 64, 1,
                                                     [](const std::string&, auto, auto) {});
        InstallAtlas();
    }
    // Icons keep the picture they were given without any image loading; the
    // UI manager's start-up installs its own atlases, so call again after it.
    void InstallAtlas() {
        UIRenderTextureAtlasIcon::loadAtlas = [this](const std::string&) { return atlas.get(); };
    }
    void TearDown() override { UIRenderTextureAtlasIcon::loadAtlas = nullptr; }
    virtual void Tables(testing::CombatConfigBuilder&) {}

    // Skill levels of slots 1 to 4, Blade's equipped rune, and the rune levels.
    static void Skills(std::initializer_list<int> levels, int bladeRune, std::initializer_list<std::pair<int, int>> runes) {
        pb::PBSkillInfoList list;
        int i = 0;
        for (int level : levels) {
            skilltest::AddSkill(list, 1100 + i, i + 1, level, i == 0 ? bladeRune : 0);
            ++i;
        }
        for (auto [rune, level] : runes) skilltest::AddRune(list.mutable_rune_list(), rune, level);
        manager()->InitConfig(&list);
    }
    static SkillDataManager::SkillPtr Slot(int slot) { return manager()->GetSkillDataBySlot(1, slot); }
    static SkillDataManager* manager() { return Singleton<SkillDataManager>::GetInstance(); }

    template <class T>
    static T* Instantiate(void (*build)(testing::PrefabNode&), const std::string& name = "Widget") {
        testing::PrefabBuilder prefab(name);
        build(prefab.root());
        engine::GameObject* go = engine::Instantiate(prefab.Make());
        return go->GetComponent<T>();
    }
    static void Tap(engine::GameObject* go) { UICamera::Notify(go, "OnClick"); }
    static bool Visible(const UIItemNormalScr* slot, int member) { return slot->MemberVisible(member); }

    // Every event of `id` raised from now on, its arguments kept.
    struct Heard {
        std::vector<runtime::BoxArray> events;
    };
    std::shared_ptr<Heard> Listen(int id) {
        auto heard = std::make_shared<Heard>();
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
            id, EventDelegate([heard](const ClientEvent& e) { heard->events.push_back(e.arms()); }));
        return heard;
    }

    testing::FrameStepper frames;
    UserEntity* user = nullptr;
    std::unique_ptr<RenderTextureAtlas> atlas;
};

}  // namespace zt::skillscreens
