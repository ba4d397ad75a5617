// Ownership and notices of the component model.
#include "framework/core/Component.h"
#include "framework/core/TextUtil.h"
#include <algorithm>

TComponent::TComponent(TComponent* AOwner) {
    if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    MarkDestroying();
    DestroyComponents();
    if (FOwner) FOwner->RemoveComponent(this);
}

void TComponent::SetDesigning(bool value) {
    FState = value ? (FState | csDesigning) : (FState & ~csDesigning);
}

void TComponent::SetLoading(bool value) {
    FState = value ? (FState | csLoading) : (FState & ~csLoading);
}

TComponent* TComponent::FindComponent(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (TComponent* c : FComponents)
        if (SameText(c->Name(), name)) return c;
    return nullptr;
}

void TComponent::Free() {
    BeforeDestruction();
    delete this;
}

void TComponent::Loaded() {
    SetLoading(false);
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
    // Copy: a handler may remove components while the notice travels.
    std::vector<TComponent*> owned = FComponents;
    for (TComponent* c : owned)
        if (c != AComponent) c->Notification(AComponent, Operation);
}

void TComponent::GetPublishedProperties(std::vector<TPropInfo>& out) {
    TPropInfo name{"Name", TPropKind::Text};
    name.GetText = [this] { return FName; };
    name.SetText = [this](const std::string& v) { FName = v; };
    out.push_back(std::move(name));
    TPropInfo tag{"Tag", TPropKind::Number};
    tag.GetNumber = [this] { return static_cast<long double>(Tag); };
    tag.SetNumber = [this](long double v) { Tag = static_cast<intptr_t>(v); };
    out.push_back(std::move(tag));
}

bool TComponent::FindProperty(const std::string& name, TPropInfo& out) {
    std::vector<TPropInfo> props;
    GetPublishedProperties(props);
    for (TPropInfo& p : props)
        if (SameText(p.Name, name)) {
            out = std::move(p);
            return true;
        }
    return false;
}

void TComponent::InsertComponent(TComponent* AComponent) {
    AComponent->FOwner = this;
    FComponents.push_back(AComponent);
    if (IsLoading()) AComponent->SetLoading(true);
    Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
    auto it = std::find(FComponents.begin(), FComponents.end(), AComponent);
    if (it == FComponents.end()) return;
    FComponents.erase(it);
    AComponent->FOwner = nullptr;
    if (!(FState & csDestroying)) Notification(AComponent, opRemove);
}

void TComponent::DestroyComponents() {
    while (!FComponents.empty()) {
        TComponent* last = FComponents.back();
        FComponents.pop_back();
        last->FOwner = nullptr;
        last->Free();
    }
}

void LoadedAll(TComponent* owner) {
    std::vector<TComponent*> owned = owner->Components();
    for (TComponent* c : owned)
        c->Loaded();
}
