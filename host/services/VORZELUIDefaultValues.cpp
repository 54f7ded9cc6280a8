#include "VORZELUIDefaultValues.h"

#include "services/VORDefaultsStore.h"
#include "services/VORSettings.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

VORZELUIDefaultValues::VORZELUIDefaultValues(const VORBaseUnknown_var& feature) : feature_(feature) {
  VORDefaultsStore store(VORSettings::Current().DefaultsFile());
  store.Load();
  const auto& gridSet = store.GetGridSet();
  values_ = {gridSet.spacing, gridSet.before, gridSet.after};
}

VORZELUIDefaultValues::~VORZELUIDefaultValues() = default;

VORStatus VORZELUIDefaultValues::QueryInterface(const VORIID& iid, void** out) {
  if (out && Offer<VORZELUIDefaultValues>(this, iid, out)) return VOR_S_OK;
  return VORBaseUnknown::QueryInterface(iid, out);
}

VORStatus VORZELUIDefaultValues::GetGridSetSpacing(double& spacing) const {
  spacing = values_.spacing;
  return VOR_S_OK;
}

VORStatus VORZELUIDefaultValues::GetGridSetNbFacesBfrOrg(int& count) const {
  count = values_.before;
  return VOR_S_OK;
}

VORStatus VORZELUIDefaultValues::GetGridSetNbFacesAftOrg(int& count) const {
  count = values_.after;
  return VOR_S_OK;
}

VORStatus VORZELUIDefaultValues::SetGridSetSpacing(double spacing) {
  if (!std::isfinite(spacing) || spacing < 0.0) return VOR_E_INVALIDARG;
  Values values = values_;
  values.spacing = spacing == 0.0 ? 0.0 : spacing;
  return Store(values, Field::Spacing);
}

VORStatus VORZELUIDefaultValues::SetGridSetNbFacesBfrOrg(int count) {
  if (count < -1) return VOR_E_INVALIDARG;
  Values values = values_;
  if (count >= 0) values.before = count;
  return Store(values, count >= 0 ? Field::Before : Field::None);
}

VORStatus VORZELUIDefaultValues::SetGridSetNbFacesAftOrg(int count) {
  if (count < -1) return VOR_E_INVALIDARG;
  Values values = values_;
  if (count >= 0) values.after = count;
  return Store(values, count >= 0 ? Field::After : Field::None);
}

namespace {

// Holds the store's folder locked while it lives, so that the read and the write of one change
// of the defaults are not mixed with another process's. The folder itself is locked: no lock
// file is left next to the store. Without a folder to lock, the change goes on unlocked; a lock
// that another program keeps is waited for up to a deadline, not for ever.
class FolderLock {
public:
  FolderLock(const std::string& path, std::chrono::steady_clock::duration wait) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty()) folder = ".";
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
      if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
      if (errno != EWOULDBLOCK && errno != EINTR) return;  // a folder that takes no lock
      if (std::chrono::steady_clock::now() >= deadline) break;
      // Short waits: the lock of another OK is held for milliseconds, and is soon had again.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    held_ = false;
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // False when another program kept the folder locked past the deadline.
  bool Held() const { return held_; }

private:
  int fd_ = -1;
  bool held_ = true;
};

}  // namespace

VORStatus VORZELUIDefaultValues::Store(const Values& wanted, Field changed) {
  // Another command (or another run of the host) may have stored defaults since this object
  // read them: start from what the file holds now, and write over it every field this object
  // was given, so that the three values of one OK land together whatever other processes do.
  if (changed == Field::Spacing) set_ |= 1u;
  if (changed == Field::Before) set_ |= 2u;
  if (changed == Field::After) set_ |= 4u;
  const std::string path = VORSettings::Current().DefaultsFile();
  if (lockedOut_) return VOR_E_FAIL;
  FolderLock lock(path, std::chrono::seconds(LockWaitSeconds));
  if (!lock.Held()) {
    lockedOut_ = true;
    values_ = wanted;
    VORDefaultsStore::Tell("the defaults were not saved: another program kept the folder of the defaults file " + path +
                           " locked for " + std::to_string(LockWaitSeconds) + " s");
    return VOR_E_FAIL;
  }
  VORDefaultsStore store(path);
  Values values = wanted;
  if (store.Load() == VORDefaultsStore::State::Valid) {
    const auto& stored = store.GetGridSet();
    values = {stored.spacing, stored.before, stored.after};
    if (set_ & 1u) values.spacing = wanted.spacing;
    if (set_ & 2u) values.before = wanted.before;
    if (set_ & 4u) values.after = wanted.after;
    const VORDefaultsStore::GridSetDefaults next{values.spacing, values.before, values.after};
    values_ = values;
    if (next == stored) return VOR_S_OK;
  } else {
    values_ = values;
  }
  // A file that is not a valid store is replaced even when the values equal the built-in ones.
  return store.Save({values.spacing, values.before, values.after}) ? VOR_S_OK : VOR_E_FAIL;
}
