// The tray icon of the control panel: its tip as the notification area shows it, its menu and its mouse
// notices.
#include "app/PanelText.h"
#include "app/uMain.h"
#include "display/uBigshow.h"
#include "framework/platform/Handle.h"
#include "tests/support/PanelFixture.h"
#include "tools/winprobe/WindowsOf.h"
#include <commctrl.h>
#include <gtest/gtest.h>
#include <shellapi.h>
#include <algorithm>
#include <cwchar>
#include <string>

namespace {

// Window class names ignore case, hence the comparison. If the window has gone meanwhile, the
// zeroed buffer stays empty and matches none of the classes asked for.
bool IsOfClass(HWND wnd, const char* cls) {
    char name[64] = {};
    GetClassNameA(wnd, name, sizeof(name));
    return lstrcmpiA(name, cls) == 0;
}

std::vector<HWND> TopLevelWindowsOfClass(const char* cls) {
    std::vector<HWND> found;
    for (HWND wnd : TopLevelWindows())
        if (IsOfClass(wnd, cls)) found.push_back(wnd);
    return found;
}

// The icons the notification area shows. Without a desktop tray, Wine's shell keeps them as child windows of
// a small tray window, in the order they came, left to right; no other program of the test adds icons.
std::vector<HWND> ShownTrayIcons() {
    // Sibling windows are walked in Z order, which says nothing about their place on the screen.
    // The left edge is kept as the sort key so that the last entry is the rightmost icon, the one
    // added last.
    std::vector<std::pair<LONG, HWND>> icons;
    for (HWND tray : TopLevelWindowsOfClass("__winex11_standalone_tray"))
        for (HWND child = GetWindow(tray, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            if (IsOfClass(child, "__winex11_tray_icon")) {
                RECT r;
                GetWindowRect(child, &r);
                icons.push_back({r.left, child});
            }
    std::sort(icons.begin(), icons.end());
    std::vector<HWND> result;
    for (const auto& icon : icons)
        result.push_back(icon.second);
    return result;
}

// Memory in another process, for a control there to write into.
class RemoteBuffer : NonCopyable {
  public:
    // If the process cannot be opened, no memory is asked for and Address() is null, which the
    // user of the buffer must check before reading or writing.
    RemoteBuffer(DWORD pid, size_t size)
        : FProcess(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE |
                                   PROCESS_QUERY_LIMITED_INFORMATION,
                               FALSE, pid)),
          FAddress(FProcess ? VirtualAllocEx(FProcess.Get(), nullptr, size, MEM_COMMIT, PAGE_READWRITE)
                            : nullptr) {}
    // MEM_RELEASE requires a size of 0 and frees the whole region. A non-null address implies that
    // the process was opened.
    ~RemoteBuffer() {
        if (FAddress) VirtualFreeEx(FProcess.Get(), FAddress, 0, MEM_RELEASE);
    }
    // Valid in the other process, not in this one: use it for arithmetic and in messages, but
    // never dereference it here.
    char* Address() const { return static_cast<char*>(FAddress); }
    bool Write(size_t offset, const void* data, size_t size) const {
        return WriteProcessMemory(FProcess.Get(), Address() + offset, data, size, nullptr) != 0;
    }
    bool Read(size_t offset, void* data, size_t size) const {
        return ReadProcessMemory(FProcess.Get(), Address() + offset, data, size, nullptr) != 0;
    }
    // The shell's process may be 64-bit while this one is 32-bit: it reads structures in its own layout.
    bool Is64Bit() const {
        // A process that is not under WOW64 is 64-bit only if Windows itself is. That is known
        // when this process has 8-byte pointers or runs under WOW64 itself. On 32-bit Windows both
        // flags are FALSE and the answer is false.
        BOOL selfWow = FALSE, otherWow = FALSE;
        IsWow64Process(GetCurrentProcess(), &selfWow);
        IsWow64Process(FProcess.Get(), &otherWow);
        return (sizeof(void*) == 8 || selfWow) && !otherWow;
    }

  private:
    ScopedHandle FProcess; // declared first: the memory is freed while the process handle is still open
    void* FAddress;
};

// TTTOOLINFOW as a process of the given pointer width lays it out.
template <class Ptr> struct ToolInfoOf {
    // The fields must keep the order and types of the Windows structure, since the other process
    // reads these bytes directly. Ptr stands wherever the size depends on the process: 8 bytes in
    // a 64-bit one, 4 in a 32-bit one.
    UINT cbSize;
    UINT uFlags;
    Ptr hwnd;
    Ptr uId;
    RECT rect;
    Ptr hinst;
    Ptr lpszText;
    Ptr lParam;
    Ptr lpReserved;
};
// The layout for this process's own pointer width can be compared with the real structure; the
// 64-bit one is checked by its size, which is 4 + 4 + 2 * 8 + 16 + 4 * 8 = 72.
static_assert(sizeof(ToolInfoOf<UINT_PTR>) == sizeof(TTTOOLINFOW));
static_assert(sizeof(ToolInfoOf<UINT64>) == 72);

// Handles and addresses widen as Windows widens them: sign-extended.
template <class Ptr, class T> Ptr Widened(T value) {
    // The signed INT_PTR in between is what extends the sign: in a 32-bit process 0x80000000
    // becomes 0xFFFFFFFF80000000 for a 64-bit Ptr.
    return static_cast<Ptr>(reinterpret_cast<INT_PTR>(value));
}

template <class Ptr>
std::wstring RemoteToolText(HWND tooltip, HWND icon, const RemoteBuffer& remote, size_t chars) {
    // The size given is that of the chosen layout, not of this process's TTTOOLINFOW. The fields
    // not set below are zero.
    ToolInfoOf<Ptr> info = {sizeof(info)};
    // A tooltip finds a tool by window and id together; the icon's window serves as both here.
    info.hwnd = Widened<Ptr>(icon);
    info.uId = Widened<Ptr>(icon);
    // The text goes directly behind the structure, at an address that holds in the tooltip's
    // process.
    info.lpszText = Widened<Ptr>(remote.Address() + sizeof(info));
    // Written first so that a tooltip without a tool for this icon leaves an empty text to read
    // back.
    const WCHAR empty = 0;
    remote.Write(0, &info, sizeof(info));
    remote.Write(sizeof(info), &empty, sizeof(empty));
    // Windows does not carry the structure of this message across processes, so its address must
    // already belong to the receiver. That is why the remote buffer exists.
    SendMessageW(tooltip, TTM_GETTEXTW, chars, reinterpret_cast<LPARAM>(remote.Address()));
    std::wstring text(chars, L'\0');
    // One character fewer than the string holds is read, so its last zero remains and wcslen stops
    // within it even if the text fills the buffer.
    remote.Read(sizeof(info), text.data(), (chars - 1) * sizeof(WCHAR));
    text.resize(wcslen(text.c_str()));
    return text;
}

// The tip the notification area shows for an icon, read from the shell's tooltip for it.
std::string ShownTipOf(HWND icon) {
    constexpr size_t kChars = 1024;
    // Tooltips of any top-level window are tried, since nothing tells beforehand which one serves
    // the icon. An empty answer means going on to the next.
    for (HWND tooltip : TopLevelWindowsOfClass(TOOLTIPS_CLASSA)) {
        DWORD pid = 0;
        GetWindowThreadProcessId(tooltip, &pid);
        // Sized for the 64-bit layout, the larger one, because the buffer is needed before its
        // process can be asked for its width.
        RemoteBuffer remote(pid, sizeof(ToolInfoOf<UINT64>) + kChars * sizeof(WCHAR));
        // A process that does not let itself be opened is passed over instead of failing the test.
        if (!remote.Address()) continue;
        const std::wstring text = remote.Is64Bit() ? RemoteToolText<UINT64>(tooltip, icon, remote, kChars)
                                                   : RemoteToolText<UINT32>(tooltip, icon, remote, kChars);
        if (!text.empty()) {
            char ansi[kChars] = {};
            WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, ansi, sizeof(ansi), nullptr, nullptr);
            return ansi;
        }
    }
    // Also the result for an icon that has no tip, so the tests use it to check for an empty one.
    return "";
}

// The tip of the icon added last; "-" when there is none.
std::string LastShownTip() {
    // Relies on the left-to-right order of the icons. The "-" keeps a missing icon apart from one
    // with an empty tip.
    std::vector<HWND> icons = ShownTrayIcons();
    return icons.empty() ? "-" : ShownTipOf(icons.back());
}

struct MenuLine {
    std::string Text; // "-" for the separator
    bool Grayed = false;
    bool Default = false;
    // Comparing all fields lets a test check a whole menu as one vector, its order and number of
    // lines included.
    bool operator==(const MenuLine&) const = default;
};

// Found by GoogleTest through its name, so that a failed comparison prints readable lines such as
// {"Avsluta"} instead of raw bytes.
void PrintTo(const MenuLine& line, std::ostream* out) {
    *out << "{\"" << line.Text << "\"" << (line.Grayed ? " grayed" : "") << (line.Default ? " default" : "")
         << "}";
}

std::vector<MenuLine> ReadMenu(HWND popup) {
    // Asks the popup window for its menu handle, so the menu is read as it is open on the screen
    // and not through the panel's objects.
    HMENU menu = reinterpret_cast<HMENU>(SendMessageA(popup, MN_GETHMENU, 0, 0));
    std::vector<MenuLine> lines;
    // TRUE asks for the position, to compare with i below. Without a default item the result is
    // -1, which matches no line.
    const int defaultItem = static_cast<int>(GetMenuDefaultItem(menu, TRUE, 0));
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char text[256] = {};
        GetMenuStringA(menu, i, text, sizeof(text), MF_BYPOSITION);
        UINT state = GetMenuState(menu, i, MF_BYPOSITION);
        if (state & MF_SEPARATOR)
            lines.push_back({.Text = "-"});
        else
            lines.push_back({.Text = text, .Grayed = (state & MF_GRAYED) != 0, .Default = i == defaultItem});
    }
    return lines;
}

