// Entry of every in-process test program: GoogleTest, with the process DPI-aware as the program is.
#include <gtest/gtest.h>
#include <windows.h>

int main(int argc, char** argv) {
    SetProcessDPIAware();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
