// Hand-written members of PBMarryMarch, included inside the generated class.

public:
    // First entry of the kind; null when none.
    const PBMarryCandy* FindCandy(std::int32_t xitangType) const;
    const PBMarryMarchData* FindMarch(std::int32_t marchType) const;
