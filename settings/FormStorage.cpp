// Binding, restoring and saving of the stored properties.
#include "FormStorage.h"
#include "IniFile.h"
#include "IniValue.h"
#include "framework/core/TextUtil.h"

namespace {
// Ties "component.property" entries to live components and carries their values to and from one
// INI section. Loaded binds the names once; restore, save and the change test then walk the same
// bound list and look each property up afresh. The kept texts match that list position by
// position, so an entry that can no longer be used stays in it and counts as empty text.
constexpr const char* kVersionKey = "FormVersion";

// The key follows the names as the component and its property spell them, not as the entry does.
std::string StoredKey(const TComponent& component, const TPropInfo& prop) {
    return component.Name() + "_" + prop.Name;
}

bool FindUsableProp(TComponent* component, const std::string& name, TPropInfo& prop) {
    // A null component is an entry whose component has gone; every reader and writer of entries
    // passes through here and so skips it.
    if (!component || !component->FindProperty(name, prop)) return false;
    if (prop.Kind == TPropKind::Text) return prop.GetText && prop.SetText;
    return prop.GetNumber && prop.SetNumber;
}

std::string CurrentValueText(const TPropInfo& prop) {
    return prop.Kind == TPropKind::Text ? prop.GetText() : NumberText(prop.GetNumber());
}
} // namespace

bool SplitStoredProp(const std::string& entry, std::string& component, std::string& property) {
    // Only the first full stop splits: "A.B.C" gives "A" and "B.C", while ".B" is refused for its
    // empty first part.
    const size_t dot = entry.find('.');
    if (dot == std::string::npos) return false;
    component = Trim(entry.substr(0, dot));
    property = Trim(entry.substr(dot + 1));
    return !component.empty() && !property.empty();
}

void TFormStorage::Loaded() {
    TComponent::Loaded();
    BindStoredProps();
}

void TFormStorage::BindStoredProps() {
    // Cleared first, so binding again does not double the entries. Malformed entries and unknown
    // components are left out, which can make this list shorter than StoredProps.
    FBound.clear();
    if (!Owner()) return;
    for (const std::string& entry : StoredProps) {
        std::string componentName, propName;
        if (!SplitStoredProp(entry, componentName, propName)) continue;
        if (TComponent* component = Owner()->FindComponent(componentName))
            FBound.push_back({component, propName});
    }
}

void TFormStorage::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation != opRemove) return;
    // Emptied rather than erased: RestoreSettings may be looping over the list, and FKept is
    // matched to it by position.
    for (TStoredProp& entry : FBound)
        if (entry.Component == AComponent) entry.Component = nullptr;
}

void TFormStorage::RestoreSettings() {
    // With Version 3, a file of version 2 leaves the fields as they are, and one of version 3 or 4
    // is applied.
    TIniFile ini(IniFileName);
    // A file written for an older layout than ours is not applied.
    if (ReadFormVersion(ini.ReadString(IniSection, kVersionKey, "")) >= Version) {
        // By index: a change handler may clear an entry, but the list keeps its length.
        for (size_t i = 0; i < FBound.size(); ++i) {
            // One bad value, or a field or handler that fails on it, must not keep the others from being
            // applied.
            try {
                RestoreProp(ini, FBound[i]);
            } catch (...) {
            }
        }
    }
    // Taken from the fields after their setters ran, and also when the file was not applied, so
    // Modified is false right after a restore.
    FKept = StoredValues();
}

void TFormStorage::RestoreProp(const TIniFile& ini, const TStoredProp& entry) {
    TPropInfo prop;
    if (!FindUsableProp(entry.Component, entry.PropName, prop)) return;
    const std::string key = StoredKey(*entry.Component, prop);
    // The present value serves as the default, so a missing key gives the field back what it
    // holds, trimmed.
    const std::string value = Trim(ini.ReadString(IniSection, key, CurrentValueText(prop)));
    if (prop.Kind == TPropKind::Text) {
        prop.SetText(value);
        return;
    }
    long double number;
    // Text that does not read as a number leaves the property untouched.
    if (ReadNumberText(value, SystemDecimalSeparator(), number)) prop.SetNumber(number);
}

void TFormStorage::SaveSettings() {
    TIniFile ini(IniFileName, Files);
    ini.WriteString(IniSection, kVersionKey, std::to_string(Version));
    std::vector<std::string> saved;
    for (const TStoredProp& entry : FBound) {
        std::string key, value;
        if (StoredPair(entry, key, value)) ini.WriteString(IniSection, key, value);
        // Pushed even when nothing was written, as empty text, to keep the positions equal to
        // those of StoredValues.
        saved.push_back(value);
    }
    ini.UpdateFile();
    // Reached only when UpdateFile has not thrown; after a failed save Modified still compares
    // with the older values.
    FKept = saved;
}

bool TFormStorage::Modified() const {
    return StoredValues() != FKept;
}

std::vector<std::string> TFormStorage::StoredValues() const {
    std::vector<std::string> values;
    for (const TStoredProp& entry : FBound) {
        std::string key, value;
        StoredPair(entry, key, value);
        values.push_back(value);
    }
    return values;
}

bool TFormStorage::StoredPair(const TStoredProp& entry, std::string& key, std::string& value) const {
    TPropInfo prop;
    if (!FindUsableProp(entry.Component, entry.PropName, prop)) return false;
    key = StoredKey(*entry.Component, prop);
    // The same conversion serves saving and comparing, so a difference that the file would not
    // show does not count as a change.
    value = StoredText(CurrentValueText(prop));
    return true;
}
