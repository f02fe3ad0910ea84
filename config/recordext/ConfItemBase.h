// Hand-written members of ConfItemBase, included inside the generated class.

public:
    // Whether occupation n may use the item: bit n of the binary number in
    // item_basiscs.occupations ("110" allows 1 and 2). A text that is empty,
    // longer than 32 digits or holds anything but 0 and 1 allows none; the
    // last two are logged with the row's id.
    bool AllowsOccupation(std::int32_t occupation) const;
