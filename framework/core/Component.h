// The component model: ownership, names, load state, removal notices and published properties.
#pragma once
#include "framework/core/NonCopyable.h"
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Every object of the layer: destroyed through its base, never copied. Public, so that a class derived from
// it can still name NonCopyable for a helper of its own.
class TObject : public NonCopyable {
  public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

enum TOperation { opInsert, opRemove };

enum TComponentStateFlag : uint8_t { csLoading = 1, csDesigning = 2, csDestroying = 4 };

// A published property as the settings store sees it: a name as the component declares it,
// and either a text or a number accessor.
enum class TPropKind { Text, Number };
struct TPropInfo {
    std::string Name;
    TPropKind Kind;
    std::function<std::string()> GetText;
    std::function<void(const std::string&)> SetText;
    std::function<long double()> GetNumber;
    std::function<void(long double)> SetNumber;
};

// The published "Text" of a control that has Text() and SetText(), such as the edit and the number field.
template <class Control> TPropInfo PublishedText(Control* control) {
    TPropInfo text{"Text", TPropKind::Text};
    text.GetText = [control] { return control->Text(); };
    text.SetText = [control](const std::string& v) { control->SetText(v); };
    return text;
}

class TComponent : public TObject {
  public:
    // Joins the owner's list (when there is one); the owner destroys it.
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    TComponent* Owner() const { return FOwner; }
    const std::vector<TComponent*>& Components() const { return FComponents; }
    int ComponentCount() const { return static_cast<int>(FComponents.size()); }

    const std::string& Name() const { return FName; }
    void SetName(const std::string& value) { FName = value; }
    intptr_t Tag = 0;

    uint8_t ComponentState() const { return FState; }
    bool IsDesigning() const { return (FState & csDesigning) != 0; }
    void SetDesigning(bool value);

    // The owned component with that name, compared without regard to case; null when none.
    TComponent* FindComponent(const std::string& name) const;

    // Runs while the object is still whole, before its destructor; then the object is deleted.
    void Free();
    virtual void BeforeDestruction() {}

    // Called once the owner has finished reading the component's properties.
    virtual void Loaded();
    // Insertion and removal notices; the base passes each one on to every owned component.
    virtual void Notification(TComponent* AComponent, TOperation Operation);

    // Published properties; FindProperty looks one up by name without regard to case.
    virtual void GetPublishedProperties(std::vector<TPropInfo>& out);
    bool FindProperty(const std::string& name, TPropInfo& out);

    void InsertComponent(TComponent* AComponent);
    void RemoveComponent(TComponent* AComponent);
    // Destroys the owned components, last first, detaching each before it goes.
    void DestroyComponents();

    // A form marks itself loading while it builds its description, so that what it builds is loading too.
    void SetLoading(bool value);

  protected:
    bool IsLoading() const { return (FState & csLoading) != 0; }
    void MarkDestroying() { FState |= csDestroying; }

  private:
    TComponent* FOwner = nullptr;
    std::vector<TComponent*> FComponents;
    std::string FName;
    uint8_t FState = 0;
};

// Bracket for reading a form's description: owned components are in the loading state until
// the owner calls Loaded on each, in list order.
void LoadedAll(TComponent* owner);
