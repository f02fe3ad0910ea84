/*
 * Declares the camp, duel, newcomer and race relation settings along with the small rules that
 * read them. Nested messages sit in optionals: the const getter gives null when one is absent, and
 * the mutable getter creates it on demand. The rule helpers carry their own fallbacks for missing
 * settings, so callers should go through them instead of reading the raw fields. The static
 * helpers also accept a null object for the time before loading.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"
#include "config/Confchange_camp.h"

// Camp, duel and relation records.
namespace zt::ConfRuntime {

// The camp settings.
class PBCampConfig : public PBEntityXml {
    ZT_CONF_RECORD(PBCampConfig, PBEntityXml)
public:
    // Null when the message is absent, so test the result before use. The pointer refers into this
    // object and does not outlive it.
    const ::zt::Confchange_camp* change_camp() const { return changeCamp_ ? &*changeCamp_ : nullptr; }
    bool has_change_camp() const { return changeCamp_.has_value(); }
    ::zt::Confchange_camp* mutable_change_camp() {
        // Creates an empty message on the first call, so has_change_camp() is true afterwards even
        // if nothing is written. Use the const getter for a mere look.
        if (!changeCamp_) changeCamp_.emplace();
        return &*changeCamp_;
    }
    const ::zt::Confcamplist* camplist() const { return camplist_ ? &*camplist_ : nullptr; }
    bool has_camplist() const { return camplist_.has_value(); }
    ::zt::Confcamplist* mutable_camplist() {
        if (!camplist_) camplist_.emplace();
        return &*camplist_;
    }
    const ::zt::Confjunxian_cfg* junxian_cfg() const { return junxianCfg_ ? &*junxianCfg_ : nullptr; }
    bool has_junxian_cfg() const { return junxianCfg_.has_value(); }
    ::zt::Confjunxian_cfg* mutable_junxian_cfg() {
        if (!junxianCfg_) junxianCfg_.emplace();
        return &*junxianCfg_;
    }
    const ::zt::ConfjudianClient* judian_client() const { return judianClient_ ? &*judianClient_ : nullptr; }
    bool has_judian_client() const { return judianClient_.has_value(); }
    ::zt::ConfjudianClient* mutable_judian_client() {
        if (!judianClient_) judianClient_.emplace();
        return &*judianClient_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<::zt::Confchange_camp> changeCamp_;
    std::optional<::zt::Confcamplist> camplist_;
    std::optional<::zt::Confjunxian_cfg> junxianCfg_;
    std::optional<::zt::ConfjudianClient> judianClient_;
};

// Duels between two players.
class PBPlayerPKConfig : public PBEntityXml {
    ZT_CONF_RECORD(PBPlayerPKConfig, PBEntityXml)
public:
    float radius() const { return radius_; }
    void set_radius(float v) { radius_ = v; }
    // Counted from the arrival time, with the end included. For an arrival at 100 and a value of
    // 30, InvitationExpired is false at 129 and true at 130. Both times must come from the same
    // clock.
    float request_last_time() const { return requestLastTime_; }
    void set_request_last_time(float v) { requestLastTime_ = v; }
    float out_range_fail_time() const { return outRangeFailTime_; }
    void set_out_range_fail_time(float v) { outRangeFailTime_ = v; }
    float pk_total_time() const { return pkTotalTime_; }
    void set_pk_total_time(float v) { pkTotalTime_ = v; }
    // ResultShowTime returns this value unchanged once the object exists, so a stored 0 gives 0
    // and not the 2 seconds used for a null object.
    float pk_result_last_time() const { return pkResultLastTime_; }
    void set_pk_result_last_time(float v) { pkResultLastTime_ = v; }

    // An invitation with request_last_time <= 0 never expires.
    bool InvitationExpired(float arrivedAt, float now) const { return requestLastTime_ > 0 && now >= arrivedAt + requestLastTime_; }
    // Zero and negative totals mean "not configured" and give 180; a stored 60 gives 60. Read the
    // length here and not from pk_total_time(), which returns the raw number.
    float DuelLength() const { return pkTotalTime_ > 0 ? pkTotalTime_ : 180.0f; }
    // 2 seconds when the object is not loaded.
    static float ResultShowTime(const PBPlayerPKConfig* config) { return config ? config->pkResultLastTime_ : 2.0f; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    float radius_ = 0;
    float requestLastTime_ = 0;
    float outRangeFailTime_ = 0;
    float pkTotalTime_ = 0;
    float pkResultLastTime_ = 0;
};

// Base settings of the battle relation rules.
class PBPlayerModeBase : public ConfRecord {
    ZT_CONF_RECORD(PBPlayerModeBase, ConfRecord)
public:
    // First level that no longer counts as newcomer, because IsNewcomer compares with a strict
    // less-than. With 20, level 19 is a newcomer and level 20 is not; with the default 0 no level
    // from 0 upwards is.
    std::int32_t freshmanlv() const { return freshmanlv_; }
    void set_freshmanlv(std::int32_t v) { freshmanlv_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t freshmanlv_ = 0;
};

// Settings of the battle relation rules.
class PBPlayerModeTpl : public PBEntityXml {
    ZT_CONF_RECORD(PBPlayerModeTpl, PBEntityXml)
public:
    const PBPlayerModeBase* base_conf() const { return baseConf_ ? &*baseConf_ : nullptr; }
    bool has_base_conf() const { return baseConf_.has_value(); }
    PBPlayerModeBase* mutable_base_conf() {
        if (!baseConf_) baseConf_.emplace();
        return &*baseConf_;
    }

    // Without base_conf nobody is a newcomer.
    bool IsNewcomer(std::int32_t level) const { return baseConf_ && level < baseConf_->freshmanlv(); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Kept optional so that a missing message differs from one filled with defaults. IsNewcomer
    // tests it first, which keeps the dereference after it valid.
    std::optional<PBPlayerModeBase> baseConf_;
};

// Relation of one race towards another.
class PBRaceRelation : public ConfRecord {
    ZT_CONF_RECORD(PBRaceRelation, ConfRecord)
public:
    // race1 is the side that holds the relation and race2 the side it is directed at. A mutual
    // relation needs two rows, one for each direction.
    std::int32_t race1() const { return race1_; }
    void set_race1(std::int32_t v) { race1_ = v; }
    std::int32_t race2() const { return race2_; }
    void set_race2(std::int32_t v) { race2_ = v; }
    std::int32_t relation() const { return relation_; }
    void set_relation(std::int32_t v) { relation_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t race1_ = 0;
    std::int32_t race2_ = 0;
    // A matching row without a stored relation yields this 0, not the 3 that Relation returns when
    // no row matches.
    std::int32_t relation_ = 0;
};

// Relations between races.
class PBRaceRelationList : public PBEntityXml {
    ZT_CONF_RECORD(PBRaceRelationList, PBEntityXml)
public:
    const std::vector<PBRaceRelation>& race_relation() const { return raceRelation_; }
    // Insertion order matters: of two rows for the same pair, the one nearer the front wins in
    // Relation.
    std::vector<PBRaceRelation>* mutable_race_relation() { return &raceRelation_; }

    // First row for (from, to); 3 (decides nothing) when none or no list.
    static std::int32_t Relation(const PBRaceRelationList* list, std::int32_t fromRace, std::int32_t toRace);

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<PBRaceRelation> raceRelation_;
};

}  // namespace zt::ConfRuntime