HWND OpenMenuWindow() {
    // "#32768" is the system's class for menu windows. Invisible ones are passed over, as such a
    // window does not mean an open menu.
    for (HWND wnd : TopLevelWindowsOfClass("#32768"))
        if (IsWindowVisible(wnd)) return wnd;
    return nullptr;
}

// Watches from a second thread for the menu the user-interface thread opens: reads it, runs an action while
// it is open, reads it again, then closes it with keys (Escape unless told otherwise).
class MenuWatcher {
  public:
    // The thread starts in the constructor, so a watcher must be created before the notice that
    // opens the menu. While the menu is open the user-interface thread is held in it, and the keys
    // that close it have to come from here.
    explicit MenuWatcher(std::function<void()> whileOpen = {}, std::vector<WPARAM> keys = {VK_ESCAPE})
        : FWhileOpen(std::move(whileOpen)), FKeys(std::move(keys)), FThread([this] { Run(); }) {}
    ~MenuWatcher() {
        // The flag goes first, otherwise the join would wait for ever. A round already begun is
        // finished before the thread ends.
        FStop = true;
        FThread.join();
    }
    int MenusSeen() const { return FSeen; }
    std::vector<MenuLine> AtOpening() const {
        // The lists are copied under the lock, because the watching thread may be replacing them.
        std::lock_guard<std::mutex> lock(FMutex);
        return FAtOpening;
    }
    std::vector<MenuLine> BeforeClosing() const {
        std::lock_guard<std::mutex> lock(FMutex);
        return FBeforeClosing;
    }

