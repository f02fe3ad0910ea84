#include "platform/lua/LuaEnv.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

TEST(LuaEnvTest, CustomLoadersComeFirstInOrderAndNameTheirChunk) {
    LuaEnv env;
    std::vector<std::string> asked;
    env.AddLoader([&](std::string& name) -> std::optional<std::string> {
        asked.push_back("first:" + name);
        return std::nullopt;
    });
    env.AddLoader([&](std::string& name) -> std::optional<std::string> {
        asked.push_back("second:" + name);
        if (name == "broken") {
            name = "scripts/broken";
            return std::string("error('inside')");
        }
        return "return 'loaded ' .. ...";
    });
    // Even a standard library module name reaches our loaders first once it is not loaded yet.
    EXPECT_EQ(env.DoString("package.loaded.socket = nil return require('socket')"),
              std::vector<std::string>{"loaded socket"});
    EXPECT_EQ(asked, (std::vector<std::string>{"first:socket", "second:socket"}));
    try {
        env.DoString("require('broken')");
        ADD_FAILURE();
    } catch (const LuaException& error) {
        EXPECT_NE(std::string(error.what()).find("scripts/broken:1: inside"), std::string::npos) << error.what();
    }
}

TEST(LuaEnvTest, ArgumentsAreDataAndErrorsCarryTheChunkName) {
    LuaEnv env;
    EXPECT_EQ(env.DoString("local a, b = ... return a .. b, #a, nil, {}", "args", {"x') os.exit() --", "!"}),
              (std::vector<std::string>{"x') os.exit() --!", "16", "nil", "table"}));
    EXPECT_THROW(env.DoString("return (", "broken chunk"), LuaException);
    try {
        env.DoString("error('stop')", "named");
    } catch (const LuaException& error) {
        EXPECT_NE(std::string(error.what()).find("[string \"named\"]:1: stop"), std::string::npos) << error.what();
    }
    env.DoString("greeting = 'hi'");
    EXPECT_EQ(env.GetGlobalString("greeting"), "hi");
    EXPECT_EQ(env.GetGlobalString("missing"), std::nullopt);
}

}  // namespace
}  // namespace zt
