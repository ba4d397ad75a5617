// The control panel's settings store as its design has it; the field check restores through the same one.
#pragma once
#include "settings/FormStorage.h"

// The store with the design's name, file, section, version and stored properties, owned by owner, whose
// components of the stored names it keeps.
TFormStorage* MakeSettingsStore(TComponent* owner);
