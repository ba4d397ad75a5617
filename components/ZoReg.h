// Names a registry place for an application's settings (root key and key path) for components that keep data
// there.
#pragma once
#include "framework/core/Component.h"
#include "framework/core/Exception.h"
#include "framework/platform/Win.h"
#include <functional>
#include <memory>
#include <string>

enum TRootKey : uint8_t {
    HKeyClassesRoot,
    HKeyCurrentUser,
    HKeyLocalMachine,
    HKeyUsers,
    HKeyPerformanceData,
    HKeyCurrentConfig,
    HKeyDynData
};

// The predefined Windows key that a root stands for.
HKEY RootKeyHandle(TRootKey key);

// Transforms a string on its way into or out of the registry.
using TStrCrypt = std::function<void(const std::string& S, std::string& ResultStr)>;

class EZoRegError : public Exception {
  public:
    using Exception::Exception;
};

// An open registry key, closed when its owner lets it go.
class TRegistryKey : public TObject {
  public:
    explicit TRegistryKey(HKEY key) : FKey(key) {}
    ~TRegistryKey() override {
        if (FKey) RegCloseKey(FKey);
    }
    HKEY Handle() const { return FKey; }

  private:
    HKEY FKey;
};

// "\Group\Company\Application\" and, when a user is given, "User\" after it.
std::string BuildKeyPathText(const std::string& group, const std::string& company,
                             const std::string& application, const std::string& user);

class TZoReg : public TComponent {
  public:
    explicit TZoReg(TComponent* AOwner);
    ~TZoReg() override;

    void Loaded() override;

    const std::string& Application() const { return FApplication; }
    void SetApplication(const std::string& Value) { SetStringProp(1, Value); }
    bool AutoUser() const { return FAutoUser; }
    void SetAutoUser(bool Value);
    const std::string& Company() const { return FCompany; }
    void SetCompany(const std::string& Value) { SetStringProp(2, Value); }
    const std::string& Group() const { return FGroup; }
    void SetGroup(const std::string& Value) { SetStringProp(3, Value); }
    TRootKey RootKey() const { return FRootKey; }
    void SetRootKey(TRootKey Value) { FRootKey = Value; }
    const std::string& User() const { return FUser; }
    void SetUser(const std::string& Value) { SetStringProp(4, Value); }
    TStrCrypt StrEncrypt;
    TStrCrypt StrDecrypt;

    bool Opened() const { return FOpened; }
    // The path as last built; empty until the first build.
    const std::string& KeyPath() const { return FKeyPath; }
    // The open registry key; raises when none is held.
    TRegistryKey& Registry() const;
    void BuildKeyPath();

    // The logged-on Windows user, or "Unknown" when Windows cannot tell.
    static std::string CurrentUserName();

  private:
    // Index 1 Application, 2 Company, 3 Group, 4 User.
    void SetStringProp(int Index, const std::string& Value);

    bool FOpened = false;
    std::string FApplication;
    bool FAutoUser = false;
    std::string FCompany;
    std::string FGroup;
    TRootKey FRootKey = HKeyCurrentUser;
    std::string FUser;
    std::string FKeyPath;
    std::unique_ptr<TRegistryKey> FRegistry;
};
