/*
 * Keeps one message in the host's state: YORGetReturn stores it and reports failure, and
 * YORTakeLastError empties it on reading.
 */
#include "Quillbook/host/component/LastError.h"

#include "standin/host/Host.h"

namespace {

struct LastError : standin::HostState {
  YORUnicodeString message;
};

}  // namespace

HRESULT YORGetReturn(const YORUnicodeString& message) {
  standin::Host::State<LastError>().message = message;
  return E_FAIL;
}

YORUnicodeString YORTakeLastError() { return std::exchange(standin::Host::State<LastError>().message, {}); }
