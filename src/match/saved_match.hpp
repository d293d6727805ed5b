#pragma once

#include <memory>

#include "platform/services/preferences.hpp"

class GameManager;

/// The match in progress, kept so that it survives the app being killed. It is saved whenever the match
/// is at rest (a turn handed over, a roll waiting for a tap, a choice waiting for a pawn or a die) and
/// removed when the match ends. The main menu's "Continue" puts it back and the board plays on from there.
namespace saved_match {

/// Where the saved match is kept; with none installed (headless runs by default) nothing is saved.
void install(std::unique_ptr<platform::PreferenceStorage> storage);

/// What the match waits for at a rest point.
enum class Rest { Roll, Choose };

/// Saves the board's match as it stands. `chooserPawn` is the pawn of the colour on turn whose die
/// chooser is open, or -1.
void save(Rest rest, int chooserPawn = -1);
/// The match has ended, or the person chose a new one: nothing is left to continue. Only a saved match
/// this process wrote or read is removed. A match without a person seat is never saved.
void forget();
/// Saves made in this process, for tests that line the match's events up with its rest points.
long long saveCount();

/// Whether a match can be continued. A stored match that is damaged or from another version is set
/// aside with one log line, and then there is none.
bool available();
/// Puts the process-wide state of the saved match back (seats, rules, pawn count, board look, dice,
/// turn) and has the next board scene continue it instead of starting a new match; false when there
/// is nothing to continue.
bool prepareResume();
/// A board scene that starts now continues the prepared match.
bool resumePending();
/// Forgets a prepared resume (a fresh process).
void clearPending();
/// Run by the board's GameManager after the board's first frame when a resume is pending (every pawn
/// has started by then): puts the pawns, dice and blockades back and carries on.
void resumeNow(GameManager& manager);

} // namespace saved_match
