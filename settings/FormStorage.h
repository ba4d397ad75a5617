// The settings store: keeps chosen properties of its owner's components in one section of an INI file.
#pragma once
#include "framework/core/Component.h"
#include <string>
#include <vector>

class TIniFile;

// Splits "component.property" at its first full stop and trims both parts; false when a part is empty
// or there is no full stop.
bool SplitStoredProp(const std::string& entry, std::string& component, std::string& property);

class TFormStorage : public TComponent {
  public:
    explicit TFormStorage(TComponent* AOwner) : TComponent(AOwner) {}

    std::string IniFileName;
    std::string IniSection;
    int Version = 0;
    // "component.property" entries, in the order in which they are read and written.
    std::vector<std::string> StoredProps;

    // Binds the entries to the owner's components once the owner has built them all.
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    // Applies the stored values to the bound fields; never raises and never writes a value.
    void RestoreSettings();
    // Writes the version and every bound field; raises when the file cannot be written.
    void SaveSettings();

  private:
    struct TStoredProp {
        TComponent* Component; // not owned; cleared when the component goes
        std::string PropName;
    };
    void BindStoredProps();
    void RestoreProp(const TIniFile& ini, const TStoredProp& entry);
    void SaveProp(TIniFile& ini, const TStoredProp& entry);
    std::vector<TStoredProp> FBound;
};
