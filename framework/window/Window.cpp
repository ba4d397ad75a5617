// Binding windows of our classes to their owners, and standing in other windows' procedures.
#include "framework/window/Window.h"
#include "framework/platform/Guard.h"

namespace {
// Where a swapped window keeps the swap that stands in its procedure.
constexpr const char* kSwapProp = "Kvintra.SwappedProc";

bool OfThisProcess(HWND wnd) {
    DWORD pid = 0;
    return wnd && GetWindowThreadProcessId(wnd, &pid) && pid == GetCurrentProcessId();
}

// A failure posted from another thread just before the window went is still shown, and its memory freed.
void ShowPendingFailures(HWND wnd) {
    MSG m;
    while (PeekMessageA(&m, wnd, kFailureMessage, kFailureMessage, PM_REMOVE))
        GuardedCall([&] { RethrowPostedFailure(m.lParam); });
}
} // namespace

LRESULT TWindowMessage::PassOn() const {
    if (Next) return CallWindowProcA(Next, Wnd, Msg, WParam, LParam);
    return DefWindowProcA(Wnd, Msg, WParam, LParam);
}

// ---- TBoundWindow

TBoundWindow::~TBoundWindow() {
    if (HWND wnd = FWindow.Get()) SetWindowLongPtrA(wnd, GWLP_USERDATA, 0);
}

void TBoundWindow::Register(const TWindowClass& cls) {
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSEXA existing = {sizeof(existing)};
    if (GetClassInfoExA(instance, cls.Name, &existing)) {
        // A class of that name with another procedure would never reach an owner.
        if (existing.lpfnWndProc != Proc) throw Exception("Error registering window class");
        return;
    }
    WNDCLASSEXA wc = {sizeof(wc)};
    wc.style = cls.Style;
    wc.lpfnWndProc = Proc;
    wc.hInstance = instance;
    wc.hCursor = cls.Cursor ? LoadCursorA(nullptr, cls.Cursor) : nullptr;
    wc.lpszClassName = cls.Name;
    if (!RegisterClassExA(&wc)) throw Exception("Error registering window class");
}

HWND TBoundWindow::Create(const TWindowClass& cls, const TWindowSpec& spec) {
    if (FWindow) throw Exception("Window created twice");
    Register(cls);
    HWND wnd = CreateWindowExA(spec.ExStyle, cls.Name, spec.Text, spec.Style, spec.Left, spec.Top, spec.Width,
                               spec.Height, spec.Parent, nullptr, GetModuleHandleA(nullptr), this);
    if (!wnd) throw Exception("Error creating window");
    return wnd;
}

TBoundWindow* TBoundWindow::OwnerOf(HWND wnd) {
    return reinterpret_cast<TBoundWindow*>(GetWindowLongPtrA(wnd, GWLP_USERDATA));
}

LRESULT CALLBACK TBoundWindow::Proc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE) {
        // Null when the window was made without an owner: it then stays unbound.
        auto* made = static_cast<TBoundWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        if (made) {
            made->FWindow.Reset(wnd);
            SetWindowLongPtrA(wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(made));
        }
    }
    TBoundWindow* owner = OwnerOf(wnd);
    if (!owner) return DefWindowProcA(wnd, msg, wParam, lParam);
    TWindowTarget& target = owner->FTarget;
    const LRESULT result = GuardedCall(LRESULT(0), [&] {
        if (msg == kFailureMessage) RethrowPostedFailure(lParam);
        return target.WindowMessage({wnd, msg, wParam, lParam, nullptr});
    });
    if (msg == WM_NCDESTROY) Unbind(wnd);
    return result;
}

void TBoundWindow::Unbind(HWND wnd) {
    ShowPendingFailures(wnd);
    // Looked up again: the owner may have let the window go while it handled the message.
    if (TBoundWindow* owner = OwnerOf(wnd)) owner->FWindow.Release();
    SetWindowLongPtrA(wnd, GWLP_USERDATA, 0);
}

// ---- TSwappedProc

TSwappedProc* TSwappedProc::SwapOf(HWND wnd) {
    return static_cast<TSwappedProc*>(GetPropA(wnd, kSwapProp));
}

void TSwappedProc::Swap(HWND wnd) {
    if (FWindow || (wnd && SwapOf(wnd))) throw Exception("Window procedure swapped twice");
    const auto saved = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(wnd, GWLP_WNDPROC));
    if (!saved || !SetPropA(wnd, kSwapProp, this)) throw Exception("Error swapping window procedure");
    if (!SetWindowLongPtrA(wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Proc))) {
        RemovePropA(wnd, kSwapProp);
        throw Exception("Error swapping window procedure");
    }
    FWindow = wnd;
    FSaved = saved;
}

void TSwappedProc::Restore() {
    if (FWindow) {
        SetWindowLongPtrA(FWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FSaved));
        RemovePropA(FWindow, kSwapProp);
    }
    FWindow = nullptr;
    FSaved = nullptr;
}

LRESULT CALLBACK TSwappedProc::Proc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    TSwappedProc* swap = SwapOf(wnd);
    if (!swap) return DefWindowProcA(wnd, msg, wParam, lParam);
    // Taken first: the target may end the swap, and go itself, while it handles the message.
    const TWindowMessage m = {wnd, msg, wParam, lParam, swap->FSaved};
    TWindowTarget& target = swap->FTarget;
    const LRESULT result = GuardedCall(LRESULT(0), [&] { return target.WindowMessage(m); });
    if (msg == WM_NCDESTROY) {
        // The window's last message: its handle must not be used once it has gone. Looked up again, as the
        // target may have ended the swap.
        if (TSwappedProc* still = SwapOf(wnd)) {
            RemovePropA(wnd, kSwapProp);
            still->FWindow = nullptr;
            still->FSaved = nullptr;
        }
    }
    return result;
}

TWindowTarget* WindowTargetOf(HWND wnd) {
    if (!OfThisProcess(wnd)) return nullptr;
    if (reinterpret_cast<WNDPROC>(GetClassLongPtrA(wnd, GCLP_WNDPROC)) == TBoundWindow::Proc) {
        TBoundWindow* owner = TBoundWindow::OwnerOf(wnd);
        return owner ? &owner->FTarget : nullptr;
    }
    TSwappedProc* swap = TSwappedProc::SwapOf(wnd);
    return swap ? &swap->FTarget : nullptr;
}
