#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ConfStoryItem;
class UILabel;
class UIListView;
class UIProgressBar;
class ZtAvatarView;
class ZtUIAvatar;

// What the two story panels share: a story's lines and one line's speaker.
namespace taskstory {
// A speaker that names the player rather than an NPC sheet id.
constexpr const char* PlayerSpeaker = "player";
constexpr int BadSpeakerCode = -50100;
// The lines of the story with the id; none for an id without a record.
const std::vector<ConfStoryItem>* Lines(std::int32_t storyId);
// The speaker's model and name and the line's text (its show effect
// restarted); an empty speaker leaves the model, one that is no number
// shows its return code and leaves it too.
void ShowLine(const ConfStoryItem& line, ZtUIAvatar* avatar, UILabel* name, UILabel* content, bool enrich);
}  // namespace taskstory

// A loop task's story, loop number, progress and awards at its NPC: the next
// button steps through the lines and closes the panel after the last one.
class UILoopTaskAwardPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UILoopTaskAwardPanel";
    static constexpr const char* AvatarPath = "Avatar";
    // Static text of group 3, filled with the loop number.
    static constexpr int TextGroup = 3;
    static constexpr const char* LoopKey = "LoopTaskAwardLoop";
    static constexpr const char* ProgressFormat = "{0}/{1}";

    void OnStart() override;
    void OnShow() override;

    void OnClickNext();
    void OnClickSkip();

    int lineIndex() const { return lineIndex_; }
    bool hasStory() const { return lines_ != nullptr; }
    ZtUIAvatar* avatar() const { return avatar_; }

    // Bound by the prefab.
    engine::Ref<UILabel> nameLabel;
    engine::Ref<UILabel> contentLabel;
    engine::Ref<UILabel> loopLabel;
    engine::Ref<UILabel> progressLabel;
    engine::Ref<UIProgressBar> progressBar;
    engine::Ref<UIListView> awardList;
    engine::Ref<engine::GameObject> nextButton;
    engine::Ref<engine::GameObject> skipButton;

private:
    void ShowCurrentLine();
    void EndStory();

    const std::vector<ConfStoryItem>* lines_ = nullptr;
    int lineIndex_ = 0;
    ZtUIAvatar* avatar_ = nullptr;
};

}  // namespace zt
