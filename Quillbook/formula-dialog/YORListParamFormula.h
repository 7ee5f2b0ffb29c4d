#pragma once

#include <deque>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Quillbook/core/YORIdentityIndex.h"
#include "Quillbook/host/knowledge/Relation.h"
#include "Quillbook/host/toolkit.h"

class YORFormulaEditor;
class YORModifyParamFrame;
class YORParamInspectorFrame;
class YORVudFormulaEditorCmd;

// The formula dialog's list: parameters with their values and what drives them, above the fields in which the current
// one is edited. A parameter has a row for each of its formulas. Lines count from 0, and positions from 1.
class YORListParamFormula : public YORDlgFrame {
  YOR_CLASS(YORListParamFormula, YORDlgFrame)
  YOR_RESOURCES(YORListParamFormula, YORDlgFrame)
  // Names are shown relative to the publisher.
  YORListParamFormula(YORDialog* father, YORParamInspectorFrame* inspector, YORFormulaEditor* formulaEditor,
                      YORIParmPublisher_var publisher, const YORString& name, YORDlgStyle style);

  static bool IsFormula(const YORIRymRelation_var& relation);

  // As far as its access mode goes.
  static bool MayHaveFormula(const YORIRymParm_var& parameter);

  // True, after a warning, when an active rule drives the parameter.
  static bool RefusesBecauseOfRule(const YORIRymParm_var& parameter, const YORIParmPublisher_var& root);
  static void Warn(std::string_view key);

  // The current parameter stays so if it is among them.
  void ChangeParms(const YORListValYORBaseUnknown_var& parameters);
  // Those of the objects at the positions picked, from 1, in the order picked.
  void ChangeParms(const YORListValYORBaseUnknown_var& objects, const std::vector<int>& picked);
  void AddNewParm(const YORIRymParm_var& parameter);

  // Has the inspector fill the list afresh.
  void RecalculAndUpdate();

  // One for each row.
  YORListVal<YORIRymParm_var> Parms() const;
  const YORIRymParm_var& CurrentParameter() const { return currentParameter_; }

  // The position of the first selected row, or 0.
  int Selection() const { return lines_->GetSelect() + 1; }

  // SetCurrent acts as the user's click does, which also highlights; SetSelect is silent.
  void SetCurrent(int position);
  void SetSelect(int line);
  void ClearSelect();

  // On the current parameter, with the formula dialog hidden meanwhile. A null formula stands for a new one.
  YORVudFormulaEditorCmd* StartFormulaEditor(YORIRymRelationExp_var formula, const YORIParmPublisher_var& publisher);

  // Deletes the current formula, if the user confirms it.
  void DeleteFormula();

  // These two act on the whole formula dialog.
  void Hide();
  void Show();

 private:
  static constexpr int kNoMemo = -1;

  struct Row {
    YORIRymParm_var parameter;
    YORBaseUnknown_var relation;  // one of its formulas, whatever else drives it, or null
    int memo = kNoMemo;           // the same row of the memo's store, if it is one
  };
  using RowStore = std::shared_ptr<const std::vector<Row>>;

  // A row's cells as the list last showed them, and whether they followed another row of the same parameter then.
  // Once written they stay as they are, for the list may share them.
  struct KeptCells {
    YORDlgMultiList::Cells cells;
    bool isWritten = false;
    bool continues = false;
  };

  // The rows that ChangeParms last worked out afresh, kept while no feature changes. Where the rows of one parameter
  // depend on no other parameter listed, a list of some of the same parameters is made of their rows, in its order.
  // The editor context keeps the last one for the next list under the same publisher.
  // A few parameters that changed since leave the rows as they are, but not what those of them and of the formulas
  // that read them show: those rows are written afresh each time from then on.
  struct RowsMemo {
    struct Group {
      int first = 0;
      int count = 0;  // none for what is no parameter
      unsigned takenBy = 0;
    };

    // Whether the rows hold now, as they do while nothing changes.
    bool Holds();
    bool LeavesRows(const YORISpecObject_var& changed) const;
    void Outdate(const YORISpecObject_var& parameter);

