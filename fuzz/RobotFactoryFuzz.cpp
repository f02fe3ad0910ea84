// The robot configuration document. What reads is written again by the
// configuration writer and reads back to the same configuration, texts
// (addresses, accounts, passwords) unchanged.
#include <string>

#include "fuzz/FuzzTarget.h"
#include "testing/robot/RobotRecords.h"

ZT_FUZZ_TARGET(RobotFactoryFuzz) {
    const std::string text(input.begin(), input.end());
    const auto factory = zt::ParseRobotFactory(text, "fuzz input");
    if (!factory) return;
    const std::string written = zt::RobotFactoryXml(*factory);
    const auto again = zt::ParseRobotFactory(written, "written");
    ZT_FUZZ_CHECK(again.has_value());
    ZT_FUZZ_CHECK(zt::RobotFactoryXml(*again) == written);
    ZT_FUZZ_CHECK(again->login_ip() == factory->login_ip());
    ZT_FUZZ_CHECK(again->account_list_size() == factory->account_list_size());
    for (int i = 0; i < factory->account_list_size(); ++i) {
        ZT_FUZZ_CHECK(again->account_list(i).account() == factory->account_list(i).account());
        ZT_FUZZ_CHECK(again->account_list(i).password() == factory->account_list(i).password());
    }
}
