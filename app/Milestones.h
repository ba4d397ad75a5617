// The moments of start-up that the benchmark times. The program as shipped records none of them: only the
// benchmark's trace build writes them out (bench/).
#pragma once

enum TStartMilestone {
    smPanelCreated,     // the control panel's description loaded, its start-up handler about to run
    smSettingsRestored, // the stored settings in the panel's fields
    smDisplayScaled,    // the display created and scaled to the primary screen
    smDisplayShown,     // the display shown over the primary screen
    smFlashDone,        // the first number flash over
    smPanelPainted,     // the panel's first paint begun
    smDisplayPlaced,    // the display moved onto its monitor
    smMilestoneCount
};

// Marks a moment of start-up; does nothing outside the trace build.
void Milestone(TStartMilestone m);
