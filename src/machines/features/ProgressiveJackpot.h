#pragma once

#include "common/Profile.h"
#include "engine/Feature.h"

namespace quellory {

class TextField;

/// The pot that the jackpot machines share through the profile. It grows by a hundredth of a credit
/// at a time while one of them shows, and pays any rule that pays the jackpot.
class ProgressiveJackpot final : public Feature {
public:
    explicit ProgressiveJackpot(slotMachine& machine);

    /// The pot in whole credits, a half rounded up.
    Credits payable() const;
    void resetProgressive();

    void evaluated(SpinResult& result, const Action& proceed) override;

private:
    std::int64_t hundredths() const;
    void incrementProgressive();

    slotMachine& machine_;
    ProfileKey<double>& progressive_;
    TextField& progressiveText_;
};

} // namespace quellory
