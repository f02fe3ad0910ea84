#include "testing/ProcessReset.h"

#include <gtest/gtest.h>

#include "platform/engine/StaticState.h"

namespace zt::testing {

void ResetProcessState() { engine::StaticState::ResetAll(); }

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
