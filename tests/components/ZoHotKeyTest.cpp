// The hot-key component on a real form: construction checks, the item states, dispatch and release.
#include "HotKeyProbe.h"
#include "components/ZoHotKey.h"
#include "framework/window/Form.h"
#include "tests/support/Pump.h"
#include <gtest/gtest.h>
#include <typeinfo>

namespace {

// The value the form's own procedure returns for WM_HOTKEY. When a send gives back 4711, the
// message went through the component to the form's procedure and that answer came back unchanged.
constexpr LRESULT kOwnResult = 4711;
const TModifiers kWin = {modWin};

// A form whose own procedure answers hot-key messages itself, so that pass-on and result can be seen.
class TRecordingForm : public TForm {
  public:
    using TForm::TForm;
    // The full wParam of each WM_HOTKEY that reached the form's own procedure, in order of
    // arrival. It shows what the component passed on and how many times.
    std::vector<WPARAM> OwnHotKeys;
    // Every message that reached the form's own procedure, hot keys included, up to the end of its
    // window.
    std::vector<UINT> OwnMessages;

  protected:
    // Stands where the component hands messages on. WM_HOTKEY is recorded and answered here and
    // never reaches TForm; everything else keeps the answer TForm gives it.
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override {
        OwnMessages.push_back(msg);
        if (msg != WM_HOTKEY) return TForm::HandleMessage(msg, wParam, lParam);
        OwnHotKeys.push_back(wParam);
        return kOwnResult;
    }
};

// The order of the writes matters. Modifiers written while the item has no key are ignored, so the
// key goes first, and enabling is the write that tries to register, so it goes last. With vkNone
// and enabled set, the result is an item that waits without a combination.
THotKeyItem* AddItem(TZoHotKeys* hk, TVirtKey key, TModifiers modifiers, bool enabled) {
    THotKeyItem* item = hk->HotKeys()->Add();
    item->SetVirtKey(key);
    item->SetModifiers(modifiers);
    item->SetEnabled(enabled);
    return item;
}

bool Saw(const std::vector<UINT>& messages, UINT msg) {
    return std::find(messages.begin(), messages.end(), msg) != messages.end();
}

// The form owns the component and is the only object the fixture frees. A test that frees the form
// itself has to put a new one in Form, or TearDown would free it a second time.
class ZoHotKeysTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The form has to exist first, because the component's constructor refuses an owner that
        // is not a form.
        Form = new TRecordingForm(nullptr);
        HK = new TZoHotKeys(Form);
    }
    void TearDown() override { Form->Free(); }
    // Sends straight to the window procedure, so all handlers have run when it returns and the
    // result can be checked. No key is pressed, and the item with this ID need not be registered.
    LRESULT Press(WPARAM id) { return SendMessageA(Form->Handle(), WM_HOTKEY, id, 0); }

    // Asks Windows whether a combination is taken, independently of what the items say about
    // themselves.
    HotKeyProbe Probe;
    TRecordingForm* Form = nullptr;
    TZoHotKeys* HK = nullptr;
};

} // namespace

TEST_F(ZoHotKeysTest, NewComponentHooksItsFormAndHoldsDefaults) {
    EXPECT_EQ(HK->Owner(), Form);
    EXPECT_EQ(HK->HotKeys()->Count(), 0);
    EXPECT_EQ(HK->HotKeys()->GetOwner(), HK);
    EXPECT_EQ(HK->SaveLoadFrom(), slRegister);
    EXPECT_EQ(HK->IniFileName(), "");
    EXPECT_EQ(HK->ZoReg(), nullptr);
    EXPECT_FALSE(HK->OnHotKeys);
    EXPECT_EQ(HK->HookedWindow(), Form->Handle());
    // Every other message still reaches the form's own procedure, with its answer.
    Form->SetCaption("Hallå");
    // Five is the count with å as one character, which needs a single-byte code page; in UTF-8
    // that letter takes two bytes.
    EXPECT_EQ(SendMessageA(Form->Handle(), WM_GETTEXTLENGTH, 0, 0), 5);
    EXPECT_TRUE(Saw(Form->OwnMessages, WM_GETTEXTLENGTH));
}

