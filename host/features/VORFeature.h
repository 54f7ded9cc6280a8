// VORFeature: the base of the document's named features (points, lines, planes, axis systems,
// directions, grid sets). It holds the name, the document back-pointer and the contextual mark,
// and routes every change through the document's undo log.
#pragma once

#include "VORExport.h"
#include "VORIAlias.h"
#include "VORIMechanicalFeature.h"
#include "VORIMmiContextualManager.h"
#include "VORISpecObject.h"
#include "VORMath.h"
#include "features/VORFeatureKind.h"
#include "runtime/VORResult.h"

#include <cstddef>
#include <functional>
#include <string>

class VORDocument;

class VORHostAPI VORFeature : public virtual VORISpecObject,
                              public virtual VORIAlias,
                              public virtual VORIMechanicalFeature,
                              public virtual VORIMmiContextualManager {
  VOR_DECLARE_INTERFACE(VORFeature)

  explicit VORFeature(VORFeatureKind kind);
  ~VORFeature() override;

  VORStatus QueryInterface(const VORIID& iid, void** out) override;
  VORMetaClass* GetMetaObject() const override;

  VORFeatureKind Kind() const { return kind_; }

  VORString GetName() const override { return VORString(name_); }
  // The name without a copy, for the host's own bookkeeping.
  const std::string& NameText() const { return name_; }
  VORStatus SetName(const VORString& name) override;
  VORStatus Update() override;
  VORIPrtPart_var GetPart() const override;

  VORStatus SetAlias(const VORUnicodeString& alias) override;
  VORUnicodeString GetAlias() const override { return VORUnicodeString(name_); }

  VORPathElement* GetPath(int mode, int reserved) const override;

  VORStatus SetContextual(int contextual) override;
  int IsContextual() const override { return contextual_ ? 1 : 0; }

  // The document the feature is in (directly, or through its owner for a grid set's direction).
  VORDocument* Document() const { return document_; }
  // The feature that owns this one (a direction's grid set); null for a top-level feature.
  VORFeature* Owner() const { return owner_; }
  void SetOwner(VORFeature* owner) { owner_ = owner; }

  // True when this feature takes input from other (a grid set from its origin point).
  virtual bool Uses(const VORFeature& other) const;
  // True when this feature takes input from other directly or through the features it uses (a
  // grid point on a grid set whose origin is other): what a link to other must not close.
  virtual bool DependsOn(const VORFeature& other) const;
  // Moves the feature's own point (a point, a line's point, a plane's or axis system's origin) as
  // one change of the document; the reason, nothing changed, for a coordinate that is not finite
  // or a feature with no point to move.
  virtual VORResult<> MoveTo(const VORMathPoint& point);
  // Turns the feature's vector (a line's vector, a plane's normal) likewise; refused for a null
  // or non-finite vector and for a feature without one.
  virtual VORResult<> TurnTo(const VORMathVector& vector);
  // Drops every link to other, through the undo log (other is leaving the document).
  virtual void ForgetLinksTo(const VORFeature& other);
  // The features owned by this one (a grid set's direction), which enter and leave the document
  // with it.
  virtual void ForEachOwned(const std::function<void(VORFeature&)>& visit);

  // Whether the feature is hidden: not drawn and not picked in the views, kept in the document and
  // its file. A change is a change of the document (its undo replays it).
  bool IsHidden() const { return hidden_; }
  void SetHidden(bool hidden);

  // Used by the document only: the name without any check, and the document link.
  void SetNameUnchecked(std::string name) { name_ = std::move(name); }
  void SetDocument(VORDocument* document);
  void SetContextualUnchecked(bool contextual) { contextual_ = contextual; }
  void SetHiddenUnchecked(bool hidden) { hidden_ = hidden; }

protected:
  // Runs redo now and records the change in the document's undo log (when the feature is in a
  // document), so that undo and redo replay it. Observers hear of the change each time.
  // bytes: about how much memory the undo of the change keeps alive.
  void Change(std::function<void()> redo, std::function<void()> undo, std::size_t bytes = 0);
  void NotifyChanged();
  // The feature as a message names it: its kind and its name in quotes ("line \"Line.1\"").
  std::string Called() const;

private:
  VORFeatureKind kind_;
  std::string name_;
  VORDocument* document_ = nullptr;
  VORFeature* owner_ = nullptr;
  bool contextual_ = false;
  bool hidden_ = false;
};

using VORFeature_var = VORHandle<VORFeature>;
