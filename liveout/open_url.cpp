#include "liveout/open_url.h"

#include "platform/forms/ui_driver.h"
#include "platform/rt/text.h"
#include "platform/sys/launcher.h"

void OpenUrl(std::string& address) {
    if (rt::ucase(rt::left(address, 4)) == "HTTP") address = rt::replace(address, " ", "%20");
    if (!sys::openUrl(address)) forms::msgBox("Problem or cannot locate your web browser");
}
