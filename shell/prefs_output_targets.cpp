// The live output target: choosing an entry of cmbPartners rearranges the live output frame for
// it, puts its defaults into the update speed and the output folder and records its position.
// Nothing is published and the live output switch keeps its value.
#include "game/frmgames.h"
#include "platform/rt/numbers.h"
#include "platform/rt/text.h"
#include "platform/sys/settings_store.h"
#include "shell/frmprefs.h"
#include "video/video_launcher.h"

#include <initializer_list>
#include <string>

namespace {

constexpr int MainSwitch = 47, Metrics = 66, Photos = 68, PlayByPlay = 74, SubEvents = 75, TwoFiles = 76,
              Shots = 77;
constexpr int Password = 21, LeagueCode = 22, UserName = 23, UpdateSpeed = 24, TargetPosition = 25,
              OutputFolder = 26;
constexpr int PathLabel = 0, Instruction = 1, LeagueCodeLabel = 2;

constexpr const char* DefaultFolder = "C:\\RIDAZI\\";
constexpr const char* SpeedHint =
    "Setting updates = 0 will upload after each event, 1 after assists or rebounds.";
constexpr const char* UploadSpeedHint = "Setting updates to > 0 will upload file to webcasting site as well";
constexpr const char* MetricsCaption = "XML includes Metrics";

// StatBroadcast's set-up guide for this program, on their site (a setting, for other hosts).
std::string statBroadcastGuide() {
    return sys::getSetting("KVLR6", "Sites", "StatBroadcastSite", "https://www.statbroadcast.com") +
           "/support/pdf/SetupGuideZarvoStats-2018-19.pdf";
}

bool startsWithHttp(const std::string& text) { return rt::lcase(rt::left(text, 4)) == "http"; }

void show(std::initializer_list<forms::Control*> controls, bool visible = true) {
    for (forms::Control* c : controls)
        c->setVisible(visible);
}

void hide(std::initializer_list<forms::Control*> controls) { show(controls, false); }

class TargetFrame {
public:
    explicit TargetFrame(FrmPrefs& p) : p_(p) {}

    void commonFirst() {
        hide({&label(PathLabel), &label(Instruction), &label(LeagueCodeLabel), &box(Password),
              &box(LeagueCode), &box(UserName), &p_.Command1[1]});
        show({&p_.Label12, &box(UpdateSpeed)});
        hide({&box(OutputFolder), &p_.cmdOpen, &check(Photos), &check(Metrics), &p_.cmbPhotoFormat[0],
              &p_.cmbPhotoFormat[1]});
        box(UpdateSpeed).setToolTipText(SpeedHint);
        label(Instruction).setToolTipText("");
        hide({&check(PlayByPlay), &check(SubEvents), &check(TwoFiles), &check(Shots)});
        // The scorer's own speed, for the targets that go back to it after one that forced 0.
        if (rt::val(box(UpdateSpeed).text()) > 0) box(UpdateSpeed).setTag(box(UpdateSpeed).text());
    }

    void statBroadcast() {
        show({&box(Password)});
        pathLabel("Password");
        showCheck(Metrics, MetricsCaption);
        setSpeed("0");
        check(MainSwitch).setCaption("Broadcast On");
        instruction("Use [Local File XML] for StatBroadcast's FTP Uploader. This option is for high schools");
    }

    void localXml() {
        show({&box(OutputFolder), &check(PlayByPlay), &check(SubEvents)});
        showCheck(TwoFiles, "League Code");
        defaultFolder();
        show({&p_.cmdOpen});
        pathLabel("Save Path to copy XML");
        showCheck(Metrics, MetricsCaption);
        setSpeed("0");
        check(MainSwitch).setCaption("XML On");
        instruction("Use with StatBroadcast's FTP Uploader. Set broadcaster path to " +
                    box(OutputFolder).text() + "zarvostats.xml.\r[Click for instructions]");
        label(Instruction).setToolTipText(statBroadcastGuide());
    }

    void localHtml() {
        show({&box(OutputFolder), &p_.cmdOpen});
        pathLabel("Save Path to copy HTML");
        restoreSpeed();
        check(MainSwitch).setCaption("Turn HTML On");
        instruction(
            "Webcast locally without Internet by setting path to a shared drive or folder on your network");
    }

    void zarvoDrive() {
        showCheck(Metrics, MetricsCaption);
        restoreSpeed();
        check(MainSwitch).setCaption("Turn XML On");
        instruction("Use this option to broadcast XML data to your ZarvoDrive site");
    }

