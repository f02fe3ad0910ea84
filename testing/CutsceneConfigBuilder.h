#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "testing/ConfigContainerWriter.h"

namespace zt::testing {

// One fake actor binding of a timeline action.
struct CinemaFakeSpec {
    std::int32_t fakeId = 0;
    std::int32_t npcId = 0;
    std::string titleId = {};
};

// One action of a cutscene; only the item of its type is written (a chapter
// action without `hasChapter` has no chapter item).
struct CutsceneActionSpec {
    std::int32_t type = 0;
    std::int32_t startShow = 1;
    std::int32_t endShow = 1;
    std::string resName = {};  // camera path or timeline
    std::int32_t cameraType = 0;
    std::int32_t npcId = 0;
    std::vector<CinemaFakeSpec> fakes = {};
    std::int32_t id = 0;  // dialogue, plot, chapter id or gradient type
    std::string titleId = {};
    bool hasItem = true;
};

// One ConfCutscene row.
struct CutsceneSpec {
    std::int32_t id = 0;
    std::int32_t triggerCount = 1;
    std::vector<CutsceneActionSpec> actions = {};
    bool triggerEvent = false;
    std::int32_t startMusic = 0;
    std::int32_t endMusic = 0;
    bool skipable = true;
    bool modifyFog = false;
    float fogStart = 0, fogEnd = 0;
    float musicVolume = -1.0f;
};

// One branch of a story line.
struct StoryBranchSpec {
    std::string desc = {};
    std::int32_t target = 0;
    std::int32_t taskId = 0;
};

// One line of a plot dialogue.
struct StoryItemSpec {
    std::string speaker = {};
    std::string content = {};
    std::string audio = {};
    std::int32_t shakeId = 0;
    std::vector<StoryBranchSpec> branches = {};
};

// One ConfStoryConfig row.
struct StorySpec {
    std::int32_t id = 0;
    std::vector<StoryItemSpec> items = {};
    bool banSkip = false;
};

// Entries of the cinema configuration object.
struct CinemaTitleSpec {
    std::string id, name;
    std::int32_t type = 1;
    std::string textures = {}, des = {};
};
struct CinemaTextSpec {  // aside and plot
    std::int32_t id = 0;
    std::string content = {};
    std::int32_t charPerSecond = 0;
    std::int32_t delayTime = 0;
};
struct CinemaChapterSpec {
    std::int32_t id = 0;
    std::string chapter = {}, name = {}, content = {};
    std::int32_t delayTime = 0;
    std::int32_t audio = 0;
    std::string bkg = {}, leftIcon = {}, rightIcon = {};
};

// The cutscene, story and cinema rows of a test or the demo:
//   CutsceneConfigBuilder cinema;
//   cinema.Cutscene({.id = 7, .actions = {{.type = 2, .id = 501}}}).Story({.id = 501, .items = {{.content = "Hi"}}});
//   cinema.AddTo(objects, sheets);
class CutsceneConfigBuilder {
public:
    static constexpr const char* CinemaConfigName = "ConfCinemaConfig";

    CutsceneConfigBuilder& Cutscene(CutsceneSpec spec);
    CutsceneConfigBuilder& Story(StorySpec spec);
    CutsceneConfigBuilder& Title(CinemaTitleSpec spec);
    CutsceneConfigBuilder& Plot(CinemaTextSpec spec);
    CutsceneConfigBuilder& Aside(CinemaTextSpec spec);
    CutsceneConfigBuilder& Chapter(CinemaChapterSpec spec);
    // A return code shown as a notice with this text ({0} the first argument).
    CutsceneConfigBuilder& MsgCode(std::int32_t code, std::string text);

    static RowMessage CutsceneRow(const CutsceneSpec& spec);
    static RowMessage ActionRow(const CutsceneActionSpec& spec);
    static RowMessage StoryRow(const StorySpec& spec);
    RowMessage CinemaConfigRow() const;

    // The cinema object into `objects`; the cutscene and story rows into the
    // sheet started last of `sheets` (the default sheet, where the game looks).
    void AddTo(ObjectContainerBuilder& objects, SheetContainerBuilder& sheets) const;
    // The return codes: the notice channel and their own sheet (started here).
    void AddCodesTo(ObjectContainerBuilder& objects, SheetContainerBuilder& sheets) const;

private:
    std::vector<CutsceneSpec> cutscenes_;
    std::vector<StorySpec> stories_;
    std::vector<CinemaTitleSpec> titles_;
    std::vector<CinemaTextSpec> plots_, asides_;
    std::vector<CinemaChapterSpec> chapters_;
    std::vector<std::pair<std::int32_t, std::string>> codes_;
};

}  // namespace zt::testing
