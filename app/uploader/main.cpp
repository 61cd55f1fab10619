// Uploader: the Qt view of the forms model, with a first window until its own windows come.
#include "app/common/start_window.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/screen.h"
#include "platform/qtview/gui_session.h"

int main(int argc, char** argv) {
    qtview::GuiSession session(argc, argv);
    forms::app().title = "Uploader";
    forms::app().exeName = "uploader";
    forms::FormRef<app::FrmStart> frmStart;
    frmStart->setText("Uploader", "Uploader: waiting for the live file.");
    frmStart->show();
    return session.run();
}
