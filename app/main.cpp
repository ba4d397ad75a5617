// Program entry: one copy per session, the application object, the control panel as main form, the loop, the
// end.
#include "app/OneProgram.h"
#include "app/uMain.h"
#include "framework/window/Application.h"
#include "framework/window/Dpi.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    // Before any window: the display then gets its monitor's own pixels, whatever scale the others run at.
    EnableDpiAwareness();
    // Before anything else is made or read: a second start must leave no display, icon, hot key or settings.
    TOneProgram oneProgram;
    if (!oneProgram.ClaimOrHandOver()) return 0;
    TApplication application;
    // A second start asks for what the tray's "Visa kontrollpanel" does, queued behind whatever runs; once
    // "Avsluta" has been given it is refused, and that start runs when this copy has ended.
    const auto listen = [&oneProgram] {
        oneProgram.Listen([] { frmMain->Visakontrollpanel1Click(nullptr); }, [] { return !AllowClose; });
    };
    // The listening window is made during the first flash, whose 400 ms hold up the panel anyway.
    application.CreateForm(frmMain, [&listen](TfrmMain& form) { form.DuringFirstFlash = listen; });
    // A start-up that stopped before the end of its flash listens from here.
    if (!oneProgram.Listening()) listen();
    application.Run();
    oneProgram.StopListening();
    application.DestroyMainForm();
    return 0;
}
