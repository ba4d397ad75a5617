// The moments of start-up that the benchmark times. The program as shipped records none of them: only the
// benchmark's trace build writes them out (bench/).
#pragma once

enum TStartMilestone {
    smEntered,          // the program's entry reached: what comes before is the system starting a process
    smPanelCreated,     // the control panel's description loaded, its start-up handler about to run
    smSettingsRestored, // the stored settings in the panel's fields
    smDisplayScaled,    // the display created and scaled to the primary screen
    smDisplayShown,     // the display shown over the primary screen
    smFlashDone,        // the first number flash over
    smStartupDone,      // the panel's start-up handler at its end
    smPanelPainted,     // the panel's first paint begun
    smDisplayPlaced,    // the display moved onto its monitor
    smIdleAfter, //EXPE
    smMilestoneCount
};

// Marks a moment of start-up; does nothing outside the trace build.
void Milestone(TStartMilestone m);
