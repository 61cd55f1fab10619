#include "shell/frmprefs_video_controls.h"

// The video folder across the top; the clip timer and the network stream side by side; the live
// output frame across the page under them. Fields that only some output targets use start hidden
// (the target's choice shows them); the hidden boxes that lie directly on the page sit where the
// account fields of the live output frame leave room.
forms::DesignTable prefsVideoDesign() {
    using namespace prefs_design;
    const std::pair<std::string_view, std::string_view> hidden = {"Visible", "False"};
    return {
        {"SSTab1", -1, forms::Keep, forms::Keep, forms::Keep, forms::Keep, "", {{"Tab", "4"}}},
        {"lblLiveSettings", 9, 120, 930, 1200, LineHeight, "SSTab1"},
        {"txtLiveSettings", 12, 1380, 900, 5880, BoxHeight, "SSTab1"},

        {"fraClipTimer",
         -1,
         120,
         1320,
         3480,
         1800,
         "SSTab1",
         {{"Caption", "Camera and Streaming Video Clip Timer"}}},
        {"lblLiveSettings", 6, 120, 300, 2700, LineHeight, "fraClipTimer"},
        {"txtLiveSettings", 6, 2880, 270, 495, BoxHeight, "fraClipTimer"},
        {"lblCaption",
         20,
         120,
         630,
         2700,
         450,
         "fraClipTimer",
         {{"Caption", "Stream start delay (Camera start-timer start) (-X)"}, {"WordWrap", "True"}}},
        {"txtLiveSettings", 33, 2880, 690, 495, BoxHeight, "fraClipTimer"},
        {"chkLiveSettings", 70, 120, 1170, 3240, LineHeight, "fraClipTimer"},
        {"chkLiveSettings", 45, 120, 1455, 3240, LineHeight, "fraClipTimer"},

        {"fraStreaming", -1, 3720, 1320, 3540, 2040, "SSTab1", {{"Caption", "Streaming Video"}}},
        {"lblCaption", 21, 120, 270, 3300, LineHeight, "fraStreaming", {{"Caption", "Network Stream URL"}}},
        {"lblPartnerLink", -1, 120, 525, 3300, LineHeight, "fraStreaming", {{"Caption", "Enter URL here.."}}},
        {"cmdClearPlay", 0, 120, 840, 780, ButtonHeight, "fraStreaming", {{"Caption", "Clear"}}},
        {"cmdClearPlay", 1, 960, 840, 1500, ButtonHeight, "fraStreaming", {{"Caption", "+ Add Video URL"}}},
        {"cmdPlay", -1, 2520, 840, 600, ButtonHeight, "fraStreaming", {{"Caption", "Play"}}},
        {"cmdYouTube", -1, 3180, 840, 300, ButtonHeight, "fraStreaming", {{"Caption", ""}, {"Style", "1"}}},
        {"lblLiveSettings", 12, 120, 1320, 2100, LineHeight, "fraStreaming"},
        {"txtLiveSettings", 14, 2280, 1290, 495, BoxHeight, "fraStreaming"},
        {"cmdSync", -1, 2835, 1275, 600, 315, "fraStreaming", {{"Caption", "Sync"}}},
        {"lblLiveSettings", 11, 120, 1680, 2100, LineHeight, "fraStreaming"},
        {"txtLiveSettings", 15, 2280, 1650, 1155, BoxHeight, "fraStreaming"},

        // The live output frame: the target with its switch and update speed on top; the path or
        // password label (two lines, ending beside the password box), then the target's
        // instruction (up to three lines) across the frame; the switches; the output folder.
        {"Frame2", -1, 120, 3480, 7140, 2850, "SSTab1", {{"Caption", "Live Output"}}},
        {"lblCaption", 22, 120, 330, 840, LineHeight, "Frame2", {{"Caption", "Site/Type:"}}},
        {"cmbPartners", -1, 1020, 300, 2100, 315, "Frame2", {{"Text", "Vornel API"}}},
        {"chkLiveSettings", 47, 3240, 330, 1440, LineHeight, "Frame2", {{"ForeColor", "0"}}},
        {"Label12", -1, 4740, 330, 1800, LineHeight, "Frame2", {{"Caption", "Update speed (events)"}}},
        {"txtLiveSettings", 24, 6600, 300, 420, BoxHeight, "Frame2"},
        {"lblPassword",
         0,
         120,
         690,
         4380,
         450,
         "Frame2",
         {{"Caption", "Password:"}, {"Alignment", "1"}, {"WordWrap", "True"}}},
        {"txtLiveSettings", 21, 4560, 690, 1560, BoxHeight, "Frame2", {{"PasswordChar", "*"}}},
        {"lblPassword", 2, 4560, 1035, 1020, LineHeight, "Frame2", {{"Caption", "leaguecode:"}}},
        {"lblPassword",
         1,
         120,
         1170,
         6900,
         600,
         "Frame2",
         {{"Caption", "Webcasting Instructions:"}, {"WordWrap", "True"}, hidden}},
        {"chkLiveSettings", 74, 120, 1800, 1980, LineHeight, "Frame2"},
        {"chkLiveSettings", 75, 2160, 1800, 2880, LineHeight, "Frame2"},
        {"chkLiveSettings", 77, 5160, 1800, 900, LineHeight, "Frame2"},
        {"chkLiveSettings", 66, 120, 2085, 2100, LineHeight, "Frame2"},
        {"chkLiveSettings", 68, 2280, 2085, 1980, LineHeight, "Frame2", {hidden}},
        {"chkLiveSettings", 76, 4320, 2085, 1000, LineHeight, "Frame2", {hidden}},
        {"txtLiveSettings", 26, 120, 2430, 4440, BoxHeight, "Frame2"},
        {"cmdOpen", -1, 4620, 2400, 900, ButtonHeight, "Frame2", {{"Caption", "Browse"}, hidden}},
        {"cmbPhotoFormat", 0, 5580, 2400, 660, 315, "Frame2", {{"Text", "jpg"}, hidden}},
        {"cmbPhotoFormat", 1, 6300, 2400, 660, 315, "Frame2", {{"Text", "jpg"}, hidden}},

        // Hidden from the start: the user name and third account field beside "leaguecode:",
        // the chosen target's index, two buttons of no use and the switch "Do Not Use".
        {"txtLiveSettings", 22, 4680, 4560, 1560, BoxHeight, "SSTab1", {hidden}},
        {"txtLiveSettings", 23, 4680, 4920, 1560, BoxHeight, "SSTab1", {hidden}},
        {"txtLiveSettings", 25, 6360, 4560, 600, BoxHeight, "SSTab1", {hidden}},
        {"Command1",
         0,
         120,
         6120,
         1800,
         ButtonHeight,
         "SSTab1",
         {{"Caption", " Not Used  WiFi Host"}, hidden}},
        {"Command1", 1, 1980, 6120, 1800, ButtonHeight, "SSTab1", {{"Caption", "Not used Webcast"}, hidden}},
        {"chkLiveSettings", 1, 3840, 6120, 1500, LineHeight, "SSTab1", {hidden}},
    };
}
