/*
 * Solves the measures inside one transaction of the current editor's engine; without that engine
 * nothing is solved, and the command just ends.
 */
#include "Quillbook/formula-dialog/YORVudMeasureUpdateCmd.h"

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/host/frame/Editor.h"
#include "Quillbook/host/frame/NoEngine.h"
#include "Quillbook/host/knowledge/Errors.h"
#include "Quillbook/host/knowledge/Maintenance.h"

namespace {

void UpdateMeasures(const YORIParmPublisher_var& root) {
  const YORIRymSolve_var solver = root ? YORRymGlobalFunctions::CreateMeasureSolver(root) : nullptr;
  if (!solver) return;
  // Declared before Solve so that the scope is open while the solver runs.
  const YORErrorScope errors;
  solver->Solve();
}

}  // namespace

YORStatusChange YORVudMeasureUpdateCmd::Activate(YORCommand*, YORNotification*) {
  YOREditorContext::current_.SetRoot(nullptr);
  if (YORDiaNoEngine* noEngine = YORDiaNoEngine::Of(YORFrmEditor::GetCurrentEditor())) {
    const int transaction = noEngine->NewTransaction();
    UpdateMeasures(YORVudServices::GetLiteralsRootInUIContext());
    // Also reached when there was no root or solver, so the opened transaction is committed then
    // too.
    noEngine->CommitTransaction(transaction);
  }
  RequestDelayedDestruction();
  return YORStatusChange::Completed;
}
