#pragma once

#include "config/ConfPortrait.h"
#include "core/Singleton.h"

#include <string>
#include <vector>

namespace zt {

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

private:
    const ConfPortrait* config_ = nullptr;
    std::vector<std::string> selectAnswers_;
    std::vector<std::string> deleteAnswers_;
};

}  // namespace zt
