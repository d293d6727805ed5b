#pragma once

#include "match/narration.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ui.hpp"

/// The board's caption: the latest sentence of the match, shown on the board where it covers no
/// control, and passed on to the narration sink (standard output with `--narrate`, the page's live
/// region in the browser). It hears the match from the moment the board wakes.
class MatchCaption : public platform::Component {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Tell(const PendingEvent& event);

    Narrator narrator_;
    static inline MatchCaption* listening_ = nullptr;
};
