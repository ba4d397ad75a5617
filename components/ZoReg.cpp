// The registry place's properties, their checks and the building of its key path.
#include "ZoReg.h"
#include "framework/window/Application.h"
#include <vector>

HKEY RootKeyHandle(TRootKey key) {
    // Indexed by the ordinal without a range check, so the order must follow TRootKey.
    static const HKEY kRoots[] = {HKEY_CLASSES_ROOT,     HKEY_CURRENT_USER,   HKEY_LOCAL_MACHINE, HKEY_USERS,
                                  HKEY_PERFORMANCE_DATA, HKEY_CURRENT_CONFIG, HKEY_DYN_DATA};
    return kRoots[key];
}

std::string BuildKeyPathText(const std::string& group, const std::string& company,
                             const std::string& application, const std::string& user) {
    std::string path = "\\" + group + "\\" + company + "\\" + application + "\\";
    if (!user.empty()) path += user + "\\";
    return path;
}

TZoReg::TZoReg(TComponent* AOwner)
    : TComponent(AOwner), FApplication(TApplication::Title()), FCompany("De Derodeza"), FGroup("Software") {}

// An open key, if one is held, closes with the component.
TZoReg::~TZoReg() = default;

// The constructor builds no path: KeyPath() stays empty until this runs outside the designer, or a
// setter or BuildKeyPath() is called.
void TZoReg::Loaded() {
    TComponent::Loaded();
    if (!IsDesigning()) BuildKeyPath();
}

void TZoReg::BuildKeyPath() {
    FKeyPath = BuildKeyPathText(FGroup, FCompany, FApplication, FUser);
}

TRegistryKey& TZoReg::Registry() const {
    if (!FRegistry) throw EZoRegError("Registry not opened");
    return *FRegistry;
}

void TZoReg::SetStringProp(int Index, const std::string& Value) {
    // Checked before anything is assigned, so a refused value leaves property and path unchanged.
    // Only the user (4) may be empty, which drops the last part of the path.
    if (Value.empty() && Index != 4) throw EZoRegError("This property may not be empty");
    switch (Index) {
    case 1:
        FApplication = Value;
        break;
    case 2:
        FCompany = Value;
        break;
    case 3:
        FGroup = Value;
        break;
    default:
        // The automatic user name wins over a written one.
        if (!FAutoUser) FUser = Value;
        break;
    }
    BuildKeyPath();
}

// A change in either direction takes the logged-on name. After switching off, that name stays
// until SetUser replaces it.
void TZoReg::SetAutoUser(bool Value) {
    if (Value == FAutoUser) return;
    FAutoUser = Value;
    FUser = CurrentUserName();
    BuildKeyPath();
}

std::string TZoReg::CurrentUserName() {
    DWORD size = 0;
    // With no buffer the call fails but stores the length needed, terminator included: 5 for
    // "Anna".
    GetUserNameA(nullptr, &size);
    // The extra char keeps the buffer from being empty when no length came back.
    std::vector<char> buffer(size + 1, '\0');
    if (size == 0 || !GetUserNameA(buffer.data(), &size)) return "Unknown";
    return buffer.data();
}
