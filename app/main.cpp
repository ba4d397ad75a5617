// Program entry: the application object, the control panel as main form, the message loop, the end.
#include "app/uMain.h"
#include "framework/Application.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    TApplication application;
    application.CreateForm(frmMain);
    application.Run();
    application.DestroyMainForm();
    return 0;
}
