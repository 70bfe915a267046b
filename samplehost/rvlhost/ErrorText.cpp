/*
 * Turns whatever exception is in flight into one line for the user. The exception is rethrown and
 * sorted by type. Host error codes and records share one format, which names the number, its
 * meaning and any text that came along.
 */
#include "samplehost/rvlhost/ErrorText.h"

#include <exception>
#include <new>
#include <string_view>

#include "common/FormatWide.h"
#include "host/ToIntMsgVu.h"

using Holdrix::cErrCodeVu;

namespace rvlhost {
namespace {

// There is no default case, so compilers can warn when an enumerator is added without a text. A
// value outside the enumeration, which a library may still deliver, reaches the return at the end.
const char16_t* MeaningOf(cErrCodeVu code) {
  using enum cErrCodeVu;
  switch (code) {
    case NoError: return u"no error";
    case NotSupported: return u"not supported";
    case OutOfRange: return u"out of range";
    case InvalidInstance: return u"invalid instance";
    case UnknownDataType: return u"unknown data type";
    case NoData: return u"no data";
    case NoOwner: return u"no owner";
    case TypeMismatch: return u"wrong data type";
    case NoBuffer: return u"no buffer";
    case UnknownEntity: return u"unknown entity";
    case UnknownInstance: return u"unknown instance";
    case UnknownAttribute: return u"unknown attribute";
    case ModelMismatch: return u"wrong model";
    case NoMemoryMethods: return u"no memory methods";
    case NoHost: return u"no host";
    case InvalidState: return u"wrong state, or the file cannot be read or written";
    case ReadFailed: return u"reading failed";
    case WriteFailed: return u"writing failed";
    case CannotOpen: return u"the file cannot be opened";
    case OutOfMemory: return u"out of memory";
    case ReadOnly: return u"the file is read-only";
    case UnknownReason: return u"unknown reason";
  }
  return u"unknown code";
}

std::u16string ErrorText(cErrCodeVu code, std::u16string_view text = {}) {
  std::u16string line = FormattedNumber(u"error %d (", static_cast<int32_t>(code)).CStr();
  line.append(MeaningOf(code)).append(u")");
  // The colon and the text appear only if there is a text, so a bare code ends with the closing
  // bracket.
  return text.empty() ? line : line.append(u": ").append(text);
}

}  // namespace

std::u16string CurrentErrorText() {
  try {
    // Rethrows the current exception to find its type. This must be called from within a catch
    // block, since with no exception being handled the program would terminate.
    throw;
  } catch (cErrCodeVu code) {
    return ErrorText(code);
  } catch (const Holdrix::ToIntMsgVu& record) {
    return ErrorText(record.GetCode(), record.GetText().View());
  } catch (const std::bad_alloc&) {
    return ErrorText(cErrCodeVu::OutOfMemory);
  } catch (const std::exception& exception) {
    return (u"error: " + qo::kbl::String(exception.what())).CStr();
  } catch (...) {
    return u"error of an unknown kind";
  }
}

}  // namespace rvlhost
