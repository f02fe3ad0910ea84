#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Material.h"

namespace zt {

// Copies every engine log line into a debug file that each run starts empty,
// keeps the last error texts, and draws a green reference grid on request.
class ZtDebug : public engine::MonoBehaviour {
public:
    static constexpr const char* LogFileName = "zt_debug_log.txt";
    static constexpr const char* Separator = " | ";
    static constexpr const char* GridShaderName = "Hidden/Internal-Colored";
    // Nothing reads the list; it keeps 21 entries, one more than its bound of 20.
    static constexpr size_t RecentBound = 20;

    std::string logFilePath;
    bool showGrid = false;
    int gridSize = 100;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void HandleLog(const std::string& condition, const std::string& stack, engine::LogType type);
    // Draws the grid when showGrid is set (called by whoever renders the frame).
    void OnRenderObject();
    static void CreateLineMaterial();

    template <class... Values>
    static void Log(const Values&... values) {
        std::ostringstream text;
        bool first = true;
        ((text << (first ? "" : Separator) << values, first = false), ...);
        Record(text.str());
    }
    static void AddLog(const std::string& text) { logText_ += text + "\n"; }

    static const std::vector<std::string>& recentLines() { return recentLines_; }
    static const std::vector<std::string>& pendingLines() { return pendingLines_; }
    static const std::string& logText() { return logText_; }
    static const std::shared_ptr<engine::Material>& lineMaterial() { return lineMaterial_; }
    // Forgets the class-wide lists and the material (process reset).
    static void ClearState();

private:
    static void Record(const std::string& entry);

    engine::LogCallback handler_;
    inline static std::string logText_;
    inline static std::vector<std::string> recentLines_;
    inline static std::vector<std::string> pendingLines_;
    inline static std::shared_ptr<engine::Material> lineMaterial_;
};

}  // namespace zt
