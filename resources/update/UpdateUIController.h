#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/GameObject.h"
#include "resources/update/UpdateDialogController.h"
#include "resources/update/UpdateMessageType.h"

namespace zt {

// Turns an update message into the loading screen's labels and the update
// dialog. Lives on an object of the start-up interface; none before Awake.
class UpdateUIController : public engine::MonoBehaviour {
public:
    static constexpr const char* TwoPartFormat = "{0}/{1}";
    static constexpr const char* TwoLineFormat = "{0}\n{1}";
    static constexpr const char* DownloadInfoFormat = "{0}/{1}  {2}/{3}";

    engine::Ref<UpdateDialogController> updateDialog;

    static UpdateUIController* get_instance() { return instance_.get(); }
    void Awake() override;

    // On the current instance; nothing without one.
    static void Show(UpdateMessageType kind, const UpdateArgs& args = {});
    void ShowMessage(int32_t kind, const UpdateArgs& args);
    void ShowMessage(UpdateMessageType kind, const UpdateArgs& args = {}) {
        ShowMessage(static_cast<int32_t>(kind), args);
    }
    void SetMessage() {}

    static void SetProgress(float value);
    static void SetDownLoadInfo(uint32_t finishedFiles, int32_t files, uint64_t finishedBytes, uint64_t totalBytes);
    static void SetAppDownLoadInfo(uint32_t finishedBytes, uint32_t totalBytes);
    static std::string GetUpdateMessage(int64_t size, int32_t version);
    // The system text of the update-failed dialog for a code.
    static int FailedTextId(int32_t code);
    static void ResetStatics() { instance_ = nullptr; }
    // The update's part of the start-up interface under `parent`: this
    // controller and its dialog (hidden), whose buttons call its handlers.
    static UpdateUIController* BuildScreen(engine::Transform* parent);

private:
    void ShowInstallMessage();
    void ShowCheckRes(const UpdateArgs& args);
    void ShowUpdateRes();
    void ShowForceUpdate(const UpdateArgs& args);
    void ShowCanUpgrade(const UpdateArgs& args);
    void ShowUpdateFailed(const UpdateArgs& args);
    void ShowUpdateOverSize(const UpdateArgs& args);
    void ShowNotEnoughSpace(const UpdateArgs& args);
    void ShowDownLoadApplication();
    void ShowDownLoadApplicationFailed(const UpdateArgs& args);

    inline static engine::Ref<UpdateUIController> instance_;
};

}  // namespace zt
