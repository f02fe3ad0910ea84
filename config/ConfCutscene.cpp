/*
 * Loads and prints the records that describe cutscenes and the texts shown in them. A cutscene
 * holds a list of actions, and each action has a type number plus optional payload records, one
 * for each kind of action; a separate configuration record gathers the titles, plots, asides and
 * chapters. Wire fields are matched by number and unmatched ones go to the base, while printing
 * starts with the base and nests the text of child records. Three helper functions turn type
 * numbers into names, and they affect the printed text only.
 */
#include "config/ConfCutscene.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

// Gives the printed name of an action type. An unknown value is not an error: it comes back as
// digits, so 0 gives "0" and 9 gives "9", and data with newer types can still be printed.
std::string ECinemaActionName(std::int32_t value) {
    switch (value) {
    case 1: return "Camera";
    case 2: return "Dialog";
    case 3: return "Cinema";
    case 4: return "Title";
    case 5: return "Plot";
    case 6: return "Black";
    case 7: return "Chapter";
    default: return std::to_string(value);
    }
}

// Used for a camera item's type: 2 prints as Target, and a number outside 1 to 3 prints as itself.
std::string EPlayModeName(std::int32_t value) {
    switch (value) {
    case 1: return "FollowPath";
    case 2: return "Target";
    case 3: return "Custom";
    default: return std::to_string(value);
    }
}

// Used for a black item's gradient type, with the same fallback to digits for numbers it has no
// name for.
std::string EGradientTypeName(std::int32_t value) {
    switch (value) {
    case 1: return "Forward";
    case 2: return "Reverse";
    case 3: return "PingPong";
    default: return std::to_string(value);
    }
}

ZT_CONF_RECORD_CLASS(ConfBlackItem, "ConfBlackItem")

bool ConfBlackItem::MergeField(const WireField& f) {
    switch (f.number) {
    // Read as a plain integer with no check against the named gradient types, so an unknown number
    // is kept instead of being rejected.
    case 1: return f.ReadInt32(gradientType_);
    default: return Super::MergeField(f);
    }
}

void ConfBlackItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "gradient_type", EGradientTypeName(gradientType_));
}

ZT_CONF_RECORD_CLASS(ConfCameraItem, "ConfCameraItem")

bool ConfCameraItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(resName_);
    case 2: return f.ReadInt32(type_);
    case 3: return f.ReadInt32(npcId_);
    default: return Super::MergeField(f);
    }
}

void ConfCameraItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "res_name", resName_);
    // Shows the play mode by name while type_ keeps the number, so a stored 1 appears as
    // FollowPath.
    AppendField(out, "type", EPlayModeName(type_));
    AppendField(out, "npc_id", std::to_string(npcId_));
}

ZT_CONF_RECORD_CLASS(ConfChapterItem, "ConfChapterItem")

bool ConfChapterItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(chapterId_);
    default: return Super::MergeField(f);
    }
}

void ConfChapterItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "chapter_id", std::to_string(chapterId_));
}

ZT_CONF_RECORD_CLASS(ConfCinemaFakeItem, "ConfCinemaFakeItem")

bool ConfCinemaFakeItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(fakeId_);
    case 2: return f.ReadInt32(npcId_);
    // The title id is text, unlike the two integer ids before it, and so it is printed without
    // conversion. The id of ConfCinemaTitle is text too.
    case 3: return f.ReadString(titleId_);
    default: return Super::MergeField(f);
    }
}

void ConfCinemaFakeItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "fake_id", std::to_string(fakeId_));
    AppendField(out, "npc_id", std::to_string(npcId_));
    AppendField(out, "title_id", titleId_);
}

ZT_CONF_RECORD_CLASS(ConfCinemaItem, "ConfCinemaItem", &ConfCinemaFakeItem::StaticClass())

bool ConfCinemaItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(resName_);
    // Fake items form a list, so this field goes to the appending reader, whereas the payloads of
    // ConfCutsceneAction are single optionals filled through ReadMessage.
    case 2: return f.AppendMessage(fakeItem_);
    default: return Super::MergeField(f);
    }
}

void ConfCinemaItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "res_name", resName_);
    // Each fake item prints itself through ToString, so a field added to that class appears here
    // without a change to this line.
    AppendField(out, "fake_item", list2string(fakeItem_, [](const ConfCinemaFakeItem& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfDialogItem, "ConfDialogItem")

bool ConfDialogItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(id_);
    default: return Super::MergeField(f);
    }
}

void ConfDialogItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", std::to_string(id_));
}

// The seven payload classes are listed in the order of their fields, 4 to 10. A new payload type
// needs an entry here as well as its case and print line.
ZT_CONF_RECORD_CLASS(ConfCutsceneAction, "ConfCutsceneAction", &ConfCameraItem::StaticClass(), &ConfDialogItem::StaticClass(), &ConfCinemaItem::StaticClass(), &ConfTitleItem::StaticClass(), &ConfBlackItem::StaticClass(), &ConfPlotItem::StaticClass(), &ConfChapterItem::StaticClass())

