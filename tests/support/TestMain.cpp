// Entry of every in-process test program: GoogleTest, with the process DPI-aware and failures shown in the
// error box, as the program sets them up.
#include "framework/window/Application.h"
#include "framework/window/Dpi.h"
#include "framework/platform/Guard.h"
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    EnableDpiAwareness();
    InstallFailureReport(TApplication::ShowException);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
