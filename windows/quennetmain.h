#pragma once
// The splash window: a click anywhere on it leads to the handle prompt.
#include "toolkit.h"

namespace Redoz {

class quennetmain {
public:
    explicit quennetmain(Toolkit& toolkit) : toolkit_(toolkit) {}
    void Form_Click();

private:
    Toolkit& toolkit_;
};

}  // namespace Redoz
