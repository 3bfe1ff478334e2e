/*
 * Answers two kinds of request out of the device's own store: a post saves a score form, and a get
 * builds the ranking afresh from the saved forms. The form is stored as it came, and the same
 * parser judges it on arrival and at each later reading, so an entry that does not parse is left
 * out of the ranking. An empty optional means that there is no reply.
 */
#include "host/online/http/HouseScoreServer.h"

#include "platform/services/Http.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace quellory {
namespace {

constexpr std::string_view SUBMISSION_PATH = "/post/quellory/score/";
/// Followed by the asking player's score, "/" and device id.
constexpr std::string_view PAGE_PATH = "/get/quellory/webviewleaderboard/alltime/";
/// Followed by a device id, this is the store's key for the form that the device last sent.
constexpr std::string_view SUBMISSION_KEY = "submission/";

// The digits must make up the whole text, so "12a", an empty text, "-5" and a number too large for
// 64 bits all give nothing.
std::optional<std::int64_t> wholeNumber(std::string_view digits, int base = 10) {
    std::int64_t number = 0;
    const char* const end = digits.data() + digits.size();
    const auto read = std::from_chars(digits.data(), end, number, base);
    return read.ec == std::errc() && read.ptr == end && number >= 0 ? std::optional(number) : std::nullopt;
}

std::string percentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // With "%41" the two digits give 65, the letter "A". A "%" at the very end has no digits
        // after it, and "%zz" has none that can be read, so both stay as they are.
        const auto byte = text[i] == '%' ? wholeNumber(text.substr(i + 1, 2), 16) : std::nullopt;
        if (byte) {
            decoded += static_cast<char>(*byte);
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

/// Empty if the form has no such field.
std::string field(std::string_view form, const std::string& name) {
    // The added "&" lets the first field be found like the others, and keeps a search for "score"
    // from stopping inside "highscore=".
    const std::string fields = '&' + std::string(form);
    const std::size_t found = fields.find('&' + name + '=');
    if (found == std::string::npos) {
        return {};
    }
    const std::size_t start = fields.find('=', found) + 1;
    // For the last field no "&" is found; the length is then larger than what is left, and substr
    // stops at the end of the form.
    return percentDecoded(fields.substr(start, fields.find('&', start) - start));
}

std::optional<Standing> readSubmission(std::string_view form) {
    std::string deviceId = field(form, "deviceID");
    const auto score = wholeNumber(field(form, "score"));
    // With exceptions turned off, broken JSON gives a value in which find reaches the end, as it
    // does in an array or a plain number. The check below then refuses the form.
    const auto userData = nlohmann::json::parse(field(form, "userData"), nullptr, false);
    const auto level = userData.find("levelNumber");
    if (field(form, "status") != "postScore" || deviceId.empty() || !score || level == userData.end() ||
        !level->is_number_integer()) {
        return std::nullopt;
    }
    return Standing{std::move(deviceId), *score, level->get<int>()};
}

} // namespace

std::optional<std::string> HouseScoreServer::get(std::string_view path) const {
    if (!path.starts_with(PAGE_PATH)) {
        return std::nullopt;
    }
    // The id is whatever follows the last "/". The score that stands before it in the path is not
    // read.
    return leaderboardPage(standings(), percentDecoded(path.substr(path.rfind('/') + 1)));
}

std::optional<std::string> HouseScoreServer::post(std::string_view path, std::string_view form) {
    const auto standing = path == SUBMISSION_PATH ? readSubmission(form) : std::nullopt;
    if (!standing) {
        return std::nullopt;
    }
    // One key for each device id means that a new submission replaces the device's earlier one.
    store_.set(std::string(SUBMISSION_KEY) + percentEncoded(standing->deviceId), std::string(form));
    store_.flush();
    return "OK";
}

std::vector<Standing> HouseScoreServer::standings() const {
    std::vector<Standing> all;
    for (const auto& [key, value] : store_.values()) {
        const auto* form = key.starts_with(SUBMISSION_KEY) ? std::get_if<std::string>(&value) : nullptr;
        if (auto standing = form != nullptr ? readSubmission(*form) : std::nullopt) {
            all.push_back(std::move(*standing));
        }
    }
    // Devices with equal scores stay in the order in which the store lists them.
    std::ranges::stable_sort(all, std::greater(), &Standing::score);
    return all;
}

} // namespace quellory
