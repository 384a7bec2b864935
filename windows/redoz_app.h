#pragma once
// The program: routes the toolkit's events to the three windows' handlers
// and starts by showing the splash window.
#include <string_view>

#include "quennetID.h"
#include "quennetmain.h"
#include "quennetmain2.h"
#include "toolkit.h"

namespace Redoz {

class Application : public EventSink {
public:
    explicit Application(Toolkit& toolkit)
        : toolkit_(toolkit), splash_(toolkit), prompt_(toolkit), idler_(toolkit) {}

    void Start();

    void Load(Form form) override;
    void Click(Form form, std::string_view control) override;
    void Timer(Form form, std::string_view control) override;

private:
    Toolkit& toolkit_;
    quennetmain splash_;
    quennetID prompt_;
    quennetmain2 idler_;
};

}  // namespace Redoz
