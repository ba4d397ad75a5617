// The visual-style guard: a form holds one, which brings the common-controls manifest into the program.
#pragma once
#include "framework/core/Component.h"

// No properties and no behaviour after construction; the constructor refuses a misplaced or second instance.
class TWinXP : public TComponent {
  public:
    explicit TWinXP(TComponent* AOwner);
};
