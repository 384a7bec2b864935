// Quennet Redoz: binds the automation module to Win32, shows the splash
// window and delivers events until the program ends itself.
#include <windows.h>

#include "chat_component.h"
#include "redoz_app.h"
#include "win32_platform.h"
#include "win32_pump.h"
#include "win32_toolkit.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    Harrow32::BindWin32Platform();
    // Held for the program's lifetime: OLE for the chat-room component the
    // idler window hosts.
    Redoz::ComApartment ole;

    Redoz::Win32Toolkit toolkit(instance);
    Redoz::Application application(toolkit);
    toolkit.SetSink(&application);
    application.Start();

    // GetMessage sleeps while nothing happens: an idle program uses no CPU.
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) Harrow32::DispatchWin32Message(msg);
    return static_cast<int>(msg.wParam);
}
