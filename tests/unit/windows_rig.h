#pragma once
// The whole program on the headless toolkit, a simulated chat client with
// one room, and the virtual clock. Times are virtual seconds.
#include <optional>
#include <string>
#include <vector>

#include "chat_lines.h"
#include "cp1252.h"
#include "headless_toolkit.h"
#include "redoz_app.h"
#include "sim_windows.h"
#include "virtual_clock.h"

namespace WindowsRig {

using Doubles::HeadlessToolkit;
using Doubles::ProgramEnded;
using Redoz::Form;

// Notes, for every line set into the room's control, when it was set and
// whether the idler window was on the screen then.
class NotingSim : public Doubles::SimWindows {
public:
    struct Note {
        double time;
        bool idlerVisible;
    };
    std::function<Note()> noteNow;
    std::vector<Note> notes;
    std::intptr_t SendMessageA(Harrow32::WindowHandle window, unsigned message, std::uintptr_t wParam,
                               std::intptr_t lParam) override {
        if (message == Harrow32::kWmSetText && noteNow) notes.push_back(noteNow());
        return SimWindows::SendMessageA(window, message, wParam, lParam);
    }
};

struct Rig {
    Doubles::VirtualClock clock;
    NotingSim sim;
    Doubles::SimClient client;
    Doubles::SimRoom room;
    HeadlessToolkit tk{clock};
    Redoz::Application app{tk};
    std::optional<ProgramEnded> ended;

    Rig() {
        clock.now = 100.0;
        client = Doubles::AddClient(sim);
        room = Doubles::AddRoom(sim, client);
        tk.SetSink(&app);
        tk.BindAutomation(&sim);
        sim.noteNow = [this] {
            return NotingSim::Note{clock.now, tk.State(Form::quennetmain2).visible};
        };
    }

    // The lines the room received, in order.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const auto& p : sim.posted) out.push_back(p.text);
        return out;
    }

    std::optional<ProgramEnded> Start() { return ended = tk.Run([this] { app.Start(); }); }

    // Splash click at 110, GO at 120 (with the handle typed first when
    // given), and runs until the idler window is up at 125.
    void OpenIdler(std::optional<std::string> handle = std::nullopt) {
        Start();
        tk.ClickAt(110, Form::quennetmain);
        if (handle) tk.TypeAt(115, Form::quennetID, "Text1", *handle);
        tk.ClickAt(120, Form::quennetID, "Command1");
        RunUntil(125);
        sim.posted.clear();  // tests look at what follows the load
    }

    std::optional<ProgramEnded> RunUntil(double t) {
        if (!ended) ended = tk.RunUntil(t);
        return ended;
    }

    std::string Caption(const char* control) { return tk.Caption(Form::quennetmain2, control); }
};

}  // namespace WindowsRig
