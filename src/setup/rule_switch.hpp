#pragma once

#include "core/house_rules.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/sprite_renderer.hpp"
#include "platform/engine/tap_target.hpp"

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
    explicit RuleSwitch(house_rules::Index rule, bool logsWhenSet = false)
        : rule_(house_rules::inForce(house_rules::kRules[rule])), logsWhenSet_(logsWhenSet) {}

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
    SixBringsCoinOut() : RuleSwitch(house_rules::SumOfFive) {}
};

/// Doubles give the same colour another roll.
class SixGivesTurn : public RuleSwitch {
public:
    SixGivesTurn() : RuleSwitch(house_rules::DoublesAgain) {}
};

/// A colour's pawns go round the track again instead of turning home until it has captured.
class KillOpponent : public RuleSwitch {
public:
    KillOpponent() : RuleSwitch(house_rules::CaptureBeforeHome) {}
};

/// A capture earns a bonus move.
class KillingTurn : public RuleSwitch {
public:
    KillingTurn() : RuleSwitch(house_rules::CaptureBonus, true) {}
};

/// Whether the safe cells are marked on the board.
class SafeCells : public RuleSwitch {
public:
    SafeCells() : RuleSwitch(house_rules::SafeCells) {}
};

/// Reaching the goal earns a bonus move.
class TurnOnHome : public RuleSwitch {
public:
    TurnOnHome() : RuleSwitch(house_rules::HomeBonus) {}
};
