/*
 * Gathers the dialog's visible texts, joins them into one sentence and passes it to `MatchCaption`
 * on each enabling.
 */
#include "shell/dialogs/dialog_announcement.hpp"

#include <string_view>
#include <vector>

#include "match/match_caption.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/engine/ui.hpp"

namespace {

// Walks depth first, a parent before its children, so the order of the scene tree sets the spoken
// order. An inactive object drops its whole subtree.
void collectTexts(const platform::SceneObject& object, std::vector<std::string>& texts) {
    if (!object.activeSelf()) return;
    if (const auto* text = object.get<platform::TextElement>(); text && !text->text.empty())
        texts.push_back(text->text);
    for (const platform::SceneObject* child : object.children()) collectTexts(*child, texts);
}

} // namespace

std::string DialogAnnouncement::Sentence() const {
    std::vector<std::string> texts;
    collectTexts(gameObject(), texts);
    std::string sentence;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The title, then what follows it: "Paused: Resume, ...", "Enjoying the race? Rate ...".
        const bool titleEndsItself = i == 1 && std::string_view(".!?").find(texts[0].back()) != std::string_view::npos;
        // "Sure?", "Yes", "No" become "Sure? Yes, No". Calling `back()` on the title is defined
        // because `collectTexts` leaves out empty texts.
        sentence += (i == 0 ? "" : titleEndsItself ? " " : i == 1 ? ": " : ", ") + texts[i];
    }
    return sentence;
}

void DialogAnnouncement::OnEnable() { MatchCaption::Announce(Sentence()); }
