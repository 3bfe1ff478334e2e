/*
 * Builds the chart from the pay table in stages. chartLines() drops the rules that pay nothing and
 * sorts the rest, pagesOf() splits them over one or two pages, and fillPage() lays out rows whose
 * slots hold symbol pictures. The order of the sort matters to pagesOf(), which cuts the list by
 * position. Both the turning of pages and the cycling of group members come from frame ranges on
 * clips that keep playing.
 */
#include "engine/parts/PayChart.h"

#include "common/CreditsText.h"
#include "platform/display/Picture.h"
#include "platform/display/TextField.h"

#include <algorithm>

namespace quellory {
namespace {

constexpr std::size_t COLUMNS = 2;
constexpr std::size_t ROWS = 4;
/// The most rows that a page can be squeezed to hold.
constexpr std::size_t SQUEEZED_ROWS = 5;
constexpr int FRAMES_PER_PAGE = 360;
constexpr int FRAMES_PER_GROUP_MEMBER = 60;

struct ChartLine {
    Pattern pattern;
    std::string pay;
    bool plain = true;
};

using ChartLines = std::vector<ChartLine>;

std::string payText(const Pay& pay) {
    if (pay.isJackpot) {
        return "JACKPOT";
    }
    // Pay is counted in half bets: 4 gives 2× and 5 gives 2.5×.
    return withThousands(pay.halfBets / 2) + (pay.halfBets % 2 == 0 ? "×" : ".5×");
}

/// One symbol or group, once, twice or three times.
bool isPlain(const Pattern& pattern) {
    // Slots that take anything are passed over, so A, A, anything is plain and A, B, A is not.
    return std::ranges::all_of(pattern.slots,
                               [&](SymbolSet slot) { return slot == pattern.slots[0] || slot == anything; });
}

ChartLines chartLines(const MachineDefinition& machine) {
    PayTable rules = machine.payTable;
    std::erase_if(rules, [](const PayRule& rule) { return !rule.pay.wins(); });
    // Greatest first: plain before mixed, then jackpots, then higher pay, and equal rules keep
    // their table order.
    std::ranges::stable_sort(rules, std::ranges::greater(), [](const PayRule& rule) {
        return std::tuple(isPlain(rule.pattern), rule.pay.isJackpot, rule.pay.halfBets);
    });

    ChartLines lines;
    if (machine.bonusTrigger) {
        // Left out of the sort, the bonus line heads the chart, and being plain by default it
        // counts towards the first page.
        lines.push_back({line(anything, anything, machine.bonusTrigger->symbol), "BONUS"});
    }
    for (const PayRule& rule : rules) {
        lines.push_back({rule.pattern, payText(rule.pay), isPlain(rule.pattern)});
    }
    return lines;
}

/// A group shows its members in turn, each slot a member ahead of the last, so the line is always a mix.
void fillSlot(Clip& slot, int number, SymbolSet symbols, const MachineDefinition& machine) {
    if (symbols == anything) {
        return;
    }
    slot.child<DisplayObject>("any").remove();
    int frames = 0;
    for (const SymbolId symbol : symbols.members()) {
        auto& picture = slot.child("symbols").add<Picture>(machine.symbolPicture(symbol));
        picture.showOnFrames(frames + 1, frames + FRAMES_PER_GROUP_MEMBER);
        frames += FRAMES_PER_GROUP_MEMBER;
    }
    slot.child("symbols").setFrameCount(frames);
    // In a group of three the slots start on frames 1, 61 and 121; a lone symbol starts on 1. The
    // set needs a member, as the remainder is taken by frames.
    slot.child("symbols").gotoAndPlay(1 + (number - 1) * FRAMES_PER_GROUP_MEMBER % frames);
}

void fillRow(Clip& row, const ChartLine& line, const MachineDefinition& machine, double iconScale) {
    int number = 0;
    for (const SymbolSet symbols : line.pattern.slots) {
        Clip& slot = row.child("slot", ++number);
        slot.setScale(iconScale);
        fillSlot(slot, number, symbols, machine);
    }
    row.child<TextField>("pay").setText(line.pay);
}

void fillPage(Clip& page, const Rect& grid, const ChartLines& lines, const MachineDefinition& machine) {
    // Nine lines already need five rows, and the icons then shrink to 4/5.
    const std::size_t rows = lines.size() > COLUMNS * ROWS ? SQUEEZED_ROWS : ROWS;
    const Size cell{grid.width / COLUMNS, grid.height / static_cast<double>(rows)};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Lines run down the first column before the second.
        const std::size_t column = i / rows;
        auto& row = page.add<Clip>("payChartRow", Variables{{"tall", std::to_string(cell.height)}});
        row.moveTo({static_cast<double>(column) * cell.width, (static_cast<double>(i % rows) + 0.5) * cell.height});
        fillRow(row, lines[i], machine, static_cast<double>(ROWS) / static_cast<double>(rows));
    }
}

/// The first page has the plain lines, squeezed if need be; the second has the best of the mixed ones.
std::vector<ChartLines> pagesOf(ChartLines lines) {
    constexpr std::size_t roomy = COLUMNS * ROWS;
    constexpr std::size_t squeezed = COLUMNS * SQUEEZED_ROWS;
    if (lines.size() <= squeezed) {
        return {lines};
    }
    const auto plain = static_cast<std::size_t>(std::ranges::count(lines, true, &ChartLine::plain));
    // With 12 plain lines the first page takes 10; with 3 it takes 8 and fills up with mixed ones.
    const std::size_t first = std::clamp(plain, roomy, squeezed);
    ChartLines second(lines.begin() + static_cast<std::ptrdiff_t>(first), lines.end());
    lines.resize(first);
    // The cut comes before the sort below, while leftover plain lines are still in front, so they
    // keep their place on the page.
    second.resize(std::min(second.size(), roomy));
    // Plain lines that found no room are the smallest wins, so they go last.
    std::ranges::stable_sort(second, {}, &ChartLine::plain);
    return {lines, second};
}

} // namespace

void drawPayChart(const Cabinet& cabinet) {
    const MachineDefinition& machine = cabinet.definition;
    Clip& chart = cabinet.screen.child("payChart");
    const Rect grid = chart.bounds();
    int frames = 0;
    for (const ChartLines& lines : pagesOf(chartLines(machine))) {
        auto& page = chart.add<Clip>("payChartPage");
        page.showOnFrames(frames + 1, frames + FRAMES_PER_PAGE);
        const auto pageIndex = static_cast<std::size_t>(frames / FRAMES_PER_PAGE);
        // The remainder lets one note serve both pages; the list must not be empty.
        page.child<TextField>("note").setText(machine.chartNotes.at(pageIndex % machine.chartNotes.size()));
        frames += FRAMES_PER_PAGE;
        fillPage(page, grid, lines, machine);
    }
    chart.setFrameCount(frames);
    chart.play();
}

} // namespace quellory