    void sportzcast() {
        show({&p_.cmdOpen, &box(OutputFolder)});
        pathLabel("Save Path to copy file");
        hide({&check(Metrics)});
        setSpeed("0");
        check(MainSwitch).setCaption("Sportzcast On");
    }

    void scorebar() { check(MainSwitch).setCaption("Scorebar On"); }

    void vornel(const std::string& target) {
        showCheck(TwoFiles, "2 Files");
        show({&check(Shots), &box(OutputFolder)});
        if (target == "Vornel/XML")
            defaultFolder();
        else if (rt::trim(box(OutputFolder).text()) == DefaultFolder)
            box(OutputFolder).setText("");
        show({&p_.cmdOpen});
        pathLabel("Optional:   save path if you want to save the json file on your computer as well");
        showCheck(Metrics, "Show Team Icons");
        show({&p_.cmbPhotoFormat[0], &p_.cmbPhotoFormat[1]});
        restoreSpeed();
        check(MainSwitch).setCaption("Vornel On");
        show({&check(PlayByPlay), &check(SubEvents)});
        instruction(
            "Set URL Path to Video Stream (http://) under Streaming Video Settings if you want to stream "
            "video with "
            "the webcast.");
        show({&check(Photos), &p_.lblPartnerLink});
        p_.fraStreaming.setEnabled(true);
        streamingLink();
        if (target == "Vornel API") {
            if (rt::val(box(UpdateSpeed).text()) == 0) setSpeed("1");
            check(TwoFiles).setValue(forms::vbUnchecked);
            return;
        }
        check(TwoFiles).setValue(forms::vbUnchecked);
        check(MainSwitch).setCaption("Vornel On");
        show({&p_.cmdOpen, &box(OutputFolder)});
        defaultFolder();
        pathLabel("Save Path: to copy JSON");
        setSpeed("1");
        box(UpdateSpeed).setToolTipText(UploadSpeedHint);
    }

    void commonLast() {
        label(PathLabel).setToolTipText(label(PathLabel).caption());
        box(TargetPosition).setText(rt::str(p_.cmbPartners.listIndex()));
    }

private:
    forms::CheckBox& check(int i) { return p_.chkLiveSettings[i]; }
    forms::TextBox& box(int i) { return p_.txtLiveSettings[i]; }
    forms::Label& label(int i) { return p_.lblPassword[i]; }

    void showCheck(int i, const std::string& caption) {
        check(i).setCaption(caption);
        check(i).setVisible(true);
    }
    void pathLabel(const std::string& caption) {
        label(PathLabel).setCaption(caption);
        label(PathLabel).setVisible(true);
    }
    void instruction(const std::string& text) {
        label(Instruction).setCaption(text);
        label(Instruction).setVisible(true);
    }
    void setSpeed(const std::string& speed) { box(UpdateSpeed).setText(speed); }
    void restoreSpeed() { setSpeed(rt::trim(rt::str(rt::val(box(UpdateSpeed).tag())))); }
    void defaultFolder() {
        if (rt::trim(box(OutputFolder).text()).empty()) box(OutputFolder).setText(DefaultFolder);
    }

    // The link label names the game's stream; a placeholder stands in while it has none.
    void streamingLink() {
        const std::string stream = frmGames->txtNew[1].text();
        if (startsWithHttp(p_.lblPartnerLink.caption()) && rt::len(stream) < 9)
            p_.lblPartnerLink.setCaption(NoStreamLink);
        else if (startsWithHttp(stream))
            p_.lblPartnerLink.setCaption(stream);
        if (startsWithHttp(stream)) label(Instruction).setToolTipText(stream);
    }

    FrmPrefs& p_;
};

}  // namespace

void FrmPrefs::cmbPartners_Click() {
    TargetFrame frame(*this);
    frame.commonFirst();
    const std::string target = cmbPartners.text();
    if (target == "StatBroadcast" || target == "StatBroadcast LIVE")
        frame.statBroadcast();
    else if (target == "Local File XML" || target == "HTML/XML" || target == "Local File XML (org)")
        frame.localXml();
    else if (target == "Local File HTML")
        frame.localHtml();
    else if (target == "ZarvoDrive XML")
        frame.zarvoDrive();
    else if (target == "Sportzcast")
        frame.sportzcast();
    else if (target == "Scorebar Update")
        frame.scorebar();
    else if (target == "Vornel LIVE" || target == "Vornel API" || target == "Vornel/Scorebar" ||
             target == "Vornel/XML")
        frame.vornel(target);
    frame.commonLast();
}
