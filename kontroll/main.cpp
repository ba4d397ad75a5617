// Entry of the field check: the DPI awareness the program has, the report window, the loop, the verdict.
#include "framework/window/Application.h"
#include "framework/window/Dpi.h"
#include "uKontroll.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    // First thing, as in the program: the check must see the monitors and scales that the program sees.
    EnableDpiAwareness();
    TApplication application;
    TfrmKontroll* form = nullptr;
    application.CreateForm(form);
    application.Run();
    const int exitCode = form->ExitCode();
    application.DestroyMainForm();
    return exitCode;
}
