/*
 * Checks how blocking entities cover map cells. The fixture writes character rows with blocking
 * shapes, loads an open 32 by 32 map and starts the block manager; tests then add entities,
 * register them and compare the covered cells. The manager keeps a count per cell, so overlapping
 * footprints add up and a cell is free again when its count returns to zero. Registering, moving,
 * removing and restarting the map must keep those counts in balance. Cells are (column, row) pairs
 * here, indexed as column + row * 32.
 */
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "config/BinarySheetConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "platform/engine/Mathf.h"
#include "resources/update/HotfixManager.h"
#include "testing/BlockMapGenerator.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/TempDataRoot.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"
#include "world/entities/tests/EntityFixtures.h"
#include "world/pathfinding/DynamicEntityBlockMgr.h"
#include "world/pathfinding/SimpleWorld.h"

namespace zt {
namespace {

using Cell = std::pair<int, int>;  // (column, row)

// Blocking monsters: a 2 x 2 rectangle, a circle of radius 1, one listed
// without a shape, and a monster that blocks nothing.
constexpr int RectangleRow = 700;
constexpr int CircleRow = 701;
constexpr int ShapelessRow = 702;
constexpr int PlainRow = 703;
constexpr int MapSide = 32;

// Writes the four rows to the config path and then starts the sheet manager; the file has to exist
// before Init so that entities created later find their rows.
void WriteBlockerSheets() {
    testing::SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
    sheets.IdSheet("ConfCharacterSheet");
    auto row = [&](int id, int type, int param1, int param2) {
        testing::RowMessage message;
        message.Int32(1, id).Int32(24, 14);
        // A negative type leaves the blocking message out altogether, which differs from type 0,
        // where the message is present but names no shape.
        if (type >= 0) message.Message(103, testing::RowMessage().Int32(1, type).Int32(2, param1).Int32(3, param2));
        sheets.Row(id, "ConfCharacterSheet", message.bytes());
    };
    row(RectangleRow, 2, 2, 2);
    row(CircleRow, 1, 1, 1);
    row(ShapelessRow, 0, 0, 0);
    row(PlainRow, -1, 0, 0);
    sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
    XmlSheetConfigManager::GetInstance()->Init();
}

class DynamicEntityBlockMgrTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        WriteBlockerSheets();
        SimpleWorld::GetInstance()->LoadBlockDate(testing::BlockMapGenerator::Open(MapSide, MapSide).File());
        // Init follows the map load because the counts belong to the map in use.
        blocks->Init();
    }

    // Adds the entity to the entity manager and registers its footprint. Position and angle must
    // be set in the record beforehand, as the cells are counted at registration.
    CharacterEntity* Blocker(int id, int row, float x, float z, float angle = 0.0f) {
        pb::PBEntity record = testing::EntityRecord(id, 2, x, z, row);
        record.set_angle(angle);
        manager->AddEntity(0, 2, record);
        CharacterEntity* entity = manager->GetEntity<CharacterEntity>(id);
        blocks->AddDynamicEntity(entity);  // as the grid-ready event does
        return entity;
    }

    // Asks about each cell of the map, so a stray covered cell anywhere shows up in a comparison.
    std::set<Cell> Covered() const {
        std::set<Cell> cells;
        for (int row = 0; row < MapSide; ++row)
            for (int column = 0; column < MapSide; ++column)
                if (blocks->IsBlock(column + row * MapSide)) cells.insert({column, row});
        return cells;
    }

    static std::set<Cell> Square(int from, int to) {
        std::set<Cell> cells;
        for (int row = from; row <= to; ++row)
            for (int column = from; column <= to; ++column) cells.insert({column, row});
        return cells;
    }

    EntityManager* manager = Singleton<EntityManager>::GetInstance();
    DynamicEntityBlockMgr* blocks = Singleton<DynamicEntityBlockMgr>::GetInstance();
};

