/*
 * Keeps a quit request as a flag that stays set until cleared; setting it does not itself end the
 * program.
 */
#include "platform/services/app.hpp"

#include "platform/services/log.hpp"
#include "platform/services/url_opener.hpp"

namespace platform {
namespace {
bool& quitFlag() {
    static bool flag = false;
    return flag;
}
} // namespace

void App::Quit() {
    logDebug("Application quit requested");
    quitFlag() = true;
}
bool App::quitRequested() { return quitFlag(); }
void App::clearQuit() { quitFlag() = false; }
bool App::OpenURL(std::string_view url) { return openUrl(url); }

} // namespace platform
