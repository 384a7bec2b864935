/*
 * Hides the splash window and then shows the handle prompt.
 */
#include "quennetmain.h"

namespace Redoz {

void quennetmain::Form_Click() {
    toolkit_.Hide(Form::quennetmain);
    toolkit_.Show(Form::quennetID);
}

}  // namespace Redoz
