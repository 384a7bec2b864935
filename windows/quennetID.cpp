#include "quennetID.h"

namespace Redoz {

// Any handle goes on, the empty one too; the idler window's Load reads it
// from the hidden prompt inside the show.
void quennetID::Command1_Click() {
    toolkit_.Hide(Form::quennetID);
    toolkit_.Show(Form::quennetmain2);
}

}  // namespace Redoz
