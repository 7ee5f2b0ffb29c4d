#pragma once

#include "Quillbook/formula-dialog/YORSelectedObjectsCmd.h"
#include "Quillbook/host/frame/ApplicationFrame.h"
#include "Quillbook/host/text/Catalog.h"
#include "Quillbook/host/toolkit.h"

// Moves the selected objects into a target that the user picks, or after it. OK is sensitive while there is a target.
// Its texts come from the catalog that is named after the subclass.
class YORPuxReorderBaseCmd : public YORSelectedObjectsCmd {
  YOR_CLASS(YORPuxReorderBaseCmd, YORSelectedObjectsCmd)
  YORStatusChange Cancel(YORCommand* from, YORNotification* notification) override;

 protected:
  static constexpr YORMsgCatalog kErrorTexts{"YORPuxRelReorderCmd"};

  YORPuxReorderBaseCmd(YORString name, YORString agentName)
      : YORSelectedObjectsCmd(std::move(name), std::move(agentName), kPrehighlightedSelection) {}

  void CreateDialog(const YORString& name, const YORMsgCatalog& comboTexts);

  // The objects and the target alike must answer one of the interfaces.
  template <YORInterface... Interfaces>
  void BuildStates() {
    AddLocationState();
    locationAgent_->AddElementTypes<Interfaces...>();
    AwaitSelection<Interfaces...>("InitialState", Action(&YORPuxReorderBaseCmd::SelectObjectsToMove), locationState_);
  }

  bool MovesInside() const;
  const YORListValYORBaseUnknown_var& Objects() const { return objects_; }
  void SetPrompt(const YORUnicodeString& prompt) { locationState_->SetMessage(prompt); }

 private:
  // The object that a selected path or a pick stands for; null for none.
  virtual YORBaseUnknown_var ObjectOn(const YORPathElement& path) const = 0;
  virtual YORUnicodeString NameOf(const YORBaseUnknown_var& object) const = 0;

  // Whether the pick is taken at all, and whether its object can be the target with the combo as it is.
  virtual bool FilterNewLocation(const YORPathElement& candidate) = 0;
  virtual bool CanBeTarget(const YORBaseUnknown_var& object) const = 0;

  // Whether the target stays when the user has chosen a line of the combo.
  virtual bool SurvivesCombo(const YORBaseUnknown_var& target) const { return CanBeTarget(target); }

  virtual void MoveTo(const YORBaseUnknown_var& target) = 0;

  YORUnicodeString Text(std::string_view key) const { return YORGetNlsString(GetResourceFilename(0), key); }
  YORDlgEditor* AddField(const YORGridCell& cell, const YORString& key, YORDlgStyle style);
  void AddLocationState();
  bool SelectObjectsToMove();
  bool SelectNewLocation();
  void OnComboSelect();
  bool OnOK();
  void SetTarget(const YORBaseUnknown_var& target);

  YORWeak<YORFrmDialog> dialog_;
  YORDlgEditor* objectsField_ = nullptr;
  YORDlgCombo* combo_ = nullptr;
  YORDlgEditor* targetField_ = nullptr;
  YORDialogState* locationState_ = nullptr;
  YORPathElementAgent* locationAgent_ = nullptr;
  YORListValYORBaseUnknown_var objects_;
  YORBaseUnknown_var target_;
};
