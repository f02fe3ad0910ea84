/*
 * Turns the command line into an Options value, or into an error text when an argument cannot be
 * used. ParseOptions goes through the arguments once, left to right, and stops at the first bad
 * one; the two small parsers check log levels and seconds and write their result only on success.
 * Nothing is printed here: the caller shows the error together with the usage text.
 */
#include "app/ztclient/Options.h"

#include <charconv>
#include <cmath>

namespace zt::app {

namespace {

// Matching is exact and in lower case. Both debug and info give the Log level, so they show the
// same messages.
bool ParseLevel(const std::string& text, engine::LogType& level) {
    if (text == "debug" || text == "info") level = engine::LogType::Log;
    else if (text == "warning") level = engine::LogType::Warning;
    else if (text == "error") level = engine::LogType::Error;
    else return false;
    return true;
}

bool ParseSeconds(const std::string& text, double& seconds) {
    double value = 0.0;
    // from_chars ignores the locale and skips no leading spaces. It must also use up the whole
    // text: 2.5 is accepted, while 5s stops at the s and is refused.
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
    // from_chars also reads inf and nan as numbers, so they have to be turned away separately.
    if (!std::isfinite(value) || value < 0.0) return false;
    seconds = value;
    return true;
}

}  // namespace

std::string Usage(const std::string& program) {
    return "usage: " + program +
           " [options]\n"
           "  --data-root PATH        folder for persistent data, cache and downloads\n"
           "                          (default: $ZT_DATA_ROOT, else $XDG_DATA_HOME/ztclient,\n"
           "                          else ~/.local/share/ztclient)\n"
           "  --service-config ADDR   the service-address file: a path or a file://, http:// or\n"
           "                          https:// address (default: SrvListSetting.xml in the\n"
           "                          data root's streaming folder)\n"
           "  --log-level LEVEL       least level shown on the console: debug, info, warning, error\n"
           "                          (default: info)\n"
           "  --run-time SECONDS      quit cleanly after this many seconds; 0, the default, runs\n"
           "                          until SIGINT or SIGTERM\n"
           "  --autoplay              play the demo headless: sign in with the data set's account,\n"
           "                          create or choose a role and enter the world; a step that\n"
           "                          does not come in time ends the run with status 1\n"
           "  --help                  show this text\n"
           "Exit status: 0 after a clean stop, 1 when start-up cannot go on, 2 for a usage error.\n";
}

ParseResult ParseOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        std::string name = arg;
        std::optional<std::string> value;
        // Splits at the first equals sign only, so --data-root=/a=b gives the value /a=b.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        // Prefers the value after the equals sign, even an empty one. Otherwise it takes the next
        // argument whatever it looks like and moves the loop past it, so call it once per option.
        auto take = [&]() -> std::optional<std::string> {
            if (value) return value;
            if (i + 1 < arguments.size()) return arguments[++i];
            return std::nullopt;
        };
        if (name == "--autoplay") {
            options.autoplay = true;
            continue;
        }
        if (name == "--help" || name == "-h") {
            options.help = true;
            continue;
        }
        // Checked before a value is taken, so a mistyped name is reported as unknown and not as
        // lacking a value. It also leaves --run-time as the one name for the last branch below.
        if (name != "--data-root" && name != "--service-config" && name != "--log-level" && name != "--run-time")
            return {std::nullopt, "unknown option: " + arg};
        auto text = take();
        if (!text) return {std::nullopt, "option " + name + " needs a value"};
        if (name == "--data-root") {
            options.dataRoot = *text;
        } else if (name == "--service-config") {
            options.serviceConfig = *text;
        } else if (name == "--log-level") {
            if (!ParseLevel(*text, options.logLevel)) return {std::nullopt, "unknown log level: " + *text};
        } else if (!ParseSeconds(*text, options.runSeconds)) {
            return {std::nullopt, "bad run time: " + *text};
        }
    }
    return {options, {}};
}

}  // namespace zt::app
