// Collections of items that keep a never-reused ID and know their current Index.
#pragma once
#include "framework/core/Component.h"
#include <memory>
#include <vector>

class TCollection;

class TCollectionItem : public TObject {
  public:
    // Appends the item to the collection (when given), which assigns the next ID.
    explicit TCollectionItem(TCollection* ACollection);
    ~TCollectionItem() override;

    TCollection* Collection() const { return FCollection; }
    int ID() const { return FID; }
    int Index() const;
    virtual void Assign(TObject* Source);
    virtual std::string GetDisplayName() const;

  private:
    friend class TCollection;
    TCollection* FCollection = nullptr;
    int FID = 0;
};

class TCollection : public TObject {
  public:
    using TItemFactory = std::function<TCollectionItem*(TCollection*)>;
    explicit TCollection(TItemFactory factory) : FFactory(std::move(factory)) {}
    ~TCollection() override;

    int Count() const { return static_cast<int>(FItems.size()); }
    TCollectionItem* Item(int index) const { return FItems.at(static_cast<size_t>(index)); }
    TCollectionItem* FindItemID(int id) const;
    TCollectionItem* AddItem() { return FFactory(this); }
    void Clear();
    // Clear, then one new item per source item, given the source item by the item's Assign.
    virtual void Assign(TObject* Source);
    virtual TObject* GetOwner() const { return nullptr; }

  private:
    friend class TCollectionItem;
    void InsertItem(TCollectionItem* item);
    void RemoveItem(TCollectionItem* item);
    TItemFactory FFactory;
    std::vector<TCollectionItem*> FItems;
    int FNextID = 0;
};
