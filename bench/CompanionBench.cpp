// The look-ups a player model rebuild makes for one role view (6 pieces of 4
// colours each) against 20 colour groups of 30 colours and 500 fashion rows,
// with the linear scans of the fashion look-ups, against an id-to-row index
// in the same run; the pet red point's recompute when every check fails
// (100 skins, 5 duan-dans, 10 slots, 20 books, 300 items in the bag); and one
// frame's height step of 500 riding characters.
#include <benchmark/benchmark.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "config/ConfFashion.h"
#include "config/ConfMountSheet.h"
#include "config/XmlConfigManager.h"
#include "core/ClientEventManager.h"
#include "features/fashion/FashionConfigExtend.h"
#include "features/items/PackDataManager.h"
#include "features/pets/MountAbility.h"
#include "features/pets/UserPetMgr.h"
#include "platform/engine/StaticState.h"
#include "protocol/messages/item.pb.h"
#include "testing/CompanionConfigBuilder.h"
#include "testing/ItemFixture.h"
#include "testing/TempDataRoot.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"

namespace {

using zt::FashionConfigExtend;
constexpr int Groups = 20, ColorsPerGroup = 30, FashionRows = 500, Pieces = 6, ColoursPerPiece = 4;

// Serves as a base or as a plain object. As a base it is built before the derived constructor
// installs its config, and its destructor body resets the engine state while root still exists.
struct Fixture {
    Fixture() {
        engine::StaticState::ResetAll();
        root = std::make_unique<zt::testing::TempDataRoot>();
    }
    ~Fixture() { engine::StaticState::ResetAll(); }
    std::unique_ptr<zt::testing::TempDataRoot> root;
};

// --- fashion -------------------------------------------------------------------------------

struct FashionWorld : Fixture {
    FashionWorld() {
        zt::testing::CompanionConfigBuilder config;
        for (int g = 0; g < Groups; ++g) {
            std::vector<zt::testing::FashionColorSpec> colors;
            // Ids run on across the groups: group 0 holds 1 to 30, and group 19 ends at 19 * 30 +
            // 29 + 1 = 600.
            for (int c = 0; c < ColorsPerGroup; ++c) colors.push_back({g * ColorsPerGroup + c + 1, 10, 20, 30, 255});
            config.ColorGroup("group", colors);
        }
        for (int i = 0; i < FashionRows; ++i) {
            // Four module entries, the wearer's the last.
            config.Fashion({10000 + i, i % 6 + 1, 2, "", "f", "d",
                            {{2, 0, 1, 0, {}}, {3, 0, 1, 0, {}}, {1, 1, 1, 0, {}}, {1, 0, 500 + i, 7, {}}}});
            // The wearer's entry of row i names model 500 + i, so each row gets a model info of
            // its own to take the mesh name from.
            config.ModelInfo(500 + i, "mesh");
        }
        config.Install();
        for (int p = 0; p < Pieces; ++p) {
            zt::pb::PBFashionView* view = role.add_fashions();
            // The worn pieces sit late in the table, at ids 10499, 10462 and so on down to 10314,
            // so a scan from the front passes more than 300 rows for each.
            view->set_id(10000 + FashionRows - 1 - p * 37);
            // Six pieces of four colours give 24 different ids between 536 and 600, which lie in
            // the last three groups; piece 1 asks for 589, 586, 583 and 580. Each id exists, so no
            // look-up ends in a miss.
            for (int c = 0; c < ColoursPerPiece; ++c)
                view->mutable_colours()->add_colour_id(Groups * ColorsPerGroup - p * 11 - c * 3);
        }
    }
    zt::pb::PBRoleFashionView role;
};

// One iteration makes 18 calls, three for each worn piece. Every call is given just the view, so
// the mesh name and the effect id are each looked up from the fashion id again.
void BM_RoleViewLookupsLinear(benchmark::State& state) {
    FashionWorld world;
    for (auto _ : state) {
        for (const zt::pb::PBFashionView& view : world.role.fashions()) {
            benchmark::DoNotOptimize(FashionConfigExtend::GetColor(&view));
            benchmark::DoNotOptimize(FashionConfigExtend::GetMeshName(&view, 1, 0));
            benchmark::DoNotOptimize(FashionConfigExtend::GetAttachFxId(&view, 1, 0));
        }
    }
}
BENCHMARK(BM_RoleViewLookupsLinear);

// Baseline: colour and fashion rows found through maps built once.
void BM_RoleViewLookupsIndexed(benchmark::State& state) {
    FashionWorld world;
    // The map points into the loaded table, so it is valid only while that config stays loaded,
    // which world ensures until the benchmark ends. For a repeated id emplace would keep the first
    // row, as a scan from the front does.
    std::unordered_map<int, const zt::ConfFashionColorInfo*> colors;
    const auto* table = zt::XmlConfigManager::GetInstance()->GetEntityXmlByName<zt::ConfFashionColors>(
        FashionConfigExtend::ColorsConfigName);
    for (const zt::ConfFashionColorGroup& group : table->colors())
        for (const zt::ConfFashionColorInfo& color : group.colors()) colors.emplace(color.id(), &color);
    std::unordered_map<int, const zt::ConfFashion*> rows;
    for (const zt::pb::PBFashionView& view : world.role.fashions())
        rows.emplace(view.id(), FashionConfigExtend::GetConfFashion(view.id()));
    for (auto _ : state) {
        for (const zt::pb::PBFashionView& view : world.role.fashions()) {
            // White is the result for an id without a colour row. Found channels are scaled from 0
            // to 255 down to 0 to 1, so a red of 10 becomes about 0.039.
            std::vector<engine::Color> result(view.colours().colour_id_size(), engine::Color(1, 1, 1, 1));
            for (int i = 0; i < view.colours().colour_id_size(); ++i)
                if (auto found = colors.find(view.colours().colour_id(i)); found != colors.end())
                    result[i] = engine::Color(found->second->r() / 255.0f, found->second->g() / 255.0f,
                                              found->second->b() / 255.0f, found->second->a() / 255.0f);
            benchmark::DoNotOptimize(result);
            const zt::ConfFashion* row = rows.at(view.id());
            // The entries within a row are still scanned, four here with the match last.
            // Occupation and gender must both agree, since the third entry also has occupation 1
            // but the other gender.
            for (const zt::ConfFashionModuelInfo& entry : row->fashion_client_info()->fashion_moduel_info())
                if (entry.occupation() == 1 && entry.gender() == 0) {
                    benchmark::DoNotOptimize(entry.attachfxid());
                    benchmark::DoNotOptimize(entry.moduel_id());
                    break;
                }
        }
    }
}
BENCHMARK(BM_RoleViewLookupsIndexed);

// --- pet red point ---------------------------------------------------------------------------

struct PetWorld : Fixture {
    // The checks fail for want of items: the costs name 8000 to 8003 and the books are 8100 to
    // 8119, while the bag holds 7000 to 7299. Putting one of the former in the bag can light the
    // indicator, and the benchmark then reports an error.
    PetWorld() {
        zt::testing::CompanionConfigBuilder config;
        for (int i = 0; i < 100; ++i) config.PetSkin({20000 + i, "skin", 2, "8000,1", {}});
        std::vector<zt::testing::PetDuanDanSpec> dans;
        for (int t = 1; t <= 5; ++t) dans.push_back({t, 10, "8001," + std::to_string(t), 2, 0});
        config.PetCommon({5, {"8002,1"}, {}, {{1, 1.0f, dans}, {2, 1.0f, {}}}});
        std::vector<zt::testing::PetSkillSlotSpec> slots;
        for (int s = 0; s < 10; ++s) slots.push_back({s, s % 2 + 1, 1});
        config.PetSkillSlots(slots);
        for (int b = 0; b < 20; ++b) config.PetSkillBook({8100 + b, 900 + b, b % 2 + 1, 1, "book"});
        config.Pet({7, {{1, "jie", 2, "8003,1", {{10, {{100, 1, 100}}}}}}});
        for (int id : {8000, 8001, 8002, 8003}) config.Item(id, 1);
        for (int i = 0; i < 300; ++i) config.Item(7000 + i, 1);
        config.Install();
        std::vector<zt::testing::GridSpec> grids;
        for (int i = 0; i < 300; ++i) grids.push_back({.pos = i, .tpl = 7000 + i});
        auto init = std::make_shared<zt::pb::PBMsgS2CItemPackInit>();
        init->ParseFromString(zt::testing::PackInitBody({zt::testing::MakePack(1, 300, grids)}));
        zt::Singleton<zt::PackDataManager>::GetInstance()->OnItemPackInit(init);
        zt::pb::PBMsgS2CPetNotify notice;
        zt::pb::PBMsgPetInfo* info = notice.add_pet_info();
        info->set_pet_entity_id(50);
        info->set_pet_tpl_id(7);
        info->set_jie(1);
        info->set_duan(1);
        info->set_swallow_count(0);
        zt::pb::PBBasicProperty* zizhi = info->add_zi_zhi();
        zizhi->set_property_type(static_cast<zt::pb::EPropertyType>(10));
        zizhi->set_property_value(50);
        // Ids and types repeat those of the ten configured slots, so the two loops must change
        // together: slot 3 has type 3 % 2 + 1 = 2 in both.
        for (int s = 0; s < 10; ++s) {
            zt::pb::PBMsgPetSkillSlot* slot = info->add_skill_slot();
            slot->set_slot_id(s);
            slot->set_is_unlock(true);
            slot->set_slot_type(static_cast<zt::pb::EPetSkillSlotType>(s % 2 + 1));
        }
        pets = zt::Singleton<zt::UserPetMgr>::GetInstance();
        // The pet arrives once config and bag are in place, and the duan-dan list is built last,
        // when there is a pet to build it for.
        pets->OnlineNotifyPet(&notice);
        pets->InitPetDuanDanList();
    }
    zt::UserPetMgr* pets = nullptr;
};

void BM_PetRedPointEveryCheckFalse(benchmark::State& state) {
    PetWorld world;
    const zt::ClientEvent event;
    for (auto _ : state) {
        world.pets->OnRefreshPetRedReminder(event);
        benchmark::DoNotOptimize(world.pets->get_showPetIndicator());
    }
    // Nothing in the loop alters the pet or the bag, so the final result stands for the earlier
    // iterations too.
    if (world.pets->get_showPetIndicator()) state.SkipWithError("a check passed");
}
BENCHMARK(BM_PetRedPointEveryCheckFalse);

// --- mount heights -------------------------------------------------------------------------------

void BM_MountHeightFiveHundredRiders(benchmark::State& state) {
    Fixture fixture;
    zt::testing::CompanionConfigBuilder config;
    config.MountSheet({101, 1, "mount_horse", "Saddle", "Hips", 1, 900, 0, 0, {}});
    config.AnimationSpeed({900, {{"run", 2.0f}}});
    config.Install();
    auto* manager = zt::Singleton<zt::EntityManager>::GetInstance();
    std::vector<zt::CharacterEntity*> riders;
    for (int i = 0; i < 500; ++i) {
        zt::pb::PBEntity record;
        record.set_entity_id(100 + i);
        record.set_entity_type(1);
        record.mutable_position()->set_x(static_cast<float>(i));
        // Entity type 1 has to make a CharacterEntity: otherwise the cast gives null, and the
        // lines below use the pointer at once.
        auto* rider = dynamic_cast<zt::CharacterEntity*>(manager->AddEntity(0, 1, record));
        rider->SetLayer(1);
        rider->get_Mount()->SetRiding1(101);
        riders.push_back(rider);
    }
    int frame = 0;
    for (auto _ : state) {
        // The ground rises and falls so every rider keeps moving.
        const float ground = (++frame % 2) ? 1.0f : 0.0f;
        for (zt::CharacterEntity* rider : riders) {
            rider->get_MoveAbility()->GroundAltitude = ground;
            // The step is a fixed thirtieth of a second, however long the iteration really took,
            // so the height change does not depend on the machine's speed. One iteration covers
            // 500 riders; divide the reported time by 500 for one.
            rider->get_Mount()->OnUpdateMountHeight(1.0f / 30.0f);
            benchmark::DoNotOptimize(rider->get_Mount()->GetPlayAnimationSpeedRate("run"));
        }
    }
}
BENCHMARK(BM_MountHeightFiveHundredRiders);

}  // namespace

BENCHMARK_MAIN();
