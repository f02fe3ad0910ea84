#pragma once

#include "config/ConfPortrait.h"
#include "core/Singleton.h"

#include <map>
#include <string>
#include <vector>

namespace zt {

class UIRenderTextureAtlasIcon;

// Player portraits. So far only the configuration the portrait cache reads:
// the download address format and the cache folder.
class PortraitManager : public Singleton<PortraitManager> {
public:
    static constexpr const char* ConfigName = "PortraitConfig";

    void OnInit() override;
    // Loaded at initialisation; null when the configuration has none.
    const ConfPortrait* get_PortraitConfig() const { return config_; }

    // The native portrait answers: the uploaded picture's address (empty on a
    // failure), and "success" or "fail" for a deletion. Kept until the portrait
    // panels read them.
    void SelectPhotoFinish(const std::string& address) { selectAnswers_.push_back(address); }
    void DeletePhotoFinish(const std::string& result) { deleteAnswers_.push_back(result); }
    const std::vector<std::string>& selectAnswers() const { return selectAnswers_; }
    const std::vector<std::string>& deleteAnswers() const { return deleteAnswers_; }

    // Draws a role's head into a head icon: the icon key is the face id in
    // decimal (custom photos join with the portrait cache). Face 0 with an
    // empty id draws nothing. Each drawing is kept per widget, for the
    // panels' tests, until the portrait template exists.
    struct HeadDraw {
        int faceId = 0;
        std::string id;
        bool grey = false;
    };
    static void SetIcon(UIRenderTextureAtlasIcon* icon, int faceId, const std::string& id, bool grey);
    static std::map<const UIRenderTextureAtlasIcon*, HeadDraw>& drawnHeads();

private:
    const ConfPortrait* config_ = nullptr;
    std::vector<std::string> selectAnswers_;
    std::vector<std::string> deleteAnswers_;
};

}  // namespace zt
