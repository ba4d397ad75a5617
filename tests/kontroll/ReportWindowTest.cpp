// The check's window without the check: the report can be read and copied, not changed.
#include "kontroll/uKontroll.h"
#include "tests/support/Pump.h"
#include <gtest/gtest.h>

namespace {

std::string ClipboardText() {
    std::string text;
    if (!OpenClipboard(nullptr)) return text;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const char* chars = static_cast<const char*>(GlobalLock(data))) text = chars;
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

} // namespace

TEST(KontrollWindow, KopieraPutsTheWholeReportOnTheClipboardAndTheReportStaysAsItIs) {
    // Made, not created: its creation handler would start the check.
    auto* form = new TfrmKontroll(nullptr);
    const std::string report = "OK\tWindows: Windows 10\r\nVARNING\tTypsnitt: Tahoma saknas\r\n";
    form->Memo1->SetText(report);
    form->Show();
    PumpPending();
    EXPECT_EQ(form->Caption(), "Kvintra kontroll");
    EXPECT_EQ(form->Button1->Caption(), "Kopiera");
    const LONG style = GetWindowLongA(form->Memo1->Handle(), GWL_STYLE);
    EXPECT_TRUE((style & ES_MULTILINE) && (style & ES_READONLY));

    // Emptied first: an earlier run leaves the same text on the session's clipboard.
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    form->Button1->Click();
    EXPECT_EQ(ClipboardText(), report);
    // Typing into it changes nothing.
    SendMessageA(form->Memo1->Handle(), WM_CHAR, 'x', 0);
    EXPECT_EQ(form->Memo1->Text(), report);
    form->Free();
}
