#include "testing/ProcessReset.h"

#include <gtest/gtest.h>

#include "platform/engine/StaticState.h"
#include "shell/GameServices.h"
#include "testing/AvatarPartBuilder.h"

namespace zt::testing {

void ResetProcessState() {
    engine::StaticState::ResetAll();
    // Every test starts wired as ztclient is; a test of a folder alone takes a service out itself.
    InstallGameServices();
    // Tests run without avatar bundles: every character gets the stock body.
    AvatarParts::InstallStockMaker();
}

namespace {
class ResetListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { ResetProcessState(); }
    void OnTestEnd(const ::testing::TestInfo&) override { ResetProcessState(); }
};
}  // namespace

void InstallProcessResetListener() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetListener);
}

}  // namespace zt::testing
