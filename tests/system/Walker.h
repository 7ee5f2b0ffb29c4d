#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Quillbook/host/frame/ObjectMenu.h"
#include "standin/toolkit/Display.h"
#include "standin/tree/Tree.h"
#include "tests/system/Seeds.h"

// A person who does anything that a person could, at random, and says each step on standard output before taking it.
// It reads and writes files only in `folder`, and fails the test when an error escapes the module.
class Walker : public standin::Presenter {
 public:
  Walker(int seed, std::filesystem::path folder);
  ~Walker() override;

  void Step();

  // Closes what is open, as a person would; false when something cannot be got rid of.
  bool CloseEverything();

  // A command runs, but shows none of its dialogs and waits for no pick.
  bool IsStranded() const;

 private:
  YORAnswer ShowBox(const standin::Box& box) override;
  void UpdateDisplay() override {}
  void Settled() override {}

  void UseMainWindow();
  void StartFromToolbar();
  void UseObjectMenu();
  void UseEditMenu();
  void SelectSeveral();
  void CloseOrOpenDocument();
  void Start(const YORCmdAccesses& entries);

  void UseDialog(YORDlgDialog& dialog);
  void UseFileChooser(YORDlgDialog& chooser, YORDlgEditor& fileName);
  void PressButton(YORDlgDialog& dialog);
  void UseWidget(YORDialog& widget);
  void UseField(YORDlgEditor& field);
  void UseList(YORDlgListControl& list);
  void UseMenu(YORDialog& widget);

  standin::TreeNode_var AnyNode();
  YORUnicodeString AnyText();

  Dice dice_;
  std::filesystem::path folder_;
  int steps_ = 0;
};
