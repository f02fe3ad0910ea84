// Hand-written members of PBMarryKeyDayGiftList, included inside the generated class.

public:
    // First gift with days < key_time; null after the last one.
    const PBMarryKeyDayGift* NextKeyDay(std::int32_t days) const;
    // As NextKeyDay, but the last gift once all are passed (null only for an empty list).
    const PBMarryKeyDayGift* NextKeyDayOrLast(std::int32_t days) const;
