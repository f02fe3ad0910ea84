#pragma once

#include <filesystem>

#include <gtest/gtest.h>

namespace zt::testing {

// A fresh folder that is the engine's data root for one test, removed after it.
class TempDataRoot {
public:
    TempDataRoot();
    ~TempDataRoot();
    TempDataRoot(const TempDataRoot&) = delete;
    TempDataRoot& operator=(const TempDataRoot&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

// Fixture form: every test of the suite runs on its own data root.
class DataRootTest : public ::testing::Test {
protected:
    TempDataRoot dataRoot;
};

}  // namespace zt::testing
