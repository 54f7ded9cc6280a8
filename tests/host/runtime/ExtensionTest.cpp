// Interface casts that find extensions through the dictionary, path searches, meta-classes.
#include "VORDictionary.h"
#include "VORHandle.h"
#include "VORMetaClass.h"
#include "VORPathElement.h"

#include <gtest/gtest.h>

namespace {

// Virtual inheritance leaves an object with a single VORBaseUnknown base even when it implements
// several interfaces.
class IWidgetPart : public virtual VORBaseUnknown {
  VOR_DECLARE_INTERFACE(IWidgetPart)
public:
  virtual int Part() const = 0;
};
class IWidgetEdit : public virtual VORBaseUnknown {
  VOR_DECLARE_INTERFACE(IWidgetEdit)
public:
  virtual int Edit() const = 0;
};

// The constructors and destructors below keep these counts of live objects. The tests share them
// and expect 0 at their end, so an object that outlives its test also upsets the counts of later
// ones.
int liveWidgets = 0;
int liveEditExtensions = 0;

// A component "TestWidget": offers IWidgetPart itself; IWidgetEdit comes from an extension.
class Widget : public IWidgetPart {
public:
  Widget() { ++liveWidgets; }
  ~Widget() override { --liveWidgets; }
  int Part() const override { return 11; }
  const char* GetComponentName() const override { return "TestWidget"; }
  VORStatus QueryInterface(const VORIID& iid, void** out) override {
    // Only IWidgetPart is answered here, and other ids go to the base. A cast to IWidgetEdit can
    // therefore succeed only through the extension registered for "TestWidget".
    if (Offer<IWidgetPart>(this, iid, out)) return VOR_S_OK;
    return VORBaseUnknown::QueryInterface(iid, out);
  }
};

// Another component nobody extends.
class Gadget : public IWidgetPart {
public:
  int Part() const override { return 3; }
  // No registration names "TestGadget", so the same cast that works on a Widget gives an empty
  // handle here.
  const char* GetComponentName() const override { return "TestGadget"; }
  VORStatus QueryInterface(const VORIID& iid, void** out) override {
    if (Offer<IWidgetPart>(this, iid, out)) return VOR_S_OK;
    return VORBaseUnknown::QueryInterface(iid, out);
  }
};

VORMetaClass* EditExtensionMeta() {
  // The static is made on the first call, which registerEdit triggers during start-up, so callers
  // get a finished meta-class whatever the order. "TestWidget" must match what
  // Widget::GetComponentName answers, or the lookup by component name finds no extension.
  static VORMetaClass* meta = fct_RetrieveMetaObject("TestWidgetEditExt", 2, IWidgetEdit::MetaObject(), "TestWidget",
                                                     "TestFramework", 0);
  return meta;
}

class WidgetEditExtension : public IWidgetEdit {
public:
  WidgetEditExtension() { ++liveEditExtensions; }
  ~WidgetEditExtension() override { --liveEditExtensions; }
  int Edit() const override { return 42; }
  // IsA() answers the name of this meta-class, which is how a test below recognises the object as
  // "TestWidgetEditExt".
  VORMetaClass* GetMetaObject() const override { return EditExtensionMeta(); }
  VORStatus QueryInterface(const VORIID& iid, void** out) override {
    if (Offer<IWidgetEdit>(this, iid, out)) return VOR_S_OK;
    return VORBaseUnknown::QueryInterface(iid, out);
  }
};

VORBaseUnknown* CreateWidgetEdit() { return new WidgetEditExtension(); }
// This is the creation function the dictionary entry holds. It passes on both objects it is given,
// and the class id tells ToCreateBOA which interface the new object has to offer.
VORBaseUnknown* CreateBOAWidgetEdit(VORBaseUnknown* extended, VORBaseUnknown* outer) {
  return ToCreateBOA(extended, outer, EditExtensionMeta(), IWidgetEdit::ClassId(), &CreateWidgetEdit);
}

// The constructor of this namespace-scope object makes the registration before any test runs, so
// the tests need no set-up call.
VORFillDictionary registerEdit(EditExtensionMeta(), IWidgetEdit::MetaObject(), &CreateBOAWidgetEdit, nullptr, 1);

TEST(Extensions, CastOfAComponentFindsItsRegisteredExtension) {
  // The key is the component's name with the interface's class id; the two names checked next come
  // from the meta-classes passed to registerEdit.
  const VORExtensionEntry* entry = VORDictionary::FindExtension("TestWidget", IWidgetEdit::ClassId());
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->extensionClass, "TestWidgetEditExt");
  EXPECT_EQ(entry->interfaceName, "IWidgetEdit");
  {
    // The inner block ends the handles' lives before the widget count is checked after it.
    VORHandle<IWidgetPart> widget = VORNew<IWidgetPart, Widget>();
    VORHandle<IWidgetEdit> edit(widget);
    ASSERT_TRUE(edit) << "the extension registered for the component answers the cast";
    EXPECT_EQ(edit->Edit(), 42);
    EXPECT_EQ(liveEditExtensions, 1);
    EXPECT_EQ(widget->GetRefCount(), 1u) << "the extension is an object of its own";
    EXPECT_TRUE(widget->Offers(IWidgetEdit::ClassId()));
    EXPECT_EQ(liveEditExtensions, 1) << "asking whether it is offered makes no extension";
    edit = nullptr;
    EXPECT_EQ(liveEditExtensions, 0) << "the extension lives as long as its handles";

    VORHandle<IWidgetPart> gadget = VORNew<IWidgetPart, Gadget>();
    VORHandle<IWidgetEdit> none(gadget);
    EXPECT_TRUE(!none) << "another component is not extended";
    EXPECT_FALSE(gadget->Offers(IWidgetEdit::ClassId()));
  }
  EXPECT_EQ(liveWidgets, 0);
}

