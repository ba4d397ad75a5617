// One copy of the program per Windows session: a second start shows the running copy's control panel and
// ends.
#pragma once
#include "framework/platform/Handle.h"
#include "framework/core/NonCopyable.h"
#include "framework/platform/Win.h"
#include "framework/window/Window.h"
#include <functional>
#include <string>

// What a start does after its try for the session's mutex.
enum TStartOutcome { soRun, soHandOver };

// From the zero-timeout wait on the mutex: taken, or abandoned by a copy that crashed, means this copy runs;
// a mutex that could not be made or waited on does not keep the program from running.
TStartOutcome StartOutcome(bool mutexMade, DWORD waitResult);

// What a second copy knows of a window it found.
struct TWindowFacts {
    std::string ClassName;
    std::string Text;
    DWORD ProcessId;
};

// Only the request window of another process of this program may receive the request.
bool IsRequestWindow(const TWindowFacts& window, DWORD ownProcessId);

// The request window of a running copy other than the given process, or null.
HWND FindRequestWindow(DWORD ownProcessId);
// Lets the running copy take the foreground and asks it to show its control panel: true when it took the
// request, false when it is ending, did not answer within a few seconds, or has gone.
bool AskToShowPanel(HWND requestWindow);

class TOneProgram final : NonCopyable, TWindowTarget {
  public:
    static constexpr const char* kMutexName = "Local\\Kvintra.OneProgram";

    explicit TOneProgram(const char* mutexName = kMutexName);
    ~TOneProgram();

    // True when this copy holds the session's place (or none could be had and it runs unguarded).
    bool TryClaim();
    // Claims the place, or hands the start over to the copy that holds it: true when this copy is to run.
    // Waits a few seconds for a copy that is still starting to listen, and for one that is ending to let go.
    bool ClaimOrHandOver(int waitMs = 10000, int endingWaitMs = 5000);

    // From now on a request from a second start that arrives while takesRequests() holds calls onShowRequest
    // on this thread, in the message queue's order; one that arrives while it does not is refused, so that
    // the second start runs once this copy has ended. Throws when Windows refuses the window that listens.
    void Listen(std::function<void()> onShowRequest, std::function<bool()> takesRequests = nullptr);
    bool Listening() const { return FWindow.Handle() != nullptr; }
    void StopListening();

  private:
    LRESULT WindowMessage(const TWindowMessage& m) override;
    // Waits up to ms for the copy that holds the place to end.
    bool ClaimOnceFree(int ms);
    ScopedHandle FMutex;
    bool FOwned = false;
    std::function<void()> FOnShowRequest;
    std::function<bool()> FTakesRequests;
    TBoundWindow FWindow{*this}; // message-only: a second start finds it by class and text
};
