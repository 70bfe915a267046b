#pragma once

#include <cstdint>

#include "common/CountedPtr.h"
#include "plugins/util/rvl_1_0_plugin/data/IGroupData.h"
#include "plugins/util/rvl_1_0_plugin/data/IRegisterCommentData.h"

namespace rvl_1_0 {

// One data file. Its groups live until it is opened again or released.
class IRootData : public IRvlBase {
 public:
  // Destroys the object and returns 0.
  virtual int32_t Release() = 0;

  // Opens the file that the parameters name.
  virtual void Open() = 0;
  virtual void SetParameters(const qo::kbl::String& /*parameters*/) {}
  virtual void SetNumericOption(double /*value*/) {}
  // Throws cErrCodeVu::NotSupported.
  virtual void UnsupportedOperation() = 0;
  // Writes all pending values to the file.
  virtual void Flush() = 0;

  virtual uint32_t GetGroupCount() const = 0;
  virtual IGroupData* GetGroup(uint32_t index) = 0;
  virtual const IGroupData* GetGroupConst(uint32_t index) const = 0;
  // Appends a group and stores its index; null, and no error, if the file takes no more.
  virtual IGroupData* CreateGroup(const qo::kbl::String& name, uint32_t& index) = 0;

  // The file's name without its directory, and its whole path.
  virtual qo::kbl::String GetShortName() const = 0;
  virtual qo::kbl::String GetFileName() const = 0;

  // Null if there is none at that index.
  virtual const IRegisterCommentData* GetRegisterCommentConst(uint32_t index) const = 0;
  virtual IRegisterCommentData* GetRegisterComment(uint32_t index) = 0;
  virtual uint32_t GetRegisterCommentCount() const = 0;

  virtual bool IsReadOnly() const { return true; }
  // Whether new columns are to wait for the commit in a file instead of in memory.
  virtual bool UsesExternalCache() const = 0;
};

// The only reference there is: it can be moved, but not copied.
using RootDataPtr = CountedPtr<IRootData>;

}  // namespace rvl_1_0
