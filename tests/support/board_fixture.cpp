/*
 * Puts a match into hand-made positions and follows it through the events it publishes. The
 * constructor's listener appends to events, and waitFor, eventCount and last read that record.
 * Call start first, since the other helpers find pawns and managers in the loaded board scene.
 */
#include "support/board_fixture.hpp"

#include <algorithm>
#include <string>

#include "app/seat_list.hpp"
#include "board/view_controller.hpp"
#include "match/game_manager.hpp"
#include "scenes/scene_list.hpp"
#include "setup/user_selection.hpp"

BoardTest::BoardTest() {
    MatchEvents::setListener([this](const MatchEvent& event) { events.push_back(event); });
}

// The listener holds this, and events is destroyed before h, so it must be gone before the game is
// torn down.
BoardTest::~BoardTest() { MatchEvents::setListener(nullptr); }

// Seats are applied first so that the board finds them when it loads.
void BoardTest::start(Seats seats) {
    applySeats(seats);
    h.load(scenes::Board);
}

Coin& BoardTest::pawn(PawnType colour, int index) const {
    return *ViewController::Find().CoinsOf(colour).at(static_cast<std::size_t>(index))->get<Coin>();
}

void BoardTest::place(PawnType colour, int index, int cell) {
    Coin& coin = pawn(colour, index);
    coin.CurrentTilePosition = coin.TempCurrentTile = cell;
    coin.CanMove = false;
    coin.stepProgress = 0;
    if (cell <= 0) {
        coin.gameObject().setPosition(coin.InitialPosition);
        return;
    }
    coin.isOnFinalPath = cell > coin.pawnMovementShiftMovement;
    // Looks up the tile for the position set above and leaves it in obj, which the next line
    // reads.
    coin.FindCurrentTile();
    coin.gameObject().setPosition(coin.obj->position());
}

// Both pawns must stand on the cell before BlockCheck runs; the second is passed as the one that
// has just arrived.
void BoardTest::blockade(PawnType colour, int first, int second, int cell) {
    place(colour, first, cell);
    place(colour, second, cell);
    ViewController::Find().BlockCheck(colour, pawn(colour, second).gameObject());
}

std::vector<int>& BoardTest::table() const { return GameManager::Find().blockedIndexes; }

std::string BoardTest::pawnName(PawnType colour, int index) {
    return std::string(colourName(colour)) + "Pawn" + std::to_string(index);
}

void BoardTest::choose(PawnType colour, int index, int die) {
    h.tap(pawnName(colour, index));
    h.tap(die == 1 ? "Die1Button" : "Die2Button");
}

void BoardTest::roll(int die1, int die2) {
    // The values are queued before the tap, so they are waiting when the dice are drawn.
    h.forceDice(die1, die2);
    if (UserSelection::seatOf(Coin::CurrentTurn) == PlayerState::User)
        h.tap("Dice" + std::string(colourName(Coin::CurrentTurn)));
    waitFor("dispatch");
}

void BoardTest::waitFor(std::string_view kind, int count, double seconds) {
    // The target counts from now: with 2 dispatches already recorded and count 1, it waits for the
    // third.
    const int target = eventCount(kind) + count;
    ASSERT_TRUE(h.runUntil([&] { return eventCount(kind) >= target; }, seconds)) << "no \"" << kind << "\" event came";
}

int BoardTest::eventCount(std::string_view kind) const {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const MatchEvent& e) {
        return e["e"].get_ref<const std::string&>() == kind;
    }));
}

// The reference points into events, so a later event may invalidate it.
const MatchEvent& BoardTest::last(std::string_view kind) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if ((*it)["e"].get_ref<const std::string&>() == kind) return *it;
    throw std::runtime_error("no \"" + std::string(kind) + "\" event");
}

bool BoardTest::anyMarked() const {
    for (PawnType colour : kPlayOrder)
        for (int i = 0; i < 4; ++i)
            if (pawn(colour, i).TakeInput || pawn(colour, i).TakeInput2) return true;
    return false;
}
