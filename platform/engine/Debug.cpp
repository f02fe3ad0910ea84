/*
 * Sends log messages to the console and to subscribers, and turns stack addresses into readable
 * frames. Emit writes the console line, raises the threaded event on the calling thread, then
 * raises the main-thread event at once or queues the message for DeliverQueuedLogMessages. Stacks
 * are captured as bare addresses and named only when their text is read, through one Symbolizer
 * that guards its tables with a lock. LogEvent replaces its list of subscribers instead of editing
 * it, so a call can walk its own list while other threads subscribe or unsubscribe.
 */
#include "platform/engine/Debug.h"

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <ctime>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

#include <dlfcn.h>
#include <elfutils/libdw.h>
#include <elfutils/libdwfl.h>
#include <execinfo.h>
#include <gelf.h>
#include <unistd.h>

#include "platform/engine/Application.h"
#include "platform/engine/StackNaming.h"
#include "platform/engine/TypeInfo.h"
#include "platform/runtime/Exceptions.h"

namespace engine {

namespace {

// Static initialisation runs on the thread that runs main.
const std::thread::id mainThread = std::this_thread::get_id();

struct QueuedMessage {
    std::string condition;
    CapturedStack stackTrace;
    LogType type;
};

// sinkMutex keeps console lines from mixing. queueMutex guards the queue alone, so a slow write to
// stderr does not hold up a thread that is queueing.
struct LogState {
    std::mutex sinkMutex;
    std::mutex queueMutex;
    std::deque<QueuedMessage> queue;
    LogType consoleLevel = LogType::Log;
    bool consoleEnabled = true;
};

// Built on first use, so a log call made while another source file initialises its statics finds
// it ready.
LogState& State() {
    static LogState state;
    return state;
}

// Calls of log handlers in progress on this thread, on either event. A
// subscriber that logs would otherwise call itself again, so nested messages
// go to the console only; and a removal made inside a call must not wait.
thread_local int handlerDepth = 0;

// Assert and Error share rank 2, so a console level of either lets both through. Emit captures a
// stack from rank 2 upwards.
int Severity(LogType type) {
    switch (type) {
        case LogType::Log: return 0;
        case LogType::Warning: return 1;
        case LogType::Assert: return 2;
        case LogType::Error: return 2;
        case LogType::Exception: return 3;
    }
    return 0;
}

void WriteConsole(LogType type, std::string_view message) {
    auto& state = State();
    if (!state.consoleEnabled || Severity(type) < Severity(state.consoleLevel)) return;
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    // to_time_t keeps whole seconds only, so the milliseconds come from the remainder: 12345 ms
    // since the epoch leaves 345.
    int millis = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min, local.tm_sec, millis);
    std::lock_guard lock(state.sinkMutex);
    // A string_view need not end in a zero byte, so its length is passed as the precision.
    std::fprintf(stderr, "%s [%s] %.*s\n", stamp, LogTypeName(type), static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
}

// Keeps a throwing subscriber from unwinding into the code that logged. The failure goes to
// WriteConsole and not through Emit, so it cannot raise the event again. Subscribers after the
// failing one miss this message.
void Invoke(const LogEvent& event, const std::string& condition, const CapturedStack& stackTrace, LogType type) {
    try {
        event.Invoke(condition, stackTrace, type);
    } catch (const std::exception& e) {
        WriteConsole(LogType::Error, std::string("log subscriber failed: ").append(e.what()));
    } catch (...) {
        WriteConsole(LogType::Error, "log subscriber failed");
    }
}

void Emit(LogType type, std::string_view message) {
    std::string condition(message);
    // From the caller of the log call, found by name when the text is read: a
    // count of frames breaks once the optimiser inlines or tail-calls any of them.
    CapturedStack stackTrace = Severity(type) >= 2
                                   ? CapturedStack::Capture({"engine::Debug::", "engine::(anonymous namespace)::Emit("})
                                   : CapturedStack();
    // The console comes first, so the line is out before a subscriber can block, throw or log in
    // turn.
    WriteConsole(type, condition);
    if (handlerDepth > 0) return;
    Invoke(Application::logMessageReceivedThreaded, condition, stackTrace, type);
    if (Debug::OnMainThread()) {
        Invoke(Application::logMessageReceived, condition, stackTrace, type);
    } else {
        auto& state = State();
        std::lock_guard lock(state.queueMutex);
        // Bounded: a thread that floods the log cannot grow memory without end.
        if (state.queue.size() >= 10000) state.queue.pop_front();
        // Both are moved only here, after the threaded event has read them. With 10000 messages
        // waiting, the oldest has just made room for this one.
        state.queue.push_back({std::move(condition), std::move(stackTrace), type});
    }
}

std::string ExceptionText(const std::exception& exception) {
    std::string name;
    if (auto* typed = dynamic_cast<const runtime::Exception*>(&exception))
        name = typed->TypeName();
    else
        name = detail::SimpleName(detail::Demangle(typeid(exception).name()));
    // typeid on a reference gives the dynamic type, so a caught std::exception& still reports the
    // class that was thrown.
    return name + ": " + exception.what();
}

// Names code addresses of this process from the symbol and line tables of
// its binary and libraries (libdw), so stack texts read as functions and
// source lines rather than bare addresses, with or without exported symbols.
// libdwfl is not thread-safe: one lock around the shared session.
class Symbolizer {
public:
    static Symbolizer& Instance() {
        // Never destroyed: threads may still log while static objects go away.
        static Symbolizer* instance = new Symbolizer;
        return *instance;
    }

