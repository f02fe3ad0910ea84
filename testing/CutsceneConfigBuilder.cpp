/*
 * Collects cutscene, story and cinema specs and encodes them as protobuf rows for the container
 * builders. The static row methods nest one message per list item inside its parent, and AddTo and
 * AddCodesTo hand the finished bytes to an object builder and a sheet builder that the caller
 * owns. Row order follows the order of the adding calls. Because AddCodesTo starts a sheet of its
 * own, AddTo should run first, while the caller's id sheet is still the last one started.
 */
#include "testing/CutsceneConfigBuilder.h"

#include "net/MsgCodeManager.h"

namespace zt::testing {

CutsceneConfigBuilder& CutsceneConfigBuilder::Cutscene(CutsceneSpec spec) {
    cutscenes_.push_back(std::move(spec));
    return *this;
}
CutsceneConfigBuilder& CutsceneConfigBuilder::Story(StorySpec spec) {
    stories_.push_back(std::move(spec));
    return *this;
}
CutsceneConfigBuilder& CutsceneConfigBuilder::Title(CinemaTitleSpec spec) {
    titles_.push_back(std::move(spec));
    return *this;
}
CutsceneConfigBuilder& CutsceneConfigBuilder::Plot(CinemaTextSpec spec) {
    plots_.push_back(std::move(spec));
    return *this;
}
// Asides share their spec type with plots but are kept apart, since they go into a different field
// and their delayTime is not written.
CutsceneConfigBuilder& CutsceneConfigBuilder::Aside(CinemaTextSpec spec) {
    asides_.push_back(std::move(spec));
    return *this;
}
CutsceneConfigBuilder& CutsceneConfigBuilder::Chapter(CinemaChapterSpec spec) {
    chapters_.push_back(std::move(spec));
    return *this;
}

// Repeated codes are not merged; each call yields its own row.
CutsceneConfigBuilder& CutsceneConfigBuilder::MsgCode(std::int32_t code, std::string text) {
    codes_.emplace_back(code, std::move(text));
    return *this;
}

// Writes the three common fields, then at most one item message, whose field number depends on the
// type. An action with type 2 and id 501 gets field 5 holding 501 in its field 1. An unknown type
// gets no item, just as when hasItem is false.
RowMessage CutsceneConfigBuilder::ActionRow(const CutsceneActionSpec& a) {
    RowMessage row;
    row.Int32(1, a.startShow).Int32(2, a.endShow).Int32(3, a.type);
    if (!a.hasItem) return row;
    switch (a.type) {
        // The temporary nested message lives until the end of the statement, and its bytes are
        // copied into the row before that, so chaining on it is fine.
        case 1: row.Message(4, RowMessage().String(1, a.resName).Int32(2, a.cameraType).Int32(3, a.npcId)); break;
        case 2: row.Message(5, RowMessage().Int32(1, a.id)); break;
        case 3: {
            RowMessage cinema;
            cinema.String(1, a.resName);
            for (const CinemaFakeSpec& fake : a.fakes)
                cinema.Message(2, RowMessage().Int32(1, fake.fakeId).Int32(2, fake.npcId).String(3, fake.titleId));
            row.Message(6, cinema);
            break;
        }
        case 4: row.Message(7, RowMessage().String(1, a.titleId)); break;
        // Item field numbers do not simply follow the type from here on: type 5 uses field 9 and
        // type 6 uses field 8.
        case 5: row.Message(9, RowMessage().Int32(1, a.id)); break;
        case 6: row.Message(8, RowMessage().Int32(1, a.id)); break;
        case 7: row.Message(10, RowMessage().Int32(1, a.id)); break;
        default: break;
    }
    return row;
}

RowMessage CutsceneConfigBuilder::CutsceneRow(const CutsceneSpec& spec) {
    RowMessage row;
    row.Int32(1, spec.id).Int32(11, spec.triggerCount);
    // One field 12 per action, in playlist order; a cutscene without actions has no field 12 at
    // all.
    for (const CutsceneActionSpec& action : spec.actions) row.Message(12, ActionRow(action));
    row.Bool(14, spec.triggerEvent)
        .Int32(15, spec.startMusic)
        .Int32(16, spec.endMusic)
        .Bool(17, spec.skipable)
        .Bool(18, spec.modifyFog)
        .Float(19, spec.fogStart)
        .Float(19, spec.fogEnd)
        .Float(20, spec.musicVolume);
    return row;
}

// Nests three levels: the story holds one field 11 per line, and each line holds one field 7 per
// branch. A line must be complete before it is added, because Message copies its bytes at that
// moment.
RowMessage CutsceneConfigBuilder::StoryRow(const StorySpec& spec) {
    RowMessage row;
    row.Int32(1, spec.id);
    for (const StoryItemSpec& item : spec.items) {
        RowMessage line;
        line.String(1, item.speaker).String(3, item.content).String(4, item.audio).Int32(6, item.shakeId);
        for (const StoryBranchSpec& branch : item.branches)
            line.Message(7, RowMessage().String(2, branch.desc).Int32(3, branch.target).Int32(4, branch.taskId));
        row.Message(11, line);
    }
    row.Bool(12, spec.banSkip);
    return row;
}

// Each kind of entry has its own repeated field, 11 to 14, in one single message. With nothing
// added the result is empty, which AddTo still stores as an object with a zero-length row.
RowMessage CutsceneConfigBuilder::CinemaConfigRow() const {
    RowMessage config;
    for (const CinemaTitleSpec& t : titles_)
        config.Message(11, RowMessage().String(1, t.id).String(2, t.name).Int32(3, t.type).String(4, t.textures).String(5, t.des));
    for (const CinemaTextSpec& p : plots_)
        config.Message(12, RowMessage().Int32(1, p.id).String(2, p.content).Int32(3, p.charPerSecond).Int32(4, p.delayTime));
    for (const CinemaTextSpec& a : asides_)
        config.Message(13, RowMessage().Int32(1, a.id).String(2, a.content).Int32(3, a.charPerSecond));
    for (const CinemaChapterSpec& c : chapters_)
        config.Message(14, RowMessage()
                               .Int32(1, c.id)
                               .String(2, c.chapter)
                               .String(3, c.name)
                               .String(4, c.content)
                               .Int32(5, c.delayTime)
                               .Int32(6, c.audio)
                               .String(7, c.bkg)
                               .String(8, c.leftIcon)
                               .String(9, c.rightIcon));
    return config;
}

// Needs an id sheet started last in `sheets` whenever there are cutscenes or stories; otherwise
// Row throws std::logic_error. Both kinds share that sheet and are told apart by type name, so a
// cutscene and a story with the same id give two entries with that id.
void CutsceneConfigBuilder::AddTo(ObjectContainerBuilder& objects, SheetContainerBuilder& sheets) const {
    objects.Add(CinemaConfigName, CinemaConfigName, CinemaConfigRow().bytes());
    for (const CutsceneSpec& spec : cutscenes_) sheets.Row(spec.id, "ConfCutscene", CutsceneRow(spec).bytes());
    for (const StorySpec& spec : stories_) sheets.Row(spec.id, "ConfStoryConfig", StoryRow(spec).bytes());
}

void CutsceneConfigBuilder::AddCodesTo(ObjectContainerBuilder& objects, SheetContainerBuilder& sheets) const {
    // Without codes neither the channel object nor an empty sheet is added.
    if (codes_.empty()) return;
    // The word "notice" stands here and in field 11 of each code row below, so the two literals
    // belong together.
    objects.Add(MsgCodeManager::ChannelConfigName, "ConfChannelConfig",
                RowMessage().Message(11, RowMessage().String(1, "notice").Message(2, RowMessage().Int32(1, 4))).bytes());
    sheets.IdSheet(MsgCodeManager::MsgCodeSheetName);
    // The code is both the sheet id and field 1 of the message, so the row can be found by one and
    // read by the other.
    for (const auto& [code, text] : codes_)
        sheets.Row(code, "ConfMsgCodeEx", RowMessage().Int32(1, code).String(11, "notice").String(15, text).bytes());
}

}  // namespace zt::testing