  private:
    void Run() {
        while (!FStop) {
            if (HWND popup = OpenMenuWindow()) {
                std::vector<MenuLine> first = ReadMenu(popup);
                // Runs on the watching thread. A message sent from it to the panel waits until the
                // user-interface thread has handled it inside the menu's loop, so the second
                // reading comes after the change.
                if (FWhileOpen) FWhileOpen();
                std::vector<MenuLine> second = ReadMenu(popup);
                {
                    // Lists and count are stored before any key is posted. When the menu closes
                    // and the opener goes on, the test can read them without waiting for this
                    // thread.
                    std::lock_guard<std::mutex> lock(FMutex);
                    FAtOpening = first;
                    FBeforeClosing = second;
                }
                ++FSeen;
                // Posted in order and not sent, so that the keys pass through the menu's own
                // message loop as typed ones do.
                for (WPARAM key : FKeys)
                    PostMessageA(popup, WM_KEYDOWN, key, 0);
                // Waits up to 300 * 10 ms, about three seconds, for the menu to disappear;
                // otherwise the next round would find it again and count it twice.
                for (int i = 0; i < 300 && IsWindowVisible(popup); ++i)
                    Sleep(10);
            }
            Sleep(10);
        }
    }
    std::function<void()> FWhileOpen;
    std::vector<WPARAM> FKeys;
    std::atomic<bool> FStop{false};
    std::atomic<int> FSeen{0};
    mutable std::mutex FMutex;
    std::vector<MenuLine> FAtOpening, FBeforeClosing;
    // Must stay the last member: members are initialized in order of declaration, and the thread
    // uses all the others as soon as it starts.
    std::thread FThread;
};