    // Returns a copy, since another thread may clear the cache as soon as the lock is released.
    StackFrame Describe(std::uintptr_t returnAddress) {
        // A return address points after the call; its call site is one byte back.
        const Dwarf_Addr address = returnAddress > 0 ? returnAddress - 1 : 0;
        std::lock_guard lock(mutex_);
        // The same call sites come back again and again; naming one walks the tables.
        if (auto known = known_.find(address); known != known_.end()) return known->second;
        // Emptied whole, not by age: the 16385th distinct address clears the cache and naming
        // starts afresh.
        if (known_.size() >= MaxKnown) known_.clear();
        // Counts cache misses only; a frame answered from known_ does not raise it.
        if (!Debug::OnMainThread()) ++namedOffTheMainThread_;
        // The right-hand side runs first, so if Name throws, no blank frame stays in the cache.
        return known_[address] = Name(address, returnAddress);
    }

    std::uint64_t NamedOffTheMainThread() {
        std::lock_guard lock(mutex_);
        return namedOffTheMainThread_;
    }

    // Tells whether Name would look for a source line at this address; true does not promise that
    // one is found.
    bool LinesAffordableAt(std::uintptr_t address) {
        std::lock_guard lock(mutex_);
        Dwfl_Module* module = Module(address);
        return module && LinesAffordable(module);
    }

    // Forgets every table read, as at start-up.
    void Reset() {
        std::lock_guard lock(mutex_);
        // The tables are keyed by module pointers and hold names owned by the session, so they are
        // emptied before dwfl_end frees it. The count of frames named off the main thread is kept.
        known_.clear();
        affordable_.clear();
        symbols_.clear();
        units_.clear();
        if (session_) dwfl_end(session_);
        Begin();
    }

private:
    static constexpr size_t MaxKnown = 16384;

    // Goes from cheap to costly: module and offset, then function, then source line. A step that
    // finds nothing leaves its fields empty, and StackFrame::ToString prints what there is.
    StackFrame Name(Dwarf_Addr address, std::uintptr_t returnAddress) {
        StackFrame frame;
        Dwfl_Module* module = Module(address);
        if (!module) {
            // No module covers the address, so the raw return address becomes the offset and
            // prints after a "?".
            frame.offset = returnAddress;
            return frame;
        }
        Dwarf_Addr start = 0;
        if (const char* name = dwfl_module_info(module, nullptr, &start, nullptr, nullptr, nullptr, nullptr, nullptr))
            frame.module = name;
        // Relative to the module's start, so it does not depend on where the library was loaded:
        // call site 0x7f0000001234 in a module at 0x7f0000000000 gives 0x1234.
        frame.offset = static_cast<std::uintptr_t>(address - start);
        if (const char* symbol = Symbols(module).Find(address)) frame.function = detail::Demangle(symbol);
        if (!LinesAffordable(module)) return frame;
        if (Dwfl_Line* line = dwfl_module_getsrc(module, address)) {
            int lineNumber = 0;
            if (const char* file = dwfl_lineinfo(line, nullptr, &lineNumber, nullptr, nullptr, nullptr)) {
                frame.file = file;
                frame.line = lineNumber;
            }
        } else {
            LineFromUnits(module, address, frame);
        }
        return frame;
    }

