// Entry of every in-process test program: GoogleTest, with the process DPI-aware as the program is.
#include "framework/Dpi.h"
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    EnableDpiAwareness();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
