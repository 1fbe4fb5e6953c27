// Which OpenGL drivers count as software rasterisers, so the window gets SDL's own renderer.
#include <gtest/gtest.h>

#include "app/desktop/RendererChoice.h"

// Runs isSoftwareGl over a table of OpenGL renderer strings, in which the Radeon row names LLVM
// just as the llvmpipe and SWR rows do and still has to count as a GPU, and an empty string gives
// false.
TEST(RendererChoice, SoftwareRasterisersAreToldFromGpus) {
    const struct {
        const char* glRenderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa X11 Software Rasterizer", true},
        {"SWR (LLVM 12.0.0, 256 bits)", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::isSoftwareGl(c.glRenderer), c.software) << c.glRenderer;
}
