// Hand-written members of PBCreatePlayerConfig, included inside the generated class.

public:
    // Camera animation of the first entry of the occupation; empty when none.
    std::string CameraAnimName(std::int32_t occupation) const;
