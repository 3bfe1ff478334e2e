#include "shell/AdGate.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace quellory {
namespace {

/// Where only rewarded videos are shown. "GR" and "EL" are both Greece.
constexpr std::string_view countriesArray[] = {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE",
                                               "GR", "EL", "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL", "PL",
                                               "PT", "RO", "SK", "SI", "ES", "SE", "GB", "NO", "IS", "LI"};

bool namesListedCountry(const std::string& reply) {
    // Copying or comparing a value recurses as deep as the reply nests, so the code is only looked at in place.
    const auto location = nlohmann::json::parse(reply, nullptr, /*allow_exceptions=*/false);
    const auto code = location.find("countryCode");
    return code != location.end() && code->is_string() &&
           std::ranges::count(countriesArray, code->get_ref<const std::string&>()) > 0;
}

} // namespace

void loadLocation(const ShellContext& context) {
    const BuildSettings& settings = context.services.settings;
    context.services.http.get(
        settings.geoServer + "/json/?key=" + percentEncoded(settings.geoKey),
        [main = Ref(context.main), &profile = context.profile](const std::optional<std::string>& reply) {
            if (main) {
                profile.adStatus.save(reply && namesListedCountry(*reply) ? "noAd" : "yesAd");
            }
        });
}

} // namespace quellory
