/*
 * Plays one stretch of a room's match at a time by driving the real board through simulated taps.
 * Each of start, offer and act builds a Run, which resets the process state and hooks the save
 * storage, the dice and the event listener; then the board scene is loaded and stepped. Saves mark
 * the places where a match can rest, and playToRest cuts the events at the first one that leaves a
 * person on turn. The game state lives in process-wide globals, so one call must finish before
 * another begins, and a match survives between calls just as the Position handed back.
 */
#include "server/referee.hpp"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>

#include "app/headless_match.hpp"
#include "board/button_scripts.hpp"
#include "board/coin.hpp"
#include "board/view_controller.hpp"
#include "core/app_controller.hpp"
#include "core/match_events.hpp"
#include "core/utility.hpp"
#include "match/dice_source.hpp"
#include "match/game_manager.hpp"
#include "match/saved_match.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/tap_target.hpp"
#include "platform/engine/ui.hpp"
#include "platform/services/preferences.hpp"
#include "platform/services/random.hpp"
#include "scenes/process_state.hpp"
#include "scenes/scene_list.hpp"
#include "server/fair_dice.hpp"

namespace server {
namespace {

// Something happens every few seconds of a match; this long without a rest point means it stalled.
constexpr double kStallSeconds = 120;
// Frames stepped after the board loads before its state is read or tapped, and again after game
// over.
constexpr int kResumeFrames = 2;
constexpr std::string_view kRatedKey = "RateUs";
constexpr int kScreenWidth = 720;
constexpr int kScreenHeight = 1280;

/// The saved match's storage during one advance: it holds the last save, as a file would, and tells of
/// every save, so that the advance knows where in the events it fell.
class CapturingStorage : public platform::PreferenceStorage {
public:
    CapturingStorage(std::string text, std::function<void(const std::string&)> onSave)
        : text_(std::move(text)), onSave_(std::move(onSave)) {}
    platform::ReadResult load() override {
        platform::ReadResult result;
        result.status = platform::ReadResult::Status::Read;
        result.text = text_;
        return result;
    }
    std::optional<platform::SaveFailure> save(const std::string& contents) override {
        text_ = contents;
        // An empty text replaces the stored one but is not reported, so it never counts as a rest
        // point.
        if (!contents.empty()) onSave_(contents);
        return std::nullopt;
    }

private:
    std::string text_;
    std::function<void(const std::string&)> onSave_;
};

// Reads from the board's live objects what the seat on turn may do. The checks go from dice to
// pawns, and a roll that is waiting ends the search, so roll is never combined with pawns or dice.
Offer currentOffer() {
    Offer offer;
    offer.turn = Coin::CurrentTurn;
    GameManager& manager = GameManager::Find();
    platform::SceneObject* dice = manager.DiceOf(offer.turn);
    if (AppController::isDiceReadyToRoll && dice && dice->activeInHierarchy()) {
        offer.roll = true;
        return offer;
    }
    const ViewController::Pawns& pawns = ViewController::Find().CoinsOf(offer.turn);
    for (int i = 0; i < AppController::NumOfCoins; ++i) {
        platform::SceneObject& pawn = *pawns[static_cast<std::size_t>(i)];
        const platform::SceneObject& chooser = pawn.child(0);
        if (chooser.activeInHierarchy()) {
            // An open chooser ends the search. Marked pawns with lower numbers may already be in
            // pawns, which is why offers looks at chooser before it accepts a pawn.
            offer.chooser = i;
            for (const platform::SceneObject* control : chooser.children()) {
                const auto* script = control->get<ButtonScripts>();
                const auto* button = control->get<platform::Button>();
                // The first button stands for die 1 and the other for die 2; one that is not
                // interactable is left out.
                if (script && button && button->interactable) offer.dice.push_back(script->isFirstButton ? 1 : 2);
            }
            std::sort(offer.dice.begin(), offer.dice.end());
            return offer;
        }
        const auto* blink = pawn.get<platform::Animator>();
        const Coin& coin = *pawn.get<Coin>();
        // A pawn counts as marked when one of its two input flags is set and its animator is
        // active and enabled.
        if ((coin.TakeInput || coin.TakeInput2) && blink && blink->isActiveAndEnabled()) offer.pawns.push_back(i);
    }
    return offer;
}

bool offers(const Offer& offer, const Act& act) {
    switch (act.kind) {
    case Act::Kind::Roll: return offer.roll;
    case Act::Kind::Pawn:
        return offer.chooser < 0 && std::find(offer.pawns.begin(), offer.pawns.end(), act.index) != offer.pawns.end();
    case Act::Kind::Die:
        return offer.chooser >= 0 && std::find(offer.dice.begin(), offer.dice.end(), act.index) != offer.dice.end();
    }
    return false;
}

std::string whyRefused(const Offer& offer, const Act& act) {
    switch (act.kind) {
    case Act::Kind::Roll: return "the dice are not waiting for a roll";
    case Act::Kind::Pawn:
        if (offer.chooser >= 0) return "a die must be chosen for the pawn whose chooser is open";
        return offer.roll ? "the dice must be rolled first" : "that pawn cannot move";
    case Act::Kind::Die: return offer.chooser < 0 ? "no die chooser is open" : "that die cannot be used";
    }
    return "not allowed";
}

/// Where a person taps to make the act.
std::optional<platform::Vec2> tapPoint(const Act& act) {
    // The act must have passed offers first: the pawn index and the chooser are used as array
    // positions without another check.
    const PawnType turn = Coin::CurrentTurn;
    if (act.kind == Act::Kind::Roll) {
        const auto* target = GameManager::Find().DiceOf(turn)->get<platform::TapTarget>();
        return target ? Utility::hitPoint(*target) : std::nullopt;
    }
    platform::SceneObject& pawn = *ViewController::Find().CoinsOf(
        turn)[static_cast<std::size_t>(act.kind == Act::Kind::Pawn ? act.index : currentOffer().chooser)];
    if (act.kind == Act::Kind::Pawn) {
        // The pawn's middle reaches a marked pawn even under another pawn.
        const platform::Vec3 middle = pawn.position();
        const platform::TapTarget* top = platform::engine().TapTargetAt({middle.x, middle.y});
        if (top && top->gameObject().get<Coin>()) return platform::Vec2{middle.x, middle.y};
        const auto* target = pawn.get<platform::TapTarget>();
        return target ? Utility::hitPoint(*target) : std::nullopt;
    }
    // The die's button sits under the pawn's first child; index 1 matches the first button and 2
    // the other one.
    for (const platform::SceneObject* control : pawn.child(0).children()) {
        const auto* script = control->get<ButtonScripts>();
        const auto* target = control->get<platform::TapTarget>();
        if (script && target && script->isFirstButton == (act.index == 1)) return Utility::hitPoint(*target);
    }
    return std::nullopt;
}

} // namespace

/// One advance: the fresh process, the events heard and the saves made.
struct Referee::Run {
    // The reset comes before the hooks, and the scene must be loaded after both, so that the game
    // runs with this match's save, dice and listener. The hooks capture this, which is why a Run
    // cannot be copied.
    Run(HeadlessGame& game, const MatchSetup& setup, long long rolls, std::string saved)
        : game(game), setup(setup), rolls(rolls) {
        scenes::ResetProcessState();
        saved_match::install(std::make_unique<CapturingStorage>(std::move(saved), [this](const std::string& text) {
            // Each save remembers how many events and rolls came before it and whose seat was on
            // turn, since play may run past it before playToRest looks.
            saves.push_back({text, events.size(), this->rolls, AppController::seatOf(Coin::CurrentTurn)});
        }));
        // The count goes up before the roll, so a position with 5 rolls continues with roll 6 of
        // the same seed. Replaying from a save thus gives the same dice again.
        dice_source::install([this](int faces) { return fair_dice::roll(this->setup.diceSeed, ++this->rolls, faces); });
        MatchEvents::setListener([this](const MatchEvent& event) { events.push_back(event.dump()); });
    }
    // Removes the hooks, which point into this Run, on every way out of a call, early returns and
    // exceptions included.
    ~Run() {
        MatchEvents::setListener(nullptr);
        dice_source::install(nullptr);
        saved_match::install(nullptr);
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    /// Seats the room's players as the process state says, the colours the computer takes over as its.
    void seat(const std::vector<PawnType>& computerPlays) {
        for (std::size_t i = 0; i < 4; ++i) AppController::seatOf(kPlayOrder[i]) = setup.seats[i];
        for (PawnType colour : computerPlays) AppController::seatOf(colour) = PlayerState::Cpu;
    }

    void step() { game.backend.step(); }

    void tap(platform::Vec2 world) {
        const platform::Vec3 screen = platform::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
        game.engine.input().touchDown(0, {screen.x, screen.y});
        // The press needs a frame of its own; the release is taken up by the first step of
        // playToRest.
        step();
        game.engine.input().touchUp(0, {screen.x, screen.y});
    }

    /// Plays on until a save leaves a seat of a person on turn (one the room gives a person), or the match
    /// ends. Events after that save belong to the next advance, which replays them from the save.
    std::optional<Advance> playToRest(std::size_t savesBefore) {
        const double started = game.engine.clock().time;
        while (game.engine.clock().time - started < kStallSeconds) {
            step();
            if (AppController::IsGameOver) return finish();
            // A save with the computer on turn is passed over and play goes on. With saves after
            // 4, 9 and 15 events and a person on turn at the third, the advance takes the first 15
            // events and that save's text and roll count.
            for (std::size_t i = savesBefore; i < saves.size(); ++i) {
                if (saves[i].seat != PlayerState::User) continue;
                Advance advance;
                advance.events.assign(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(saves[i].events));
                advance.position = {saves[i].text, saves[i].rolls};
                advance.offer = currentOffer();
                return advance;
            }
            // These saves are judged; the next step looks only at newer ones.
            savesBefore = saves.size();
        }
        return std::nullopt;
    }

    Advance finish() {
        // The end of the match: its last moves' animations play out, then the seed is shown.
        for (int i = 0; i < kResumeFrames; ++i) step();
        Advance advance;
        advance.events = std::move(events);
        long long turns = 0;
        for (const std::string& line : advance.events)
            if (line.starts_with(R"({"e":"turn")")) ++turns;
        advance.events.push_back(MatchEvent{{"e", "end"}, {"match", 0}, {"turns", turns}}.dump());
        // Publishing the seed lets players check it against the sha256 commitment that start sent
        // as the second event.
        advance.events.push_back(MatchEvent{{"e", "dice-seed"}, {"seed", setup.diceSeed}}.dump());
        advance.over = true;
        // The match is over, so the position keeps an empty saved text and just the roll count.
        advance.position.rolls = rolls;
        return advance;
    }

    struct Save {
        std::string text;
        std::size_t events;
        long long rolls;
        PlayerState seat;
    };
    HeadlessGame& game;
    const MatchSetup& setup;
    long long rolls;
    std::vector<std::string> events;
    std::vector<Save> saves;
};

Referee::Referee() {
    // The board as a phone in portrait shows it, so that taps land where a person's would.
    platform::Screen::width = kScreenWidth;
    platform::Screen::height = kScreenHeight;
    // The server is no device: it never asks to be rated, a prompt that would stop its matches.
    platform::installPreferences(std::make_unique<platform::MemoryPreferenceStorage>());
    platform::preferences().SetInt(kRatedKey, 1);
    game_ = std::make_unique<HeadlessGame>();
}
Referee::~Referee() = default;

Advance Referee::start(const MatchSetup& setup) {
    Run run(*game_, setup, 0, {});
    platform::random().seed(setup.seed);
    applySeats(setup.seats, setup.levels);
    applyRules(setup.rules);
    AppController::NumOfCoins = setup.pawns;
    AppController::IsLook2 = setup.look2;
    game_->engine.loadSceneNow(scenes::Board);
    // Put at the front so players see the dice commitment before the first roll.
    run.events.insert(run.events.begin(),
                      {matchStartEvent(0, setup.seed, setup.seats, setup.levels).dump(),
                       MatchEvent{{"e", "dice-commitment"}, {"sha256", fair_dice::commitment(setup.diceSeed)}}.dump()});
    std::optional<Advance> advance = run.playToRest(0);
    if (!advance) throw std::runtime_error("a new match stalled before its first rest point");
    return std::move(*advance);
}

std::variant<Offer, std::string> Referee::offer(const MatchSetup& setup, const Position& at) {
    Run run(*game_, setup, at.rolls, at.saved);
    if (!saved_match::prepareResume()) return std::string("the room's match cannot be continued");
    run.seat({});
    game_->engine.loadSceneNow(scenes::Board);
    for (int i = 0; i < kResumeFrames; ++i) run.step();
    return currentOffer();
}

std::variant<Advance, std::string> Referee::act(const MatchSetup& setup, const Position& at, const Act& act,
                                                const std::vector<PawnType>& computerPlays) {
    Run run(*game_, setup, at.rolls, at.saved);
    if (!saved_match::prepareResume()) return std::string("the room's match cannot be continued");
    run.seat(computerPlays);
    game_->engine.loadSceneNow(scenes::Board);
    for (int i = 0; i < kResumeFrames; ++i) run.step();
    // Saves made while the board resumes show the position before the act, so playToRest must skip
    // them or it would return at once without the act's effect.
    const std::size_t savesBefore = run.saves.size();
    const bool computerTurn = AppController::seatOf(Coin::CurrentTurn) == PlayerState::Cpu;
    // When the computer plays the seat on turn, the act is ignored and no tap is made; the game's
    // own player moves during the steps.
    if (!computerTurn) {
        const Offer offer = currentOffer();
        if (!offers(offer, act)) return whyRefused(offer, act);
        const std::optional<platform::Vec2> at = tapPoint(act);
        if (!at) return std::string("the control cannot be reached");
        run.tap(*at);
    }
    std::optional<Advance> advance = run.playToRest(savesBefore);
    if (!advance) return std::string("the act led to no rest point");
    return std::move(*advance);
}

} // namespace server
