// Process set-up, message loop and the error box.
#include "framework/window/Application.h"
#include "framework/window/Form.h"
#include "framework/platform/Guard.h"

TApplication::TApplication() {
    // A hall display must stay lit: no monitor power-off or idle sleep while the program runs.
    SetThreadExecutionState(ES_CONTINUOUS | ES_DISPLAY_REQUIRED | ES_SYSTEM_REQUIRED);

    // What fails where Windows calls into the program ends in the application's error box.
    InstallFailureReport(ShowException);
}

TApplication::~TApplication() {
    DestroyMainForm();
    SetThreadExecutionState(ES_CONTINUOUS);
}

void TApplication::SetMainForm(TForm* form) {
    FMainForm = form;
    form->SetMainForm(true);
}

bool HandleTabKey(const MSG& msg) {
    if (msg.message != WM_KEYDOWN || msg.wParam != VK_TAB) return false;
    HWND root = GetAncestor(msg.hwnd, GA_ROOT);
    if (!root || root == msg.hwnd) return false;
    HWND next = GetNextDlgTabItem(root, GetFocus(), GetKeyState(VK_SHIFT) < 0);
    if (!next) return true;
    SetFocus(next);
    // Focus alone leaves an edit's caret where it was; entered from the keyboard it selects its whole text,
    // so that typing replaces it, as in every dialog. A new selection is no change of the text.
    if (SendMessageA(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageA(next, EM_SETSEL, 0, -1);
    return true;
}

void TApplication::Run() {
    if (!FMainForm) return;
    STARTUPINFOA si = {sizeof(si)};
    GetStartupInfoA(&si);
    int show = (si.dwFlags & STARTF_USESHOWWINDOW) ? si.wShowWindow : SW_SHOWNORMAL;
    if (show == SW_SHOWMINIMIZED || show == SW_MINIMIZE || show == SW_SHOWMINNOACTIVE)
        FMainForm->ShowWithCommand(SW_SHOWMINIMIZED);
    else if (show == SW_SHOWMAXIMIZED)
        FMainForm->ShowWithCommand(SW_SHOWMAXIMIZED);
    else
        FMainForm->Show();
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (HandleTabKey(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

bool HandleWaitingMessages(const std::function<void(const MSG& msg)>& seen) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        if (seen) seen(msg);
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return true;
}

void TApplication::DestroyMainForm() {
    if (!FMainForm) return;
    TForm* form = FMainForm;
    FMainForm = nullptr;
    form->Free();
}

std::string TitleFromModulePath(const std::string& path) {
    size_t slash = path.find_last_of("\\/");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    name = name.substr(0, name.find('.'));
    // Every letter after the first in lower case (the system's ANSI case mapping); the first stays as it is.
    if (name.size() > 1) CharLowerBuffA(name.data() + 1, static_cast<DWORD>(name.size() - 1));
    return name;
}

std::string TApplication::Title() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return TitleFromModulePath(path);
}

std::string ErrorBoxText(const std::string& message) {
    if (!message.empty() && message.back() == '.') return message;
    return message + ".";
}

void TApplication::ShowException(const std::exception& e) {
    MessageBoxA(nullptr, ErrorBoxText(e.what()).c_str(), Title().c_str(), MB_OK | MB_ICONSTOP | MB_TASKMODAL);
}
