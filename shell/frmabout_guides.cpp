// The user's guides: guide files open in the desktop's document viewer, web guides in the
// browser; a guide file that is missing falls back to the support page.
#include "platform/files/names.h"
#include "platform/files/paths.h"
#include "platform/rt/error.h"
#include "platform/sys/launcher.h"
#include "platform/sys/settings_store.h"
#include "shell/frmabout.h"

namespace {

constexpr const char* kGuideFiles[] = {"c:\\ridazi\\livegame.pdf", "c:\\ridazi\\LiveQuickStart.pdf",
                                       "c:\\ridazi\\Playbook.pdf", "c:\\ridazi\\Novarel.pdf",
                                       "c:\\ridazi\\Manual.pdf"};

// The maker's support site and the PDF reader's download page are settings with these defaults.
std::string supportSite() {
    return sys::getSetting("KVLR6", "Sites", "SupportSite", "https://www.zarvostats.com");
}
std::string readerDownloadPage() {
    return sys::getSetting("KVLR6", "Sites", "ReaderDownload", "https://get.adobe.com/reader/");
}

}  // namespace

std::string guideAddress(int index) {
    if (index == 5) return supportSite() + "/support/varovarezu11_videos.html";
    if (index == 6) return readerDownloadPage();
    if (index == 7) return supportSite() + "/support/brisktally.html#loaded";
    return supportSite() + "/support/varovarezu11_videos.html#loaded";
}

std::string guideFile(int index) {
    if (index < 0 || index > 4) return "";
    return files::mapPath(kGuideFiles[index]);
}

void FrmAbout::openGuide(int index) {
    if (index >= 5) {
        sys::openUrl(guideAddress(index));
        return;
    }
    rt::ResumeNext step;
    const std::string file = guideFile(index);
    // The document viewer gets the file as one argument, so its name can never become an option.
    if (files::exists(file) && step([&] { sys::run("xdg-open", {files::resolve(file)}); })) return;
    sys::openUrl(guideAddress(index));
}
