/*
 * Answers the message "DB" by showing the rating prompt at most once per component.
 */
#include "shell/rating/active_rate_us_game_play.hpp"

#include "platform/engine/messages.hpp"
#include "platform/services/preferences.hpp"
#include "shell/rating/rate_us.hpp"

bool ActiveRateUSGamePLay::answer(std::string_view name) {
    static constexpr platform::Message<ActiveRateUSGamePLay> table[] = {
        {"DB", &ActiveRateUSGamePLay::DB},
    };
    return platform::answerFrom(*this, table, name);
}

void ActiveRateUSGamePLay::DB() {
    // The flag is set only past these checks, so a call refused here does not use up the one
    // offer.
    if (offered_ || !RateUs::linksShown() || platform::preferences().GetInt("RateUs") != 0) return;
    offered_ = true;
    rateUsDb->SetActive(true);
}
