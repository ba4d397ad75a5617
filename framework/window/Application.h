// The application object: process-wide set-up, the first form as main window, the message loop and the error
// box.
#pragma once
#include "framework/core/Exception.h"
#include "framework/platform/Win.h"
#include <functional>
#include <string>

class TForm;

class TApplication {
  public:
    // Keeps the monitors awake while the program runs.
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Constructs the form, stores it in ref before its creation handler runs, and makes the first one the
    // main form.
    template <class F> void CreateForm(F*& ref) {
        CreateForm(ref, [](F&) {});
    }
    // The same, with `prepare` run on the form between its construction and its creation handler.
    template <class F, class Prepare> void CreateForm(F*& ref, Prepare prepare) {
        ref = new F(nullptr);
        if (!FMainForm) SetMainForm(ref);
        prepare(*ref);
        ref->AfterConstruction();
    }
    TForm* MainForm() const { return FMainForm; }

    // Shows the main form with the show command Windows started the program with, then runs the message loop.
    void Run();
    // Destroys the main form (and with it everything it owns).
    void DestroyMainForm();

    // The error box: stop icon, OK, the message followed by a full stop, the title as caption.
    static void ShowException(const std::exception& e);
    // The program file's name up to its first full stop, every letter after the first in lower case.
    static std::string Title();

  private:
    void SetMainForm(TForm* form);
    TForm* FMainForm = nullptr;
};

// Handles the messages waiting on this thread now, each shown to `seen` first where given. A quit request
// goes back to wait for the message loop and ends the pass: false when one came.
bool HandleWaitingMessages(const std::function<void(const MSG& msg)>& seen = nullptr);

// Tab and Shift+Tab: the focus moves to the next or previous control of the form in window order, and an
// edit it enters has its whole text selected. False for every other message.
bool HandleTabKey(const MSG& msg);
std::string TitleFromModulePath(const std::string& path);
std::string ErrorBoxText(const std::string& message);
