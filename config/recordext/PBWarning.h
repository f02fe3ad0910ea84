// Hand-written members of PBWarning, included inside the generated class.

public:
    // Readers treat 0 or less as unset.
    float WarningRadius() const { return radius() > 0 ? radius() : 20.0f; }
    float ChangeTargetRadius() const { return change_target_radius() > 0 ? change_target_radius() : 6.0f; }