TEST(Extensions, ToCreateBOAAnswersAnObjectThatCanBeReleasedAsSuch) {
  // Neither an extended object nor an outer one is needed to create the extension. The answer
  // carries a reference that belongs to the caller.
  VORBaseUnknown* made = ToCreateBOA(nullptr, nullptr, EditExtensionMeta(), IWidgetEdit::ClassId(), &CreateWidgetEdit);
  ASSERT_NE(made, nullptr);
  EXPECT_STREQ(made->IsA(), "TestWidgetEditExt");
  VORHandle<IWidgetEdit> edit(made);
  ASSERT_TRUE(edit);
  EXPECT_EQ(edit->Edit(), 42);
  // The handle holds a reference of its own, so the extension survives this release and dies when
  // edit is cleared on the next line.
  made->Release();
  edit = nullptr;
  EXPECT_EQ(liveEditExtensions, 0);

  // The factory does make an extension here, but its QueryInterface has no answer for IWidgetPart,
  // so the result is null and the live count is back at 0.
  EXPECT_EQ(ToCreateBOA(nullptr, nullptr, EditExtensionMeta(), IWidgetPart::ClassId(), &CreateWidgetEdit), nullptr)
      << "an extension that does not offer the interface is refused";
  EXPECT_EQ(liveEditExtensions, 0) << "and released";
  EXPECT_EQ(ToCreateBOA(nullptr, nullptr, EditExtensionMeta(), IWidgetEdit::ClassId(), nullptr), nullptr);
}

TEST(PathElement, SearchObjectAnswersTheObjectNearestTheLeafWithOneReference) {
  VORBaseUnknown_var root = VORNew<VORBaseUnknown, Gadget>();
  VORBaseUnknown_var widget = VORNew<VORBaseUnknown, Widget>();
  VORBaseUnknown_var leaf = VORNew<VORBaseUnknown, Gadget>();
  // The path takes a reference to each element: the widget then counts 2, its handle and the path,
  // before a search adds a third.
  VORPathElement path({root, widget, leaf});

  // The search returns the path element itself, not the extension that provides the interface, and
  // the caller must release it.
  VORBaseUnknown* found = path.SearchObject(IWidgetEdit::ClassName());
  ASSERT_EQ(found, widget.get()) << "only the widget offers the edit interface (through its extension)";
  EXPECT_EQ(widget->GetRefCount(), 3u) << "handle, path, and the search's reference";
  VORHandle<IWidgetEdit> edit(found);
  EXPECT_TRUE(edit);
  found->Release();
  // Back to 2 although edit is still alive, since that handle holds the extension and not the
  // widget.
  EXPECT_EQ(widget->GetRefCount(), 2u);

  // All three elements offer IWidgetPart, so only the direction of the search decides which one is
  // answered.
  found = path.SearchObject(IWidgetPart::ClassName());
  EXPECT_EQ(found, leaf.get()) << "the nearest to the leaf wins";
  if (found) found->Release();
  EXPECT_EQ(path.SearchObject("NoSuchInterface"), nullptr);
  EXPECT_EQ(path.SearchObject(nullptr), nullptr);

  // This puts the cursor at the leaf. The first NextFatherElement call then answers the leaf
  // itself, later ones climb towards the root, and null marks the end.
  path.InitToLeafElement();
  EXPECT_EQ(path.NextFatherElement(), leaf.get());
  EXPECT_EQ(path.NextFatherElement(), widget.get());
  EXPECT_EQ(path.NextFatherElement(), root.get());
  EXPECT_EQ(path.NextFatherElement(), nullptr);
}

TEST(MetaClasses, OnePerNameAndKindOfThroughTheChain) {
  VORMetaClass* base = fct_RetrieveMetaObject("TestMetaBase", 0, VORBaseUnknownMetaObject(), "", "", 8);
  VORMetaClass* derived = fct_RetrieveMetaObject("TestMetaDerived", 4, base, "Comp", "Fw", 16);
  // The name alone decides: the kind stays 4 and the component "Comp", not the 1 and "x" passed
  // here, and the null parent does not cut the chain to TestMetaBase.
  EXPECT_EQ(fct_RetrieveMetaObject("TestMetaDerived", 1, nullptr, "x", "y", 1), derived)
      << "a later request answers the first meta-class, whatever it passes";
  EXPECT_EQ(derived->GetKind(), 4);
  EXPECT_STREQ(derived->GetExtendedComponent(), "Comp");
  EXPECT_EQ(VORFindMetaObject("TestMetaDerived"), derived);
  EXPECT_EQ(VORFindMetaObject("TestNeverMade"), nullptr);
  EXPECT_TRUE(derived->IsAKindOf("TestMetaDerived"));
  EXPECT_TRUE(derived->IsAKindOf("TestMetaBase"));
  // The chain runs from TestMetaDerived over TestMetaBase to VORBaseUnknown, so a kind two levels
  // up is found too; it is not followed downwards.
  EXPECT_TRUE(derived->IsAKindOf("VORBaseUnknown"));
  EXPECT_FALSE(base->IsAKindOf("TestMetaDerived"));
  EXPECT_FALSE(derived->IsAKindOf(nullptr));
}

}  // namespace
