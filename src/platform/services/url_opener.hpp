#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// Hands a checked web address to whatever shows it; true when it was handed over.
using UrlOpener = std::function<bool(const std::string&)>;

/// Replaces the opener (tests record calls; the browser build installs its own). An empty one restores
/// the desktop opener, which starts `xdg-open` with the address and does not wait for it.
void setUrlOpener(UrlOpener opener);

/// Opens http:// and https:// addresses with a host and without spaces or control characters. Anything
/// else is refused with the warning "url: refused to open an address: <scheme or reason>" and gives
/// false. When the opener fails, the person is told on screen that the page could not be opened, and
/// shown its address.
bool openUrl(std::string_view url);

/// Tells the person about addresses whose desktop opener has since finished with a failure; the desktop
/// loop calls it every frame.
void checkOpenedUrls();

} // namespace platform
