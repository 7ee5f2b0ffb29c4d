#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Quillbook/core/YORVudRememberSizePositionDlg.h"
#include "Quillbook/host/knowledge/List.h"
#include "Quillbook/host/toolkit.h"

// Shows the members of a list, a row for each. Its buttons change the list at once, and the rows follow the list.
class YORListDialog2 : public YORVudRememberSizePositionDlg {
  YOR_CLASS(YORListDialog2, YORVudRememberSizePositionDlg)
  YOR_RESOURCES(YORListDialog2, YORVudRememberSizePositionDlg)
  enum class Mode { ReadOnly = 0, Editable = 1 };

  // It builds itself.
  explicit YORListDialog2(Mode mode = Mode::ReadOnly);

  void SetList(const YORIList_var& list);

  // Has the list redrawn and updated.
  void Ok();

  // Inserts the highlighted objects before the selected row if there is just one, and otherwise at the end.
  void AddPicks();

  // These act on the selected rows.
  void Remove();
  void MoveUp() { Move(Direction::Up); }
  void MoveDown() { Move(Direction::Down); }

 private:
  enum class Direction { Up = -1, Down = 1 };
  struct OwnChange;

  void Build() final;
  void BuildButtons();
  void BuildCount();
  void ShowMembers();
  bool TakeOwnChange(int size);
  YORDlgMultiList::Cells CellsOf(int line) const;
  static YORDlgMultiList::Cells CellsOf(const YORISpecObject_var& member);
  void Expect(OwnChange change);

  void Move(Direction direction);
  void Select();

  void BuildContextualMenu();
  void AddMenuItem(const YORString& name, std::string_view titleKey, void (YORListDialog2::*onPush)());
  void OnReframeOn();
  void OnCenterGraph();
  static void StartHeader(const char* name);

  const Mode mode_;
  YORIList_var list_;
  YORDlgMultiList* rows_ = nullptr;
  std::vector<YORDlgPushButton*> buttons_;
  YORDlgLabel* count_ = nullptr;

  // The rows are right while no feature has changed since they were written; a change by a button that changes
  // nothing but the list is carried into them, and the other rows keep their texts.
  struct OwnChange {
    std::int64_t changes = 0;
    std::vector<int> removedLines;
    int insertedAt = 0;  // the line of the first inserted member
    YORListValYORISpecObject_var inserted;
    std::vector<YORIList::Exchange> exchanges;  // in turn
  };
  std::int64_t writtenAt_ = -1;
  std::optional<OwnChange> ownChange_;
  YORDlgContextualMenu* menu_ = nullptr;
  std::vector<YORCallback> menuCallbacks_;
};