    // Compilers that write no address table (.debug_aranges: clang leaves it
    // out by default) leave libdw's look-up without a unit for an address;
    // the units' own ranges find it, indexed once per module.
    struct UnitIndex {
        struct Range {
            Dwarf_Addr low;
            Dwarf_Addr high;
            Dwarf_Off unit;
        };
        std::vector<Range> ranges;
    };

    const UnitIndex& Units(Dwfl_Module* module) {
        // The empty entry is made before anything is read, so a module without DWARF data is tried
        // once and then answers with no ranges.
        auto [known, made] = units_.try_emplace(module);
        if (!made) return known->second;
        Dwarf_Addr bias = 0;
        Dwarf* dwarf = dwfl_module_getdwarf(module, &bias);
        if (!dwarf) return known->second;
        auto& ranges = known->second.ranges;
        Dwarf_CU* unit = nullptr;
        Dwarf_Die die;
        // Returns 0 for each unit found; both the end of the list and an error give another value
        // and stop the loop.
        while (dwarf_get_units(dwarf, unit, &unit, nullptr, nullptr, &die, nullptr) == 0) {
            Dwarf_Addr base = 0, low = 0, high = 0;
            // A unit can cover several separate ranges, each of which gets its own entry. The bias
            // turns addresses of the file into addresses of the running process.
            for (ptrdiff_t at = 0; (at = dwarf_ranges(&die, at, &base, &low, &high)) > 0;)
                if (high > low) ranges.push_back({low + bias, high + bias, dwarf_dieoffset(&die)});
        }
        std::sort(ranges.begin(), ranges.end(), [](const auto& a, const auto& b) { return a.low < b.low; });
        return known->second;
    }

    void LineFromUnits(Dwfl_Module* module, Dwarf_Addr address, StackFrame& frame) {
        const auto& ranges = Units(module).ranges;
        // Finds the first range that starts beyond the address, so the one before it is the
        // candidate. With 0x100-0x200 and 0x300-0x400, address 0x350 picks the second; 0x250 picks
        // the first and fails, as high is exclusive.
        auto after = std::upper_bound(ranges.begin(), ranges.end(), address,
                                      [](Dwarf_Addr a, const UnitIndex::Range& r) { return a < r.low; });
        if (after == ranges.begin() || address >= std::prev(after)->high) return;
        Dwarf_Addr bias = 0;
        Dwarf* dwarf = dwfl_module_getdwarf(module, &bias);
        Dwarf_Die die;
        if (!dwarf || !dwarf_offdie(dwarf, std::prev(after)->unit, &die)) return;
        // The line table holds the file's own addresses, so the bias that Units added is taken off
        // again.
        Dwarf_Line* line = dwarf_getsrc_die(&die, address - bias);
        int lineNumber = 0;
        const char* file = line ? dwarf_linesrc(line, nullptr, nullptr) : nullptr;
        // File and line are stored together or not at all.
        if (!file || dwarf_lineno(line, &lineNumber) != 0) return;
        frame.file = file;
        frame.line = lineNumber;
    }

    // A module's function symbols sorted by address: libdwfl's own look-up
    // walks the whole symbol table for every address, tens of milliseconds a
    // frame in a large program.
    struct SymbolIndex {
        struct Entry {
            Dwarf_Addr start;
            Dwarf_Addr size;
            const char* name;
        };
        std::vector<Entry> entries;

