// The control panel built and started as the program starts it, for in-process tests, with no settings file
// around.
#pragma once
#include "app/uMain.h"
#include "tests/support/Pump.h"
#include "tests/support/SettingsFile.h"
#include <gtest/gtest.h>

class ControlPanelFixture : public testing::Test {
  protected:
    void SetUp() override {
        RemoveSettingsFile();
        AllowClose = false;
        frmMain = new TfrmMain(nullptr);
        frmMain->SetMainForm(true);
        frmMain->AfterConstruction();
        PumpPending();
    }
    void TearDown() override {
        if (frmMain) frmMain->Free();
        RemoveSettingsFile();
        QuitPosted();
    }
    // Takes the quit request that closing the main form leaves, so that it cannot reach the next test.
    static bool QuitPosted() {
        MSG msg;
        return PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != 0;
    }
};
