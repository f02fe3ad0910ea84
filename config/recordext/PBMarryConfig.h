// Hand-written members of PBMarryConfig, included inside the generated class.

public:
    // Seconds to confirm a proposal; 30 without marry_base.
    std::int32_t AffirmTimeOut() const { return marry_base() ? marry_base()->affirm_time_out() : 30; }