    YORIParmPublisher_var publisher;
    std::int64_t changes = -1;
    YORIdentityIndex groupOf;  // by each object given
    std::vector<Group> groups;
    RowStore store;
    std::shared_ptr<std::vector<KeptCells>> cells;  // one for each row of the store, written as the row is
    std::vector<bool> isOutdated;                   // one for each row of the store, whose cells no more serve
    bool followsPublished = false;                  // then no change leaves the rows as they are
    unsigned takings = 0;
  };

  static constexpr YORMsgCatalog kTexts{"YORListParamFormula"};

  // The published parameter for a technological one, otherwise the parameter itself.
  static YORIRymParm_var SourceOf(const YORIRymParm_var& parameter, const YORIParmPublisher_var& root);

  struct RelationsMemo {
    std::int64_t changes = -1;
    YORListVal<YORIRymRelationExp_var> relations;
  };

  // YORListParamFormulaRows.cpp
  static std::shared_ptr<RowsMemo> KeptRowsOf(const YORIParmPublisher_var& publisher);
  const YORListVal<YORIRymRelationExp_var>& RelationsUnder();
  template <class Objects>
  bool TakeFromMemo(const Objects& objects);
  bool Remember(const YORListValYORBaseUnknown_var& parameters, std::vector<Row>& rows,
                const std::vector<int>& groupEnds, std::int64_t changes);
  void ShowRows(std::vector<Row> rows);
  // The row shown at the line from now on.
  const Row& ReplaceRow(int line, Row row);
  // The relations of the publisher that no row has taken yet. A handle stays with the list, and is not copied.
  class Unlisted {
   public:
    explicit Unlisted(const YORListVal<YORIRymRelationExp_var>& relations);
    bool Contains(const YORAnyHandle& relation) const;
    bool Take(const YORAnyHandle& relation);  // false where it was not there

   private:
    YORIdentityIndex places_;
    std::vector<bool> isTaken_;
  };
  // What rows depend on besides their own parameters and relations.
  struct Reach {
    bool takesOthers = false;         // a formula of another parameter, whose rows then lack it
    bool standsForPublished = false;  // a published parameter, whose changes are not the row's own
  };
  YORBaseUnknown_var TakeDriverOf(const YORIRymParm_var& parameter, Unlisted& unlisted, Reach& reach) const;
  KeptCells* KeptCellsOf(const Row& row);
  struct ActivityTexts {
    YORUnicodeString active;
    YORUnicodeString inactive;
  };
  YORDlgMultiList::Cells CellsOf(int line, bool continues, const ActivityTexts& activity);
  void OnParameterChange();
  void Update();
  void WriteLines();
  YORUnicodeString Describe(const YORBaseUnknown_var& relation) const;
  int LineOfCurrent() const;

  // YORListParamFormula.cpp
  void BuildLines();
  void ShowLine(int line, YORNotify notify = YORNotify::No);
  void SetParm(const Row& row);
  void InitParm(const Row& row);
  void OnParameterRemoved();
  void AddAndRemoveCB(const YORIRymRelationExp_var& formula);
  void RmDeleteCB() { AddAndRemoveCB(nullptr); }
  void SelectParm();
  void OpenEquationEditor();

  void BuildContextualMenu();
  void OnHideShowParameterCtxt();
  void OnHideShowParameter(const YOREvent& event);

  YORParamInspectorFrame* const inspector_;
  YORFormulaEditor* const formulaEditor_;
  const YORIParmPublisher_var publisher_;

  RelationsMemo relations_;
  std::shared_ptr<RowsMemo> rowsMemo_;  // never null

  // The rows shown, in order: those of a store, which the memo may share, and those made since.
  RowStore rowStore_;
  std::deque<Row> laterRows_;
  std::vector<const Row*> rows_;
  YORIRymParm_var currentParameter_;
  YORIRymRelationExp_var currentFormula_;

  YORIdentitySet leaving_;  // parameters whose rows go at the next Update
  bool updateDeferred_ = false;

  YORDlgMultiList* lines_ = nullptr;
  YORDlgContextualMenu* menu_ = nullptr;
  YORWeak<YORDlgPushItem> hideShowItem_;
  YORDlgFrame* valueFrame_ = nullptr;
  YORModifyParamFrame* valueField_ = nullptr;  // made on first use
};
