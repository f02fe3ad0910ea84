#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "testing/TempDataRoot.h"
#include "testing/robot/RobotRecords.h"

namespace zt::testing {
namespace {

using RobotFactoryXmlTest = DataRootTest;

TEST_F(RobotFactoryXmlTest, EveryTextReadsBackAsWritten) {
    // What a reader of XML normalises or takes as markup, alone and mixed.
    const std::string texts[] = {
        "a\rb", "a\r\nb", "\r", "a\nb", "a\tb", " both ends ", "say \"hi\"", "it's", "a&b", "<x>&lt;</x>", "]]>", "",
        "\t\"\r'\n&",
    };
    const std::string path = (dataRoot.path() / "robots.xml").string();
    for (const std::string& text : texts) {
        SCOPED_TRACE(::testing::PrintToString(text));
        pb::PBRobotFactory factory;
        factory.set_login_ip(text);
        factory.set_login_interval(0.25f);
        auto* account = factory.add_account_list();
        account->set_account(text);
        account->set_password(text + "!");
        std::ofstream(path, std::ios::trunc) << RobotFactoryXml(factory);
        const auto read = ReadRobotFactory(path);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->login_ip(), text);
        EXPECT_EQ(read->login_interval(), 0.25f);
        ASSERT_EQ(read->account_list_size(), 1);
        EXPECT_EQ(read->account_list(0).account(), text);
        EXPECT_EQ(read->account_list(0).password(), text + "!");
    }
}

}  // namespace
}  // namespace zt::testing
