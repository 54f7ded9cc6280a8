// VORGridFaceObject: one face of a grid set, a light handle onto the grid set's face table.
// It answers only while its table is the grid set's current one.
//
// A face object that nobody holds any more is not destroyed while its table is its grid set's
// current one: it stays parked in the table, holding nothing, and the next read of the faces
// hands it out again instead of making a new one. An edition reads the same faces several times
// over (analysis, positions, names), and making and dropping an object per face per read cost
// more than the reads themselves. The table destroys its parked faces when it stops being current
// and when it goes.
#pragma once

#include "VORExport.h"
#include "VORIAlias.h"
#include "VORIMechanicalFeature.h"
#include "VORIMfBRep.h"
#include "VORISpecObject.h"
#include "VORIZELGridFace.h"

#include <cstdint>

class VORGridSetFeature;
struct VORGridFaceTable;

class VORHostAPI VORGridFaceObject : public virtual VORISpecObject,
                                     public virtual VORIAlias,
                                     public virtual VORIZELGridFace,
                                     public virtual VORIMfBRep,
                                     public virtual VORIMechanicalFeature {
public:
  VOR_DECLARE_INTERFACE(VORGridFaceObject)
  VORGridFaceObject(VORGridSetFeature* gridSet, VORGridFaceTable& table, std::size_t index);
  ~VORGridFaceObject() override;
  // The face counts its own holders: the last release parks it (see above) and gives back its
  // reference to the grid set, which a parked face does not hold.
  unsigned long AddRef() override;
  unsigned long Release() override;
  // Face objects are made and dropped by the hundred thousand: they come from a pool.
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size);
  VORStatus QueryInterface(const VORIID& iid, void** out) override;
  VORMetaClass* GetMetaObject() const override;

  VORString GetName() const override;
  VORStatus SetName(const VORString& name) override;
  VORStatus Update() override;
  VORIPrtPart_var GetPart() const override;

  VORStatus SetAlias(const VORUnicodeString& alias) override;
  VORUnicodeString GetAlias() const override;

  VORStatus GetPosition(double& position) const override;
  VORStatus GetSpacing(double& spacing) const override;
  VORStatus GetSubset(VORIZELGridSubset_var& subset) const override;
  VORStatus GetPlacement(VORMathPoint& centre, VORMathVector& normal, double& halfSize) const override;

  int IsUsable(const VORBaseUnknown_var& context) const override;
  VORPathElement* GetPath(int mode, int reserved) const override;

  VORGridSetFeature* GridSet() const;
  std::size_t Index() const { return index_; }
  // True while the face belongs to its grid set's current faces.
  bool IsCurrent() const;
  // Called by the table when it goes.
  void ForgetTable() { table_ = nullptr; }
  // True while nobody holds the face (it waits in its table).
  bool IsParked() const { return holders_ == 0; }

private:
  VORGridSetFeature* gridSet_;  // one reference on it while the face is held
  VORGridFaceTable* table_;  // null once the table is gone
  // A face of a million is kept for each face handed out: 32 bits each are enough (a grid set
  // has at most MaximumFaces faces).
  std::uint32_t index_;
  std::uint32_t holders_ = 1;  // the creator's reference
};

using VORGridFaceObject_var = VORHandle<VORGridFaceObject>;
