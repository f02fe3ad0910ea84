// Hand-written members of PropertyLibrary, included inside the generated class.

public:
    // First range of the attribute; null when none.
    const PropertyLibraryInfo* FindRange(std::int32_t propertyType) const;
    // (value - floor) / (upper - floor); 0 without library, range, or when upper == floor.
    static float Share(const PropertyLibrary* library, std::int32_t propertyType, std::int32_t value);
