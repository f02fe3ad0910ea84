#pragma once

#include <filesystem>

#include <gtest/gtest.h>

namespace zt::testing {

// A fresh folder that is the engine's data root for one test, removed after it.
class TempDataRoot {
public:
    // Names the data root of the outermost test program to the programs it
    // starts again as children, which share it and leave it to the parent.
    static constexpr const char* ProcessRootVariable = "ZT_TEST_PROCESS_ROOT";

    TempDataRoot();
    ~TempDataRoot();
    TempDataRoot(const TempDataRoot&) = delete;
    TempDataRoot& operator=(const TempDataRoot&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

// For a child that ends with _Exit, which runs no destructor: removes the
// data root it runs on (its fixture's), as ~TempDataRoot would, unless that
// is the process root its parent owns.
void RemoveChildDataRoot();

// Fixture form: every test of the suite runs on its own data root.
class DataRootTest : public ::testing::Test {
protected:
    TempDataRoot dataRoot;
};

}  // namespace zt::testing
