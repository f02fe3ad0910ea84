#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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

// The temporary folder of the children a test starts, while it lives: a
// fresh folder that TMPDIR names, so what a child made and left there is
// seen, and removed with it. Made again in the child, which re-runs the
// test, it takes the folder its parent named.
class ChildTempFolder {
public:
    ChildTempFolder();
    ~ChildTempFolder();
    ChildTempFolder(const ChildTempFolder&) = delete;
    ChildTempFolder& operator=(const ChildTempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // False in the child: the folder is its parent's, and what the child
    // made is still in it.
    bool Owned() const { return owner_; }
    // The names of what is in it now.
    std::vector<std::string> Left() const;

private:
    std::filesystem::path path_;
    std::optional<std::string> previous_;
    bool owner_ = false;
};

// The data root the outermost test program made for its whole run.
std::filesystem::path ProcessRoot();

// Fixture form: every test of the suite runs on its own data root.
class DataRootTest : public ::testing::Test {
protected:
    TempDataRoot dataRoot;
};

}  // namespace zt::testing
