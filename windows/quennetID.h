#pragma once
// The handle prompt: "GO" (or Enter) leads to the idler window.
#include "toolkit.h"

namespace Redoz {

class quennetID {
public:
    explicit quennetID(Toolkit& toolkit) : toolkit_(toolkit) {}
    void Command1_Click();

private:
    Toolkit& toolkit_;
};

}  // namespace Redoz
