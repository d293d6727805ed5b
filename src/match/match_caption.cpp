/*
 * Turns match events and announcements into timed text on the board. Awake registers Tell as the
 * narration callback, Tell gets the sentences from the narrator, and Take sends each one to the
 * narration sink before it shows or stores it. Update brings out the stored sentences once the
 * current hold is over. Take switches updating on when something has to wait, and Update switches
 * it off when nothing is left.
 */
#include "match/match_caption.hpp"

#include <algorithm>

#include "art/glyphs.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/services/narration_sink.hpp"

namespace {

double now() { return platform::engine().clock().time; }

} // namespace

void MatchCaption::Announce(const std::string& text) {
    if (listening_) listening_->Take({text, false});
    else platform::narrate(text);
}

void MatchCaption::Awake() {
    height_ = gameObject().get<platform::TextElement>()->fontSize;
    // Unseen and unheard (a headless match without narration), no sentence is made.
    if (!platform::engine().presenting() && !platform::narrationHeard()) return;
    listening_ = this;
    MatchEvents::setNarration([this](const PendingEvent& event) { Tell(event); });
}

void MatchCaption::OnDestroy() {
    // A board loaded after this one may already be listening.
    if (listening_ != this) return;
    listening_ = nullptr;
    MatchEvents::setNarration(nullptr);
}

void MatchCaption::Tell(const PendingEvent& event) {
    for (Sentence& sentence : narrator_.SentencesFor(event)) Take(std::move(sentence));
}

void MatchCaption::Take(Sentence sentence) {
    platform::narrate(sentence.text);
    // Shown at once only with nothing waiting and the hold over; otherwise it would overtake older
    // sentences.
    if (waiting_.empty() && !newest_ && now() >= heldUntil_) return Show(sentence.text, sentence.lingers);
    if (sentence.lingers) {
        // What waited before it is older news than this one.
        newest_.reset();
        waiting_.push_back(std::move(sentence.text));
        if (waiting_.size() > kMostWaiting) waiting_.pop_front();
    } else {
        newest_ = std::move(sentence.text);
    }
    setUpdating(true);
}

void MatchCaption::Show(const std::string& text, bool lingers) {
    constexpr int kProbe = 100;
    platform::TextElement& caption = *gameObject().get<platform::TextElement>();
    // Measured at size 100 and scaled to the caption's height: a width of 25 gives a factor of
    // 18.5 / 25 = 0.74. The floor of 1 below keeps an empty text from dividing by zero.
    const float width = static_cast<float>(art::textWidth(text, {art::Face::Bold, kProbe})) / kProbe * height_;
    caption.fontSize = height_ * std::min(1.0f, kWidest / std::max(width, 1.0f));
    caption.text = text;
    heldUntil_ = lingers ? now() + kLinger : now();
}

void MatchCaption::Update() {
    if (now() < heldUntil_) return;
    if (!waiting_.empty()) {
        // Shown before it is removed, because Show takes the text by reference.
        Show(waiting_.front(), true);
        waiting_.pop_front();
    } else if (newest_) {
        Show(*newest_, false);
        newest_.reset();
    }
    if (waiting_.empty() && !newest_) setUpdating(false);
}
