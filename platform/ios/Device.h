#pragma once

namespace zt::iOS {

// The phone's device generation as the engine reports it (0 for a model it
// cannot place). There is no phone: the generation is a setting.
class Device {
public:
    static constexpr int Unknown = 0;
    static constexpr int iPhoneUnknown = 10001;
    static constexpr int iPadUnknown = 10002;
    static constexpr int iPodTouchUnknown = 10003;

    static int generation();
    static void SetGeneration(int generation);
};

}  // namespace zt::iOS