// Each failing construction must leave its owner and the form's window procedure as they were. The
// last case would fail both checks and gets the message about the second component, which shows
// that this check comes before the one for a form.
TEST(ZoHotKeysConstruction, ErrorsAndTheirOrder) {
    enum class OwnerKind { None, Plain, Form, FormWithOne, PlainWithOne };
    struct Case {
        const char* Name;
        OwnerKind Owner;
        const char* Error; // null: construction succeeds
    };
    const Case cases[] = {
        {"no owner", OwnerKind::None, "The owner of TZoHotKeys must be a form"},
        {"owner not a form", OwnerKind::Plain, "The owner of TZoHotKeys must be a form"},
        {"form", OwnerKind::Form, nullptr},
        {"second on a form", OwnerKind::FormWithOne, "No more than one TZoHotKeys-component on a form"},
        {"not a form and already has one", OwnerKind::PlainWithOne,
         "No more than one TZoHotKeys-component on a form"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Both possible owners are made in every case, so the form's window procedure can be
        // watched even where the form is not the owner.
        auto* form = new TRecordingForm(nullptr);
        auto* plain = new TComponent(nullptr);
        TZoHotKeys* first = nullptr;
        if (c.Owner == OwnerKind::FormWithOne || c.Owner == OwnerKind::PlainWithOne) {
            first = new TZoHotKeys(form);
            // Disabled, so no combination is taken from Windows. The item is still found by its ID
            // when the message is sent at the end.
            AddItem(first, vkHome, kWin, false);
        }
        if (c.Owner == OwnerKind::PlainWithOne) {
            // Only the ownership moves: the plain component now counts as having one, while the
            // window hooked by the first component is still the form's.
            form->RemoveComponent(first);
            plain->InsertComponent(first);
        }
        TComponent* owner = c.Owner == OwnerKind::None                                          ? nullptr
                            : c.Owner == OwnerKind::Plain || c.Owner == OwnerKind::PlainWithOne ? plain
                                                                                                : form;
        // Both values are read after the first component is in place, so its own changes belong to
        // the baseline. For the second on a form the count is 1 before, and must be 1 after the
        // refusal.
        const int ownedBefore = owner ? owner->ComponentCount() : 0;
        const LONG_PTR procBefore = GetWindowLongPtrA(form->Handle(), GWLP_WNDPROC);
        TZoHotKeys* made = nullptr;
        try {
            made = new TZoHotKeys(owner);
            // Getting this far in a case that expects an error is the failure, since its Error is
            // not null.
            EXPECT_EQ(c.Error, nullptr);
            EXPECT_EQ(made->Owner(), owner);
            // The component hooks the form by replacing its window procedure, so a successful
            // construction shows as a changed pointer.
            EXPECT_NE(GetWindowLongPtrA(form->Handle(), GWLP_WNDPROC), procBefore);
        } catch (const Exception& e) {
            ASSERT_NE(c.Error, nullptr) << e.what();
            // Compares the exact type thrown; a class derived from Exception would not pass.
            EXPECT_EQ(typeid(e), typeid(Exception));
            EXPECT_EQ(e.Message(), c.Error);
            // The refused component must not stay in the owner's list, nor leave a hook pointing
            // at an object that was never finished.
            EXPECT_EQ(owner ? owner->ComponentCount() : 0, ownedBefore);
            EXPECT_EQ(GetWindowLongPtrA(form->Handle(), GWLP_WNDPROC), procBefore);
        }
        if (first) {
            // The first one keeps working.
            int calls = 0;
            first->HotKeys()->Items(0)->OnHotKey = [&](TObject*) { ++calls; };
            // The message goes to the form even when the plain component owns the first one,
            // because the hook sits on the form's window.
            EXPECT_EQ(SendMessageA(form->Handle(), WM_HOTKEY, 0, 0), kOwnResult);
            EXPECT_EQ(calls, 1);
        }
        // Freed before the form: in the last case it owns the component, which then goes while the
        // window it hooked still exists.
        plain->Free();
        form->Free();
    }
}

// One item, a sequence of writes, and what the item and Windows say afterwards.
TEST(ZoHotKeyItemStates, WriteSequences) {
    // The last two act from outside the item: another holder takes the combination first, or the
    // registration is removed without the item being told.
    enum class Op { Key, Mods, Enable, Disable, TakenElsewhere, ReleasedBehindItsBack };
    struct Step {
        Op What;
        TVirtKey Key = vkNone;
        TModifiers Mods = {};
    };
    // One combination and whether Windows should report it as taken at the end, whoever holds it.
    struct Held {
        TModifiers Mods;
        TVirtKey Key;
        bool ByWindows;
    };
    // The table shows which writes reach Windows. Take Home, Win, enable, Ctrl, disable, enable:
    // the first enable registers Win+Home, writing Ctrl changes only the item, disable releases
    // Win+Home and the last enable takes Ctrl+Home. Writing vkNone to an active item also
    // releases.
    struct Case {
        const char* Name;
        std::vector<Step> Steps;
        // Enabled is what was asked for, Registered is what the item believes it holds. They
        // differ in both directions: a waiting item is enabled but not registered, and an item
        // whose release was refused is registered but not enabled.
        bool Enabled, Registered;
        TModifiers Mods;
        std::vector<Held> Combinations;
    };
    auto Key = [](TVirtKey k) { return Step{Op::Key, k}; };
    auto Mods = [](TModifiers m) { return Step{Op::Mods, vkNone, m}; };
    const Step Enable{Op::Enable}, Disable{Op::Disable}, Lost{Op::ReleasedBehindItsBack};
    const TModifiers ctrl = {modControl}, shiftWin = {modShift, modWin};
    // clang-format off
    const Case cases[] = {
        {.Name = "new item", .Steps = {},
         .Enabled = false, .Registered = false, .Mods = {}, .Combinations = {{kWin, vkHome, false}}},
        {.Name = "modifiers before the key are ignored", .Steps = {Mods(kWin), Key(vkHome)},
         .Enabled = false, .Registered = false, .Mods = {}, .Combinations = {}},
        {.Name = "key, modifiers, enabled: active", .Steps = {Key(vkHome), Mods(kWin), Enable},
         .Enabled = true, .Registered = true, .Mods = kWin, .Combinations = {{kWin, vkHome, true}}},
        {.Name = "disabled: released", .Steps = {Key(vkHome), Mods(kWin), Enable, Disable},
         .Enabled = false, .Registered = false, .Mods = kWin, .Combinations = {{kWin, vkHome, false}}},
        {.Name = "no modifiers", .Steps = {Key(vkF5), Enable},
         .Enabled = true, .Registered = true, .Mods = {}, .Combinations = {{{}, vkF5, true}}},
        {.Name = "enabled without a key waits; key and modifiers alone register nothing",
         .Steps = {Enable, Key(vkHome), Mods(kWin)},
         .Enabled = true, .Registered = false, .Mods = kWin, .Combinations = {{kWin, vkHome, false}}},
        {.Name = "waiting item made active by disable and enable",
         .Steps = {Enable, Key(vkHome), Mods(kWin), Disable, Enable},
         .Enabled = true, .Registered = true, .Mods = kWin, .Combinations = {{kWin, vkHome, true}}},
        {.Name = "no key on an active item: released, disabled, no modifiers",
         .Steps = {Key(vkHome), Mods(kWin), Enable, Key(vkNone)},
         .Enabled = false, .Registered = false, .Mods = {}, .Combinations = {{kWin, vkHome, false}}},
        {.Name = "changed modifiers keep the old combination",
         .Steps = {Key(vkHome), Mods(kWin), Enable, Mods(shiftWin)},
         .Enabled = true, .Registered = true, .Mods = shiftWin,
         .Combinations = {{kWin, vkHome, true}, {shiftWin, vkHome, false}}},
        {.Name = "changed key keeps the old combination",
         .Steps = {Key(vkHome), Mods(kWin), Enable, Key(vkEnd)},
         .Enabled = true, .Registered = true, .Mods = kWin,
         .Combinations = {{kWin, vkHome, true}, {kWin, vkEnd, false}}},
        {.Name = "disable and enable takes the new combination",
         .Steps = {Key(vkHome), Mods(kWin), Enable, Mods(ctrl), Disable, Enable},
         .Enabled = true, .Registered = true, .Mods = ctrl,
         .Combinations = {{kWin, vkHome, false}, {ctrl, vkHome, true}}},
        {.Name = "refused registration waits silently",
         .Steps = {Step{Op::TakenElsewhere, vkHome, kWin}, Key(vkHome), Mods(kWin), Enable},
         .Enabled = true, .Registered = false, .Mods = kWin, .Combinations = {{kWin, vkHome, false}}},
        {.Name = "refused release: held", .Steps = {Key(vkHome), Mods(kWin), Enable, Lost, Disable},
         .Enabled = false, .Registered = true, .Mods = kWin, .Combinations = {{kWin, vkHome, false}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* form = new TRecordingForm(nullptr);
        auto* hk = new TZoHotKeys(form);
        // Two probes with separate jobs: one occupies a combination during the steps, the other
        // only asks afterwards.
        HotKeyProbe other, probe;
        THotKeyItem* item = hk->HotKeys()->Add();
        for (const Step& s : c.Steps) {
            switch (s.What) {
            case Op::Key:
                item->SetVirtKey(s.Key);
                break;
            case Op::Mods:
                item->SetModifiers(s.Mods);
                break;
            case Op::Enable:
                item->SetEnabled(true);
                break;
            case Op::Disable:
                item->SetEnabled(false);
                break;
            case Op::TakenElsewhere:
                // Taken before the item is enabled, so Windows refuses the item's registration.
                EXPECT_TRUE(other.Take(s.Mods, s.Key));
                break;
            case Op::ReleasedBehindItsBack:
                // Uses the item's own window and ID, so the item's later release finds nothing to
                // remove and fails. The item then goes on saying it is registered, though Windows
                // has the combination free.
                EXPECT_TRUE(UnregisterHotKey(form->Handle(), item->ID()));
                break;
            }
        }
        // Must come before the checks, or the combination would be reported as held by this probe.
        // It also shows that an item once refused does not register when the combination becomes
        // free.
        other.Release();
        EXPECT_EQ(item->Enabled(), c.Enabled);
        EXPECT_EQ(item->Registered(), c.Registered);
        EXPECT_EQ(item->Modifiers(), c.Mods);
        for (const Held& h : c.Combinations)
            EXPECT_EQ(probe.Held(h.Mods, h.Key), h.ByWindows) << HotKeyDisplayName(h.Mods, h.Key);
        form->Free();
    }
}

TEST_F(ZoHotKeysTest, SecondItemWithTheSameCombinationWaits) {
    THotKeyItem* first = AddItem(HK, vkHome, kWin, true);
    // Windows gives a combination to one registration only, so the second item is refused although
    // it belongs to the same window.
    THotKeyItem* second = AddItem(HK, vkHome, kWin, true);
    EXPECT_TRUE(first->Registered());
    EXPECT_TRUE(second->Enabled());
    EXPECT_FALSE(second->Registered());
    first->Delete();
    // The freed combination does not pass to the waiting item by itself.
    EXPECT_FALSE(second->Registered());
    EXPECT_FALSE(Probe.Held(kWin, vkHome));
}

// Windows names a registered hot key by its ID, so an ID may not shift when another item goes.
// With IDs 0, 1 and 2, deleting the middle one leaves ID 2 at index 1, and the next item gets 3,
// not the free 1.
TEST_F(ZoHotKeysTest, DeleteReleasesAndOtherItemsKeepTheirIds) {
    AddItem(HK, vkHome, kWin, true);
    THotKeyItem* middle = AddItem(HK, vkEnd, kWin, true);
    THotKeyItem* last = AddItem(HK, vkF5, kWin, true);
    middle->Delete();
    EXPECT_FALSE(Probe.Held(kWin, vkEnd));
    EXPECT_TRUE(Probe.Held(kWin, vkHome));
    ASSERT_EQ(HK->HotKeys()->Count(), 2);
    EXPECT_EQ(HK->HotKeys()->Items(0)->ID(), 0);
    EXPECT_EQ(last->ID(), 2);
    EXPECT_EQ(last->Index(), 1);
    EXPECT_EQ(HK->HotKeys()->Add()->ID(), 3);
}

TEST(ZoHotKeysDispatch, ByIdentifierThenToTheFormsOwnProcedure) {
    // Calls lists the handlers in the order they ran. The number after "item" is the order of
    // creation, the one after "all" is the index given to OnHotKeys. After the first item is
    // deleted, wParam 1 finds the item with ID 1, now at index 0, hence "item1" and "all0".
    struct Case {
        const char* Name;
        bool DeleteFirst;
        WPARAM WParam;
        std::vector<std::string> Calls;
    };
    // clang-format off
    const Case cases[] = {
        {.Name = "first item", .DeleteFirst = false, .WParam = 0, .Calls = {"item0", "all0"}},
        {.Name = "second item", .DeleteFirst = false, .WParam = 1, .Calls = {"item1", "all1"}},
        {.Name = "index, not ID, after a deletion", .DeleteFirst = true, .WParam = 1,
         .Calls = {"item1", "all0"}},
        {.Name = "ID of a deleted item", .DeleteFirst = true, .WParam = 0, .Calls = {}},
        {.Name = "unknown ID", .DeleteFirst = false, .WParam = 7, .Calls = {}},
        {.Name = "only the low word is the ID", .DeleteFirst = false, .WParam = 0x00050001,
         .Calls = {"item1", "all1"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* form = new TRecordingForm(nullptr);
        auto* hk = new TZoHotKeys(form);
        std::vector<std::string> calls;
        for (int i = 0; i < 2; ++i) {
            const std::string name = "item" + std::to_string(i);
            // The items get no key and are never enabled; dispatch looks only at the ID in the
            // message.
            hk->HotKeys()->Add()->OnHotKey = [&calls, name, hk](TObject* sender) {
                // The item's handler gets the component as sender, not the item.
                calls.push_back(sender == hk ? name : "wrong sender");
            };
        }
        hk->OnHotKeys = [&calls, hk](TObject* sender, uint16_t index) {
            calls.push_back(sender == hk ? "all" + std::to_string(index) : "wrong sender");
        };
        // Deleted after the handlers are set, so "item1" still belongs to ID 1.
        if (c.DeleteFirst) hk->HotKeys()->Items(0)->Delete();
        // The form's procedure answers even when no item matches and no handler is called.
        EXPECT_EQ(SendMessageA(form->Handle(), WM_HOTKEY, c.WParam, 0), kOwnResult);
        EXPECT_EQ(calls, c.Calls);
        // The whole wParam is passed on: 0x00050001 arrives unchanged, although only its low word,
        // 1, chose the item.
        EXPECT_EQ(form->OwnHotKeys, std::vector<WPARAM>{c.WParam});
        form->Free();
    }
}

// After the item's handler returns, the item may be gone, so the component has to find that out
// before it uses the item again. OnHotKeys is then skipped, but the form's own procedure still
// gets the message.
TEST_F(ZoHotKeysTest, HandlerThatDeletesItsItemEndsTheDispatch) {
    THotKeyItem* item = AddItem(HK, vkHome, kWin, true);
    int allCalls = 0;
    item->OnHotKey = [item](TObject*) { item->Delete(); };
    HK->OnHotKeys = [&](TObject*, uint16_t) { ++allCalls; };
    EXPECT_EQ(Press(0), kOwnResult);
    EXPECT_EQ(HK->HotKeys()->Count(), 0);
    EXPECT_EQ(allCalls, 0);
    EXPECT_FALSE(Probe.Held(kWin, vkHome));
}

TEST_F(ZoHotKeysTest, PostedNotificationIsHandledByTheMessageLoop) {
    THotKeyItem* item = AddItem(HK, vkHome, kWin, true);
    int calls = 0;
    item->OnHotKey = [&](TObject*) { ++calls; };
    // Posting returns at once, so no handler has run until the loop below fetches the three
    // messages.
    for (int i = 0; i < 3; ++i)
        PostMessageA(Form->Handle(), WM_HOTKEY, 0, 0);
    EXPECT_TRUE(PumpUntil([&] { return calls == 3; }));
    EXPECT_EQ(Form->OwnHotKeys.size(), 3u);
}

// The exception must not leave the window procedure. It ends the dispatch, so OnHotKeys is not
// called, and its text is shown with a full stop added.
TEST_F(ZoHotKeysTest, FailingHandlerGoesToTheErrorBox) {
    THotKeyItem* item = AddItem(HK, vkHome, kWin, true);
    int allCalls = 0;
    item->OnHotKey = [](TObject*) { throw Exception("Trasig tangent"); };
    HK->OnHotKeys = [&](TObject*, uint16_t) { ++allCalls; };
    // In place before the press, because the error box comes up while the message is still being
    // sent.
    ErrorBoxWatcher boxes;
    Press(0);
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.LastText(), "Trasig tangent.");
    EXPECT_EQ(allCalls, 0);
}

// One item of each kind: two registered, one enabled but waiting for a key, one disabled. Only
// those that held a registration are switched off; the waiting one stays enabled.
TEST_F(ZoHotKeysTest, WindowDestructionDisablesAndReleasesRegisteredItems) {
    THotKeyItem* home = AddItem(HK, vkHome, kWin, true);
    THotKeyItem* end = AddItem(HK, vkEnd, kWin, true);
    THotKeyItem* waiting = AddItem(HK, vkNone, {}, true);
    THotKeyItem* idle = AddItem(HK, vkF5, kWin, false);
    // Ends the window but not the form object, so the component and its items can still be asked.
    Form->DestroyHandle();
    for (THotKeyItem* item : {home, end}) {
        EXPECT_FALSE(item->Enabled());
        EXPECT_FALSE(item->Registered());
    }
    EXPECT_TRUE(waiting->Enabled());
    EXPECT_FALSE(idle->Enabled());
    EXPECT_FALSE(Probe.Held(kWin, vkHome));
    EXPECT_FALSE(Probe.Held(kWin, vkEnd));
    EXPECT_EQ(HK->HookedWindow(), nullptr);
    // The form's own procedure saw the end of its window.
    EXPECT_TRUE(Saw(Form->OwnMessages, WM_DESTROY));
    // WM_NCDESTROY is the last message a window gets, so the component has to pass messages on
    // right to the end.
    EXPECT_TRUE(Saw(Form->OwnMessages, WM_NCDESTROY));
    // Nothing registers for a window that has gone.
    home->SetEnabled(true);
    EXPECT_FALSE(home->Registered());
}

TEST_F(ZoHotKeysTest, FormDestructionReleasesEverything) {
    AddItem(HK, vkHome, kWin, true);
    AddItem(HK, vkEnd, kWin, true);
    Form->Free();
    // Gives TearDown a form to free. HK went with the old form and may not be used from here on.
    Form = new TRecordingForm(nullptr);
    EXPECT_FALSE(Probe.Held(kWin, vkHome));
    EXPECT_FALSE(Probe.Held(kWin, vkEnd));
}

// Needs a form of its own, because the fixture's form is already hooked and its original procedure
// can no longer be read.
TEST_F(ZoHotKeysTest, DestroyedWhileTheWindowLivesReleasesAndGivesTheProcedureBack) {
    auto* form = new TRecordingForm(nullptr);
    const LONG_PTR ownProc = GetWindowLongPtrA(form->Handle(), GWLP_WNDPROC);
    auto* hk = new TZoHotKeys(form);
    AddItem(hk, vkHome, kWin, true);
    hk->Free();
    EXPECT_EQ(form->ComponentCount(), 0);
    EXPECT_EQ(GetWindowLongPtrA(form->Handle(), GWLP_WNDPROC), ownProc);
    EXPECT_FALSE(Probe.Held(kWin, vkHome));
    // With the component gone, the message goes directly to the form's procedure.
    EXPECT_EQ(SendMessageA(form->Handle(), WM_HOTKEY, 0, 0), kOwnResult);
    // A new component can take the form over again.
    auto* again = new TZoHotKeys(form);
    EXPECT_EQ(again->HookedWindow(), form->Handle());
    form->Free();
}

TEST_F(ZoHotKeysTest, HotKeysWriteCopiesItemsAndReleasesTheOldOnes) {
    AddItem(HK, vkHome, kWin, true);
    AddItem(HK, vkEnd, kWin, true);
    // This collection has no owner and so no window to register for. Its enabled item holds
    // nothing that could block the copy.
    THotKeys source(nullptr);
    THotKeyItem* s0 = source.Add();
    s0->SetVirtKey(vkHome);
    s0->SetModifiers(kWin);
    s0->SetEnabled(true);
    // Set only so that its absence from the copy can be checked: key, modifiers and enabled state
    // are copied, the handler is not.
    s0->OnHotKey = [](TObject*) {};
    THotKeyItem* s1 = source.Add();
    s1->SetVirtKey(vkF5);
    s1->SetModifiers({modControl, modAlt});
    // Win+Home is in both the old and the new items, so the old ones must be released before the
    // copies register, or the first copy would be refused and wait.
    HK->SetHotKeys(&source);

    THotKeys* keys = HK->HotKeys();
    ASSERT_EQ(keys->Count(), 2);
    THotKeyItem* c0 = keys->Items(0);
    THotKeyItem* c1 = keys->Items(1);
    // The IDs go on after the replaced items, which had 0 and 1.
    EXPECT_EQ(c0->ID(), 2);
    EXPECT_EQ(c1->ID(), 3);
    EXPECT_EQ(c0->VirtKey(), vkHome);
    EXPECT_EQ(c0->Modifiers(), kWin);
    EXPECT_TRUE(c0->Enabled());
    EXPECT_TRUE(c0->Registered());
    EXPECT_FALSE(c0->OnHotKey);
    EXPECT_EQ(c1->VirtKey(), vkF5);
    EXPECT_EQ(c1->Modifiers(), (TModifiers{modControl, modAlt}));
    EXPECT_FALSE(c1->Enabled());
    EXPECT_FALSE(Probe.Held(kWin, vkEnd));
    EXPECT_TRUE(Probe.Held(kWin, vkHome));
}

// Loaded gives waiting items another try. The first item was refused while the other probe held
// Win+Home, and registers once that is free.
TEST_F(ZoHotKeysTest, LoadedRegistersEnabledItems) {
    HotKeyProbe other;
    ASSERT_TRUE(other.Take(kWin, vkHome));
    THotKeyItem* waiting = AddItem(HK, vkHome, kWin, true);
    THotKeyItem* active = AddItem(HK, vkEnd, kWin, true);
    THotKeyItem* disabled = AddItem(HK, vkF5, kWin, false);
    ASSERT_FALSE(waiting->Registered());
    other.Release();
    HK->Loaded();
    EXPECT_TRUE(waiting->Registered());
    // Win+End is already taken, by this very item, and a new attempt must not make it count as
    // refused.
    EXPECT_TRUE(active->Registered());
    EXPECT_FALSE(disabled->Registered());
    EXPECT_FALSE(Probe.Held(kWin, vkF5));
    // An item that was already active can still give its combination back.
    active->SetEnabled(false);
    EXPECT_FALSE(Probe.Held(kWin, vkEnd));
}

TEST_F(ZoHotKeysTest, RemovingTheReferredRegistryPlaceClearsTheReference) {
    auto* reg = new TZoReg(Form);
    auto* unrelated = new TZoReg(Form);
    HK->SetZoReg(reg);
    // From the same form as the referred one, so the reference may be cleared only when the
    // removed component is the one referred to.
    unrelated->Free();
    EXPECT_EQ(HK->ZoReg(), reg);
    reg->Free();
    EXPECT_EQ(HK->ZoReg(), nullptr);
}
