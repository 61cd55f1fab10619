// The live output target: what each of the fourteen entries of cmbPartners shows in the live
// output frame, the update speed and folder it leaves, and the streaming link of the Vornel
// targets.
#include "game/frmgames.h"
#include "platform/testkit/program_test.h"
#include "shell/frmprefs.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

constexpr const char* Targets[] = {
    "Vornel LIVE",   "Vornel API",      "Vornel/Scorebar",      "Vornel/XML",   "StatBroadcast LIVE",
    "StatBroadcast", "Local File XML",  "Local File XML (org)", "XML/Scorebar", "ZarvoDrive XML",
    "HTML/XML",      "Local File HTML", "Scorebar Update",      "Sportzcast"};

// The frame's controls that a target may show, by short name.
struct FrameControl {
    const char* key;
    const char* name;
    int index;
};
constexpr FrameControl Optional[] = {
    {"path", "lblPassword", 0},        {"note", "lblPassword", 1},       {"password", "txtLiveSettings", 21},
    {"folder", "txtLiveSettings", 26}, {"browse", "cmdOpen", -1},        {"metrics", "chkLiveSettings", 66},
    {"photos", "chkLiveSettings", 68}, {"format0", "cmbPhotoFormat", 0}, {"format1", "cmbPhotoFormat", 1},
    {"plays", "chkLiveSettings", 74},  {"subs", "chkLiveSettings", 75},  {"files", "chkLiveSettings", 76},
    {"shots", "chkLiveSettings", 77},
};
// Hidden and shown whatever the target.
constexpr FrameControl NeverShown[] = {
    {"", "lblPassword", 2}, {"", "txtLiveSettings", 22}, {"", "txtLiveSettings", 23}, {"", "Command1", 1}};
constexpr FrameControl AlwaysShown[] = {{"", "Label12", -1}, {"", "txtLiveSettings", 24}};

constexpr const char* Folder = "C:\\RIDAZI\\";
constexpr const char* VornelNote =
    "Set URL Path to Video Stream (http://) under Streaming Video Settings if you want to stream video with "
    "the "
    "webcast.";
constexpr const char* LocalXmlNote =
    "Use with StatBroadcast's FTP Uploader. Set broadcaster path to C:\\RIDAZI\\zarvostats.xml.\r[Click for "
    "instructions]";
constexpr const char* SpeedHint =
    "Setting updates = 0 will upload after each event, 1 after assists or rebounds.";
constexpr const char* UploadSpeedHint = "Setting updates to > 0 will upload file to webcasting site as well";

class OutputTargetTest : public testkit::ProgramTest {
protected:
    // The scorer picks an entry of "Site/Type:".
    void choose(const std::string& target) {
        frmPrefs->show();
        frmPrefs->SSTab1.setTab(VideoTab);
        forms::ComboBox& list = frmPrefs->cmbPartners;
        // The list as the settings load fills it, where no load has filled it yet.
        if (list.listCount() == 0)
            for (const char* t : Targets)
                list.addItem(t);
        for (int i = 0; i < list.listCount(); ++i)
            if (list.list(i) == target) {
                ASSERT_TRUE(list.userSelect(i)) << target;
            }
        ASSERT_EQ(list.text(), target);
    }

    static forms::Control& control(const FrameControl& c) { return frmPrefs->control(c.name, c.index); }
};

