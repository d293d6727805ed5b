#pragma once

#include <deque>
#include <optional>
#include <string>

#include "match/narration.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ui.hpp"

/// The board's caption: the sentences of the match, shown on the board where they cover no control,
/// and passed on at once to the narration sink (standard output with `--narrate`, the page's live
/// region in the browser). A lingering sentence stays up at least `kLinger` seconds: what comes after
/// it waits its turn on the caption (the game itself never waits), lingering sentences in order, and of
/// the others only the newest. It hears the match from the moment the board wakes.
class MatchCaption : public platform::Component {
public:
    static constexpr double kLinger = 1.5;
    /// Lingering sentences waiting beyond this many are dropped, oldest first, so the caption never
    /// runs far behind the match.
    static constexpr std::size_t kMostWaiting = 6;
    /// The widest a sentence is drawn, in world units at the caption's own scale: a longer one is drawn
    /// smaller.
    static constexpr float kWidest = 18.5f;

    /// Says something that is not a match event (a dialog opening, a restart) on the board's caption,
    /// or to the narration sink alone when no board is listening.
    static void Announce(const std::string& text);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Tell(const PendingEvent& event);
    void Take(Sentence sentence);
    void Show(const std::string& text, bool lingers);

    Narrator narrator_;
    std::deque<std::string> waiting_;   // lingering sentences not yet shown, oldest first
    std::optional<std::string> newest_; // the newest other sentence not yet shown
    double heldUntil_ = 0;
    float height_ = 0; // the caption's own text height
    static inline MatchCaption* listening_ = nullptr;
};
