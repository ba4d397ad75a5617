// The settings store made from the control panel's design.
#include "SettingsStore.h"
#include "MainLayout.h"
#include <iterator>

TFormStorage* MakeSettingsStore(TComponent* owner) {
    auto* storage = new TFormStorage(owner);
    storage->SetName("FormStorage1");
    storage->IniFileName = kSettingsFileName;
    storage->IniSection = kSettingsSection;
    storage->Version = kSettingsVersion;
    storage->StoredProps.assign(std::begin(kStoredProps), std::end(kStoredProps));
    return storage;
}
