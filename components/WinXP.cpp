// The guard's construction checks: the owner's kind first, then the count that includes the new instance.
#include "WinXP.h"
#include "framework/core/Exception.h"
#include "framework/window/Form.h"

namespace {
int CountWinXP(const TComponent& owner) {
    int count = 0;
    for (TComponent* c : owner.Components())
        if (dynamic_cast<TWinXP*>(c)) ++count;
    return count;
}
} // namespace

// A throw here leaves through the base destructor, which takes the component out of its owner's list again.
TWinXP::TWinXP(TComponent* AOwner) : TComponent(AOwner) {
    if (!dynamic_cast<TForm*>(AOwner)) throw Exception("Control parent must be a form!");
    if (CountWinXP(*AOwner) > 1) throw Exception("Only one instance of TWinXP allowed on form");
}
