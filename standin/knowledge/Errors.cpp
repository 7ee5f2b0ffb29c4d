/*
 * Errors go out on the event bus at once, unless a collecting scope is open: then the innermost
 * one holds them until EndCollecting drops them, passes them to the enclosing scope or, at the
 * outermost, publishes them together. Each BeginCollecting thus needs its EndCollecting.
 */
#include "Quillbook/host/knowledge/Errors.h"

#include "standin/host/Host.h"

namespace {

struct ErrorManagerState : standin::HostState {
  YORDovErrorManager manager;
};

void Publish(YORListVal<YORVUDError_var> errors) {
  if (errors.IsEmpty()) return;
  YORVUDErrorManagerEvent event(std::move(errors));
  YOREventBus::YOREventBusInstance()->DispatchCallbacks(YORVUDErrorManagerEvent::ClassName(), &event);
}

}  // namespace

YORDovErrorManager* YORDovErrorManager::Instance() { return &standin::Host::State<ErrorManagerState>().manager; }

void YORDovErrorManager::Throw(const YORVUDError_var& error) {
  if (scopes_.empty()) return Publish({error});
  scopes_.back().Append(error);
}

void YORDovErrorManager::BeginCollecting() { scopes_.emplace_back(); }

void YORDovErrorManager::EndCollecting(YORErrorDisposal disposal) {
  YOR_ASSERT(!scopes_.empty());
  // Taken out before the pop, so that an empty stack below means there is no enclosing scope.
  YORListVal<YORVUDError_var> errors = std::move(scopes_.back());
  scopes_.pop_back();
  if (disposal == YORErrorDisposal::Drop) return;
  if (scopes_.empty()) return Publish(std::move(errors));
  scopes_.back().AppendAll(errors);
}

void YORDovErrorManager::ClearIf(bool (*isMeant)(const YORVUDError_var&), YORErrorDisposal disposal) {
  if (scopes_.empty()) return;
  YORListVal<YORVUDError_var> taken;
  for (const YORVUDError_var& error : scopes_.back()) {
    if (isMeant(error)) taken.Append(error);
  }
  scopes_.back().RemoveIf(isMeant);
  // Goes straight to the bus, even from a nested scope; Publish ignores an empty list.
  if (disposal == YORErrorDisposal::Report) Publish(std::move(taken));
}
