// The visual-style guard's construction checks, their order, and what a refused instance leaves behind.
#include "components/WinXP.h"
#include "framework/core/Exception.h"
#include "framework/window/Form.h"
#include "framework/controls/Panel.h"
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kNotOnForm = "Control parent must be a form!";
constexpr const char* kSecond = "Only one instance of TWinXP allowed on form";

// Records the notices its owner passes on, to see a refused instance join and leave the list.
class NoticeSpy : public TComponent {
  public:
    using TComponent::TComponent;
    std::vector<std::pair<TComponent*, TOperation>> Notices;
    void Notification(TComponent* AComponent, TOperation Operation) override {
        Notices.emplace_back(AComponent, Operation);
        TComponent::Notification(AComponent, Operation);
    }
};

class TfrmSample : public TForm {
  public:
    using TForm::TForm;
};

// The error text of a construction, or nothing when it succeeded (the new component stays with its owner).
std::optional<std::string> ConstructionError(TComponent* owner) {
    try {
        new TWinXP(owner);
        return std::nullopt;
    } catch (const Exception& e) {
        return e.Message();
    }
}

int CountWinXP(const TComponent& owner) {
    int n = 0;
    for (TComponent* c : owner.Components())
        if (dynamic_cast<TWinXP*>(c)) ++n;
    return n;
}

// Moves a guard into an owner that could never have made one, to see which check comes first.
void Adopt(TComponent& owner, TComponent* c) {
    c->Owner()->RemoveComponent(c);
    owner.InsertComponent(c);
}

struct Case {
    const char* name;
    // Builds the owner (null: no owner) and what it holds before the new guard comes.
    std::unique_ptr<TComponent> (*makeOwner)();
    std::optional<std::string> expected;
};

std::unique_ptr<TComponent> NoOwner() {
    return nullptr;
}
std::unique_ptr<TComponent> PlainComponent() {
    return std::make_unique<TComponent>(nullptr);
}
std::unique_ptr<TComponent> WindowNotForm() {
    return std::make_unique<TPanel>(nullptr);
}
std::unique_ptr<TComponent> EmptyForm() {
    return std::make_unique<TForm>(nullptr);
}
std::unique_ptr<TComponent> DerivedFormWithOthers() {
    auto form = std::make_unique<TfrmSample>(nullptr);
    new TComponent(form.get());
    new TPanel(form.get());
    return form;
}
std::unique_ptr<TComponent> FormWithGuard() {
    auto form = std::make_unique<TForm>(nullptr);
    new TComponent(form.get());
    new TWinXP(form.get());
    return form;
}
// The owner's kind is checked before the count, so a non-form owner holding a guard still gets the first
// error.
std::unique_ptr<TComponent> NonFormWithGuard() {
    auto owner = std::make_unique<TComponent>(nullptr);
    TForm donor(nullptr);
    Adopt(*owner, new TWinXP(&donor));
    return owner;
}

const Case kCases[] = {
    {"no owner", NoOwner, kNotOnForm},
    {"plain component", PlainComponent, kNotOnForm},
    {"window that is not a form", WindowNotForm, kNotOnForm},
    {"non-form already holding a guard", NonFormWithGuard, kNotOnForm},
    {"empty form", EmptyForm, std::nullopt},
    {"derived form with other components", DerivedFormWithOthers, std::nullopt},
    {"form already holding a guard", FormWithGuard, kSecond},
};

TEST(WinXP, ConstructionChecksInTheirOrder) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TComponent> owner = c.makeOwner();
        std::vector<TComponent*> before = owner ? owner->Components() : std::vector<TComponent*>{};
        EXPECT_EQ(ConstructionError(owner.get()), c.expected);
        if (!owner) continue;
        if (c.expected) {
            // Refused: the owner's list is exactly what it was.
            EXPECT_EQ(owner->Components(), before);
        } else {
            // Accepted: the new guard is the last of the list and the only one.
            ASSERT_EQ(owner->ComponentCount(), static_cast<int>(before.size()) + 1);
            EXPECT_NE(dynamic_cast<TWinXP*>(owner->Components().back()), nullptr);
            EXPECT_EQ(owner->Components().back()->Owner(), owner.get());
            EXPECT_EQ(CountWinXP(*owner), 1);
        }
    }
}

TEST(WinXP, RefusedInstanceJoinsAndLeavesWithNotices) {
    TForm form(nullptr);
    auto* first = new TWinXP(&form);
    auto* spy = new NoticeSpy(&form);
    EXPECT_EQ(ConstructionError(&form), kSecond);

    // The spy saw the refused guard join and leave again; the first guard stays, untouched.
    ASSERT_EQ(spy->Notices.size(), 2u);
    EXPECT_EQ(spy->Notices[0].second, opInsert);
    EXPECT_EQ(spy->Notices[1].second, opRemove);
    EXPECT_EQ(spy->Notices[0].first, spy->Notices[1].first);
    EXPECT_NE(spy->Notices[0].first, first);
    EXPECT_EQ(form.Components(), (std::vector<TComponent*>{first, spy}));
    EXPECT_EQ(first->Owner(), &form);

    // Refusals do not pile up: a third attempt meets the same single guard.
    EXPECT_EQ(ConstructionError(&form), kSecond);
    EXPECT_EQ(form.ComponentCount(), 2);
}

TEST(WinXP, FormAcceptsAGuardAgainOnceTheFirstIsGone) {
    TForm form(nullptr);
    TWinXP* first = new TWinXP(&form);
    first->Free();
    EXPECT_EQ(ConstructionError(&form), std::nullopt);
    EXPECT_EQ(CountWinXP(form), 1);
}

} // namespace