TEST_F(OutputTargetTest, EachTargetShowsItsControlsAndCaptions) {
    struct Row {
        const char* target;
        std::set<std::string> shown;
        const char* mainSwitch;  // chkLiveSettings(47)
        const char* path;        // lblPassword(0), when shown
        const char* note;        // lblPassword(1), when shown
        const char* metrics;     // chkLiveSettings(66), when shown
        const char* files;       // chkLiveSettings(76), when shown
        const char* speed;
        const char* folder;
        const char* speedHint;
    };
    const std::set<std::string> vornel = {"path",    "note",    "folder", "browse", "metrics", "photos",
                                          "format0", "format1", "plays",  "subs",   "files",   "shots"};
    const std::set<std::string> localXml = {"path",    "note",  "folder", "browse",
                                            "metrics", "plays", "subs",   "files"};
    const char* vornelPath = "Save Path: to copy JSON";
    const std::vector<Row> rows = {
        {"Vornel LIVE", vornel, "Vornel On", vornelPath, VornelNote, "Show Team Icons", "2 Files", "1",
         Folder, UploadSpeedHint},
        {"Vornel API", vornel, "Vornel On",
         "Optional:   save path if you want to save the json file on your computer as well", VornelNote,
         "Show Team Icons", "2 Files", "3", "", SpeedHint},
        {"Vornel/Scorebar", vornel, "Vornel On", vornelPath, VornelNote, "Show Team Icons", "2 Files", "1",
         Folder, UploadSpeedHint},
        {"Vornel/XML", vornel, "Vornel On", vornelPath, VornelNote, "Show Team Icons", "2 Files", "1", Folder,
         UploadSpeedHint},
        {"StatBroadcast LIVE",
         {"password", "path", "metrics", "note"},
         "Broadcast On",
         "Password",
         "Use [Local File XML] for StatBroadcast's FTP Uploader. This option is for high schools",
         "XML includes Metrics",
         "",
         "0",
         "",
         SpeedHint},
        {"StatBroadcast",
         {"password", "path", "metrics", "note"},
         "Broadcast On",
         "Password",
         "Use [Local File XML] for StatBroadcast's FTP Uploader. This option is for high schools",
         "XML includes Metrics",
         "",
         "0",
         "",
         SpeedHint},
        {"Local File XML", localXml, "XML On", "Save Path to copy XML", LocalXmlNote, "XML includes Metrics",
         "League Code", "0", Folder, SpeedHint},
        {"Local File XML (org)", localXml, "XML On", "Save Path to copy XML", LocalXmlNote,
         "XML includes Metrics", "League Code", "0", Folder, SpeedHint},
        {"XML/Scorebar", {}, "Live Output", "", "", "", "", "3", "", SpeedHint},
        {"ZarvoDrive XML",
         {"metrics", "note"},
         "Turn XML On",
         "",
         "Use this option to broadcast XML data to your ZarvoDrive site",
         "XML includes Metrics",
         "",
         "3",
         "",
         SpeedHint},
        {"HTML/XML", localXml, "XML On", "Save Path to copy XML", LocalXmlNote, "XML includes Metrics",
         "League Code", "0", Folder, SpeedHint},
        {"Local File HTML",
         {"folder", "browse", "path", "note"},
         "Turn HTML On",
         "Save Path to copy HTML",
         "Webcast locally without Internet by setting path to a shared drive or folder on your network",
         "",
         "",
         "3",
         "",
         SpeedHint},
        {"Scorebar Update", {}, "Scorebar On", "", "", "", "", "3", "", SpeedHint},
        {"Sportzcast",
         {"browse", "folder", "path"},
         "Sportzcast On",
         "Save Path to copy file",
         "",
         "",
         "",
         "0",
         "",
         SpeedHint},
    };
    for (std::size_t position = 0; position < rows.size(); ++position) {
        const Row& r = rows[position];
        SCOPED_TRACE(r.target);
        FrmPrefs& p = frmPrefs.get();
        // Every control of the frame in the state the target must change.
        for (const FrameControl& c : Optional)
            control(c).setVisible(r.shown.count(c.key) == 0);
        for (const FrameControl& c : NeverShown)
            control(c).setVisible(true);
        for (const FrameControl& c : AlwaysShown)
            control(c).setVisible(false);
        p.chkLiveSettings[47].setCaption("Live Output");
        p.txtLiveSettings[24].setText("3");
        p.txtLiveSettings[26].setText("");

        choose(r.target);

        for (const FrameControl& c : Optional)
            EXPECT_EQ(control(c).visible(), r.shown.count(c.key) == 1) << c.key;
        for (const FrameControl& c : NeverShown)
            EXPECT_FALSE(control(c).visible()) << c.name << c.index;
        for (const FrameControl& c : AlwaysShown)
            EXPECT_TRUE(control(c).visible()) << c.name << c.index;
        EXPECT_EQ(p.chkLiveSettings[47].caption(), r.mainSwitch);
        EXPECT_EQ(p.chkLiveSettings[47].value(), 0) << "the live output stays off";
        if (r.shown.count("path")) {
            EXPECT_EQ(p.lblPassword[0].caption(), r.path);
        }
        EXPECT_EQ(p.lblPassword[0].toolTipText(), p.lblPassword[0].caption());
        if (r.shown.count("note")) {
            EXPECT_EQ(p.lblPassword[1].caption(), r.note);
        }
        if (r.shown.count("metrics")) {
            EXPECT_EQ(p.chkLiveSettings[66].caption(), r.metrics);
        }
        if (r.shown.count("files")) {
            EXPECT_EQ(p.chkLiveSettings[76].caption(), r.files);
        }
        EXPECT_EQ(p.txtLiveSettings[24].text(), r.speed);
        EXPECT_EQ(p.txtLiveSettings[24].toolTipText(), r.speedHint);
        EXPECT_EQ(p.txtLiveSettings[26].text(), r.folder);
        EXPECT_EQ(p.txtLiveSettings[25].text(), " " + std::to_string(position));
        frmPrefs.unload();
    }
}

