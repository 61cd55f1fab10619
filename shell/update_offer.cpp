#include "shell/update_offer.h"

#include "platform/forms/screen.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/error.h"
#include "platform/rt/text.h"
#include "platform/sys/launcher.h"
#include "platform/sys/settings_store.h"
#include "shell/shell_state.h"

#include <cctype>
#include <variant>
#include <vector>

namespace {

using VersionPart = std::variant<unsigned long long, std::string>;

std::vector<VersionPart> versionParts(const std::string& version) {
    std::vector<VersionPart> parts;
    size_t i = 0;
    while (i < version.size()) {
        const unsigned char ch = static_cast<unsigned char>(version[i]);
        if (std::isdigit(ch)) {
            unsigned long long n = 0;
            while (i < version.size() && std::isdigit(static_cast<unsigned char>(version[i])))
                n = n * 10 + static_cast<unsigned>(version[i++] - '0');
            parts.emplace_back(n);
        } else if (std::isalpha(ch)) {
            const size_t start = i;
            while (i < version.size() && std::isalpha(static_cast<unsigned char>(version[i])))
                ++i;
            parts.emplace_back(rt::lcase(version.substr(start, i - start)));
        } else {
            ++i;  // separators only divide parts
        }
    }
    return parts;
}

}  // namespace

bool isNewerVersion(const std::string& latest, const std::string& current) {
    const std::vector<VersionPart> a = versionParts(latest);
    const std::vector<VersionPart> b = versionParts(current);
    for (size_t k = 0; k < a.size() && k < b.size(); ++k) {
        if (a[k].index() != b[k].index()) return a[k].index() == 0;  // a number outranks a letter
        if (a[k] != b[k]) return a[k] > b[k];
    }
    return a.size() > b.size();
}

std::string updateOfferMessage(const std::string& current, const std::string& latest) {
    return "There is a new update of this software available.\r\rCurrent Version: " + current +
           "\r\rNew Version: " + latest + "\r\rWould you like to open its download page now ?";
}

std::string updatePageAddress() {
    std::string site = sys::getSetting("KVLR6", "Defaults", "UpdateSite");
    if (site.empty()) site = kDefaultUpdateSite;
    return site + "/final/";
}

void OfferUpdate() {
    ShellState& sh = shell();
    if (sh.SiteOptions.find('A') == std::string::npos || sh.LatestVersion == sh.ProgramVersion ||
        rt::trim(sh.LatestVersion).empty() || !isNewerVersion(sh.LatestVersion, sh.ProgramVersion))
        return;
    rt::ResumeNext step;
    bool yes = sh.UpdateState == -1;
    if (!yes)
        step([&] {
            yes = forms::msgBox(updateOfferMessage(sh.ProgramVersion, sh.LatestVersion), forms::vbYesNo,
                                kUpdateOfferTitle) == forms::vbYes;
        });
    if (!yes) return;
    step([] {
        if (!sys::openUrl(updatePageAddress())) forms::msgBox(kUpdateMissingText, forms::vbOKOnly);
    });
    step([] { forms::screen().setMousePointer(0); });
}
