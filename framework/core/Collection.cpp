// Item bookkeeping of collections: IDs are handed out once and never reused.
#include "framework/core/Collection.h"
#include "framework/core/Exception.h"
#include <algorithm>

TCollectionItem::TCollectionItem(TCollection* ACollection) {
    if (ACollection) ACollection->InsertItem(this);
}

TCollectionItem::~TCollectionItem() {
    if (FCollection) FCollection->RemoveItem(this);
}

int TCollectionItem::Index() const {
    if (!FCollection) return -1;
    const auto& items = FCollection->FItems;
    return static_cast<int>(std::find(items.begin(), items.end(), this) - items.begin());
}

void TCollectionItem::Assign(TObject* Source) {
    throw Exception("Cannot assign " + std::string(Source ? "object" : "nil") + " to a collection item");
}

std::string TCollectionItem::GetDisplayName() const {
    return "";
}

TCollection::~TCollection() {
    Clear();
}

TCollectionItem* TCollection::FindItemID(int id) const {
    for (TCollectionItem* item : FItems)
        if (item->FID == id) return item;
    return nullptr;
}

void TCollection::Clear() {
    while (!FItems.empty())
        delete FItems.back();
}

void TCollection::Assign(TObject* Source) {
    auto* source = dynamic_cast<TCollection*>(Source);
    if (!source) throw Exception("Cannot assign to a collection");
    if (source == this) return;
    Clear();
    for (TCollectionItem* item : source->FItems)
        AddItem()->Assign(item);
}

void TCollection::InsertItem(TCollectionItem* item) {
    item->FCollection = this;
    item->FID = FNextID++;
    FItems.push_back(item);
}

void TCollection::RemoveItem(TCollectionItem* item) {
    auto it = std::find(FItems.begin(), FItems.end(), item);
    if (it != FItems.end()) FItems.erase(it);
    item->FCollection = nullptr;
}