TEST_F(OutputTargetTest, LocalXmlInstructionLinksTheGuideAndKeepsTheFolderOfTheMoment) {
    frmPrefs->txtLiveSettings[26].setText("D:\\Share\\");
    choose("Local File XML");
    frmPrefs->txtLiveSettings[26].setText("E:\\Other\\");
    EXPECT_EQ(frmPrefs->lblPassword[1].caption(),
              "Use with StatBroadcast's FTP Uploader. Set broadcaster path to "
              "D:\\Share\\zarvostats.xml.\r[Click for "
              "instructions]");
    const std::string guide = frmPrefs->lblPassword[1].toolTipText();
    EXPECT_EQ(guide.rfind("https://", 0), 0u) << guide;
    EXPECT_NE(guide.find("/support/pdf/SetupGuideZarvoStats-2018-19"), std::string::npos) << guide;
}

TEST_F(OutputTargetTest, UpdateSpeedComesBackAfterATargetThatForcedZero) {
    frmPrefs->txtLiveSettings[24].setText("3");
    choose("StatBroadcast");
    EXPECT_EQ(frmPrefs->txtLiveSettings[24].text(), "0");
    choose("Vornel API");
    EXPECT_EQ(frmPrefs->txtLiveSettings[24].text(), "3");
    choose("Sportzcast");
    choose("Local File HTML");
    EXPECT_EQ(frmPrefs->txtLiveSettings[24].text(), "3");
}

TEST_F(OutputTargetTest, VornelApiNeverLeavesTheSpeedAtZero) {
    frmPrefs->txtLiveSettings[24].setTag("");
    frmPrefs->txtLiveSettings[24].setText("0");
    choose("Vornel API");
    EXPECT_EQ(frmPrefs->txtLiveSettings[24].text(), "1");
}

TEST_F(OutputTargetTest, VornelTargetsTreatTheDefaultFolderApart) {
    struct Case {
        const char* target;
        const char* before;
        const char* after;
    };
    for (const Case& c :
         {Case{"Vornel API", " C:\\RIDAZI\\ ", ""}, Case{"Vornel API", "D:\\Stats\\", "D:\\Stats\\"},
          Case{"Vornel API", "", ""}, Case{"Vornel LIVE", "C:\\RIDAZI\\", "C:\\RIDAZI\\"},
          Case{"Vornel/Scorebar", "", "C:\\RIDAZI\\"}, Case{"Vornel/XML", "  ", "C:\\RIDAZI\\"},
          Case{"Vornel LIVE", "D:\\Stats\\", "D:\\Stats\\"}}) {
        SCOPED_TRACE(std::string(c.target) + " from [" + c.before + "]");
        frmPrefs->txtLiveSettings[26].setText(c.before);
        choose(c.target);
        EXPECT_EQ(frmPrefs->txtLiveSettings[26].text(), c.after);
        frmPrefs.unload();
    }
}

TEST_F(OutputTargetTest, VornelTargetsShowTheGamesStream) {
    struct Case {
        const char* stream;
        const char* linkBefore;
        const char* linkAfter;
        const char* noteTip;
    };
    for (const Case& c : {Case{"http://", "HTTP://old.example/stream",
                               "http://  < click here to add streaming url >", "http://"},
                          Case{"HTTPS://video.example/live", "Enter URL here..", "HTTPS://video.example/live",
                               "HTTPS://video.example/live"},
                          Case{"HTTPS://video.example/live", "http://old.example/x",
                               "HTTPS://video.example/live", "HTTPS://video.example/live"},
                          Case{"", "Enter URL here..", "Enter URL here..", ""},
                          Case{"rtmp://video.example/live", "http://a", "http://a", ""}}) {
        SCOPED_TRACE(std::string(c.stream) + " / " + c.linkBefore);
        frmGames->txtNew[1].setText(c.stream);
        frmPrefs->lblPartnerLink.setCaption(c.linkBefore);
        frmPrefs->fraStreaming.setEnabled(false);
        choose("Vornel/XML");
        EXPECT_EQ(frmPrefs->lblPartnerLink.caption(), c.linkAfter);
        EXPECT_EQ(frmPrefs->lblPassword[1].toolTipText(), c.noteTip);
        EXPECT_TRUE(frmPrefs->lblPartnerLink.visible());
        EXPECT_TRUE(frmPrefs->fraStreaming.enabled());
        frmPrefs.unload();
    }
}

TEST_F(OutputTargetTest, XmlScorebarKeepsThePreviousSwitchCaption) {
    choose("Sportzcast");
    choose("XML/Scorebar");
    EXPECT_EQ(frmPrefs->chkLiveSettings[47].caption(), "Sportzcast On");
    EXPECT_FALSE(frmPrefs->txtLiveSettings[26].visible());
}

TEST_F(OutputTargetTest, VornelTargetsClearTwoFiles) {
    for (const char* target : {"Vornel LIVE", "Vornel API", "Vornel/Scorebar", "Vornel/XML"}) {
        frmPrefs->LoadingSettings = true;
        frmPrefs->chkLiveSettings[76].setValue(forms::vbChecked);
        frmPrefs->LoadingSettings = false;
        choose(target);
        EXPECT_EQ(frmPrefs->chkLiveSettings[76].value(), 0) << target;
        frmPrefs.unload();
    }
}

}  // namespace
