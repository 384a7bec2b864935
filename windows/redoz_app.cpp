#include "redoz_app.h"

namespace Redoz {

void Application::Start() { toolkit_.Show(Form::quennetmain); }

void Application::Load(Form form) {
    if (form == Form::quennetmain2) idler_.Form_Load();
}

// Events without a handler (a label, a check box, the prompt's own surface)
// do nothing.
void Application::Click(Form form, std::string_view control) {
    switch (form) {
        case Form::quennetmain:
            // The frame lines take no clicks: any click is the window's.
            splash_.Form_Click();
            return;
        case Form::quennetID:
            if (control == "Command1") prompt_.Command1_Click();
            return;
        case Form::quennetmain2:
            if (control == "Command1") idler_.Command1_Click();
            else if (control == "Command2") idler_.Command2_Click();
            else if (control == "Label2") idler_.Label2_Click();
            else if (control == "Label3") idler_.Label3_Click();
            return;
    }
}

void Application::Timer(Form form, std::string_view control) {
    if (form == Form::quennetmain2 && control == "Timer1") idler_.Timer1_Timer();
}

}  // namespace Redoz
