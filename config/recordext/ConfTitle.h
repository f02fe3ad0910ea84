// Hand-written members of ConfTitle, included inside the generated class.

public:
    // The item colour that quality names: a member name of the protocol's item
    // colours, matched exactly, or a decimal text of a member's value. Any other
    // text gives 0, the plain colour, so a bad row shows an uncoloured name.
    std::int32_t quality_value() const;
