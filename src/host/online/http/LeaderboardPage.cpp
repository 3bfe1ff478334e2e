/*
 * Builds the ranking page as one string: a fixed head, a card with the asking player's rank, the
 * rows and a fixed foot. Ranks are simply places in the given list, so it has to come sorted.
 * Device ids come from submitted forms and are escaped on their way into the markup, while the
 * small helpers that nest elements take their content as it is.
 */
#include "host/online/http/LeaderboardPage.h"

#include "common/CreditsText.h"

namespace quellory {
namespace {

constexpr std::size_t LISTED_RANKS = 50;
/// Other players go by the start of their device id.
constexpr std::size_t NAME_LENGTH = 6;

constexpr std::string_view HEAD = R"(<!DOCTYPE html><meta charset="utf-8"><title>Leaderboard</title><style>
html { background-color: #1b0b3a }
body { margin: 0; color: #ffffff; font-weight: bold }
.top { background-color: #32106e; border-bottom: 3px solid #f7c948; padding: 14px 0; text-align: center }
h1 { margin: 0; font-family: cursive; font-size: 46px; color: #ffd23e }
.small { font-size: 13px; color: #d9cbff }
.card { margin: 18px 16px; padding: 16px 8px; border-radius: 16px; background-color: #0d0422; text-align: center }
.rank { font-size: 60px; font-weight: 900; color: #ffd23e }
.credits { font-size: 20px; font-weight: 900; color: #ffe98a }
.titles, .row { margin: 0 16px 6px; padding: 0 12px }
.row { padding: 8px 12px; border-radius: 12px; background-color: #2a1458 }
.own { background-color: #6a2bd0 }
table { width: 100%; border-spacing: 0 }
td { padding: 0 }
.place { width: 46px }
.medal { width: 34px; line-height: 34px; border-radius: 17px; text-align: center; font-weight: 900;
         background-color: #0d0422 }
.medal1 { background-color: #ffd23e; color: #3a1600 }
.medal2 { background-color: #cfdcec; color: #1a0b2e }
.medal3 { background-color: #e0904a; color: #3a1600 }
.amount { text-align: right }
.row .amount { font-weight: 900; color: #ffe98a }
p { margin: 22px 36px; text-align: center; line-height: 19px }
</style><div class="top"><h1>Leaderboard</h1><div class="small">ALL-TIME RANKING</div></div>)";

constexpr std::string_view COLUMN_TITLES = R"(<div class="titles small"><table><tr><td class="place">RANK</td>
<td>PLAYER</td><td class="amount">CREDITS</td></tr></table></div>)";

constexpr std::string_view FOOT = R"(<p class="small">Your score is posted each time you open the leaderboard.
This ranking is kept on your device.</p>)";

// Markup characters become numeric references, so "<" turns into "&#60;" and is shown as text
// instead of opening a tag.
std::string escaped(std::string_view text) {
    constexpr std::string_view markup = "<>&\"'";
    std::string safe;
    for (const char character : text) {
        if (markup.find(character) == std::string_view::npos) {
            safe += character;
        } else {
            safe += "&#" + std::to_string(character) + ';';
        }
    }
    return safe;
}

// The content goes in unescaped, because it is often the result of another call. A caller that
// passes foreign text has to escape it first.
std::string element(const std::string& tag, const std::string& classes, const std::string& content) {
    return '<' + tag + " class=\"" + classes + "\">" + content + "</" + tag + '>';
}

std::string ownCard(std::size_t rank, const Standing& standing) {
    return element("div", "card",
                   element("div", "small", "YOUR RANK") + element("div", "rank", '#' + std::to_string(rank)) +
                       element("div", "credits", withThousands(standing.score) + " credits"));
}

std::string row(std::size_t rank, const Standing& standing, bool own) {
    const std::string place = std::to_string(rank);
    // The id is cut before it is escaped. The other way round, the cut could fall inside a
    // reference such as "&#60;".
    const std::string name = own ? "You" : "Player " + escaped(standing.deviceId.substr(0, NAME_LENGTH));
    const std::string cells =
        element("td", "place", element("div", "medal medal" + place, place)) +
        element("td", "player", name + element("div", "small", "Level " + std::to_string(standing.level))) +
        element("td", "amount", withThousands(standing.score));
    return element("div", own ? "row own" : "row", "<table><tr>" + cells + "</tr></table>");
}

} // namespace

std::string leaderboardPage(const std::vector<Standing>& standings, std::string_view ownId) {
    // The card stays empty, and so is missing from the page, when the asking device has no
    // standing.
    std::string card;
    std::string rows;
    for (std::size_t i = 0; i < standings.size(); ++i) {
        const bool own = standings[i].deviceId == ownId;
        if (own) {
            card = ownCard(i + 1, standings[i]);
        }
        // The player's own row is listed however low it ranks. At rank 120 the page has 51 rows,
        // the last of them showing 120.
        if (own || i < LISTED_RANKS) {
            rows += row(i + 1, standings[i], own);
        }
    }
    const std::string list = rows.empty() ? "<p>No scores yet.</p>" : std::string(COLUMN_TITLES) + rows;
    return std::string(HEAD) + card + list + std::string(FOOT);
}

} // namespace quellory
