// Hand-written members of PBPlayerModeTpl, included inside the generated class.

public:
    // Without base_conf nobody is a newcomer.
    bool IsNewcomer(std::int32_t level) const { return base_conf() && level < base_conf()->freshmanlv(); }