        // Needs entries sorted by start, as Symbols leaves them. A symbol at 0x1000 of size 0x20
        // answers for 0x1000 to 0x101f, and 0x1020 gives null unless another symbol starts there.
        // The name belongs to the session and must not outlive it.
        const char* Find(Dwarf_Addr address) const {
            auto after = std::upper_bound(entries.begin(), entries.end(), address,
                                          [](Dwarf_Addr a, const Entry& e) { return a < e.start; });
            if (after == entries.begin()) return nullptr;
            const Entry& entry = *std::prev(after);
            // A symbol without a size covers up to the next one.
            if (entry.size != 0 && address - entry.start >= entry.size) return nullptr;
            return entry.name;
        }
    };

    const SymbolIndex& Symbols(Dwfl_Module* module) {
        auto [known, made] = symbols_.try_emplace(module);
        if (!made) return known->second;
        auto& entries = known->second.entries;
        // Negative on failure: then nothing is reserved, the loop does not run, and the empty
        // index is kept.
        const int count = dwfl_module_getsymtab(module);
        entries.reserve(static_cast<size_t>(std::max(count, 0)));
        // Entry 0 of an ELF symbol table is the reserved null symbol.
        for (int i = 1; i < count; ++i) {
            GElf_Sym symbol;
            GElf_Addr address = 0;
            const char* name = dwfl_module_getsym_info(module, i, &symbol, &address, nullptr, nullptr, nullptr);
            // Only named functions defined in this module are kept. An undefined symbol is an
            // import whose code lives elsewhere, and a data symbol could claim an address that
            // belongs to a function.
            const int type = GELF_ST_TYPE(symbol.st_info);
            if (!name || !*name || symbol.st_shndx == SHN_UNDEF || (type != STT_FUNC && type != STT_GNU_IFUNC))
                continue;
            entries.push_back({address, symbol.st_size, name});
        }
        // Aliases share an address: the first of them stays, as the table lists them.
        std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.start < b.start; });
        entries.erase(std::unique(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.start == b.start; }),
                      entries.end());
        return known->second;
    }

    // Opening a module's line tables inflates every compressed debug section
    // of it at once: for a large program that is seconds, paid by whichever
    // thread names a frame first. Beyond the budget its frames carry their
    // function names only (module and offset still locate the line offline).
    static constexpr std::uint64_t LineTableBudget = 96ull << 20;

    bool LinesAffordable(Dwfl_Module* module) {
        if (auto known = affordable_.find(module); known != affordable_.end()) return known->second;
        // The budget is 96 * 1048576 = 100663296 bytes; a module of exactly that size still gets
        // its lines.
        return affordable_[module] = CompressedDebugSize(module) <= LineTableBudget;
    }

    // Adds up the inflated size of the compressed .debug_ sections. Uncompressed ones add nothing,
    // and a module whose ELF data cannot be read gives 0, so both stay within the budget.
    static std::uint64_t CompressedDebugSize(Dwfl_Module* module) {
        Dwarf_Addr bias = 0;
        Elf* elf = dwfl_module_getelf(module, &bias);
        size_t names = 0;
        if (!elf || elf_getshdrstrndx(elf, &names) != 0) return 0;
        std::uint64_t total = 0;
        for (Elf_Scn* section = elf_nextscn(elf, nullptr); section; section = elf_nextscn(elf, section)) {
            GElf_Shdr header;
            if (!gelf_getshdr(section, &header)) continue;
            const char* name = elf_strptr(elf, names, header.sh_name);
            if (!name || !std::string_view(name).starts_with(".debug_")) continue;
            GElf_Chdr compressed;
            if ((header.sh_flags & SHF_COMPRESSED) != 0 && gelf_getchdr(section, &compressed))
                total += compressed.ch_size;
        }
        return total;
    }

    Symbolizer() { Begin(); }

    void Begin() {
        // Static because the session goes on using this table after dwfl_begin returns.
        static const Dwfl_Callbacks callbacks = {
            .find_elf = dwfl_linux_proc_find_elf,
            .find_debuginfo = dwfl_standard_find_debuginfo,
            .section_address = nullptr,
            .debuginfo_path = &debuginfoPath_,
        };
        // Null on failure: Report and Module then do nothing, and frames carry only their raw
        // address.
        session_ = dwfl_begin(&callbacks);
        Report();
    }

    void Report() {
        if (!session_) return;
        // Reporting can drop modules and free them, so the tables keyed by their pointers go
        // first. A module pointer or table reference taken before a report must not be used after
        // it.
        affordable_.clear();
        symbols_.clear();
        units_.clear();
        dwfl_report_begin(session_);
        dwfl_linux_proc_report(session_, getpid());
        dwfl_report_end(session_, nullptr, nullptr);
    }

    // A library loaded after the last report is found by reporting again, once per miss.
    Dwfl_Module* Module(Dwarf_Addr address) {
        if (!session_) return nullptr;
        if (Dwfl_Module* module = dwfl_addrmodule(session_, address)) return module;
        Report();
        return dwfl_addrmodule(session_, address);
    }

    inline static char* debuginfoPath_ = nullptr;
    // Taken by the public methods that touch the session or the tables; the private ones rely on
    // it being held, apart from Begin in the constructor. It is not recursive, so they must not
    // lock it again.
    std::mutex mutex_;
    Dwfl* session_ = nullptr;
    std::unordered_map<Dwarf_Addr, StackFrame> known_;
    std::unordered_map<Dwfl_Module*, bool> affordable_;
    std::unordered_map<Dwfl_Module*, SymbolIndex> symbols_;
    std::unordered_map<Dwfl_Module*, UnitIndex> units_;
    std::uint64_t namedOffTheMainThread_ = 0;
};

