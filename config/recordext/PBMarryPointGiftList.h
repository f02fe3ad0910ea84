// Hand-written members of PBMarryPointGiftList, included inside the generated class.

public:
    // First gift with intimacy < point, else the last (null only for an empty list).
    const PBMarryPointGift* NextGift(std::int32_t intimacy) const;
