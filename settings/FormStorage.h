// The settings store: keeps chosen properties of its owner's components in one section of an INI file.
#pragma once
#include "framework/core/Component.h"
#include <string>
#include <vector>

class TFileSystem;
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
    // Where the file is written; null: Windows' own file functions. Not owned.
    TFileSystem* Files = nullptr;

    // Binds the entries to the owner's components once the owner has built them all.
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    // Applies the stored values to the bound fields; never raises and never writes a value.
    void RestoreSettings();
    // Writes the version and every bound field, replacing the file whole; raises when the file cannot be
    // written, and leaves it as it was.
    void SaveSettings();
    // A bound field holds another value than the last restore or successful save left in it.
    bool Modified() const;

  private:
    struct TStoredProp {
        TComponent* Component; // not owned; cleared when the component goes
        std::string PropName;
    };
    void BindStoredProps();
    void RestoreProp(const TIniFile& ini, const TStoredProp& entry);
    // The key and the text that a save writes for the entry; false where it has no usable property.
    bool StoredPair(const TStoredProp& entry, std::string& key, std::string& value) const;
    // The bound fields' values as they are written (empty for an entry without a usable property).
    std::vector<std::string> StoredValues() const;
    std::vector<TStoredProp> FBound;
    std::vector<std::string> FKept; // the values as last restored or saved
};
