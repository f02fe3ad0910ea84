#pragma once

#include <cstdint>

struct lua_State;

namespace zt::lua_internal {

// Charges `steps` of a library function's work to the running host call, as
// if the script had run that many instructions. Past the call's instruction
// or time limit it raises the call's stop error (a longjmp, so a caller must
// hold nothing that needs a destructor). Defined by LuaEnv.
void ChargeWork(lua_State* state, std::int64_t steps);

// Puts copies of Lua's string.find, string.match, string.gmatch and
// string.gsub, and of table.insert, table.remove, table.move, table.concat
// and table.sort, into the state's libraries: the same results and errors,
// but every step of their loops is charged, so one call can never outrun the
// budget inside C.
void InstallCountedLibrary(lua_State* state);

}  // namespace zt::lua_internal
