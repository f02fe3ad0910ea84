/*
 * Checks the script host, the binding type lists, the small counting components and the component
 * look-ups. The host tests share a fixture with a temporary data folder, a frame stepper and a log
 * recorder. They either add plain folders, which need no digest, or pack scripts, call Init and
 * step frames until the rebuild has called back. Many of them count logged errors as well as
 * results, since a refusal and a missing file both come back as nullopt.
 */
#include "shell/lua/LuaManager.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "core/UtilFile.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "shell/lua/HotBase.h"
#include "shell/lua/HotfixCfg.h"
#include "shell/lua/LuaHelper.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "testing/PackagedContentBuilder.h"
#include "testing/TempDataRoot.h"
#include "ui/framework/UIPanelBase.h"

namespace zt::testing {
namespace {

namespace fs = std::filesystem;

// Creates the parent folders first, since opening a stream does not. Binary mode keeps the bytes
// as given, and the temporary stream is closed at the end of the statement, so the file is
// complete on return.
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class LuaManagerTest : public DataRootTest {
protected:
    std::string Folder(const std::string& name) const { return (dataRoot.path() / name).string(); }

    // Packs the scripts, starts the host and waits for the rebuilt folder.
    LuaManager* StartWith(const std::vector<std::pair<std::string, std::string>>& scripts) {
        // The package has to be written before Init, which starts the updater that copies from it.
        PackagedContentBuilder pack(engine::Application::streamingAssetsPath());
        for (const auto& [path, text] : scripts) pack.AddScript(path, text);
        pack.Write();
        LuaManager* manager = LuaManager::GetInstance();
        manager->Init();
        // An EXPECT is used because the fatal ASSERT form cannot stand in a function that returns
        // a value.
        EXPECT_TRUE(frames.StepUntil([&] { return manager->inited(); }));
        return manager;
    }

    FrameStepper frames;
    LogRecorder log;
};

TEST_F(LuaManagerTest, FoldersAreSearchedInOrderAndAByteOrderMarkIsDropped) {
    // The name "m" exists in both folders, so the result shows which one is searched first. The
    // other two names exist only in "b" and prove that the search goes on after a miss.
    Write(Folder("a") + "/m.lua", "return 'a'");
    Write(Folder("b") + "/m.lua", "return 'b'");
    Write(Folder("b") + "/only.lua", "\xEF\xBB\xBFreturn 'only'");
    Write(Folder("b") + "/ui.panel.lua", "return 'dotted'");
    LuaManager* manager = LuaManager::GetInstance();
    manager->addLuaPath(Folder("a"));
    manager->addLuaPath(Folder("b"));
    EXPECT_EQ(manager->LoadFile("m"), "return 'a'");
    EXPECT_EQ(manager->LoadFile("only"), "return 'only'");
    // The dot stays part of the file name: "ui.panel" is looked up as "ui.panel.lua", not as a
    // file in a folder "ui".
    EXPECT_EQ(manager->LoadFile("ui.panel"), "return 'dotted'");
    EXPECT_EQ(manager->LoadFile("absent"), std::nullopt);
    // An absent module is an ordinary miss and logs nothing, unlike a refused name.
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(LuaManagerTest, NamesThatCouldLeaveTheFoldersAreRefused) {
    Write(Folder("a") + "/inside/x.lua", "return 1");
    Write(Folder("x.lua"), "return 'outside'");
    Write(Folder("a") + "/..x.lua", "return 'dots'");
    LuaManager* manager = LuaManager::GetInstance();
    manager->addLuaPath(Folder("a") + "/inside");
    // Ten names that break the rule in different ways: two dots in a row, a slash or backslash, a
    // quote, a space, or no characters at all.
    for (const std::string name : {"../x", "..", "..x", "a..b", "/etc/passwd", "inside/x", "x'", "x y", "", "x\\y"}) {
        EXPECT_EQ(manager->LoadFile(name), std::nullopt) << name;
        EXPECT_FALSE(LuaManager::IsModuleName(name)) << name;
    }
    // LoadFile logs once per refused name, and IsModuleName logs nothing, so ten names give
    // exactly ten errors.
    EXPECT_EQ(log.Errors("refused the module name"), 10);
    EXPECT_EQ(manager->LoadFile("x"), "return 1");
}

TEST_F(LuaManagerTest, ExtractedScriptsRunOnlyAfterTheRebuildAndWithTheirListedDigest) {
    PackagedContentBuilder pack(engine::Application::streamingAssetsPath());
    // The script sets a global as well as returning a value, so later checks can tell whether some
    // other script ran and overwrote it.
    pack.AddScript("lua/main.lua", "ran = 'yes'\nlocal lib = require('lib')\nreturn 'main ' .. lib")
        .AddScript("lua/lib.lua", "return 'lib'")
        .AddScript("lua/changed.lua", "return 'packaged'")
        .Write();
    LuaManager* manager = LuaManager::GetInstance();
    manager->Init();
    // A fatal check, because the environment is dereferenced further down.
    ASSERT_NE(LuaManager::luaEnv(), nullptr);
    EXPECT_EQ(manager->luaPaths(), std::vector<std::string>{UtilFile::get_DataPath() + "lua"});
    // The folder is still being rebuilt.
    EXPECT_EQ(manager->LoadFile("lib"), std::nullopt);
    ASSERT_TRUE(frames.StepUntil([&] { return manager->inited(); }));

    // Running "main" calls the loader a second time from inside the script, for "lib", so both
    // files pass the digest check.
    EXPECT_EQ(LuaManager::dofile("main"), std::vector<std::string>{"main lib"});
    EXPECT_EQ(LuaManager::luaEnv()->GetGlobalString("ran"), "yes");

    // A changed file or one the list does not name is not run.
    Write(UtilFile::get_DataPath() + "lua/changed.lua", "ran = 'changed'");
    // The two files fail differently: "changed" is in the list with another digest, while
    // "unlisted" has no entry. Both end in the same refusal.
    Write(UtilFile::get_DataPath() + "lua/unlisted.lua", "ran = 'unlisted'");
    for (const char* name : {"changed", "unlisted"}) {
        // The loader yields no text, so require fails inside the chunk and the error reaches the
        // caller as an exception.
        EXPECT_THROW(LuaManager::dofile(name), LuaException) << name;
        EXPECT_EQ(LuaManager::luaEnv()->GetGlobalString("ran"), "yes") << name;
    }
    EXPECT_EQ(log.Errors("is not the script the packaged list names"), 2);
}

TEST_F(LuaManagerTest, DofileHandsTheNameOverAsDataAndReportsScriptErrors) {
    // Needs the static environment to be empty at this point, so no earlier test may leave one
    // behind.
    EXPECT_TRUE(LuaManager::dofile("main").empty());
    EXPECT_EQ(log.Errors("dofile before Init"), 1);

    LuaManager* manager = StartWith({});
    // This folder is not the one the updater rebuilds, so its scripts can be written after the
    // start and need no listed digest.
    Write(Folder("a") + "/bad.lua", "error('boom')");
    manager->addLuaPath(Folder("a"));
    // A quote in the name could only close a string spliced into code.
    EXPECT_TRUE(LuaManager::dofile("x') sentinel = 1 --").empty());
    // The same attempt with the other kind of quote. Both names are stopped by the name check, so
    // dofile returns an empty result and does not throw.
    EXPECT_TRUE(LuaManager::dofile("x\") sentinel = 1 --").empty());
    EXPECT_EQ(LuaManager::luaEnv()->GetGlobalString("sentinel"), std::nullopt);
    EXPECT_EQ(log.Errors("refused the module name"), 2);

    try {
        LuaManager::dofile("bad");
        // Reached only when no exception was thrown; without it the test would pass silently.
        ADD_FAILURE() << "the script's error must reach the caller";
    } catch (const LuaException& error) {
        EXPECT_NE(std::string(error.what()).find("boom"), std::string::npos) << error.what();
    }
    // A well-formed name without a file gets as far as require and throws, in contrast to the
    // refused names above.
    EXPECT_THROW(LuaManager::dofile("absent"), LuaException);
}

TEST_F(LuaManagerTest, ScriptsReachOtherScriptsOnlyThroughTheCheckedLoader) {
    StartWith({{"lua/main.lua", "return dofile('lib') .. ' ' .. loadfile('lib')()"},
               {"lua/lib.lua", "return 'lib'"},
               {"lua/changed.lua", "return 'packaged'"}});
    // The first "lib" comes from dofile and the second from calling the function that loadfile
    // returned, so both routes deliver the listed script.
    EXPECT_EQ(LuaManager::dofile("main"), std::vector<std::string>{"lib lib"});
    Write(UtilFile::get_DataPath() + "lua/changed.lua", "ran = 'changed'");
    EXPECT_THROW(LuaManager::luaEnv()->DoString("dofile('changed')"), LuaException);
    // Here loadfile reports failure by returning nil instead of raising an error. The inner
    // parentheses keep only its first result, so one "nil" is expected.
    EXPECT_EQ(LuaManager::luaEnv()->DoString("return (loadfile('changed'))"), std::vector<std::string>{"nil"});
    // A path is not a module name: refused before any file is looked at.
    const std::string listed = UtilFile::get_DataPath() + "lua/lib.lua";
    // The file behind this path is listed and unchanged, so the refusal can only come from the
    // form of the name.
    EXPECT_THROW(LuaManager::luaEnv()->DoString("return dofile(...)", "path", {listed}), LuaException);
    EXPECT_EQ(LuaManager::luaEnv()->GetGlobalString("ran"), std::nullopt);
    // One error stems from the dofile attempt and one from loadfile; the path adds none here, as
    // it fails the earlier name check.
    EXPECT_EQ(log.Errors("is not the script the packaged list names"), 2);
    EXPECT_EQ(log.Errors("refused the module name"), 1);
}

TEST_F(LuaManagerTest, AnEndlessScriptStopsWithAnErrorNamingItAndTheGameGoesOn) {
    LuaManager* manager = StartWith({});
    Write(Folder("a") + "/spin.lua", "local turns = 0\nwhile true do turns = turns + 1 end");
    Write(Folder("a") + "/after.lua", "return 'after'");
    manager->addLuaPath(Folder("a"));
    // Set before the script runs, since nothing else would end its loop.
    LuaManager::luaEnv()->SetInstructionLimit(1'000'000);
    try {
        LuaManager::dofile("spin");
        ADD_FAILURE() << "the endless script must stop";
    } catch (const LuaException& error) {
        // The expected text includes the position "spin:2", the second line of the script, where
        // the loop stands.
        EXPECT_NE(std::string(error.what()).find("spin:2: stopped: the script ran past its limit"), std::string::npos)
            << error.what();
    }
    const int frame = engine::Time::frameCount();
    frames.Step();
    EXPECT_EQ(engine::Time::frameCount(), frame + 1);
    // Uses the same environment again, which shows that a stopped script leaves it able to run
    // others.
    EXPECT_EQ(LuaManager::dofile("after"), std::vector<std::string>{"after"});
}

}  // namespace

// Scripting type lists and the test components.
class LuaTestPanelA : public UIPanelBase {};
// Derived from the first panel and not directly from UIPanelBase, to serve as the case that
// by_Base has to leave out.
class LuaTestPanelB : public LuaTestPanelA {};
ZT_SCRIPT(LuaTestPanelA, UIPanelBase) {}
ZT_SCRIPT(LuaTestPanelB, LuaTestPanelA) {}

void RegisterTestPanels(engine::ScriptRegistration& registration) {
    ZT_USE_SCRIPT(registration, LuaTestPanelA);
    ZT_USE_SCRIPT(registration, LuaTestPanelB);
}

namespace {

// Matches the short class name, without its namespace, and is false for an empty list.
bool Lists(const std::vector<const engine::ScriptType*>& types, const std::string& name) {
    for (const auto* type : types)
        if (type->name == name) return true;
    return false;
}

TEST(HotfixCfgTest, DirectSubclassesOfThePatchedBasesAndTheNamespaceAreListed) {
    // Both registrations come before the lists are requested, because by_Base and by_property look
    // at the registry when called.
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterLuaScripts);
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterTestPanels);
    const auto byBase = HotfixCfg::by_Base();
    EXPECT_TRUE(Lists(byBase, "LuaTestPanelA"));
    EXPECT_TRUE(Lists(byBase, "Hot1"));
    EXPECT_FALSE(Lists(byBase, "LuaTestPanelB"));
    // HotBase is itself a base that is searched for, but its own direct base is MonoBehaviour, so
    // it is not in the list.
    EXPECT_FALSE(Lists(byBase, "HotBase"));
    const auto byProperty = HotfixCfg::by_property();
    EXPECT_TRUE(Lists(byProperty, "HotBase"));
    EXPECT_FALSE(Lists(byProperty, "LuaTestPanelA"));  // zt::testing
    EXPECT_EQ(HotfixCfg::by_field().front(), "engine::GameObject");
    EXPECT_EQ(HotfixCfg::Call_By_Name().back(), "zt::XmlSheetConfigManager");
}

TEST(HotComponentsTest, HotBaseWritesEveryHundredthFrameAndHot1OnlyCounts) {
    LogRecorder log;
    FrameStepper frames;
    auto* go = engine::GameObject::Create("hot");
    auto* base = go->AddComponent<HotBase>();
    auto* one = go->AddComponent<Hot1>();
    // The frame count stops at 99, one short of the first multiple of 100, so no line may exist
    // yet.
    frames.StepFrames(99);
    EXPECT_EQ(log.Count(engine::LogType::Log, HotBase::LogText), 0);
    // Brings the total to 200, which passes two multiples, 100 and 200, and so gives two lines.
    frames.StepFrames(101);
    // Both components were added before the first step and count the same frames. Hot1 also
    // reaches 200, so the total of two lines shows that it writes none.
    EXPECT_EQ(base->count(), one->count());
    EXPECT_EQ(log.Count(engine::LogType::Log, "HotBase frame 100"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Log, "HotBase frame 200"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Log, HotBase::LogText), 2);
}

TEST(LuaHelperTest, LooksUpTheEngineButtonAndText) {
    auto* go = engine::GameObject::Create("ui");
    // The new object has no button yet, so the look-up itself gives nullptr; the last check covers
    // a null object instead.
    EXPECT_EQ(LuaHelper::GetButton(go), nullptr);
    auto* text = go->AddComponent<engine::UI::Text>();
    EXPECT_EQ(LuaHelper::GetText(go), text);
    EXPECT_EQ(LuaHelper::GetButton(nullptr), nullptr);
}

}  // namespace
}  // namespace zt::testing
