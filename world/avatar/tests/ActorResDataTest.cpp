/*
 * Checks how avatar part records are compared, stored by slot and cleared. Two parts are equal
 * when mesh name and colour values match, and ActorResData relies on this to refuse a part that
 * its slot already holds.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "testing/LogRecorder.h"
#include "world/avatar/ActorResData.h"

namespace zt::testing {
namespace {

// Makes a new array on each call, so equal colours never share a pointer and the comparison has to
// look at the contents.
ActorColors Colors(std::vector<engine::Color> colors) {
    return std::make_shared<std::vector<engine::Color>>(std::move(colors));
}

TEST(ActorResDataTest, PartsAreComparedByMeshAndColoursAndTheSamePartIsRefusedOnce) {
    const engine::Color red = engine::Color::red(), blue = engine::Color::blue();
    struct Case {
        const char* what;
        ActorColors a, b;
        bool equal;
    } cases[] = {
        {"both none", nullptr, nullptr, true},
        {"one none", Colors({red}), nullptr, false},
        {"same colours in new arrays", Colors({red, blue}), Colors({red, blue}), true},
        {"longer with the same start", Colors({red}), Colors({red, blue}), false},
        {"another colour", Colors({red}), Colors({blue}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ActorElementData("robe", c.a).IsEqual("robe", c.b), c.equal);
        EXPECT_EQ(SimpleActorElementData("wolf", c.a).IsEqual(c.b), c.equal);
    }
    EXPECT_FALSE(ActorElementData("robe").IsEqual("Robe", nullptr)) << "names compare ordinally";

    ActorResData data;
    LogRecorder log;
    EXPECT_TRUE(data.AddData(0, "robe", Colors({red})));
    // Held across the next calls: the refused part leaves the slot alone, and the accepted one
    // must overwrite this same object, so pointers to it stay valid.
    const ActorElementData* kept = data.GetElementData(0);
    EXPECT_FALSE(data.AddData(0, "robe", Colors({red})));
    EXPECT_EQ(log.Errors("robe"), 1);
    EXPECT_TRUE(data.AddData(0, "coat", nullptr));
    EXPECT_EQ(data.GetElementData(0), kept) << "changed in place";
    EXPECT_EQ(kept->get_mesh(), "coat");
    EXPECT_EQ(kept->colors, nullptr);
    EXPECT_EQ(data.elements.size(), 1u);

    EXPECT_TRUE(data.SetActorBone("skel"));
    // An empty name is refused and the bone set before stays.
    EXPECT_FALSE(data.SetActorBone(""));
    EXPECT_EQ(data.ActorBone, "skel");
    data.AnimContr = "anim";
    data.Animations = {"idle"};
    // Resets bone, controller and parts but not the clip list, which a caller has to replace
    // itself.
    data.Clear();
    EXPECT_EQ(data.ActorBone, "");
    EXPECT_EQ(data.AnimContr, "");
    EXPECT_EQ(data.GetElementData(0), nullptr);
    EXPECT_EQ(data.Animations, std::vector<std::string>{"idle"}) << "the builder's clip list stays";
}

}  // namespace
}  // namespace zt::testing
