/*
 * Records whether transactions are suspended or resumed; any mode but Suspended counts as
 * resuming.
 */
#include "Quillbook/host/commands/Notifier.h"

#include "standin/host/Answers.h"

void YORNotifier::SetTransactionMode(TransactionMode mode) {
  standin::RecordCall(mode == TransactionMode::Suspended ? "Notifier SuspendTransactions"
                                                         : "Notifier ResumeTransactions");
}
