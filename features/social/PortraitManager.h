#pragma once

#include "config/ConfPortrait.h"
#include "core/Singleton.h"

#include <deque>
#include <map>
#include <optional>
#include <string>

namespace zt {

class UIRenderTextureAtlasIcon;
class PortraitToAdd;

// Player portraits: the portrait id ("<base>-<version>", an odd version
// meaning that a custom photo exists), the change flow of the player's own
// portrait across the server check (9475/9476), the native photo module and
// the server's store (9477/9478), and the head drawn by every panel
// (`SetIcon`, through a `PortraitToAdd` and its portrait template).
class PortraitManager : public Singleton<PortraitManager> {
public:
    static constexpr const char* ConfigName = "PortraitConfig";
    // Event raised when the player's own portrait changed.
    static constexpr int FlushUserPortraitEvent = 10030;
    static constexpr int CodePhotoSet = -51000, CodeUploadFailed = -51001, CodePhotoRemoved = -51002,
                         CodeDeleteFailed = -51003;
    // Operation codes of the check request.
    static constexpr int OperateCamera = 1, OperatePhoto = 2, OperateDelete = 3;
    // The longest the native side takes to answer a deletion: its one-time
    // signature's wait (the request's 10 s and a 5 s guard), then the delete
    // command's 30 s. A deletion unanswered for longer than that and the
    // margin stops taking answers once a newer deletion waits behind it: the
    // newest waits on, since a pause can hold its answer back for any time.
    static constexpr double DeleteSignatureSeconds = 15.0, DeleteCommandSeconds = 30.0;
    static constexpr double DeletionAnswerSeconds = DeleteSignatureSeconds + DeleteCommandSeconds + 15.0;

    void OnInit() override;
    // Loaded at initialisation; null when the configuration has none.
    const ConfPortrait* get_PortraitConfig() const { return config_; }
    void set_PortraitConfig(const ConfPortrait* config) { config_ = config; }

    static bool checkImgExist(const std::string& id);
    // An id that may go into an address: a base without '/', '\\', '?', '#',
    // '-' or control characters, '-' and a decimal version.
    static bool IsWellFormedId(const std::string& id);
    std::string GenerateFileID() const;
    std::string updateImgVersion(int delta) const;

    void PortraitIsinChecking(int operate);
    void PortraitIsInCheckingResult(int operate);
    void SelectPhotoFinish(const std::string& address);
    void DeletePhotoFinish(const std::string& result);
    void ChangePortraitResultCode(const std::string& id);

    // The icon key of a head: the photo's address for a well-formed id with
    // a photo, else the face id in decimal.
    std::string GetPortraitString(int faceId, const std::string& id) const;

    // Draws a role's head into a head icon widget. Each drawing is also kept
    // per widget for the panels' tests.
    struct HeadDraw {
        int faceId = 0;
        std::string id;
        bool grey = false;
    };
    static void SetIcon(UIRenderTextureAtlasIcon* icon, int faceId, const std::string& id, bool grey);
    static PortraitToAdd* GetPortraitToAdd(UIRenderTextureAtlasIcon* icon);
    static std::map<const UIRenderTextureAtlasIcon*, HeadDraw>& drawnHeads();

private:
    // An end reported in a later session than its start (the player went
    // back to login meanwhile) belongs to another role: false, logged.
    static bool EndsInItsSession(int began, const char* what);

    struct Upload {
        int session = 0;
        std::string id;
    };
    struct Deletion {
        int session = 0;
        // The application's running time (real time less its pauses) when
        // it was handed to the native side.
        double began = 0.0;
    };
    // Drops the timed-out deletions that a newer one waits behind.
    void DropUnanswerableDeletions();

    const ConfPortrait* config_ = nullptr;
    // The latest upload, until its address comes back: the session it began
    // in and the id the store was asked to keep the photo under.
    std::optional<Upload> upload_;
    // The deletions not answered yet, oldest first.
    std::deque<Deletion> deletions_;
};

}  // namespace zt
