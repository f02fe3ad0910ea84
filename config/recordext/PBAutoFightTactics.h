// Hand-written members of PBAutoFightTactics, included inside the generated class.

public:
    // First entry for the stage; null when none.
    const PBAutoFightTacticsInfo* FindInfo(std::int32_t skillLogicId) const;
