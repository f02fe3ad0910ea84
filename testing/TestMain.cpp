#include <gtest/gtest.h>

#include "testing/ProcessReset.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    zt::testing::InstallProcessResetListener();
    return RUN_ALL_TESTS();
}
