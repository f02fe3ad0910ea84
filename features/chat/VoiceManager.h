#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace zt {

// The native voice module's exported functions, one to one (stopping the
// player reaches the native stop).
class VoiceState {
public:
    void VoiceInit(const std::string& objName, const std::string& uploadUrl, const std::string& downloadUrl);
    void VoiceStartRecord(const std::string& name);
    void VoiceStopRecord();
    void VoiceCancelRecord();
    void VoiceStartPlay(const std::string& name);
    void VoiceStopPlay();
};

// Routes audio back to the loudspeaker on the phone.
class iPhoneSpeaker : public engine::MonoBehaviour {
public:
    static void ForceToSpeaker();
};

// The game side of voice messages: the chat manager's requests become native
// voice calls, and the native answers (sent by name to this object) become
// the handler slots below. One component on its own object that survives
// scene loads, named `kBridgeName`.
class VoiceManager : public engine::MonoBehaviour {
public:
    static constexpr const char* kBridgeName = "VoiceManager";

    using RecordVoice = std::function<void(const std::string& name, const std::string& text, int duration)>;
    using UpgradeVoice = std::function<void(const std::string& name, bool success)>;
    using PlayVoiceStart = std::function<void()>;
    using PlayVoiceEnd = std::function<void()>;
    using VoiceError = std::function<void()>;

    // The slots: the first, second and fifth hold one handler, the third and
    // fourth a chain.
    inline static RecordVoice recordVoiceHandler;
    inline static UpgradeVoice upgradeVoiceHandler;
    inline static std::vector<PlayVoiceStart> playVoiceStartHandlers;
    inline static std::vector<PlayVoiceEnd> playVoiceEndHandlers;
    inline static VoiceError voiceErrorHandler;

    static VoiceManager* get_instance();
    static VoiceManager* instance() { return get_instance(); }

    // Starts the native module with the module's own service addresses.
    void Init();
    bool inited() const { return inited_; }
    // Names the recording after the role entity, the role, the second and a
    // per-run counter (digits and '_' only, at most 63 characters).
    void StartRecord(uint32_t roleEntityId, uint64_t roleId = 0);
    void StopRecord();
    void CancelRecord();
    void PlayVoice(const std::string& name);
    // Stops the voice at once; the native finish that the stop brings (it
    // names the stopped voice) is not taken for the end of a later voice.
    void StopVoice();

    // Receivers of the native answers.
    void onRecordFinish(const std::string& payload);
    void onUploadFinish(const std::string& payload);
    void onPlayerStart(const std::string& name);
    void onPlayerFinish(const std::string& payload);
    void onRecordError(const std::string& description);
    void onPlayerStatus(const std::string& payload);
    void onRecordStart(const std::string& payload);
    void onRecordStop(const std::string& payload);
    void onPlayVoice(const std::string& payload);

    bool isPlaying = false;
    std::string playingName;
    float recordStartTime = 0.0f;
    std::string recordName;
    int recordDuration = 0;
    bool isRecording = false;

    // Whole seconds held, rounded up.
    static int DurationOf(float heldSeconds);
    static std::string RecordNameFor(uint32_t roleEntityId, uint64_t roleId, int64_t unixSeconds, uint32_t counter);

    void Awake() override;

private:
    bool IsStaleAnswer(const std::string& name) const;
    VoiceState voiceState_;
    bool inited_ = false;
    inline static engine::Ref<VoiceManager> instance_;
    inline static uint32_t recordCounter_ = 0;
};

}  // namespace zt
