// Hand-written members of PBFightSettingConfig, included inside the generated class.

public:
    // First entry of the skill; null when none.
    const PBAutoFightTactics* FindTactics(std::int32_t skillId) const;