// The Symbolizer's lock is taken per address, not for the whole stack, so threads naming stacks
// together take turns frame by frame.
std::vector<StackFrame> NameFrames(void* const* addresses, int count) {
    std::vector<StackFrame> frames;
    frames.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        frames.push_back(Symbolizer::Instance().Describe(reinterpret_cast<std::uintptr_t>(addresses[i])));
    return frames;
}

}  // namespace

// Shared between successive lists, so a removal can reach a call that still walks an older list:
// the call sees `removed` on the entry itself.
struct LogEvent::Entry {
    explicit Entry(LogCallback h) : handler(std::move(h)) {}
    const LogCallback handler;  // one entry of a delegate
    // Both under the event's lock.
    int running = 0;
    bool removed = false;
};

// Splits a combined delegate into its single handlers, so that `-=` can later take out a part of
// what was added.
LogEvent::EntryList LogEvent::EntriesOf(const LogCallback& handlers) {
    EntryList entries;
    for (auto& single : handlers.GetInvocationList()) entries.push_back(std::make_shared<Entry>(std::move(single)));
    return entries;
}

// The other methods dereference entries_ without a check, so it must point at a list, even an
// empty one, from the start.
LogEvent::LogEvent() : entries_(std::make_shared<const EntryList>()) {}
LogEvent::~LogEvent() = default;

LogEvent& LogEvent::operator+=(const LogCallback& handler) {
    if (handler.IsEmpty()) return *this;
    std::lock_guard lock(mutex_);
    // Extends a copy, because Invoke walks its list without the lock. A call already in progress
    // therefore does not reach handlers added meanwhile.
    auto list = std::make_shared<EntryList>(*entries_);
    for (auto& entry : EntriesOf(handler)) list->push_back(std::move(entry));
    entries_ = std::move(list);
    return *this;
}

