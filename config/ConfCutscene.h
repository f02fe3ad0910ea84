#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfTitleItem.h"
#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"

// Cutscene and cinema records.
namespace zt {

// configuration enumeration. Fields of this type are stored as int32 so any stored value survives.
enum class ECinemaAction : std::int32_t {
    Camera = 1,
    Dialog = 2,
    Cinema = 3,
    Title = 4,
    Plot = 5,
    Black = 6,
    Chapter = 7,
};
// Member name, or the number for a value without a member.
std::string ECinemaActionName(std::int32_t value);

// configuration enumeration. Fields of this type are stored as int32 so any stored value survives.
enum class EPlayMode : std::int32_t {
    FollowPath = 1,
    Target = 2,
    Custom = 3,
};
// Member name, or the number for a value without a member.
std::string EPlayModeName(std::int32_t value);

// configuration enumeration. Fields of this type are stored as int32 so any stored value survives.
enum class EGradientType : std::int32_t {
    Forward = 1,
    Reverse = 2,
    PingPong = 3,
};
// Member name, or the number for a value without a member.
std::string EGradientTypeName(std::int32_t value);

// Nested row (held by ConfCutsceneAction.black).
class ConfBlackItem : public ConfRecord {
    ZT_CONF_RECORD(ConfBlackItem, ConfRecord)
public:
    std::int32_t gradient_type() const { return gradientType_; }
    void set_gradient_type(std::int32_t v) { gradientType_ = v; }
    // Typed view; the stored number may name no member.
    EGradientType gradient_type_enum() const { return static_cast<EGradientType>(gradientType_); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t gradientType_ = 0;
};

// Nested row (held by ConfCutsceneAction.camera).
class ConfCameraItem : public ConfRecord {
    ZT_CONF_RECORD(ConfCameraItem, ConfRecord)
public:
    const std::string& res_name() const { return resName_; }
    void set_res_name(std::string v) { resName_ = std::move(v); }
    std::int32_t type() const { return type_; }
    void set_type(std::int32_t v) { type_ = v; }
    // Typed view; the stored number may name no member.
    EPlayMode type_enum() const { return static_cast<EPlayMode>(type_); }
    std::int32_t npc_id() const { return npcId_; }
    void set_npc_id(std::int32_t v) { npcId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string resName_;
    std::int32_t type_ = 0;
    std::int32_t npcId_ = 0;
};

// Nested row (held by ConfCutsceneAction.chapter).
class ConfChapterItem : public ConfRecord {
    ZT_CONF_RECORD(ConfChapterItem, ConfRecord)
public:
    std::int32_t chapter_id() const { return chapterId_; }
    void set_chapter_id(std::int32_t v) { chapterId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t chapterId_ = 0;
};

// Nested row (element of ConfCinemaItem.fake_item).
class ConfCinemaFakeItem : public ConfRecord {
    ZT_CONF_RECORD(ConfCinemaFakeItem, ConfRecord)
public:
    std::int32_t fake_id() const { return fakeId_; }
    void set_fake_id(std::int32_t v) { fakeId_ = v; }
    std::int32_t npc_id() const { return npcId_; }
    void set_npc_id(std::int32_t v) { npcId_ = v; }
    const std::string& title_id() const { return titleId_; }
    void set_title_id(std::string v) { titleId_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t fakeId_ = 0;
    std::int32_t npcId_ = 0;
    std::string titleId_;
};

// Nested row (held by ConfCutsceneAction.cinema).
class ConfCinemaItem : public ConfRecord {
    ZT_CONF_RECORD(ConfCinemaItem, ConfRecord)
public:
    const std::string& res_name() const { return resName_; }
    void set_res_name(std::string v) { resName_ = std::move(v); }
    const std::vector<ConfCinemaFakeItem>& fake_item() const { return fakeItem_; }
    std::vector<ConfCinemaFakeItem>* mutable_fake_item() { return &fakeItem_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string resName_;
    std::vector<ConfCinemaFakeItem> fakeItem_;
};

// Nested row (held by ConfCutsceneAction.dialog).
class ConfDialogItem : public ConfRecord {
    ZT_CONF_RECORD(ConfDialogItem, ConfRecord)
public:
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t v) { id_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t id_ = 0;
};

// Nested row (element of ConfCutscene.actions). Exactly one payload field matters, the one that action_type names.
class ConfCutsceneAction : public ConfRecord {
    ZT_CONF_RECORD(ConfCutsceneAction, ConfRecord)
public:
    std::int32_t start_entity_show() const { return startEntityShow_; }
    void set_start_entity_show(std::int32_t v) { startEntityShow_ = v; }
    std::int32_t end_entity_show() const { return endEntityShow_; }
    void set_end_entity_show(std::int32_t v) { endEntityShow_ = v; }
    std::int32_t action_type() const { return actionType_; }
    void set_action_type(std::int32_t v) { actionType_ = v; }
    // Typed view; the stored number may name no member.
    ECinemaAction action_type_enum() const { return static_cast<ECinemaAction>(actionType_); }
    // Null when the row carries none.
    const ConfCameraItem* camera() const { return camera_ ? &*camera_ : nullptr; }
    bool has_camera() const { return camera_.has_value(); }
    ConfCameraItem* mutable_camera() {
        if (!camera_) camera_.emplace();
        return &*camera_;
    }
    // Null when the row carries none.
    const ConfDialogItem* dialog() const { return dialog_ ? &*dialog_ : nullptr; }
    bool has_dialog() const { return dialog_.has_value(); }
    ConfDialogItem* mutable_dialog() {
        if (!dialog_) dialog_.emplace();
        return &*dialog_;
    }
    // Null when the row carries none.
    const ConfCinemaItem* cinema() const { return cinema_ ? &*cinema_ : nullptr; }
    bool has_cinema() const { return cinema_.has_value(); }
    ConfCinemaItem* mutable_cinema() {
        if (!cinema_) cinema_.emplace();
        return &*cinema_;
    }
    // Null when the row carries none.
    const ConfTitleItem* title() const { return title_ ? &*title_ : nullptr; }
    bool has_title() const { return title_.has_value(); }
    ConfTitleItem* mutable_title() {
        if (!title_) title_.emplace();
        return &*title_;
    }
    // Null when the row carries none.
    const ConfBlackItem* black() const { return black_ ? &*black_ : nullptr; }
    bool has_black() const { return black_.has_value(); }
    ConfBlackItem* mutable_black() {
        if (!black_) black_.emplace();
        return &*black_;
    }
    // Null when the row carries none.
    const ConfPlotItem* plot() const { return plot_ ? &*plot_ : nullptr; }
    bool has_plot() const { return plot_.has_value(); }
    ConfPlotItem* mutable_plot() {
        if (!plot_) plot_.emplace();
        return &*plot_;
    }
    // Null when the row carries none.
    const ConfChapterItem* chapter() const { return chapter_ ? &*chapter_ : nullptr; }
    bool has_chapter() const { return chapter_.has_value(); }
    ConfChapterItem* mutable_chapter() {
        if (!chapter_) chapter_.emplace();
        return &*chapter_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t startEntityShow_ = 0;
    std::int32_t endEntityShow_ = 0;
    std::int32_t actionType_ = 0;
    std::optional<ConfCameraItem> camera_;
    std::optional<ConfDialogItem> dialog_;
    std::optional<ConfCinemaItem> cinema_;
    std::optional<ConfTitleItem> title_;
    std::optional<ConfBlackItem> black_;
    std::optional<ConfPlotItem> plot_;
    std::optional<ConfChapterItem> chapter_;
};

// Sheet row (base PBIEntitySheet, tags 1 id and 2 sheetType in the base); the row id is the cutscene id.
class ConfCutscene : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfCutscene, PBIEntitySheet)
public:
    std::int32_t trigger_count() const { return triggerCount_; }
    void set_trigger_count(std::int32_t v) { triggerCount_ = v; }
    const std::vector<ConfCutsceneAction>& actions() const { return actions_; }
    std::vector<ConfCutsceneAction>* mutable_actions() { return &actions_; }
    std::int32_t trigger_quality() const { return triggerQuality_; }
    void set_trigger_quality(std::int32_t v) { triggerQuality_ = v; }
    bool trigger_event() const { return triggerEvent_; }
    void set_trigger_event(bool v) { triggerEvent_ = v; }
    std::int32_t start_music_id() const { return startMusicId_; }
    void set_start_music_id(std::int32_t v) { startMusicId_ = v; }
    std::int32_t end_music_id() const { return endMusicId_; }
    void set_end_music_id(std::int32_t v) { endMusicId_ = v; }
    bool skipable() const { return skipable_; }
    void set_skipable(bool v) { skipable_ = v; }
    bool modify_fog() const { return modifyFog_; }
    void set_modify_fog(bool v) { modifyFog_ = v; }
    const std::vector<float>& _fog() const { return fog_; }
    std::vector<float>* mutable__fog() { return &fog_; }
    float music_volume() const { return musicVolume_; }
    void set_music_volume(float v) { musicVolume_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t triggerCount_ = 0;
    std::vector<ConfCutsceneAction> actions_;
    std::int32_t triggerQuality_ = 0;
    bool triggerEvent_ = false;
    std::int32_t startMusicId_ = 0;
    std::int32_t endMusicId_ = 0;
    bool skipable_ = true;
    bool modifyFog_ = false;
    std::vector<float> fog_;
    float musicVolume_ = -1.0f;
};

// Nested row (element of ConfCinemaConfig.aside).
class ConfCinemaAside : public ConfRecord {
    ZT_CONF_RECORD(ConfCinemaAside, ConfRecord)
public:
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t v) { id_ = v; }
    const std::string& _content() const { return content_; }
    void set__content(std::string v) { content_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string content() const { return contentText_.Get(content_); }
    void set_content(std::string v) { content_ = std::move(v); }
    std::int32_t char_per_second() const { return charPerSecond_; }
    void set_char_per_second(std::int32_t v) { charPerSecond_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t id_ = 0;
    std::string content_;
    LocalizedText contentText_;
    std::int32_t charPerSecond_ = 0;
};

// Nested row (element of ConfCinemaConfig.chapter).
class ConfCinemaChapter : public ConfRecord {
    ZT_CONF_RECORD(ConfCinemaChapter, ConfRecord)
public:
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t v) { id_ = v; }
    const std::string& _chapter() const { return chapter_; }
    void set__chapter(std::string v) { chapter_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string chapter() const { return chapterText_.Get(chapter_); }
    void set_chapter(std::string v) { chapter_ = std::move(v); }
    const std::string& _name() const { return name_; }
    void set__name(std::string v) { name_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string name() const { return nameText_.Get(name_); }
    void set_name(std::string v) { name_ = std::move(v); }
    const std::string& _content() const { return content_; }
    void set__content(std::string v) { content_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string content() const { return contentText_.Get(content_); }
    void set_content(std::string v) { content_ = std::move(v); }
    std::int32_t delay_time() const { return delayTime_; }
    void set_delay_time(std::int32_t v) { delayTime_ = v; }
    std::int32_t audio() const { return audio_; }
    void set_audio(std::int32_t v) { audio_ = v; }
    const std::string& bkg() const { return bkg_; }
    void set_bkg(std::string v) { bkg_ = std::move(v); }
    const std::string& left_icon() const { return leftIcon_; }
    void set_left_icon(std::string v) { leftIcon_ = std::move(v); }
    const std::string& right_icon() const { return rightIcon_; }
    void set_right_icon(std::string v) { rightIcon_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t id_ = 0;
    std::string chapter_;
    LocalizedText chapterText_;
    std::string name_;
    LocalizedText nameText_;
    std::string content_;
    LocalizedText contentText_;
    std::int32_t delayTime_ = 0;
    std::int32_t audio_ = 0;
    std::string bkg_;
    std::string leftIcon_;
    std::string rightIcon_;
};

// Nested row (element of ConfCinemaConfig.plot).
class ConfCinemaPlot : public ConfRecord {
    ZT_CONF_RECORD(ConfCinemaPlot, ConfRecord)
public:
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t v) { id_ = v; }
    const std::string& _content() const { return content_; }
    void set__content(std::string v) { content_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string content() const { return contentText_.Get(content_); }
    void set_content(std::string v) { content_ = std::move(v); }
    std::int32_t char_per_second() const { return charPerSecond_; }
    void set_char_per_second(std::int32_t v) { charPerSecond_ = v; }
    std::int32_t delay_time() const { return delayTime_; }
    void set_delay_time(std::int32_t v) { delayTime_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t id_ = 0;
    std::string content_;
    LocalizedText contentText_;
    std::int32_t charPerSecond_ = 0;
    std::int32_t delayTime_ = 0;
};

// Nested row (element of ConfCinemaConfig.title).
class ConfCinemaTitle : public ConfRecord {
    ZT_CONF_RECORD(ConfCinemaTitle, ConfRecord)
public:
    const std::string& id() const { return id_; }
    void set_id(std::string v) { id_ = std::move(v); }
    const std::string& _name() const { return name_; }
    void set__name(std::string v) { name_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string name() const { return nameText_.Get(name_); }
    void set_name(std::string v) { name_ = std::move(v); }
    std::int32_t type() const { return type_; }
    void set_type(std::int32_t v) { type_ = v; }
    const std::string& textures() const { return textures_; }
    void set_textures(std::string v) { textures_ = std::move(v); }
    const std::string& des() const { return des_; }
    void set_des(std::string v) { des_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string id_;
    std::string name_;
    LocalizedText nameText_;
    std::int32_t type_ = 0;
    std::string textures_;
    std::string des_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfCinemaConfig : public PBEntityXml {
    ZT_CONF_RECORD(ConfCinemaConfig, PBEntityXml)
public:
    const std::vector<ConfCinemaTitle>& title() const { return title_; }
    std::vector<ConfCinemaTitle>* mutable_title() { return &title_; }
    const std::vector<ConfCinemaPlot>& plot() const { return plot_; }
    std::vector<ConfCinemaPlot>* mutable_plot() { return &plot_; }
    const std::vector<ConfCinemaAside>& aside() const { return aside_; }
    std::vector<ConfCinemaAside>* mutable_aside() { return &aside_; }
    const std::vector<ConfCinemaChapter>& chapter() const { return chapter_; }
    std::vector<ConfCinemaChapter>* mutable_chapter() { return &chapter_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfCinemaTitle> title_;
    std::vector<ConfCinemaPlot> plot_;
    std::vector<ConfCinemaAside> aside_;
    std::vector<ConfCinemaChapter> chapter_;
};

// Nested row (element of ConfTeamCinemaConfig.entrance).
class ConfCinemaChallengeItem : public ConfRecord {
    ZT_CONF_RECORD(ConfCinemaChallengeItem, ConfRecord)
public:
    std::int32_t scene_id() const { return sceneId_; }
    void set_scene_id(std::int32_t v) { sceneId_ = v; }
    const std::string& bkg_spr() const { return bkgSpr_; }
    void set_bkg_spr(std::string v) { bkgSpr_ = std::move(v); }
    std::int32_t min_challege_team_size() const { return minChallegeTeamSize_; }
    void set_min_challege_team_size(std::int32_t v) { minChallegeTeamSize_ = v; }
    const std::string& drop_list() const { return dropList_; }
    void set_drop_list(std::string v) { dropList_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t sceneId_ = 0;
    std::string bkgSpr_;
    std::int32_t minChallegeTeamSize_ = 0;
    std::string dropList_;
};

}  // namespace zt
