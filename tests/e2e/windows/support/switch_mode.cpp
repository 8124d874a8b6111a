// A test tool for the Windows build under wine: switches the primary display to the width and
// height it is given, as the program does (flags 0: the stored display settings keep the
// user's own mode), and ends normally without switching back, as a run of the program that
// was ended before its restore leaves the screen. Prints the call's result.
//
//   switch_mode.exe <width> <height>
#include <windows.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: switch_mode.exe <width> <height>\n");
        return 2;
    }
    DEVMODEA mode{};
    mode.dmSize = sizeof(mode);
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    mode.dmPelsWidth = DWORD(std::atoi(argv[1]));
    mode.dmPelsHeight = DWORD(std::atoi(argv[2]));
    const LONG result = ChangeDisplaySettingsA(&mode, 0);
    std::printf("%ld\n", result);
    return result == DISP_CHANGE_SUCCESSFUL ? 0 : 1;
}
