#pragma once

#include "Quillbook/host/knowledge/SetOfEquations.h"
#include "Quillbook/host/toolkit.h"

// Shows how long a solve has been running, and lets the user stop it. It follows a thread second by second, and closes
// when that ends. Without one it follows the set's progress events, and shows itself once the solve proves to be long.
class YORVudStopSolvingSetOfEquationsDlg : public YORDlgDialog {
  YOR_CLASS(YORVudStopSolvingSetOfEquationsDlg, YORDlgDialog)
  YOR_RESOURCES(YORVudStopSolvingSetOfEquationsDlg, YORDlgDialog)
  // The clock is the thread's, from YORIRymSetOfEquations::GetSolverClock.
  explicit YORVudStopSolvingSetOfEquationsDlg(YORIRymSetOfEquations_var set, YORThreads_var thread = nullptr,
                                              long long clock = 0);

  void Build();

  // Closes it without stopping anything.
  void Dismiss();

  void UpdateElapsedTimeLabel(unsigned milliseconds);
  void UpdateExpectedTimeLabel(unsigned milliseconds);
  void UpdateSolutionsLabel(unsigned count);

 private:
  struct TimeLabels {
    void Show(unsigned milliseconds) const;

    YORDlgLabel* hours = nullptr;
    YORDlgLabel* minutes = nullptr;
    YORDlgLabel* seconds = nullptr;
  };

  static constexpr YORMsgCatalog kTexts{"YORVudStopSolvingSetOfEquationsDlg"};

  TimeLabels AddTimeRow(int row, const YORString& prefix);
  bool ThreadRuns() const { return thread_ && !thread_->HasEnded(); }
  void EachSecond();
  void OnStopNotification();
  void OnUpdate();

  const YORIRymSetOfEquations_var set_;
  const YORThreads_var thread_;
  const long long clock_;

  TimeLabels elapsed_;

  // Only for a solve of several searches.
  TimeLabels remaining_;
  YORDlgLabel* solutions_ = nullptr;
};
