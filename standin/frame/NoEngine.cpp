// The user has no Undo here, so transactions are only recorded.
#include "Quillbook/host/frame/NoEngine.h"

#include "standin/host/Answers.h"

namespace {

struct Transactions : standin::HostState, YORDiaNoEngine {};

}  // namespace

YORDiaNoEngine* YORDiaNoEngine::Of(const YORFrmEditor* editor) {
  return editor ? &standin::Host::State<Transactions>() : nullptr;
}

int YORDiaNoEngine::NewTransaction() {
  standin::RecordCall("NewTransaction " + std::to_string(++lastTransaction_));
  return lastTransaction_;
}

void YORDiaNoEngine::CommitTransaction(int transaction) {
  standin::RecordCall("CommitTransaction " + std::to_string(transaction));
}
