// The pattern matcher and the table loops below are adapted from
// Lua 5.3.6 (lstrlib.c and ltablib.c): the same algorithms, with each step
// charged to the host call's budget. Their licence:
//
// Copyright (C) 1994-2020 Lua.org, PUC-Rio.
//
// Permission is hereby granted, free of charge, to any person obtaining a copy
// of this software and associated documentation files (the "Software"), to
// deal in the Software without restriction, including without limitation the
// rights to use, copy, modify, merge, publish, distribute, sublicense, and/or
// sell copies of the Software, and to permit persons to whom the Software is
// furnished to do so, subject to the following conditions:
//
// The above copyright notice and this permission notice shall be included in
// all copies or substantial portions of the Software.
//
// THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
// IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
// FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
// AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
// LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING
// FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS
// IN THE SOFTWARE.

#include "platform/lua/CountedLibrary.h"

#include <cctype>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ctime>

#include <lua.hpp>

// Everything here runs between Lua's longjmps: no object with a destructor
// may live on these frames.
namespace zt::lua_internal {

namespace {

// Size of the capture array. StartCapture checks it before writing, so level never exceeds it.
constexpr int MaxCaptures = 32;
// Limits how deep Match may call itself, so a pattern cannot exhaust the native stack.
constexpr int MaxMatchDepth = 200;
// Both markers are negative so that they cannot be mistaken for a real length, which is zero or
// more.
constexpr std::ptrdiff_t CaptureUnfinished = -1;
constexpr std::ptrdiff_t CapturePosition = -2;
constexpr char Escape = '%';
// A pattern with none of these bytes means itself, so a plain search gives the same result. A
// closing bracket is special only after an opening one and need not be listed.
constexpr const char* Specials = "^$*+?.([%-";
// A plain search compares this many bytes in about the time of one instruction.
constexpr std::size_t BytesPerStep = 64;

// The ctype functions need a value in the range of unsigned char; a plain char may be negative.
unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

// Working state of one search. The pointers borrow the bytes of Lua strings, so those strings must
// stay reachable from Lua for as long as the state is used.
struct MatchState {
    const char* srcInit;
    const char* srcEnd;
    const char* patternEnd;
    lua_State* state;
    // Match takes one on entry and gives it back when it returns, so this measures nesting and not
    // the total number of calls.
    int depthLeft;
    // Number of captures opened so far, closed or not; entries from this index on hold stale data.
    int level;
    struct {
        const char* init;
        std::ptrdiff_t len;
    } capture[MaxCaptures];
};

const char* Match(MatchState* ms, const char* s, const char* p);

// Turns the digit of a back reference into an index: the character 1 gives 0. The digit 0 gives -1
// and is refused, as is a capture still open, like the one in (%1).
int CheckCapture(MatchState* ms, int l) {
    l -= '1';
    // luaL_error does not return; returning its result only satisfies the function's type.
    if (l < 0 || l >= ms->level || ms->capture[l].len == CaptureUnfinished)
        return luaL_error(ms->state, "invalid capture index %%%d", l + 1);
    return l;
}

// Searches from the newest capture down, so a closing parenthesis pairs with the innermost open
// one. In (a(b)) the first closes index 1 and the second index 0. Position captures have their own
// marker and are passed over.
int CaptureToClose(MatchState* ms) {
    int level = ms->level;
    for (level--; level >= 0; level--)
        if (ms->capture[level].len == CaptureUnfinished) return level;
    return luaL_error(ms->state, "invalid pattern capture");
}

// Returns the place just after one pattern item, where a repetition suffix may stand: for %a+ that
// is the plus sign, for [a-z]* the star. Looking at the byte at patternEnd is allowed because Lua
// ends its strings with a zero byte.
const char* ClassEnd(MatchState* ms, const char* p) {
    switch (*p++) {
        case Escape:
            if (p == ms->patternEnd) luaL_error(ms->state, "malformed pattern (ends with '%%')");
            return p + 1;
        case '[':
            if (*p == '^') p++;
            // The first byte of the set is consumed before the test for the closing bracket, so
            // []] is a set that holds a closing bracket.
            do {
                if (p == ms->patternEnd) luaL_error(ms->state, "malformed pattern (missing ']')");
                // Skips the escaped byte as well, so %] does not end the set.
                if (*(p++) == Escape && p < ms->patternEnd) p++;
            } while (*p != ']');
            return p + 1;
        default: return p;
    }
}

// A capital letter negates its class. For %D and the byte 7, isdigit is nonzero and D is not lower
// case, so the result is false. Any byte that names no class stands for itself, as in %. for a
// dot.
bool MatchClass(int c, int cl) {
    int res;
    switch (std::tolower(cl)) {
        case 'a': res = std::isalpha(c); break;
        case 'c': res = std::iscntrl(c); break;
        case 'd': res = std::isdigit(c); break;
        case 'g': res = std::isgraph(c); break;
        case 'l': res = std::islower(c); break;
        case 'p': res = std::ispunct(c); break;
        case 's': res = std::isspace(c); break;
        case 'u': res = std::isupper(c); break;
        case 'w': res = std::isalnum(c); break;
        case 'x': res = std::isxdigit(c); break;
        case 'z': res = (c == 0); break;
        default: return cl == c;
    }
    return std::islower(cl) ? res != 0 : res == 0;
}

// Here p stands on the opening bracket and ec on the closing one. A leading caret only swaps the
// two possible results.
bool MatchBracketClass(int c, const char* p, const char* ec) {
    bool sig = true;
    if (*(p + 1) == '^') {
        sig = false;
        p++;
    }
    while (++p < ec) {
        if (*p == Escape) {
            p++;
            // An escape inside a set may be a whole class, so [%d_] accepts digits as well as the
            // underscore.
            if (MatchClass(c, Byte(*p))) return sig;
        } else if (*(p + 1) == '-' && (p + 2 < ec)) {
            // A dash forms a range only with another byte before the closing bracket, so in [a-]
            // it is an ordinary member. After this step p - 2 is the lower end and p the upper.
            p += 2;
            if (Byte(*(p - 2)) <= c && c <= Byte(*p)) return sig;
        } else if (Byte(*p) == c) {
            return sig;
        }
    }
    return !sig;
}

bool SingleMatch(MatchState* ms, const char* s, const char* p, const char* ep) {
    // Nothing matches past the end, not even a dot; this is what stops the loops in MaxExpand and
    // MinExpand.
    if (s >= ms->srcEnd) return false;
    const int c = Byte(*s);
    switch (*p) {
        case '.': return true;
        case Escape: return MatchClass(c, Byte(*(p + 1)));
        case '[': return MatchBracketClass(c, p, ep - 1);
        default: return Byte(*p) == c;
    }
}

// Here p stands on the two delimiters that follow %b. For %b() on (a(b)c) the count goes 1, 2, 1,
// 0, and the result is the place after the last parenthesis.
const char* MatchBalance(MatchState* ms, const char* s, const char* p) {
    if (p >= ms->patternEnd - 1) luaL_error(ms->state, "malformed pattern (missing arguments to '%%b')");
    if (*s != *p) return nullptr;
    const int b = *p;
    const int e = *(p + 1);
    int cont = 1;
    while (++s < ms->srcEnd) {
        ChargeWork(ms->state, 1);
        // The closing byte is tested first, so with two equal delimiters the second occurrence
        // closes the pair instead of nesting.
        if (*s == e) {
            if (--cont == 0) return s + 1;
        } else if (*s == b) {
            cont++;
        }
    }
    return nullptr;
}

// Takes as many repetitions as fit and then gives them back one by one until the rest of the
// pattern matches. For a*ab on aaab the count starts at 3, where the rest fails, and succeeds at
// 2.
const char* MaxExpand(MatchState* ms, const char* s, const char* p, const char* ep) {
    std::ptrdiff_t i = 0;
    while (SingleMatch(ms, s + i, p, ep)) {
        ChargeWork(ms->state, 1);
        i++;
    }
    while (i >= 0) {
        const char* res = Match(ms, s + i, ep + 1);
        if (res) return res;
        i--;
    }
    return nullptr;
}

// Tries the rest of the pattern first and takes one more byte only when that fails, which finds
// the shortest repetition. It needs no charge of its own, because each round enters Match.
const char* MinExpand(MatchState* ms, const char* s, const char* p, const char* ep) {
    for (;;) {
        const char* res = Match(ms, s, ep + 1);
        if (res != nullptr) return res;
        if (SingleMatch(ms, s, p, ep))
            s++;
        else
            return nullptr;
    }
}

// Opens a capture and matches the remaining pattern from inside the call, so a failure can undo
// the capture before the caller tries another way.
const char* StartCapture(MatchState* ms, const char* s, const char* p, std::ptrdiff_t what) {
    const int level = ms->level;
    if (level >= MaxCaptures) luaL_error(ms->state, "too many captures");
    ms->capture[level].init = s;
    ms->capture[level].len = what;
    ms->level = level + 1;
    const char* res = Match(ms, s, p);
    if (res == nullptr) ms->level--;
    return res;
}

// Closes the innermost open capture, then matches the remaining pattern. On failure the capture is
// marked open again, because an earlier repetition may give back a byte and arrive here once more
// with a shorter text.
const char* EndCapture(MatchState* ms, const char* s, const char* p) {
    const int l = CaptureToClose(ms);
    ms->capture[l].len = s - ms->capture[l].init;
    const char* res = Match(ms, s, p);
    if (res == nullptr) ms->capture[l].len = CaptureUnfinished;
    return res;
}

const char* MatchCapture(MatchState* ms, const char* s, int l) {
    l = CheckCapture(ms, l);
    const auto len = static_cast<std::size_t>(ms->capture[l].len);
    // Charged before the comparison and in proportion to its length: a capture of 130 bytes costs
    // 1 + 2 = 3.
    ChargeWork(ms->state, 1 + static_cast<std::int64_t>(len / BytesPerStep));
    if (static_cast<std::size_t>(ms->srcEnd - s) >= len && std::memcmp(ms->capture[l].init, s, len) == 0)
        return s + len;
    return nullptr;
}

// Matches the pattern from p on against the subject at s and returns the end of the match, or
// null. Steps with a single way forward jump back to init, while steps that may have to be undone
// call Match again, so only the latter use up depth.
const char* Match(MatchState* ms, const char* s, const char* p) {
    if (ms->depthLeft-- == 0) luaL_error(ms->state, "pattern too complex");
init:
    // Placed after the label so that the jumps are charged too, not just the calls.
    ChargeWork(ms->state, 1);
    // With the pattern used up, s is returned as it stands, and that is the end of the match.
    if (p != ms->patternEnd) {
        switch (*p) {
            case '(':
                // An empty pair of parentheses records the position and captures no text.
                if (*(p + 1) == ')')
                    s = StartCapture(ms, s, p + 2, CapturePosition);
                else
                    s = StartCapture(ms, s, p + 1, CaptureUnfinished);
                break;
            case ')': s = EndCapture(ms, s, p + 1); break;
            case '$':
                // The dollar sign is an anchor only as the last byte of the pattern; anywhere else
                // it is an ordinary character.
                if ((p + 1) != ms->patternEnd) goto dflt;
                s = (s == ms->srcEnd) ? s : nullptr;
                break;
            case Escape:
                switch (*(p + 1)) {
                    case 'b':
                        s = MatchBalance(ms, s, p + 2);
                        if (s != nullptr) {
                            // Skips the percent sign, the letter b and both delimiters.
                            p += 4;
                            goto init;
                        }
                        break;
                    // Matches an empty place where the byte before is outside the set and the byte
                    // here is inside it. A zero byte stands in before the start, so %f[%w] matches
                    // at the start of abc; the string's own terminator does the same at the end.
                    case 'f': {
                        p += 2;
                        if (*p != '[') luaL_error(ms->state, "missing '[' after '%%f' in pattern");
                        const char* ep = ClassEnd(ms, p);
                        const char previous = (s == ms->srcInit) ? '\0' : *(s - 1);
                        if (!MatchBracketClass(Byte(previous), p, ep - 1) && MatchBracketClass(Byte(*s), p, ep - 1)) {
                            p = ep;
                            goto init;
                        }
                        s = nullptr;
                        break;
                    }
                    case '0': case '1': case '2': case '3': case '4':
                    case '5': case '6': case '7': case '8': case '9':
                        s = MatchCapture(ms, s, Byte(*(p + 1)));
                        if (s != nullptr) {
                            p += 2;
                            goto init;
                        }
                        break;
                    default: goto dflt;
                }
                break;
            default:
            dflt: {
                const char* ep = ClassEnd(ms, p);
                if (!SingleMatch(ms, s, p, ep)) {
                    // The item does not match here, but these three suffixes allow zero
                    // repetitions, so matching goes on after the suffix.
                    if (*ep == '*' || *ep == '?' || *ep == '-') {
                        p = ep + 1;
                        goto init;
                    }
                    s = nullptr;
                } else {
                    switch (*ep) {
                        case '?': {
                            // Tries with the optional byte first and goes on without it only if
                            // the rest then fails.
                            const char* res = Match(ms, s + 1, ep + 1);
                            if (res != nullptr) {
                                s = res;
                            } else {
                                p = ep + 1;
                                goto init;
                            }
                            break;
                        }
                        case '+':
                            // The first repetition has already been matched, so the rest is the
                            // same as for a star.
                            s++;
                            [[fallthrough]];
                        case '*': s = MaxExpand(ms, s, p, ep); break;
                        case '-': s = MinExpand(ms, s, p, ep); break;
                        default:
                            // Without a suffix there is nothing to undo, so the loop simply goes
                            // on, and a long literal pattern uses no extra depth.
                            s++;
                            p = ep;
                            goto init;
                    }
                }
                break;
            }
        }
    }
    ms->depthLeft++;
    return s;
}

// Like memmem; each candidate position charges its comparison.
const char* FindPlain(lua_State* state, const char* s1, std::size_t l1, const char* s2, std::size_t l2) {
    // Empty text is found at once, at the place where the search begins.
    if (l2 == 0) return s1;
    if (l2 > l1) return nullptr;
    // From here l2 counts the bytes after the first one and l1 the possible starting places: for
    // lengths 10 and 3 that is 2 and 8.
    l2--;
    l1 = l1 - l2;
    const char* init;
    while (l1 > 0 && (init = static_cast<const char*>(std::memchr(s1, *s2, l1))) != nullptr) {
        ChargeWork(state, 1 + static_cast<std::int64_t>(l2 / BytesPerStep));
        init++;
        if (std::memcmp(init, s2 + 1, l2) == 0) return init - 1;
        // Removes the skipped starting places as well as the one that has just failed.
        l1 -= static_cast<std::size_t>(init - s1);
        s1 = init;
    }
    return nullptr;
}

// Without any captures, index 0 stands for the whole match from s to e, which is why %1 works in a
// replacement for a pattern with no parentheses. Position captures become integers that count from
// 1.
void PushOneCapture(MatchState* ms, int i, const char* s, const char* e) {
    if (i >= ms->level) {
        if (i == 0)
            lua_pushlstring(ms->state, s, static_cast<std::size_t>(e - s));
        else
            luaL_error(ms->state, "invalid capture index %%%d", i + 1);
    } else {
        const std::ptrdiff_t l = ms->capture[i].len;
        if (l == CaptureUnfinished) luaL_error(ms->state, "unfinished capture");
        if (l == CapturePosition)
            lua_pushinteger(ms->state, (ms->capture[i].init - ms->srcInit) + 1);
        else
            lua_pushlstring(ms->state, ms->capture[i].init, static_cast<std::size_t>(l));
    }
}

int PushCaptures(MatchState* ms, const char* s, const char* e) {
    // A null s means that the caller does not want the whole match as a substitute; find passes it
    // because it has already pushed the positions.
    const int levels = (ms->level == 0 && s) ? 1 : ms->level;
    luaL_checkstack(ms->state, levels, "too many captures");
    for (int i = 0; i < levels; i++) PushOneCapture(ms, i, s, e);
    return levels;
}

// strpbrk stops at a zero byte, but a Lua string may contain some, so the search starts again
// after each one until the whole length is covered.
bool NoSpecials(const char* p, std::size_t l) {
    std::size_t upto = 0;
    do {
        if (std::strpbrk(p + upto, Specials)) return false;
        upto += std::strlen(p + upto) + 1;
    } while (upto <= l);
    return true;
}

void PrepareState(MatchState* ms, lua_State* state, const char* s, std::size_t ls, const char* p, std::size_t lp) {
    ms->state = state;
    ms->depthLeft = MaxMatchDepth;
    ms->srcInit = s;
    ms->srcEnd = s + ls;
    ms->patternEnd = p + lp;
}

void Reprepare(MatchState* ms) { ms->level = 0; }

// Negative positions count from the end: with length 5, -1 gives 5 and -7 gives 0, which the
// caller raises to 1. Negating as an unsigned value keeps the smallest integer from overflowing.
lua_Integer RelativePosition(lua_Integer pos, std::size_t len) {
    if (pos >= 0) return pos;
    if (0u - static_cast<std::size_t>(pos) > len) return 0;
    return static_cast<lua_Integer>(len) + pos + 1;
}

// Shared by find and match. They differ in that find may take the plain search and puts the start
// and end positions before the captures.
int FindAux(lua_State* state, bool find) {
    std::size_t ls, lp;
    const char* s = luaL_checklstring(state, 1, &ls);
    const char* p = luaL_checklstring(state, 2, &lp);
    lua_Integer init = RelativePosition(luaL_optinteger(state, 3, 1), ls);
    if (init < 1) {
        init = 1;
    } else if (init > static_cast<lua_Integer>(ls) + 1) {
        lua_pushnil(state);
        return 1;
    }
    if (find && (lua_toboolean(state, 4) || NoSpecials(p, lp))) {
        const char* s2 = FindPlain(state, s + init - 1, ls - static_cast<std::size_t>(init) + 1, p, lp);
        if (s2) {
            lua_pushinteger(state, (s2 - s) + 1);
            // Counting from 1, the last byte is the offset plus the length: lo in hello has offset
            // 3 and gives 4 and 5.
            lua_pushinteger(state, (s2 - s) + static_cast<lua_Integer>(lp));
            return 2;
        }
    } else {
        MatchState ms;
        const char* s1 = s + init - 1;
        const bool anchor = (*p == '^');
        if (anchor) {
            p++;
            lp--;
        }
        PrepareState(&ms, state, s, ls, p, lp);
        // The loop also tries the place after the last byte, where only an empty match can
        // succeed. An anchored pattern gets a single attempt.
        do {
            Reprepare(&ms);
            if (const char* res = Match(&ms, s1, p)) {
                if (find) {
                    lua_pushinteger(state, (s1 - s) + 1);
                    // The match ends just before res, so this offset, counted from 0, is also the
                    // position of its last byte counted from 1.
                    lua_pushinteger(state, res - s);
                    return PushCaptures(&ms, nullptr, nullptr) + 2;
                }
                return PushCaptures(&ms, s1, res);
            }
        } while (s1++ < ms.srcEnd && !anchor);
    }
    lua_pushnil(state);
    return 1;
}

int Find(lua_State* state) { return FindAux(state, true); }
int MatchFunction(lua_State* state) { return FindAux(state, false); }

// Lives in a Lua userdata between calls of the iterator. It holds plain data only, so the
// collector can free it without a finalizer.
struct GMatchState {
    const char* src;
    const char* p;
    const char* lastMatch;
    MatchState ms;
};

int GMatchNext(lua_State* state) {
    auto* gm = static_cast<GMatchState*>(lua_touserdata(state, lua_upvalueindex(3)));
    // The iterator may be called from another coroutine than the one that made it, and errors,
    // charges and results belong to the caller.
    gm->ms.state = state;
    for (const char* src = gm->src; src <= gm->ms.srcEnd; src++) {
        Reprepare(&gm->ms);
        const char* e = Match(&gm->ms, src, gm->p);
        // Skips an empty match that ends where the previous match did. For a* on ab the results
        // are a and then the empty text at the very end, not a second one right after the a.
        if (e != nullptr && e != gm->lastMatch) {
            gm->src = gm->lastMatch = e;
            return PushCaptures(&gm->ms, src, e);
        }
    }
    return 0;
}

// A caret gets no special treatment here and matches a literal caret.
int GMatch(lua_State* state) {
    std::size_t ls, lp;
    const char* s = luaL_checklstring(state, 1, &ls);
    const char* p = luaL_checklstring(state, 2, &lp);
    // The subject and the pattern stay upvalues, so the pointers stay valid.
    lua_settop(state, 2);
    auto* gm = static_cast<GMatchState*>(lua_newuserdata(state, sizeof(GMatchState)));
    PrepareState(&gm->ms, state, s, ls, p, lp);
    gm->src = s;
    gm->p = p;
    gm->lastMatch = nullptr;
    // The stack holds the subject, the pattern and the userdata in that order, which makes the
    // userdata upvalue 3, where GMatchNext looks for it.
    lua_pushcclosure(state, &GMatchNext, 3);
    return 1;
}

// Expands the replacement text: %0 is the whole match, %1 to %9 are captures and %% is a percent
// sign.
void AddString(MatchState* ms, luaL_Buffer* b, const char* s, const char* e) {
    lua_State* state = ms->state;
    std::size_t l;
    const char* news = lua_tolstring(state, 3, &l);
    ChargeWork(state, 1 + static_cast<std::int64_t>(l / BytesPerStep));
    for (std::size_t i = 0; i < l; i++) {
        if (news[i] != Escape) {
            luaL_addchar(b, news[i]);
        } else {
            i++;
            // After a percent sign at the very end this reads the terminating zero byte, which is
            // neither a digit nor an escape and so raises the error.
            if (!std::isdigit(Byte(news[i]))) {
                if (news[i] != Escape) luaL_error(state, "invalid use of '%c' in replacement string", Escape);
                luaL_addchar(b, news[i]);
            } else if (news[i] == '0') {
                luaL_addlstring(b, s, static_cast<std::size_t>(e - s));
            } else {
                PushOneCapture(ms, news[i] - '1', s, e);
                // A position capture is an integer, so its text form is pushed and the original
                // removed; luaL_addvalue needs that text alone on top.
                luaL_tolstring(state, -1, nullptr);
                lua_remove(state, -2);
                luaL_addvalue(b);
            }
        }
    }
}

void AddValue(MatchState* ms, luaL_Buffer* b, const char* s, const char* e, int replacementType) {
    lua_State* state = ms->state;
    switch (replacementType) {
        case LUA_TFUNCTION: {
            // The replacement is read by its absolute index 3, because the string buffer may keep
            // values of its own on top of the stack.
            lua_pushvalue(state, 3);
            const int n = PushCaptures(ms, s, e);
            lua_call(state, n, 1);
            break;
        }
        case LUA_TTABLE:
            // The table is looked up by the first capture, or by the whole match if the pattern
            // has none.
            PushOneCapture(ms, 0, s, e);
            lua_gettable(state, 3);
            break;
        default: AddString(ms, b, s, e); return;
    }
    // A nil or false result keeps the matched text as it was. The replacement is still counted by
    // GSub.
    if (!lua_toboolean(state, -1)) {
        lua_pop(state, 1);
        lua_pushlstring(state, s, static_cast<std::size_t>(e - s));
    } else if (!lua_isstring(state, -1)) {
        luaL_error(state, "invalid replacement value (a %s)", luaL_typename(state, -1));
    }
    luaL_addvalue(b);
}

int GSub(lua_State* state) {
    std::size_t srcl, lp;
    const char* src = luaL_checklstring(state, 1, &srcl);
    const char* p = luaL_checklstring(state, 2, &lp);
    const char* lastMatch = nullptr;
    const int replacementType = lua_type(state, 3);
    // The default is the largest number of matches possible: an empty pattern matches abc at 4
    // places, including the end.
    const lua_Integer maxReplacements = luaL_optinteger(state, 4, static_cast<lua_Integer>(srcl) + 1);
    const bool anchor = (*p == '^');
    lua_Integer n = 0;
    MatchState ms;
    luaL_Buffer b;
    luaL_argcheck(state,
                  replacementType == LUA_TNUMBER || replacementType == LUA_TSTRING ||
                      replacementType == LUA_TFUNCTION || replacementType == LUA_TTABLE,
                  3, "string/function/table expected");
    luaL_buffinit(state, &b);
    if (anchor) {
        p++;
        lp--;
    }
    PrepareState(&ms, state, src, srcl, p, lp);
    while (n < maxReplacements) {
        Reprepare(&ms);
        const char* e = Match(&ms, src, p);
        // As in GMatchNext, an empty match right after the previous one is not counted, so %w* on
        // abc is replaced once and not twice.
        if (e != nullptr && e != lastMatch) {
            n++;
            AddValue(&ms, &b, src, e, replacementType);
            src = lastMatch = e;
        } else if (src < ms.srcEnd) {
            // No match starts here, so one byte is copied unchanged and the search moves on by
            // that byte.
            luaL_addchar(&b, *src++);
        } else {
            break;
        }
        if (anchor) break;
    }
    // Copies what remains when the limit is reached or an anchored pattern has had its one
    // attempt.
    luaL_addlstring(&b, src, static_cast<std::size_t>(ms.srcEnd - src));
    luaL_pushresult(&b);
    lua_pushinteger(state, n);
    return 2;
}

// The table functions' argument rules: a table, or a value whose metatable
// gives the fields the function needs.
constexpr int TableRead = 1;
constexpr int TableWrite = 2;
constexpr int TableLength = 4;

// Leaves the value it found on the stack, so the caller counts one more slot for each call. After
// the key is pushed, the metatable lies n places from the top.
bool CheckField(lua_State* state, const char* key, int n) {
    lua_pushstring(state, key);
    return lua_rawget(state, -n) != LUA_TNIL;
}

void CheckTable(lua_State* state, int arg, int what) {
    if (lua_type(state, arg) == LUA_TTABLE) return;
    int n = 1;
    // Here n counts the metatable plus each field looked up, so one pop clears them all. A failed
    // check ends in luaL_checktype, which raises the usual error for a wrong argument.
    if (lua_getmetatable(state, arg) && (!(what & TableRead) || CheckField(state, "__index", ++n)) &&
        (!(what & TableWrite) || CheckField(state, "__newindex", ++n)) &&
        (!(what & TableLength) || CheckField(state, "__len", ++n)))
        lua_pop(state, n);
    else
        luaL_checktype(state, arg, LUA_TTABLE);
}

lua_Integer Length(lua_State* state, int arg, int what) {
    CheckTable(state, arg, what | TableLength);
    return luaL_len(state, arg);
}

int Insert(lua_State* state) {
    // Wrapping as Lua does: a __len may answer the largest integer.
    const auto e = static_cast<lua_Integer>(static_cast<lua_Unsigned>(Length(state, 1, TableRead | TableWrite)) + 1u);
    lua_Integer pos;
    switch (lua_gettop(state)) {
        case 2: pos = e; break;
        case 3:
            pos = luaL_checkinteger(state, 2);
            // Subtracting 1 as an unsigned value turns 0 and negative positions into huge numbers,
            // so one comparison accepts exactly 1 to e.
            luaL_argcheck(state, static_cast<lua_Unsigned>(pos) - 1u < static_cast<lua_Unsigned>(e), 2,
                          "position out of bounds");
            // Moves from the top down so that nothing is overwritten before it is copied. With 3
            // elements and position 2, slot 4 gets the third and slot 3 the second, and then slot
            // 2 is free.
            for (lua_Integer i = e; i > pos; i--) {
                ChargeWork(state, 1);
                lua_geti(state, 1, i - 1);
                lua_seti(state, 1, i);
            }
            break;
        default: return luaL_error(state, "wrong number of arguments to 'insert'");
    }
    lua_seti(state, 1, pos);
    return 0;
}

int Remove(lua_State* state) {
    const lua_Integer size = Length(state, 1, TableRead | TableWrite);
    lua_Integer pos = luaL_optinteger(state, 2, size);
    // The default position skips the check, so an empty list with position 0 is no error.
    // Otherwise 1 to size + 1 is accepted.
    if (pos != size)
        luaL_argcheck(state, static_cast<lua_Unsigned>(pos) - 1u <= static_cast<lua_Unsigned>(size), 1,
                      "position out of bounds");
    // The removed value stays on the stack beneath the values moved by the loop and ends up as the
    // result.
    lua_geti(state, 1, pos);
    for (; pos < size; pos++) {
        ChargeWork(state, 1);
        lua_geti(state, 1, pos + 1);
        lua_seti(state, 1, pos);
    }
    // After the shift the last slot still holds a duplicate, or the removed element itself, and
    // has to be cleared.
    lua_pushnil(state);
    lua_seti(state, 1, pos);
    return 1;
}

int Move(lua_State* state) {
    const lua_Integer f = luaL_checkinteger(state, 2);
    const lua_Integer e = luaL_checkinteger(state, 3);
    const lua_Integer t = luaL_checkinteger(state, 4);
    const int tt = !lua_isnoneornil(state, 5) ? 5 : 1;
    CheckTable(state, 1, TableRead);
    CheckTable(state, tt, TableWrite);
    if (e >= f) {
        // Makes sure that the count e - f + 1 fits an integer; only a start of 0 or below can make
        // it too large.
        luaL_argcheck(state, f > 0 || e < LUA_MAXINTEGER + f, 3, "too many elements to move");
        const lua_Integer n = e - f + 1;
        luaL_argcheck(state, t <= LUA_MAXINTEGER - n + 1, 4, "destination wrap around");
        // Copying upwards is right unless the target starts inside the source range of the same
        // table. Moving 1 to 3 onto 2 has to start from the end, or the first element would
        // overwrite the second before that one is copied.
        if (t > e || t <= f || (tt != 1 && !lua_compare(state, 1, tt, LUA_OPEQ))) {
            for (lua_Integer i = 0; i < n; i++) {
                ChargeWork(state, 1);
                lua_geti(state, 1, f + i);
                lua_seti(state, tt, t + i);
            }
        } else {
            for (lua_Integer i = n - 1; i >= 0; i--) {
                ChargeWork(state, 1);
                lua_geti(state, 1, f + i);
                lua_seti(state, tt, t + i);
            }
        }
    }
    lua_pushvalue(state, tt);
    return 1;
}

void AddField(lua_State* state, luaL_Buffer* b, lua_Integer i) {
    lua_geti(state, 1, i);
    // Numbers pass this test too, because Lua converts them to text.
    if (!lua_isstring(state, -1))
        luaL_error(state, "invalid value (%s) at index %I in table for 'concat'", luaL_typename(state, -1),
                   static_cast<LUAI_UACINT>(i));
    luaL_addvalue(b);
}

int Concat(lua_State* state) {
    luaL_Buffer b;
    lua_Integer last = Length(state, 1, TableRead);
    std::size_t lsep;
    const char* sep = luaL_optlstring(state, 2, "", &lsep);
    lua_Integer i = luaL_optinteger(state, 3, 1);
    last = luaL_optinteger(state, 4, last);
    // Each piece is charged: a read by a C metamethod runs no instruction.
    const std::int64_t step = 1 + static_cast<std::int64_t>(lsep / BytesPerStep);
    luaL_buffinit(state, &b);
    for (; i < last; i++) {
        ChargeWork(state, step);
        AddField(state, &b, i);
        luaL_addlstring(&b, sep, lsep);
    }
    // The last element is added outside the loop since no separator follows it. This also keeps i
    // from being raised past last, which may be the largest integer. An empty range adds nothing
    // and gives empty text.
    if (i == last) AddField(state, &b, i);
    luaL_pushresult(&b);
    return 1;
}

// The sort: Lua's quicksort, each element read charged.
using SortIndex = unsigned int;
// Ranges shorter than this use their middle element as the pivot, whatever rnd holds.
constexpr SortIndex RandomPivotLimit = 100u;

// Adds up the words of the processor clock and the time of day. Overflow simply wraps, as the
// result only has to vary.
unsigned int RandomizePivot() {
    const std::clock_t c = std::clock();
    const std::time_t t = std::time(nullptr);
    constexpr std::size_t clockWords = sizeof(c) / sizeof(unsigned int);
    constexpr std::size_t timeWords = sizeof(t) / sizeof(unsigned int);
    unsigned int buff[clockWords + timeWords];
    std::memcpy(buff, &c, clockWords * sizeof(unsigned int));
    std::memcpy(buff + clockWords, &t, timeWords * sizeof(unsigned int));
    unsigned int rnd = 0;
    for (unsigned int word : buff) rnd += word;
    return rnd;
}

// Pops two values: the top one goes to i and the one below it to j. The order in which the
// elements were read therefore decides whether a call swaps them.
void Set2(lua_State* state, SortIndex i, SortIndex j) {
    lua_seti(state, 1, i);
    lua_seti(state, 1, j);
}

// Both indices must be negative, counted from the top. They are adjusted by 1 and 2 because the
// function, and then the first argument, have been pushed by the time each is read. The stack is
// left as it was found.
bool SortLess(lua_State* state, int a, int b) {
    if (lua_isnil(state, 2)) return lua_compare(state, a, b, LUA_OPLT);
    lua_pushvalue(state, 2);
    lua_pushvalue(state, a - 1);
    lua_pushvalue(state, b - 2);
    lua_call(state, 2, 1);
    const bool less = lua_toboolean(state, -1);
    lua_pop(state, 1);
    return less;
}

// Expects the pivot on top of the stack and takes it off. Returns the pivot's final index, with
// nothing greater before it and nothing smaller after it.
SortIndex Partition(lua_State* state, SortIndex lo, SortIndex up) {
    SortIndex i = lo;
    SortIndex j = up - 1;
    // Invariant: a[lo .. i] <= P <= a[j .. up], a[up - 1] == P.
    for (;;) {
        while (ChargeWork(state, 1), lua_geti(state, 1, ++i), SortLess(state, -1, -2)) {
            // The element at up - 1 is the pivot itself, and no consistent order puts it before
            // itself, so getting past it exposes a bad comparison function.
            if (i == up - 1) luaL_error(state, "invalid order function for sorting");
            lua_pop(state, 1);
        }
        while (ChargeWork(state, 1), lua_geti(state, 1, --j), SortLess(state, -3, -1)) {
            if (j < i) luaL_error(state, "invalid order function for sorting");
            lua_pop(state, 1);
        }
        if (j < i) {
            lua_pop(state, 1);
            // With a[j] popped, the top is a[i] and the pivot lies below it, so a[i] goes to up -
            // 1 and the pivot to its final place i.
            Set2(state, up - 1, i);
            return i;
        }
        Set2(state, i, j);
    }
}

// Picks from the middle half of the range: for 1 to 1001, r4 is 250 and the result lies between
// 251 and 750. The range must span at least 4, or the remainder would divide by zero; AuxSort
// calls it only from 100 up.
SortIndex ChoosePivot(SortIndex lo, SortIndex up, unsigned int rnd) {
    const SortIndex r4 = (up - lo) / 4;
    return rnd % (r4 * 2) + (lo + r4);
}

// First puts the elements at lo, p and up in order, which finishes ranges of two or three. For
// longer ones a[lo] and a[up] then bound the two scans in Partition.
void AuxSort(lua_State* state, SortIndex lo, SortIndex up, unsigned int rnd) {
    while (lo < up) {
        ChargeWork(state, 1);
        lua_geti(state, 1, lo);
        lua_geti(state, 1, up);
        if (SortLess(state, -1, -2))
            Set2(state, lo, up);
        else
            lua_pop(state, 2);
        if (up - lo == 1) break;
        SortIndex p = up - lo < RandomPivotLimit || rnd == 0 ? (lo + up) / 2 : ChoosePivot(lo, up, rnd);
        lua_geti(state, 1, p);
        lua_geti(state, 1, lo);
        if (SortLess(state, -2, -1)) {
            Set2(state, p, lo);
        } else {
            lua_pop(state, 1);
            lua_geti(state, 1, up);
            if (SortLess(state, -1, -2))
                Set2(state, p, up);
            else
                lua_pop(state, 2);
        }
        if (up - lo == 2) break;
        lua_geti(state, 1, p);
        // One copy of the pivot is stored at up - 1 and the other stays on the stack for
        // Partition.
        lua_pushvalue(state, -1);
        lua_geti(state, 1, up - 1);
        Set2(state, p, up - 1);
        p = Partition(state, lo, up);
        SortIndex n;
        // The shorter side recursively, the longer one by the loop.
        if (p - lo < up - p) {
            // Calling itself only for the shorter side at least halves the range each time, which
            // keeps the depth logarithmic.
            AuxSort(state, lo, p - 1, rnd);
            n = p - lo;
            lo = p + 1;
        } else {
            AuxSort(state, p + 1, up, rnd);
            n = up - p;
            up = p - 1;
        }
        // A very uneven split calls for a random pivot next time: with 2000 left and n at 10, 2000
        // / 128 is 15 and exceeds 10.
        if ((up - lo) / 128 > n) rnd = RandomizePivot();
    }
}

int Sort(lua_State* state) {
    const lua_Integer n = Length(state, 1, TableRead | TableWrite);
    if (n > 1) {
        // The limit also keeps lo + up in AuxSort within an unsigned int.
        luaL_argcheck(state, n < INT_MAX, 1, "array too big");
        if (!lua_isnoneornil(state, 2)) luaL_checktype(state, 2, LUA_TFUNCTION);
        // Fills slot 2 with nil when no function was given, which SortLess takes as a request for
        // the ordinary less-than comparison.
        lua_settop(state, 2);
        // Starting with 0 selects middle pivots until a split turns out badly.
        AuxSort(state, 1, static_cast<SortIndex>(n), 0);
    }
    return 0;
}

// Writes into the library table that already exists, so the library must be open beforehand; its
// other functions stay in place.
void SetFunctions(lua_State* state, const char* library, const luaL_Reg* functions) {
    lua_getglobal(state, library);
    luaL_setfuncs(state, functions, 0);
    lua_pop(state, 1);
}

}  // namespace

// Must run after the standard string and table libraries are opened. Since string methods are
// looked up in the same table, calls such as s:find use the counted versions as well.
void InstallCountedLibrary(lua_State* state) {
    static constexpr luaL_Reg strings[] = {
        {"find", &Find}, {"match", &MatchFunction}, {"gmatch", &GMatch}, {"gsub", &GSub}, {nullptr, nullptr}};
    static constexpr luaL_Reg tables[] = {
        {"insert", &Insert}, {"remove", &Remove}, {"move", &Move}, {"concat", &Concat}, {"sort", &Sort},
        {nullptr, nullptr}};
    SetFunctions(state, LUA_STRLIBNAME, strings);
    SetFunctions(state, LUA_TABLIBNAME, tables);
}

}  // namespace zt::lua_internal