class TrayTest : public ControlPanelFixture {
  protected:
    // The notices the shell sends when the mouse acts on the icon.
    static void Notice(UINT mouseMsg) {
        // Sent, not posted, so the icon's handler has finished when this returns. For a right
        // click that includes the time the menu is open.
        SendMessageA(frmMain->RxTrayIcon1->Handle(), TRxTrayIcon::CallbackMessage, TRxTrayIcon::IconId,
                     mouseMsg);
    }
    static void SetPanelShown(bool shown) {
        // Pending messages are handled afterwards, so that the next notice meets a panel whose
        // window has settled.
        shown ? frmMain->Show() : frmMain->Hide();
        PumpPending();
    }
    // Both the form's own flag and the window's real state must say so.
    static bool PanelShown() { return frmMain->Visible() && IsWindowVisible(frmMain->Handle()); }
};

TEST(TrayTip, ShowsTheTextsOnThreeLinesCutAtTheBarAnd63Characters) {
    // Longer than the 63 characters a tip shows, so the number and the label are lost entirely.
    // With 55 letters, 55 + 2 + 6 = 63 lets the line break and "( 12 )" just fit.
    const std::string longHall(70, 'H');
    struct Case {
        std::string hall, number, label, shown;
    };
    // clang-format off
    const Case cases[] = {
        {.hall = "Vallbrinke Rackethall", .number = "12", .label = "Aktuellt kvintra",
         .shown = "Vallbrinke Rackethall\r\n( 12 )\r\nAktuellt kvintra"},
        {.hall = "Vallbrinke Rackethall", .number = "", .label = "Aktuellt kvintra",
         .shown = "Vallbrinke Rackethall\r\n(  )\r\nAktuellt kvintra"},
        {.hall = "Vallbrinke Rackethall", .number = "007", .label = "Aktuellt kvintra",
         .shown = "Vallbrinke Rackethall\r\n( 007 )\r\nAktuellt kvintra"},
        {.hall = longHall, .number = "12", .label = "Aktuellt kvintra", .shown = std::string(63, 'H')},
        {.hall = "Hall A|B", .number = "12", .label = "Aktuellt kvintra", .shown = "Hall A"},
        {.hall = "Hall", .number = "12", .label = "Bana 3 | 4", .shown = "Hall\r\n( 12 )\r\nBana 3 "},
        {.hall = std::string(55, 'H'), .number = "12", .label = "x",
         .shown = std::string(55, 'H').append("\r\n( 12 )")},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(TrayShownTip(TrayTipText(c.hall, c.number, c.label)), c.shown)
            << c.hall << " / " << c.number;
}

TEST(TrayIconAlone, IsAddedWithoutTipAtLoadFollowsEveryTipChangeAndGoesAtDestruction) {
    auto* owner = new TForm(nullptr);
    auto* icon = new TRxTrayIcon(owner);
    // Counts are compared with the one before, so icons already there do not disturb the test.
    const size_t before = ShownTrayIcons().size();
    // The load is completed here, and the icon becomes visible without a call of its own.
    owner->AfterConstruction();
    EXPECT_TRUE(icon->Active());
    EXPECT_EQ(ShownTrayIcons().size(), before + 1);
    EXPECT_EQ(LastShownTip(), "");
    icon->SetHint("one\r\ntwo");
    EXPECT_EQ(LastShownTip(), "one\r\ntwo");
    icon->SetHint("Hall|hidden part");
    EXPECT_EQ(LastShownTip(), "Hall");
    icon->SetHint("");
    EXPECT_EQ(LastShownTip(), "");
    // The icon is not freed separately: its owner destroys it, and the shell's icon must go with
    // it.
    owner->Free();
    EXPECT_EQ(ShownTrayIcons().size(), before);
}

TEST(TrayIconAlone, InactiveAtTheLoadItWaitsUntilMadeActiveAndGoesWhenMadeInactive) {
    auto* owner = new TForm(nullptr);
    auto* icon = new TRxTrayIcon(owner);
    // Comes before AfterConstruction, as the load would otherwise add the icon.
    icon->SetActive(false);
    const size_t before = ShownTrayIcons().size();
    owner->AfterConstruction();
    EXPECT_EQ(ShownTrayIcons().size(), before);
    // A tip set while there is no icon must be kept and shown once the icon is added.
    icon->SetHint("waited");
    icon->SetActive(true);
    EXPECT_EQ(ShownTrayIcons().size(), before + 1);
    EXPECT_EQ(LastShownTip(), "waited");
    icon->SetActive(false);
    EXPECT_EQ(ShownTrayIcons().size(), before);
    owner->Free();
    EXPECT_EQ(ShownTrayIcons().size(), before);
}

TEST(TrayIconOfThePanel, IsAddedAtStartUpWithTheFirstTipAndRemovedAtDestruction) {
    // Without saved settings the first tip is made of the default texts and the number 0.
    RemoveSettingsFile();
    const size_t before = ShownTrayIcons().size();
    frmMain = new TfrmMain(nullptr);
    // The constructor alone adds nothing; the icon comes with AfterConstruction.
    EXPECT_EQ(ShownTrayIcons().size(), before);
    frmMain->AfterConstruction();
    EXPECT_EQ(ShownTrayIcons().size(), before + 1);
    EXPECT_EQ(LastShownTip(), "Vallbrinke Rackethall\r\n( 0 )\r\nAktuellt kvintra");
    frmMain->Free();
    EXPECT_EQ(ShownTrayIcons().size(), before);
    RemoveSettingsFile();
}

TEST_F(TrayTest, EveryNumberChangeUpdatesTheShownTipAtOnce) {
    struct Case {
        // A null hall leaves the name as it is. The last name has 59 characters, so after the line
        // break just "( " fits: 59 + 2 + 2 = 63.
        const char *hall, *number, *shown;
    } cases[] = {
        {nullptr, "007", "Vallbrinke Rackethall\r\n( 007 )\r\nAktuellt kvintra"},
        {"Hall|Syd", "8", "Hall"},
        {"Vallbrinke Rackethall Norra med en mycket lång tilläggstext", "9",
         "Vallbrinke Rackethall Norra med en mycket lång tilläggstext\r\n( "},
    };
    for (const Case& c : cases) {
        if (c.hall) frmMain->edit1->SetText(c.hall);
        // Set after the hall, and different in each case, so a change of number always precedes
        // the check. No messages are pumped in between: the tip must be up to date when SetText
        // returns.
        frmMain->RxSpinEdit1->SetText(c.number);
        EXPECT_EQ(LastShownTip(), c.shown) << c.number;
    }
}

TEST_F(TrayTest, MenuCaptionsQuoteTheTextAtOpeningAndStayWhileOpen) {
    // Fetched here so that the watching thread needs just a window handle and does not touch the
    // form's objects.
    const HWND field = frmMain->RxSpinEdit1->Editor()->Handle();
    // "007" shows that the captions quote the text of the field and not its value as a number.
    for (const char* text : {"12", "007"}) {
        frmMain->RxSpinEdit1->SetText(text);
        SetPanelShown(true);
        const std::string n = text;
        // Changes the number to 13 while the menu is open; the second reading must still quote the
        // old text.
        MenuWatcher watcher([field] { SendMessageA(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("13")); });
        Notice(WM_RBUTTONDOWN);
        Notice(WM_RBUTTONUP);
        const std::vector<MenuLine> expected = {
            {.Text = "Visa kontrollpanel", .Default = true},
            {.Text = "Öka med 1 (nuvarande " + n + ")"},
            {.Text = "Minska med 1 (nuvarande " + n + ")"},
            {.Text = "Blinka kvintra"},
            {.Text = "Avsluta"},
            {.Text = "-"},
            {.Text = "Gå till kvintra.example"},
            {.Text = "(c) Kvintra, kvintra.example", .Grayed = true},
        };
        EXPECT_EQ(watcher.MenusSeen(), 1) << text;
        EXPECT_EQ(watcher.AtOpening(), expected) << text;
        EXPECT_EQ(watcher.BeforeClosing(), expected) << text;
        EXPECT_EQ(frmMain->RxSpinEdit1->Text(), "13") << "the field changed while the menu was open";
        EXPECT_TRUE(PanelShown()) << "a right click does not toggle the panel";
    }
}

TEST_F(TrayTest, MouseNoticesToggleShowOrOpenTheMenu) {
    struct Case {
        const char* name;
        bool shownBefore;
        std::vector<UINT> notices;
        bool shownAfter;
        int menus;
    };
    const std::vector<UINT> click = {WM_LBUTTONDOWN, WM_LBUTTONUP};
    // Windows reports a double-click as a full click followed by the second press. On a shown
    // panel the click hides it and the double-click shows it again; on a hidden one the click
    // shows it and it must stay shown.
    const std::vector<UINT> doubleClick = {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP};
    const std::vector<UINT> rightClick = {WM_RBUTTONDOWN, WM_RBUTTONUP};
    // clang-format off
    const Case cases[] = {
        {.name = "left click shows", .shownBefore = false, .notices = click, .shownAfter = true, .menus = 0},
        {.name = "left click hides", .shownBefore = true, .notices = click, .shownAfter = false, .menus = 0},
        {.name = "double-click on shown", .shownBefore = true, .notices = doubleClick, .shownAfter = true,
         .menus = 0},
        {.name = "double-click on hidden", .shownBefore = false, .notices = doubleClick, .shownAfter = true,
         .menus = 0},
        {.name = "right click on shown", .shownBefore = true, .notices = rightClick, .shownAfter = true,
         .menus = 1},
        {.name = "right click on hidden", .shownBefore = false, .notices = rightClick, .shownAfter = false,
         .menus = 1},
        {.name = "release without press", .shownBefore = false, .notices = {WM_LBUTTONUP, WM_RBUTTONUP},
         .shownAfter = false, .menus = 0},
        {.name = "middle button and moves", .shownBefore = false,
         .notices = {WM_MOUSEMOVE, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK}, .shownAfter = false,
         .menus = 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SetPanelShown(c.shownBefore);
        // A new watcher for each case starts its count at 0. It also runs where no menu is
        // expected, so one opened by mistake is closed and counted and does not hold up the test.
        MenuWatcher watcher;
        for (UINT notice : c.notices)
            Notice(notice);
        EXPECT_EQ(PanelShown(), c.shownAfter) << c.name;
        EXPECT_EQ(watcher.MenusSeen(), c.menus) << c.name;
    }
}

TEST_F(TrayTest, ShowChosenFromTheMenuLeavesThePanelInFront) {
    SetPanelShown(false);
    // Down selects the first line, the command that shows the panel, and Return runs it.
    MenuWatcher watcher({}, {VK_DOWN, VK_RETURN});
    Notice(WM_RBUTTONDOWN);
    Notice(WM_RBUTTONUP);
    EXPECT_EQ(watcher.MenusSeen(), 1);
    EXPECT_TRUE(PanelShown());
    // The tray's own window takes the foreground back when the menu closes, before the command runs.
    EXPECT_EQ(GetForegroundWindow(), frmMain->Handle());
}

TEST_F(TrayTest, ShowingFromTheTrayPlacesThePanelAndBringsItBackFromMinimized) {
    SetPanelShown(true);
    frmMain->Hide();
    // Moved while hidden, so the left edge of 10 expected below can come only from the placing
    // done on showing.
    frmMain->SetLeft(500);
    Notice(WM_LBUTTONDOWN);
    Notice(WM_LBUTTONUP);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(frmMain->Left(), 10) << "placed on the monitor without the display";
    EXPECT_EQ(GetForegroundWindow(), frmMain->Handle());

    ShowWindow(frmMain->Handle(), SW_MINIMIZE);
    // The menu command's handler is called directly: a minimized window still counts as visible,
    // so it has to be restored as well as shown.
    frmMain->Visakontrollpanel1Click(nullptr);
    EXPECT_FALSE(IsIconic(frmMain->Handle()));
    EXPECT_TRUE(PanelShown());
}

TEST_F(TrayTest, TaskbarCreatedAddsTheIconAgainWithItsTip) {
    frmMain->RxSpinEdit1->SetText("12");
    const std::string tip = "Vallbrinke Rackethall\r\n( 12 )\r\nAktuellt kvintra";
    // Registering the same name gives the same number throughout the session, so this is the
    // message a shell broadcasts after a restart.
    const UINT taskbarCreated = RegisterWindowMessageA("TaskbarCreated");
    const HWND wnd = frmMain->RxTrayIcon1->Handle();

    // A restarted shell has lost the icon.
    NOTIFYICONDATAA nid = {sizeof(nid)};
    // Window and id together name the icon to the shell, so it can be deleted behind the back of
    // the icon object, which still believes it is there.
    nid.hWnd = wnd;
    nid.uID = TRxTrayIcon::IconId;
    const size_t shown = ShownTrayIcons().size();
    // Checked with ASSERT, since without a real loss the following steps would prove nothing.
    ASSERT_TRUE(Shell_NotifyIconA(NIM_DELETE, &nid));
    ASSERT_EQ(ShownTrayIcons().size(), shown - 1);
    SendMessageA(wnd, taskbarCreated, 0, 0);
    EXPECT_EQ(ShownTrayIcons().size(), shown);
    EXPECT_EQ(LastShownTip(), tip);

    // A shell that kept it: still one icon of ours.
    SendMessageA(wnd, taskbarCreated, 0, 0);
    EXPECT_EQ(ShownTrayIcons().size(), shown);
    EXPECT_EQ(LastShownTip(), tip);

    // The icon still answers the mouse.
    SetPanelShown(true);
    Notice(WM_LBUTTONDOWN);
    Notice(WM_LBUTTONUP);
    EXPECT_FALSE(PanelShown());
}

} // namespace