bool ConfCutsceneAction::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(startEntityShow_);
    case 2: return f.ReadInt32(endEntityShow_);
    // The type does not steer the loading below: a payload is stored whenever its field arrives,
    // whether or not it fits the type. Code that plays an action has to check that the matching
    // payload is there.
    case 3: return f.ReadInt32(actionType_);
    case 4: return f.ReadMessage(camera_);
    case 5: return f.ReadMessage(dialog_);
    case 6: return f.ReadMessage(cinema_);
    case 7: return f.ReadMessage(title_);
    // Type numbers and payload fields do not run in parallel here. Black is type 6 but field 8,
    // and Plot is type 5 but field 9, so the rule "type plus 3" that fits Camera (1 and 4) and
    // Chapter (7 and 10) fails for these two.
    case 8: return f.ReadMessage(black_);
    case 9: return f.ReadMessage(plot_);
    case 10: return f.ReadMessage(chapter_);
    default: return Super::MergeField(f);
    }
}

void ConfCutsceneAction::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "start_entity_show", std::to_string(startEntityShow_));
    AppendField(out, "end_entity_show", std::to_string(endEntityShow_));
    AppendField(out, "action_type", ECinemaActionName(actionType_));
    // All seven payloads are printed, not just the one the type names, with an empty string for
    // each that is absent. The test comes first because an empty optional must not be
    // dereferenced.
    AppendField(out, "camera", camera_ ? camera_->ToString() : std::string());
    AppendField(out, "dialog", dialog_ ? dialog_->ToString() : std::string());
    AppendField(out, "cinema", cinema_ ? cinema_->ToString() : std::string());
    AppendField(out, "title", title_ ? title_->ToString() : std::string());
    AppendField(out, "black", black_ ? black_->ToString() : std::string());
    AppendField(out, "plot", plot_ ? plot_->ToString() : std::string());
    AppendField(out, "chapter", chapter_ ? chapter_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(ConfCutscene, "ConfCutscene", &ConfCutsceneAction::StaticClass())

bool ConfCutscene::MergeField(const WireField& f) {
    switch (f.number) {
    // This record's own numbers start at 11. Lower ones fall through to the base, so reusing one
    // of them here would keep that field from reaching the base.
    case 11: return f.ReadInt32(triggerCount_);
    case 12: return f.AppendMessage(actions_);
    case 13: return f.ReadInt32(triggerQuality_);
    case 14: return f.ReadBool(triggerEvent_);
    case 15: return f.ReadInt32(startMusicId_);
    case 16: return f.ReadInt32(endMusicId_);
    case 17: return f.ReadBool(skipable_);
    case 18: return f.ReadBool(modifyFog_);
    // Fog values are a plain list of floats with no fixed length enforced, so code that reads them
    // by position must check the size first.
    case 19: return f.AppendFloats(fog_);
    case 20: return f.ReadFloat(musicVolume_);
    default: return Super::MergeField(f);
    }
}

void ConfCutscene::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "trigger_count", std::to_string(triggerCount_));
    // Actions print in list order, each with its own nested payloads, so the text of one cutscene
    // can become long.
    AppendField(out, "actions", list2string(actions_, [](const ConfCutsceneAction& e) { return e.ToString(); }));
    AppendField(out, "trigger_quality", std::to_string(triggerQuality_));
    // Written out by hand because std::to_string would turn a bool into 1 or 0.
    AppendField(out, "trigger_event", triggerEvent_ ? "true" : "false");
    AppendField(out, "start_music_id", std::to_string(startMusicId_));
    AppendField(out, "end_music_id", std::to_string(endMusicId_));
    AppendField(out, "skipable", skipable_ ? "true" : "false");
    AppendField(out, "modify_fog", modifyFog_ ? "true" : "false");
    // The key starts with an underscore, unlike the others in this record, so a search of the
    // printed text has to include it.
    AppendField(out, "_fog", list2string(fog_, [](float e) { return fmt::format("{}", e); }));
    AppendField(out, "music_volume", fmt::format("{}", musicVolume_));
}

ZT_CONF_RECORD_CLASS(ConfCinemaAside, "ConfCinemaAside")

bool ConfCinemaAside::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(id_);
    case 2: return f.ReadString(content_);
    case 3: return f.ReadInt32(charPerSecond_);
    default: return Super::MergeField(f);
    }
}

void ConfCinemaAside::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", std::to_string(id_));
    // Goes through the accessor instead of content_, so the printed text is what callers of
    // content() receive.
    AppendField(out, "content", content());
    AppendField(out, "char_per_second", std::to_string(charPerSecond_));
}

ZT_CONF_RECORD_CLASS(ConfCinemaChapter, "ConfCinemaChapter")

