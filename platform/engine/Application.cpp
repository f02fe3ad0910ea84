#include "platform/engine/Application.h"

#include <cstdlib>
#include <system_error>

namespace engine {

namespace {

std::filesystem::path DefaultDataRoot() {
    if (const char* root = std::getenv(Application::DataRootSetting); root && *root) return root;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "ztclient";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "ztclient";
    return std::filesystem::temp_directory_path() / "ztclient";
}

struct AppState {
    std::filesystem::path dataRoot;
    int targetFrameRate = -1;
    ThreadPriority loadingPriority = ThreadPriority::Normal;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool quitRequested = false;
    int sleepTimeout = -2;  // the system's own setting
    int width = 1334;
    int height = 750;
    std::string identifier = "com.zt.client";
    std::vector<std::string> openedURLs;
};

AppState& State() {
    static AppState state;
    return state;
}

std::string Folder(const char* name) {
    auto path = Application::dataRoot() / name;
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return path.string();
}

}  // namespace

LogEvent Application::logMessageReceived;
LogEvent Application::logMessageReceivedThreaded;

void Application::SetDataRoot(const std::filesystem::path& root) { State().dataRoot = root; }

const std::filesystem::path& Application::dataRoot() {
    auto& state = State();
    if (state.dataRoot.empty()) state.dataRoot = DefaultDataRoot();
    return state.dataRoot;
}

std::string Application::persistentDataPath() { return Folder("persistent"); }
std::string Application::streamingAssetsPath() { return Folder("streaming"); }
std::string Application::dataPath() { return Folder("data"); }
std::string Application::temporaryCachePath() { return Folder("cache"); }

int Application::targetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }
ThreadPriority Application::backgroundLoadingPriority() { return State().loadingPriority; }
void Application::SetBackgroundLoadingPriority(ThreadPriority priority) { State().loadingPriority = priority; }
RuntimePlatform Application::platform() { return State().platform; }
void Application::SetPlatform(RuntimePlatform platform) { State().platform = platform; }
NetworkReachability Application::internetReachability() { return State().reachability; }
void Application::SetInternetReachability(NetworkReachability reachability) { State().reachability = reachability; }
bool Application::isEditor() {
    auto p = State().platform;
    return p == RuntimePlatform::WindowsEditor || p == RuntimePlatform::OSXEditor;
}
bool Application::isPlaying() { return true; }
std::string Application::version() { return "0.1"; }
std::string Application::identifier() { return State().identifier; }
void Application::SetIdentifier(std::string identifier) { State().identifier = std::move(identifier); }
void Application::OpenURL(const std::string& url) {
    Debug::Log("Application: open URL " + url);
    State().openedURLs.push_back(url);
}
const std::vector<std::string>& Application::openedURLs() { return State().openedURLs; }
void Application::Quit() { State().quitRequested = true; }
bool Application::quitRequested() { return State().quitRequested; }

void Application::ResetForTest() {
    auto& state = State();
    auto root = state.dataRoot;
    state = AppState{};
    state.dataRoot = root;  // the test's data-root fixture owns this
}

int Screen::sleepTimeout() { return State().sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { State().sleepTimeout = timeout; }
int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
void Screen::SetResolution(int width, int height) {
    State().width = width;
    State().height = height;
}
float Screen::dpi() { return 326.0f; }

}  // namespace engine
