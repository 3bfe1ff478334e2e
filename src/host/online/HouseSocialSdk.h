#pragma once

#include "host/EventLog.h"
#include "platform/services/SocialSdk.h"

namespace quellory {

/// Stands in for the social network's SDK. It only records that it was initialised.
class HouseSocialSdk final : public SocialSdk {
public:
    explicit HouseSocialSdk(EventLog& events) : events_(events) {}

    bool isSupported() const override { return true; }
    void initialise(const std::string& /*appId*/) override { events_.record("social", "initialise"); }

private:
    EventLog& events_;
};

} // namespace quellory