bool ConfCinemaChapter::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(id_);
    case 2: return f.ReadString(chapter_);
    case 3: return f.ReadString(name_);
    case 4: return f.ReadString(content_);
    // The delay and the audio value are integers between text fields, so the reader must match the
    // member's type when cases are moved or added.
    case 5: return f.ReadInt32(delayTime_);
    case 6: return f.ReadInt32(audio_);
    case 7: return f.ReadString(bkg_);
    case 8: return f.ReadString(leftIcon_);
    case 9: return f.ReadString(rightIcon_);
    default: return Super::MergeField(f);
    }
}

void ConfCinemaChapter::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", std::to_string(id_));
    // The three texts chapter, name and content come from accessors, while the background and icon
    // strings below are printed straight from their members.
    AppendField(out, "chapter", chapter());
    AppendField(out, "name", name());
    AppendField(out, "content", content());
    AppendField(out, "delay_time", std::to_string(delayTime_));
    AppendField(out, "audio", std::to_string(audio_));
    AppendField(out, "bkg", bkg_);
    AppendField(out, "left_icon", leftIcon_);
    AppendField(out, "right_icon", rightIcon_);
}

ZT_CONF_RECORD_CLASS(ConfCinemaPlot, "ConfCinemaPlot")

bool ConfCinemaPlot::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(id_);
    case 2: return f.ReadString(content_);
    case 3: return f.ReadInt32(charPerSecond_);
    case 4: return f.ReadInt32(delayTime_);
    default: return Super::MergeField(f);
    }
}

void ConfCinemaPlot::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", std::to_string(id_));
    AppendField(out, "content", content());
    AppendField(out, "char_per_second", std::to_string(charPerSecond_));
    AppendField(out, "delay_time", std::to_string(delayTime_));
}

ZT_CONF_RECORD_CLASS(ConfCinemaTitle, "ConfCinemaTitle")

bool ConfCinemaTitle::MergeField(const WireField& f) {
    switch (f.number) {
    // The id is a string here, while asides, chapters and plots use integer ids. A lookup over all
    // four kinds cannot share one key type.
    case 1: return f.ReadString(id_);
    case 2: return f.ReadString(name_);
    case 3: return f.ReadInt32(type_);
    case 4: return f.ReadString(textures_);
    case 5: return f.ReadString(des_);
    default: return Super::MergeField(f);
    }
}

void ConfCinemaTitle::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", id_);
    AppendField(out, "name", name());
    // Stays a number: the play mode names belong to ConfCameraItem's type and are not applied to
    // this one.
    AppendField(out, "type", std::to_string(type_));
    AppendField(out, "textures", textures_);
    AppendField(out, "des", des_);
}

ZT_CONF_RECORD_CLASS(ConfCinemaConfig, "ConfCinemaConfig", &ConfCinemaTitle::StaticClass(), &ConfCinemaPlot::StaticClass(), &ConfCinemaAside::StaticClass(), &ConfCinemaChapter::StaticClass())

bool ConfCinemaConfig::MergeField(const WireField& f) {
    switch (f.number) {
    // Four separate lists, numbered from 11 like the fields of ConfCutscene, with lower numbers
    // left to the base. Nothing here checks that ids are unique within a list.
    case 11: return f.AppendMessage(title_);
    case 12: return f.AppendMessage(plot_);
    case 13: return f.AppendMessage(aside_);
    case 14: return f.AppendMessage(chapter_);
    default: return Super::MergeField(f);
    }
}

void ConfCinemaConfig::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Every list is turned into text by the same helper with a lambda for its own row type, so the
    // four lines differ only in key, member and type.
    AppendField(out, "title", list2string(title_, [](const ConfCinemaTitle& e) { return e.ToString(); }));
    AppendField(out, "plot", list2string(plot_, [](const ConfCinemaPlot& e) { return e.ToString(); }));
    AppendField(out, "aside", list2string(aside_, [](const ConfCinemaAside& e) { return e.ToString(); }));
    AppendField(out, "chapter", list2string(chapter_, [](const ConfCinemaChapter& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfCinemaChallengeItem, "ConfCinemaChallengeItem")

bool ConfCinemaChallengeItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(sceneId_);
    case 2: return f.ReadString(bkgSpr_);
    // Stored without a range check, so 0 or a negative team size is kept and has to be handled
    // where the limit is applied.
    case 3: return f.ReadInt32(minChallegeTeamSize_);
    case 4: return f.ReadString(dropList_);
    default: return Super::MergeField(f);
    }
}

void ConfCinemaChallengeItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "scene_id", std::to_string(sceneId_));
    AppendField(out, "bkg_spr", bkgSpr_);
    AppendField(out, "min_challege_team_size", std::to_string(minChallegeTeamSize_));
    // The drop list is one string, not a vector, so it is printed as stored and has to be split by
    // the code that uses it.
    AppendField(out, "drop_list", dropList_);
}

}  // namespace zt
