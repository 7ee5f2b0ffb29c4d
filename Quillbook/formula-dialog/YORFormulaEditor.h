#pragma once

#include "Quillbook/core/YORRymSelectionDlg.h"
#include "Quillbook/formula-dialog/YORParameterImporter.h"
#include "Quillbook/host/visualization/PathElement.h"

class YORParamInspectorFrame;

// The formula dialog: a window around the parameter inspector, to which it passes the user's picks and for which it
// imports parameters from a file.
class YORFormulaEditor : public YORRymSelectionDlg {
  YOR_CLASS(YORFormulaEditor, YORRymSelectionDlg)
  YOR_RESOURCES(YORFormulaEditor, YORRymSelectionDlg)
  // Without a current editor it asks for its own destruction.
  explicit YORFormulaEditor(YORIParmPublisher_var publisher);
  ~YORFormulaEditor() override;

  // One for each path of the current selection that holds a publisher, in order.
  static YORListVal<YORIParmPublisher_var> SelectedPublishers();

  void Build() override;
  void OnLiteralSelection(const YORIRymParm_var& parameter) override;
  void OnPublisherSelection(const YORIParmPublisher_var& publisher) override;
  bool IsIncremental() const override;

  // The path of the pick that OnLiteralSelection is about to get.
  void StoreSelectionPath(const YORPathElement& path) { selectionPath_ = path; }

  // A null publisher leaves the title as it is.
  void TitleAfter(const YORIParmPublisher_var& publisher);

 private:
  void TitleAfterAll(const YORListVal<YORIParmPublisher_var>& publishers);

  void OnApply();
  void OnImport();
  void OnImportAccepted(const YORRymImportServices::Outcome& outcome);
  void OnRootFilter();
  void UndoRedo();

  const YORIParmPublisher_var publisher_;
  YORParamInspectorFrame* inspector_ = nullptr;
  YORParameterImporter importer_;
  YORPathElement selectionPath_;
};
