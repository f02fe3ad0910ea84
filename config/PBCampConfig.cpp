/*
 * Connects the camp, duel and race records to the generic record code: each class is registered by
 * name together with its nested record types, then gets a reader and a printer. MergeField picks
 * the member by tag number and hands other tags to the base class, and AppendFields prints the
 * base's fields before its own. The file ends with the lookup of the relation between two races.
 */
#include "config/PBCampConfig.h"

#include <fmt/format.h>

namespace zt::ConfRuntime {

namespace {

[[maybe_unused]] std::string Floats(const std::vector<float>& list) {
    return ::zt::ConfRecord::list2string(list, [](float v) { return fmt::format("{}", v); });
}

}  // namespace

// The types after the name are the records nested in this one. A new nested field of another type
// needs its StaticClass() added here as well as a case below.
ZT_CONF_RECORD_CLASS(PBCampConfig, "ConfRuntime.PBCampConfig", &::zt::Confchange_camp::StaticClass(), &::zt::Confcamplist::StaticClass(), &::zt::Confjunxian_cfg::StaticClass(), &::zt::ConfjudianClient::StaticClass())

bool PBCampConfig::MergeField(const WireField& f) {
    switch (f.number) {
    // Own tags start at 11 in the classes built on PBEntityXml and at 1 in those built on
    // ConfRecord. Tags below 11 must keep reaching Super here, so a new field may not reuse one.
    case 11: return f.ReadMessage(changeCamp_);
    case 12: return f.ReadMessage(camplist_);
    case 13: return f.ReadMessage(junxianCfg_);
    case 14: return f.ReadMessage(judianClient_);
    default: return Super::MergeField(f);
    }
}

void PBCampConfig::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // The optional is tested before it is dereferenced; an absent message is passed on as an empty
    // string, so the label keeps its place in the call order.
    AppendField(out, "change_camp", changeCamp_ ? changeCamp_->ToString() : std::string());
    AppendField(out, "camplist", camplist_ ? camplist_->ToString() : std::string());
    AppendField(out, "junxian_cfg", junxianCfg_ ? junxianCfg_->ToString() : std::string());
    AppendField(out, "judian_client", judianClient_ ? judianClient_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(PBPlayerPKConfig, "ConfRuntime.PBPlayerPKConfig")

bool PBPlayerPKConfig::MergeField(const WireField& f) {
    switch (f.number) {
    // All five members are floats, so two swapped cases would compile and load without complaint.
    // Compare tag and member with care when editing.
    case 11: return f.ReadFloat(radius_);
    case 12: return f.ReadFloat(requestLastTime_);
    case 13: return f.ReadFloat(outRangeFailTime_);
    case 14: return f.ReadFloat(pkTotalTime_);
    case 15: return f.ReadFloat(pkResultLastTime_);
    default: return Super::MergeField(f);
    }
}

void PBPlayerPKConfig::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // fmt prints the shortest text that reads back as the same float, so 1.5 appears as 1.5 and
    // not as 1.500000, as std::to_string would give.
    AppendField(out, "radius", fmt::format("{}", radius_));
    AppendField(out, "request_last_time", fmt::format("{}", requestLastTime_));
    AppendField(out, "out_range_fail_time", fmt::format("{}", outRangeFailTime_));
    AppendField(out, "pk_total_time", fmt::format("{}", pkTotalTime_));
    AppendField(out, "pk_result_last_time", fmt::format("{}", pkResultLastTime_));
}

ZT_CONF_RECORD_CLASS(PBPlayerModeBase, "ConfRuntime.PBPlayerModeBase")

bool PBPlayerModeBase::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(freshmanlv_);
    default: return Super::MergeField(f);
    }
}

void PBPlayerModeBase::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "freshmanlv", std::to_string(freshmanlv_));
}

ZT_CONF_RECORD_CLASS(PBPlayerModeTpl, "ConfRuntime.PBPlayerModeTpl", &PBPlayerModeBase::StaticClass())

bool PBPlayerModeTpl::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadMessage(baseConf_);
    default: return Super::MergeField(f);
    }
}

void PBPlayerModeTpl::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "base_conf", baseConf_ ? baseConf_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(PBRaceRelation, "ConfRuntime.PBRaceRelation")

bool PBRaceRelation::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(race1_);
    case 2: return f.ReadInt32(race2_);
    case 3: return f.ReadInt32(relation_);
    default: return Super::MergeField(f);
    }
}

void PBRaceRelation::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "race1", std::to_string(race1_));
    AppendField(out, "race2", std::to_string(race2_));
    AppendField(out, "relation", std::to_string(relation_));
}

ZT_CONF_RECORD_CLASS(PBRaceRelationList, "ConfRuntime.PBRaceRelationList", &PBRaceRelation::StaticClass())

bool PBRaceRelationList::MergeField(const WireField& f) {
    switch (f.number) {
    // A repeated field: each row goes into the vector, and its order later decides which of two
    // matching rows Relation returns.
    case 11: return f.AppendMessage(raceRelation_);
    default: return Super::MergeField(f);
    }
}

void PBRaceRelationList::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "race_relation", list2string(raceRelation_, [](const PBRaceRelation& e) { return e.ToString(); }));
}

// Static and given a pointer, so callers can ask before the list is loaded. The pair is directed:
// with a single row (1, 2, 5), asking for 1 towards 2 gives 5, but 2 towards 1 gives 3.
std::int32_t PBRaceRelationList::Relation(const PBRaceRelationList* list, std::int32_t fromRace, std::int32_t toRace) {
    // The scan is linear and stops at the first match, so a later duplicate of a pair has no
    // effect. A null or empty list falls through to the default.
    if (list)
        for (const auto& e : list->raceRelation_)
            if (e.race1() == fromRace && e.race2() == toRace) return e.relation();
    return 3;
}

}  // namespace zt::ConfRuntime
