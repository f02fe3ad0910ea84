#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"

namespace engine {

enum class RuntimePlatform { LinuxPlayer, IPhonePlayer, Android, WindowsEditor, OSXEditor };
enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };
enum class ThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

// Data folders, frame rate, platform and quitting. All data folders lie under
// one data root, chosen by the program's command line, else the ZT_DATA_ROOT
// environment variable, else a per-user default ($XDG_DATA_HOME/ztclient or
// ~/.local/share/ztclient).
class Application {
public:
    // The environment setting of the data root, when the command line names none.
    static constexpr const char* DataRootSetting = "ZT_DATA_ROOT";
    static void SetDataRoot(const std::filesystem::path& root);
    static const std::filesystem::path& dataRoot();
    // Writable, kept between runs.
    static std::string persistentDataPath();
    // Read-only data shipped with the program.
    static std::string streamingAssetsPath();
    static std::string dataPath();
    static std::string temporaryCachePath();

    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static ThreadPriority backgroundLoadingPriority();
    static void SetBackgroundLoadingPriority(ThreadPriority priority);

    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool isEditor();
    static bool isPlaying();
    // How the device reaches the network; tests set it.
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);
    static std::string version();
    // The application's bundle identifier.
    static std::string identifier();
    static void SetIdentifier(std::string identifier);
    // There is no browser or store: addresses opened are recorded in order.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& openedURLs();

    static void Quit();
    static bool quitRequested();

    // Messages of the engine's log on the main thread; messages logged on
    // other threads are handed over at the start of the next frame.
    static LogEvent logMessageReceived;
    // Every message, on the thread that logged it.
    static LogEvent logMessageReceivedThreaded;

    static void ResetForTest();
};

// Screen settings the game sets; there is no screen.
class Screen {
public:
    static constexpr int NeverSleep = -1;
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);
    static int width();
    static int height();
    static void SetResolution(int width, int height);
    static float dpi();
};

}  // namespace engine
