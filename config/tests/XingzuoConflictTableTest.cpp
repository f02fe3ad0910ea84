/*
 * Checks the table that answers how two star signs conflict and lists the texts of the twelve
 * signs. Its source is a configuration object whose rows each carry a comma-separated list; the
 * row is the first sign and the position in the list the second. A stub manager supplies that
 * object and counts the requests, and the fixture gathers logged errors, so the tests can tell
 * that the table is built once and complains once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ConfOpenFunctionConfig.h"
#include "config/IFileConfigManager.h"
#include "config/XingzuoConflictTable.h"
#include "platform/engine/Application.h"
#include "testing/TempDataRoot.h"

// Star-sign conflicts and texts from the star-sign configuration object.
namespace zt {
namespace {

// Makes one row per list, numbered from 1 like the signs themselves. Fewer than twelve lists give
// an object that is too short, which the second test uses.
ConfXingzuoConflict Signs(const std::vector<std::string>& des) {
    ConfXingzuoConflict data;
    for (std::size_t i = 0; i < des.size(); ++i) {
        auto& row = data.mutable_xingzuoconflictdetail()->emplace_back();
        row.set_name("sign" + std::to_string(i + 1));
        row.set_time("time" + std::to_string(i + 1));
        row.set_shuxing("attr" + std::to_string(i + 1));
        row.set_des(des[i]);
    }
    return data;
}

// Hands out one object and counts how often it is asked for.
class OneObject : public IFileConfigManager {
public:
    // Keeps the bare pointer, so the object must outlive the manager; null stands for a
    // configuration that is not there.
    explicit OneObject(const ConfXingzuoConflict* object) : object_(object) {}
    void Init() override {}
    void Clear() override {}
    bool isOpen() const override { return true; }
    const PBEntityXml* GetEntityXml(const std::string& name, const RecordClass& type) override {
        ++asked;
        // Answers just for the right name and a matching class, so a table asking for anything
        // else gets null.
        return name == XingzuoConflictTable::ObjectName && object_ && object_->IsA(type) ? object_ : nullptr;
    }
    std::vector<std::string> GetAllXmls() override { return {}; }
    int asked = 0;

private:
    const ConfXingzuoConflict* object_;
};

class XingzuoConflictTableTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        engine::Application::logMessageReceived += [this](const std::string& text, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error) errors.push_back(text);
        };
    }
    std::vector<std::string> errors;
};

TEST_F(XingzuoConflictTableTest, ConflictIsTheValueAtRowSignPositionOther) {
    std::vector<std::string> des(12, "0,0,0,0,0,0,0,0,0,0,0,0");
    des[0] = "1,0,2,0,0,0,0,0,0,0,0,3";
    // The blank before the 4 is accepted, and a thirteenth part does not spoil the row.
    des[4] = "-1, 4,0,0,0,0,0,0,0,0,0,0,99";  // parts past the twelfth are not read
    const auto data = Signs(des);
    OneObject manager(&data);
    XingzuoConflictTable table(&manager);
    EXPECT_EQ(table.GetConflict(1, 12), 3);
    EXPECT_EQ(table.GetConflict(1, 3), 2);
    EXPECT_EQ(table.GetConflict(1, 1), 1);
    // The table is not symmetric: sign 1 against 12 gives 3, but 12 against 1 reads row 12 and
    // gives 0.
    EXPECT_EQ(table.GetConflict(12, 1), 0);
    EXPECT_EQ(table.GetConflict(5, 1), -1);
    EXPECT_EQ(table.GetConflict(5, 2), 4);
    // Signs count from 1 to 12; 0 and 13 on either side give 0 without a logged error.
    for (auto [s, j] : {std::pair{0, 1}, {1, 0}, {13, 1}, {1, 13}}) EXPECT_EQ(table.GetConflict(s, j), 0) << s << "," << j;
    ASSERT_EQ(table.GetSignTexts().size(), 12u);
    // The text list is indexed from 0, so sign 12 is at 11.
    EXPECT_EQ(table.GetSignTexts()[11].name, "sign12");
    EXPECT_EQ(table.GetSignTexts()[0].time, "time1");
    EXPECT_EQ(table.GetSignTexts()[0].shuxing, "attr1");
    EXPECT_EQ(manager.asked, 1);  // built once
    EXPECT_TRUE(errors.empty());
}

TEST_F(XingzuoConflictTableTest, DataOfAnotherShapeReadsAsZeroAndIsLoggedOnce) {
    // Three rows instead of twelve: one with too few parts, one with a part that is no number, and
    // one that is empty.
    const auto data = Signs({"1,2,3", "x,5,0,0,0,0,0,0,0,0,0,6", ""});
    OneObject manager(&data);
    XingzuoConflictTable table(&manager);
    EXPECT_EQ(table.GetConflict(1, 3), 3);
    EXPECT_EQ(table.GetConflict(1, 4), 0);
    EXPECT_EQ(table.GetConflict(2, 1), 0);
    // The unreadable "x" counts as 0 for its own position, and the parts behind it are still read.
    EXPECT_EQ(table.GetConflict(2, 12), 6);
    EXPECT_EQ(table.GetConflict(3, 1), 0);
    EXPECT_EQ(table.GetConflict(12, 12), 0);
    ASSERT_EQ(table.GetSignTexts().size(), 12u);
    EXPECT_EQ(table.GetSignTexts()[2].name, "sign3");
    // Signs without a row get empty texts, so the list keeps its twelve entries.
    EXPECT_EQ(table.GetSignTexts()[3].name, "");
    // Six conflict queries and several text reads have run by now, yet the shape was reported
    // once.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("3 rows of 12"), std::string::npos) << errors[0];

    OneObject nothing(nullptr);
    XingzuoConflictTable empty(&nothing);
    // Without any object the table still answers, with zeros and twelve entries.
    EXPECT_EQ(empty.GetConflict(1, 1), 0);
    EXPECT_EQ(empty.GetSignTexts().size(), 12u);
}

}  // namespace
}  // namespace zt
