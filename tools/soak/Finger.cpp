/*
 * Picks a tap point by gathering the visible buttons, ordering them by a weighted random draw and
 * hit-testing them in that order. The first one that is really on top at its chosen point wins; if
 * none is, the result is empty.
 */
#include "soak/Finger.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace quellory {
namespace {

struct Liking {
    std::string_view name;
    double weight;
};

constexpr Liking LIKINGS[] = {
    {"spin_btn", 30},    {"nextRoom", 8},      {"insureBtn", 10}, {"dealBtn", 6},          {"hitBtn", 5},
    {"stayBtn", 5},      {"doubleBtn", 4},     {"betMinus", 2},   {"minusBtn", 2},         {"blackJackBtn", 2},
    {"betMax_btn", 0.3}, {"settingsBtn", 0.3}, {"videoBtn", 0.2}, {"leaderBoardBtn", 0.1}, {"lobbyLeaderBoard", 0.3},
};

// A button that is not listed weighs 1. An urge of 0 gives the leaving buttons no weight, which
// keeps them out of the draw altogether.
double weightOf(const DisplayObject& button, double urgeToLeave) {
    if (button.name == "lobbyBtn" || button.name == "homeBtn") {
        return urgeToLeave;
    }
    const auto* liking = std::ranges::find(LIKINGS, button.name, &Liking::name);
    return liking == std::end(LIKINGS) ? 1 : liking->weight;
}

// A hidden object is skipped with everything below it, while a button's own children are searched
// too.
void collectButtons(const DisplayObject& object, std::vector<DisplayObject*>& buttons) {
    for (const auto& child : object.children()) {
        if (child->shown()) {
            if (child->handlesTaps()) {
                buttons.push_back(child.get());
            }
            collectButtons(*child, buttons);
        }
    }
}

} // namespace

// Hit tests are dear, so the buttons are put in a random order by weight and tried until one is in reach.
std::optional<Point> Finger::onSomething(double urgeToLeave) {
    std::vector<DisplayObject*> buttons;
    collectButtons(stage_.root(), buttons);
    std::multimap<double, DisplayObject*> inTurn;
    for (DisplayObject* button : buttons) {
        if (const double weight = weightOf(*button, urgeToLeave); weight > 0) {
            // Each button draws an exponentially distributed turn, and the smallest goes first,
            // which makes the chance of being first proportional to weight. For the same draw of
            // 0.5, weight 30 gets about 0.023 and weight 1 about 0.69.
            inTurn.emplace(-std::log1p(-random_.next()) / weight, button);
        }
    }
    for (const auto& [turn, button] : inTurn) {
        const Point point = button->toStage().map(pointIn(button->bounds()));
        if (stage_.objectAt(point) == button) {
            return point;
        }
    }
    return std::nullopt;
}

Point Finger::pointIn(const Rect& area) {
    return {area.x + random_.next() * area.width, area.y + random_.next() * area.height};
}

} // namespace quellory