TEST_F(DynamicEntityBlockMgrTest, FootprintsCoverTheCellsOfTheirSamplePoints) {
    // The unturned samples lie at offsets -1 to 2 on both axes. Turned about 10.5, the columns
    // become 10.5 - 2 = 8.5 to 10.5 + 1 = 11.5, cells 8 to 11, while the rows stay 9 to 12.
    std::set<Cell> turned;  // a quarter turn maps (i, j) to (-j, i)
    for (int row = 9; row <= 12; ++row)
        for (int column = 8; column <= 11; ++column) turned.insert({column, row});
    // For the circle, corner (10, 10) is about 0.71 from a centre at 10.5, inside radius 1, but
    // about 1.27 from a centre at 10.9. For the rectangle at 0.5, the samples at -0.5 fall off the
    // map, leaving cells 0 to 2.
    struct Case {
        const char* what;
        int row;
        float x, z, angle;
        std::set<Cell> covered;
    } cases[] = {
        {"2 x 2 rectangle, the far side one unit longer", RectangleRow, 10.5f, 10.5f, 0.0f, Square(9, 12)},
        {"the rectangle turns with the facing", RectangleRow, 10.5f, 10.5f, engine::Mathf::PI / 2.0f, turned},
        {"a circle counts a cell whose lower-left corner is strictly inside", CircleRow, 10.5f, 10.5f, 0.0f,
         {{10, 10}}},
        {"a small circle may cover no cell at all", CircleRow, 10.9f, 10.9f, 0.0f, {}},
        {"points beyond the map are skipped", RectangleRow, 0.5f, 0.5f, 0.0f, Square(0, 2)},
    };
    int id = 1;
    for (const Case& c : cases) {
        // Forgets the footprint of the case before. Its entity stays in the entity manager, so the
        // ids have to keep rising.
        blocks->Init();
        Blocker(id++, c.row, c.x, c.z, c.angle);
        EXPECT_EQ(Covered(), c.covered) << c.what;
    }
    // These two checks use the state of the last case, the rectangle at (0.5, 0.5).
    EXPECT_TRUE(blocks->IsBlock(engine::Vector3(0.5f, 7.0f, 0.5f))) << "height does not matter";
    EXPECT_FALSE(blocks->IsBlock(engine::Vector3(-3.0f, 0.0f, 0.5f))) << "outside the map";
}

TEST_F(DynamicEntityBlockMgrTest, SharedCellsStayCoveredUntilTheLastBlockerLeaves) {
    Blocker(1, RectangleRow, 10.5f, 10.5f);
    Blocker(2, CircleRow, 10.5f, 10.5f);
    EXPECT_EQ(blocks->Count(10 + 10 * MapSide), 2);

    manager->RemoveEntity(1);  // the entity's own clearing releases it
    EXPECT_EQ(Covered(), (std::set<Cell>{{10, 10}}));
    manager->RemoveEntity(2);
    EXPECT_TRUE(Covered().empty());
    EXPECT_TRUE(blocks->entityIds.empty());
}

TEST_F(DynamicEntityBlockMgrTest, AMovedOrTurnedBlockerReleasesTheCellsItCounted) {
    CharacterEntity* mover = Blocker(1, RectangleRow, 10.5f, 10.5f);
    Blocker(2, RectangleRow, 20.5f, 20.5f);
    // The mover now stands on the second rectangle's cells. A removal that worked out the
    // footprint afresh would lower those counts and leave cells 9 to 12 covered for good.
    mover->SetPosition({20.5f, 0.0f, 20.5f});
    mover->get_pbEntity()->set_angle(1.0f);

    blocks->DeleteDynamicEntity(mover);
    EXPECT_EQ(Covered(), Square(19, 22)) << "nothing stale where it stood, nothing lowered where it went";
    for (const Cell& cell : Square(19, 22)) EXPECT_EQ(blocks->Count(cell.first + cell.second * MapSide), 1);
    blocks->DeleteDynamicEntity(mover);
    EXPECT_EQ(Covered(), Square(19, 22)) << "a second removal changes nothing";
}

TEST_F(DynamicEntityBlockMgrTest, RegistrationIsOncePerEntityAndEndsWithTheMap) {
    CharacterEntity* shapeless = Blocker(1, ShapelessRow, 5.5f, 5.5f);
    CharacterEntity* rectangle = Blocker(2, RectangleRow, 5.5f, 5.5f);
    Blocker(3, PlainRow, 5.5f, 5.5f);
    blocks->AddDynamicEntity(rectangle);
    blocks->AddDynamicEntity(shapeless);
    blocks->AddDynamicEntity(nullptr);
    // The shapeless entity is listed although it covers nothing: having blocking data decides the
    // listing, not the number of cells.
    EXPECT_EQ(blocks->entityIds, (std::vector<int>{1, 2})) << "a row without blocking data is not listed";
    EXPECT_EQ(blocks->Count(5 + 5 * MapSide), 1) << "a second registration counts nothing";

    blocks->Init();
    EXPECT_TRUE(blocks->entityIds.empty());
    EXPECT_FALSE(blocks->IsBlock(engine::Vector3(5.5f, 0.0f, 5.5f)));
    // Must leave the fresh counts alone. A count lowered to -1 here would return to 0 on the next
    // registration, and the rectangle would seem to cover nothing.
    blocks->DeleteDynamicEntity(rectangle);  // forgotten with the old map
    blocks->AddDynamicEntity(rectangle);
    EXPECT_EQ(Covered(), Square(4, 7));
}

}  // namespace
}  // namespace zt
