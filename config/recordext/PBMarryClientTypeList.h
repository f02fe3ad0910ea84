// Hand-written members of PBMarryClientTypeList, included inside the generated class.

public:
    // Scans from the last entry so later stages win; null when none matches.
    const PBMarryClientType* FindStage(std::int32_t days) const;
