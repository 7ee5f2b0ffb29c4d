#pragma once

namespace YORNotifier {

// Whether the notifications that are sent open an undoable transaction.
enum class TransactionMode { Suspended = -1, Normal = 0 };

void SetTransactionMode(TransactionMode mode);

}  // namespace YORNotifier