LogEvent& LogEvent::operator-=(const LogCallback& handler) {
    // As a delegate's `-=`: the last run of entries that equals the handler's.
    const auto theirs = handler.GetInvocationList();
    std::unique_lock lock(mutex_);
    const EntryList& mine = *entries_;
    if (theirs.empty() || theirs.size() > mine.size()) return *this;
    // The test comes before the decrement: 5 entries and a handler of 2 start the loop at 4, so
    // the positions tried are 3, 2, 1 and 0. Going backwards removes the latest of several equal
    // subscriptions.
    for (std::size_t start = mine.size() - theirs.size() + 1; start-- > 0;) {
        bool same = true;
        for (std::size_t i = 0; i < theirs.size() && same; ++i) same = mine[start + i]->handler == theirs[i];
        if (!same) continue;
        const auto first = mine.begin() + static_cast<std::ptrdiff_t>(start);
        const auto last = first + static_cast<std::ptrdiff_t>(theirs.size());
        // Copied before entries_ is replaced, since that may free the list that mine, first and
        // last refer to.
        EntryList removed(first, last);
        auto list = std::make_shared<EntryList>(mine.begin(), first);
        list->insert(list->end(), last, mine.end());
        entries_ = std::move(list);
        AwaitRemoved(lock, removed);
        return *this;
    }
    return *this;
}

LogEvent& LogEvent::operator=(const LogCallback& handlers) {
    auto list = std::make_shared<EntryList>(EntriesOf(handlers));
    std::unique_lock lock(mutex_);
    // All earlier entries count as removed, even when the same handler is in the new list, where
    // it has a fresh entry of its own.
    EntryList removed = *entries_;
    entries_ = std::move(list);
    AwaitRemoved(lock, removed);
    return *this;
}

// Once this returns on a thread outside any handler, the removed handlers are neither running nor
// able to start, so their owner may destroy what they use. Marking under the lock comes before
// waiting, because Invoke checks the flag under the same lock.
void LogEvent::AwaitRemoved(std::unique_lock<std::mutex>& lock, const EntryList& removed) {
    for (auto& entry : removed) entry->removed = true;
    // A handler that removes itself would wait for its own end. The price is that a removed
    // handler may still be running on another thread when this returns.
    if (handlerDepth > 0) return;
    // The wait releases the lock while it sleeps, which lets ~Running take it and lower the count.
    idle_.wait(lock, [&] {
        return std::all_of(removed.begin(), removed.end(), [](const auto& entry) { return entry->running == 0; });
    });
}

void LogEvent::Invoke(const std::string& condition, const CapturedStack& stackTrace, LogType type) const {
    std::shared_ptr<const EntryList> list;
    {
        std::lock_guard lock(mutex_);
        if (entries_->empty()) return;
        // Holding the pointer keeps the list and its entries alive if a subscriber is removed
        // during the walk.
        list = entries_;
    }
    for (const auto& entry : *list) {
        {
            std::lock_guard lock(mutex_);
            if (entry->removed) continue;
            // Raised under the same lock as the check above: a removal either marks the entry
            // first and it is skipped, or finds the count above 0 and waits.
            ++entry->running;
        }
        // A guard object, so both counts fall even when the handler throws; otherwise a later
        // removal would wait for ever.
        struct Running {
            const LogEvent& event;
            Entry& entry;
            Running(const LogEvent& e, Entry& en) : event(e), entry(en) { ++handlerDepth; }
            ~Running() {
                --handlerDepth;
                std::lock_guard lock(event.mutex_);
                // Several threads may run one entry at once: with two calls in progress, the first
                // to end leaves 1 and wakes nobody.
                if (--entry.running == 0 && entry.removed) event.idle_.notify_all();
            }
        } running(*this, *entry);
        // Called without the lock, so the handler itself may subscribe or unsubscribe.
        entry->handler(condition, stackTrace, type);
    }
}

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

