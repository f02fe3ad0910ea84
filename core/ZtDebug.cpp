/*
 * Collects engine log lines through a callback and writes them to a file once per frame, and draws
 * a line grid in the object's own space. Start removes the old file and subscribes, HandleLog
 * queues each message with its stack, Update empties the queue into the file, and OnDestroy
 * unsubscribes. The queue, the recent error texts and the grid material are class-wide, so all
 * instances share them until ClearState drops them.
 */
#include "core/ZtDebug.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/engine/Application.h"
#include "platform/engine/Color.h"
#include "platform/engine/RenderLog.h"
#include "platform/engine/Shader.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Transform.h"

namespace zt {

namespace {

const bool resetHookRegistered = [] {
    engine::StaticState::AddResetHook([] { ZtDebug::ClearState(); });
    return true;
}();

// One text of the file, with a line break; a new file starts with the byte-order mark.
bool Append(const std::string& path, const std::string& text) {
    std::error_code error;
    // This must be asked before the stream is opened, because opening for append creates the file
    // and the byte-order mark would then never be written.
    const bool fresh = !std::filesystem::exists(path, error);
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) return false;
    if (fresh) out << "\xEF\xBB\xBF";
    out << text << '\n';
    return static_cast<bool>(out);
}

}  // namespace

void ZtDebug::ClearState() {
    logText_.clear();
    recentLines_.clear();
    pendingLines_.clear();
    lineMaterial_.reset();
}

void ZtDebug::Start() {
    (void)resetHookRegistered;
    logFilePath = engine::Application::persistentDataPath() + "/" + LogFileName;
    std::error_code error;
    // The error code overload keeps a missing file, as on a first run, from throwing.
    std::filesystem::remove(logFilePath, error);
    handler_ = engine::LogCallback(this, &ZtDebug::HandleLog, "HandleLog");
    engine::Application::logMessageReceived += handler_;
}

void ZtDebug::OnDestroy() {
    if (handler_) engine::Application::logMessageReceived -= handler_;
}

// Only queues and records: Log here ends in Record and does not go back to the engine's log, so
// the callback cannot trigger itself.
void ZtDebug::HandleLog(const std::string& condition, const std::string& stack, engine::LogType type) {
    pendingLines_.push_back(condition);
    pendingLines_.push_back(stack);
    if (type == engine::LogType::Error || type == engine::LogType::Exception) {
        Log(condition);
        Log(stack);
    }
}

void ZtDebug::Update() {
    if (pendingLines_.empty()) return;
    // The loop runs over a copy because it erases from pendingLines_ as it goes.
    const std::vector<std::string> lines = pendingLines_;
    for (const auto& line : lines) {
        // A line that cannot be written stays pending for the next frame.
        if (!Append(logFilePath, line)) return;
        // Lines are written in queue order, so the first equal entry is the one just written. Of
        // two identical lines one goes per write, and the second stays queued until its own turn.
        auto it = std::find(pendingLines_.begin(), pendingLines_.end(), line);
        if (it != pendingLines_.end()) pendingLines_.erase(it);
    }
}

void ZtDebug::Record(const std::string& entry) {
    if (!engine::Application::isPlaying()) return;
    // The bound is tested before the new entry goes in: a list of 20 grows to 21, and from then on
    // the oldest leaves for each newcomer.
    if (recentLines_.size() > RecentBound) recentLines_.erase(recentLines_.begin());
    recentLines_.push_back(entry);
}

void ZtDebug::CreateLineMaterial() {
    // The material is made once and reused by later frames until ClearState releases it.
    if (lineMaterial_) return;
    lineMaterial_ = std::make_shared<engine::Material>(engine::Shader::Find(GridShaderName));
    lineMaterial_->hideFlags = engine::HideFlags::HideAndDontSave;
    lineMaterial_->SetInt("_SrcBlend", 5);
    lineMaterial_->SetInt("_DstBlend", 10);
    lineMaterial_->SetInt("_Cull", 0);
    lineMaterial_->SetInt("_ZWrite", 0);
    lineMaterial_->SetInt("_ZTest", 0);
}

void ZtDebug::OnRenderObject() {
    if (!showGrid) return;
    CreateLineMaterial();
    lineMaterial_->SetPass(0);
    engine::GL::PushMatrix();
    const engine::Matrix4x4 toWorld = transform()->localToWorldMatrix();
    engine::GL::Begin(engine::GL::LINES);
    const float size = static_cast<float>(gridSize);
    // Both ends are moved into world space here, so the grid follows the object's position,
    // rotation and scale.
    auto line = [&](engine::Vector3 from, engine::Vector3 to) {
        engine::GL::Color(engine::Color::green());
        engine::GL::Vertex(toWorld.MultiplyPoint3x4(from));
        engine::GL::Vertex(toWorld.MultiplyPoint3x4(to));
    };
    // With gridSize 100 this draws lines at x = 0 to 99, each 100 long, and the next loop does the
    // same along z. A size of zero or less draws nothing.
    for (int i = 0; i < gridSize; ++i) line({static_cast<float>(i), 0, 0}, {static_cast<float>(i), 0, size});
    for (int i = 0; i < gridSize; ++i) line({0, 0, static_cast<float>(i)}, {size, 0, static_cast<float>(i)});
    engine::GL::End();
    engine::GL::PopMatrix();
}

}  // namespace zt
