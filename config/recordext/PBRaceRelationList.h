// Hand-written members of PBRaceRelationList, included inside the generated class.

public:
    // First row for (from, to); 3 (decides nothing) when none or no list.
    static std::int32_t Relation(const PBRaceRelationList* list, std::int32_t fromRace, std::int32_t toRace);
