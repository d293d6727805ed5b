#pragma once

#include "core/app_controller.hpp"
#include "platform/component.hpp"
#include "platform/sprite_renderer.hpp"
#include "platform/tap_target.hpp"

/// An on/off switch for one house rule of the app state record: its sprite shows `On` while the rule is
/// set and is not drawn while it is clear; a tap flips the rule. The named switches below differ only
/// in the rule they own.
class RuleSwitch : public platform::Component {
public:
    platform::Sprite On;
    /// Not shown: a clear rule hides the switch's sprite instead.
    platform::Sprite Off;

    bool isOn() const { return rule_; }

protected:
    /// `logsWhenSet`: a tap that sets the rule writes its new value to the debug log.
    explicit RuleSwitch(bool& rule, bool logsWhenSet = false) : rule_(rule), logsWhenSet_(logsWhenSet) {}

    void Start() override;
    void Update() override;

private:
    bool& rule_;
    bool logsWhenSet_;
    platform::SpriteRenderer* renderer_ = nullptr;
    platform::TapTarget* tapTarget_ = nullptr;
};

/// Entry on two dice adding up to five.
class SixBringsCoinOut : public RuleSwitch {
public:
    SixBringsCoinOut() : RuleSwitch(AppController::SixAlsoBringsCoinOut) {}
};

/// Doubles give the same colour another roll.
class SixGivesTurn : public RuleSwitch {
public:
    SixGivesTurn() : RuleSwitch(AppController::SixGivesAnotherTurn) {}
};

/// A colour's pawns go round the track again instead of turning home until it has captured.
class KillOpponent : public RuleSwitch {
public:
    KillOpponent() : RuleSwitch(AppController::MustKillAnOpponent) {}
};

/// A capture earns a move of 20 cells.
class KillingTurn : public RuleSwitch {
public:
    KillingTurn() : RuleSwitch(AppController::TurnOnKilling, true) {}
};

/// Whether the safe cells are marked on the board.
class SafeCells : public RuleSwitch {
public:
    SafeCells() : RuleSwitch(AppController::ShowSafeCell) {}
};

/// Reaching the goal earns a move of 10 cells.
class TurnOnHome : public RuleSwitch {
public:
    TurnOnHome() : RuleSwitch(AppController::TurnOnReachingHome) {}
};