void Debug::Log(std::string_view message) { Emit(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Emit(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Emit(LogType::Error, message); }
void Debug::LogAssertion(std::string_view message) { Emit(LogType::Assert, message); }
void Debug::LogFormat(LogType type, std::string_view message) { Emit(type, message); }
void Debug::LogException(const std::exception& exception) { Emit(LogType::Exception, ExceptionText(exception)); }

void Debug::LogException(std::exception_ptr exception) {
    if (!exception) return;
    // An exception_ptr gives no access to what it holds, so it is rethrown to find the type.
    // Something that is no std::exception, such as a thrown int, gets a fixed text.
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        LogException(e);
    } catch (...) {
        Emit(LogType::Exception, "unknown exception");
    }
}

// Filters the console only; subscribers still receive messages below this level.
void Debug::SetConsoleLevel(LogType least) { State().consoleLevel = least; }
LogType Debug::consoleLevel() { return State().consoleLevel; }
void Debug::SetConsoleEnabled(bool enabled) { State().consoleEnabled = enabled; }

bool Debug::OnMainThread() { return std::this_thread::get_id() == mainThread; }

// Settled when this source file is compiled, by the macro that also switches assert off.
bool Debug::isDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

// Gives one of three forms: "f() (at a.cpp:12)", "f()" without a source line, or "lib.so+0x1234"
// when no function is known, with "?" for an unknown module.
std::string StackFrame::ToString() const {
    if (function.empty()) {
        char text[32];
        std::snprintf(text, sizeof text, "+0x%" PRIxPTR, offset);
        return (module.empty() ? std::string("?") : module) + text;
    }
    if (file.empty()) return function;
    return function + " (at " + file + ":" + std::to_string(line) + ")";
}

std::vector<StackFrame> Debug::StackFrames(int skipFrames) {
    void* addresses[64];
    // At most 64 frames are taken; a deeper stack loses its outermost ones.
    const int count = backtrace(addresses, 64);
    std::vector<StackFrame> frames = NameFrames(addresses, count);
    // Counted from this function's own frame: whatever stands before it (a
    // sanitizer's wrapper of the stack walk) is not the caller's business.
    auto own = std::find_if(frames.begin(), frames.end(), [](const StackFrame& frame) {
        return frame.function.starts_with("engine::Debug::StackFrames(");
    });
    auto from = own == frames.end() ? frames.begin() : own;
    // Held within the list: a negative skip counts as 0, and one past the end leaves no frames. A
    // skip of 1 drops this function, so its caller comes first.
    const auto skip = std::min<std::ptrdiff_t>(std::max(skipFrames, 0), frames.end() - from);
    frames.erase(frames.begin(), from + skip);
    return frames;
}

namespace {

// Whether the qualified name of a demangled function begins with the prefix;
// a template function's name comes after its return type ("void ns::f<int>(...)"),
// and nothing inside brackets or the argument list counts.
bool NameBeginsWith(std::string_view function, std::string_view prefix) {
    int depth = 0;
    for (size_t i = 0; i < function.size(); ++i) {
        // A name may start at the front or after a space outside brackets. In "void
        // ns::f<int>(ns::g)" the prefix "ns::f" matches at index 5, while "ns::g" stands inside
        // the argument list and does not.
        if ((i == 0 || (depth == 0 && function[i - 1] == ' ')) && function.substr(i).starts_with(prefix)) return true;
        const char c = function[i];
        if (c == '<' || c == '(') ++depth;
        else if (c == '>' || c == ')') --depth;
        // The closing sign in operator> or operator-> has no partner and makes the depth useless,
        // but the start of that name has been tested by then.
        if (depth < 0) return false;
    }
    return false;
}


// Leaves out everything up to and including the innermost run of frames of the callee.
void DropCallee(std::vector<StackFrame>& frames, const auto& callee) {
    auto inCallee = [&](const StackFrame& frame) {
        return std::any_of(callee.begin(), callee.end(),
                           [&](std::string_view prefix) { return NameBeginsWith(frame.function, prefix); });
    };
    // Frames run from the innermost outwards. With E and L as callee, the stack x, E, L, u, L, m
    // becomes u, L, m: the L further out belongs to the caller's own history and stays.
    auto first = std::find_if(frames.begin(), frames.end(), inCallee);
    if (first == frames.end()) return;
    frames.erase(frames.begin(), std::find_if_not(first, frames.end(), inCallee));
}

}  // namespace

std::vector<StackFrame> Debug::StackFramesAbove(std::initializer_list<std::string_view> callee) {
    // Two frames are skipped, StackFrames and this function, before the callee's run is looked
    // for.
    std::vector<StackFrame> frames = StackFrames(2);
    DropCallee(frames, callee);
    return frames;
}

struct CapturedStack::State {
    static constexpr int MaxFrames = 64;
    void* addresses[MaxFrames];
    int count = 0;
    std::vector<std::string> callee;
    std::once_flag named;
    std::string text;
};

// Only walks the stack and stores addresses. Naming waits for Text, so an error whose stack is not
// read costs no symbol look-up.
CapturedStack CapturedStack::Capture(std::initializer_list<std::string_view> callee) {
    CapturedStack stack;
    stack.state_ = std::make_shared<State>();
    stack.state_->count = backtrace(stack.state_->addresses, State::MaxFrames);
    stack.state_->callee.assign(callee.begin(), callee.end());
    // Counts Capture's own frame as callee too, so it is dropped even when the given prefixes
    // match nothing.
    stack.state_->callee.emplace_back("engine::CapturedStack::");
    return stack;
}

const std::string& CapturedStack::Text() const {
    // Returned by reference, so it must be static. It serves stacks that were not captured, such
    // as those Emit makes for Log and Warning.
    static const std::string none;
    if (!state_) return none;
    State& state = *state_;
    // Threads that ask together wait for one of them to build the text. If naming throws, the flag
    // stays unset and the next reader tries again.
    std::call_once(state.named, [&state] {
        std::vector<StackFrame> frames = NameFrames(state.addresses, state.count);
        DropCallee(frames, state.callee);
        state.text = Debug::StackTrace(frames);
    });
    return state.text;
}

// Asks dladdr and not the Symbolizer, so it neither waits for that lock nor reads debug tables.
// Callee frames stay in, and offsets are those of the return addresses, one byte past the ones
// Name gives.
std::string CapturedStack::AddressText() const {
    if (!state_) return {};
    std::string text;
    for (int i = 0; i < state_->count; ++i) {
        StackFrame frame;
        const auto address = reinterpret_cast<std::uintptr_t>(state_->addresses[i]);
        Dl_info info{};
        if (dladdr(state_->addresses[i], &info) != 0 && info.dli_fname) {
            frame.module = info.dli_fname;
            frame.offset = address - reinterpret_cast<std::uintptr_t>(info.dli_fbase);
        } else {
            frame.offset = address;
        }
        text += frame.ToString();
        text += '\n';
    }
    return text;
}

// One more than asked, because StackFrames counts from its own frame and this function adds
// another.
std::string Debug::StackTrace(int skipFrames) { return StackTrace(StackFrames(skipFrames + 1)); }

std::string Debug::StackTrace(const std::vector<StackFrame>& frames) {
    std::string text;
    for (const StackFrame& frame : frames) {
        text += frame.ToString();
        text += '\n';
    }
    return text;
}

namespace detail {

void DeliverQueuedLogMessages() {
    auto& state = State();
    // Most frames have nothing queued; an empty frame allocates nothing.
    {
        std::lock_guard lock(state.queueMutex);
        if (state.queue.empty()) return;
    }
    std::deque<QueuedMessage> pending;
    {
        std::lock_guard lock(state.queueMutex);
        // Takes the whole queue under the lock and delivers without it, so other threads can log
        // meanwhile. What they add waits for the next call.
        pending.swap(state.queue);
    }
    for (auto& m : pending) Invoke(Application::logMessageReceived, m.condition, m.stackTrace, m.type);
}

void ResetSymbolizer() { Symbolizer::Instance().Reset(); }

std::uint64_t FramesNamedOffTheMainThread() { return Symbolizer::Instance().NamedOffTheMainThread(); }

bool NamesSourceLinesAt(const void* code) {
    return Symbolizer::Instance().LinesAffordableAt(reinterpret_cast<std::uintptr_t>(code));
}

// Messages still queued are dropped undelivered; the console level and switch keep their values.
void ResetLog() {
    auto& state = State();
    {
        std::lock_guard lock(state.queueMutex);
        state.queue.clear();
    }
    Application::logMessageReceived.Clear();
    Application::logMessageReceivedThreaded.Clear();
}

}  // namespace detail

}  // namespace engine
